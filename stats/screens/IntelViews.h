#pragma once
// The intelligences tab: a row per intelligence with its percentile, the best-intelligence badge, and
// the detail pop-up a row opens.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;
class LookRig;
class Sprite;
class pop_intel;

// A percentile bar that grows to its value as target × sin(t / duration × π/2).
struct GrowingBar {
    Ref<Sprite> fill;     // grows along x from its left edge
    Ref<Label> label;     // "64 %" while it grows
    float width = 400;    // of the full bar
    float minWidth = 44;  // the rounded ends of a bar that has just begun
    float duration = 0.8f;
    float t = 0;
    int target = 0;
    bool running = false;
    void Start(int value);
    void Step(float dt);
    void Set(float e);
};

// One intelligence's row; its tap opens the detail pop-up on that intelligence.
class IntelPopOpen : public Component {
public:
    std::string intel;  // IntelligenceCode
    Ref<pop_intel> info_intel;
    Ref<Label> name, value;
    GrowingBar bar;
    void OPEN();
    void Update() override;
};

// The tab: the rows, the badge and what shows while there is no number yet.
class IntelList : public Component {
public:
    std::vector<Ref<IntelPopOpen>> rows;
    Ref<GameObject> loading;  // until the intelligences arrive
    Ref<GameObject> NoData;   // none of the seven above 0: play to find them out
    Ref<GameObject> content;
    void OnEnable() override;
    void Update() override;

private:
    void Refresh();
    uint64_t seen_ = UINT64_MAX;
};

// The best intelligence: the highest percentile, the earlier one on a tie. Hidden while none is above 0.
class IntelShield : public Component {
public:
    Ref<Label> percentil, description;
    Ref<Sprite> intel_svg;
    std::array<std::string, 7> intel_assets;  // PercentileOrder
    Ref<LookRig> avatar;
    Ref<GameObject> face;  // the badge's drawing and texts, hidden without data
    void Refresh(const std::vector<int>& percentiles);
    void POP();
};

// Statistics pop-up 0: the intelligence's name, percentile and description, and for its band an
// analysis and advice that unfold, with a way to its games.
class pop_intel : public Component {
public:
    std::string target;
    Ref<Label> percentil_label, title, description;
    Ref<Sprite> ico_intel, ico_bubble;
    std::array<std::string, 7> ico_assets;  // DetailIconOrder
    std::array<Color, 7> ico_colors;        // DetailIconOrder
    Ref<GameObject> NoData;
    Ref<GameObject> analisisView, consejosView;  // the unfolded texts
    Ref<Label> analisis, analisis_pt1, analisis_pt2, consejos, consejos_pt1, consejos_pt2;
    Ref<GameObject> analisis_btn, consejos_btn;
    int place = 0;  // 0 folded, 1 the analysis, 2 the advice
    int percentil_analytics = 0;

    void OnEnable() override;
    void AnalisisAnim();
    void ConsejosAnim();
    void OutAnim();
    void GoToGames();
    void GoSocial();

private:
    void Fill();
    void Report(const char* event);
    void Unfold(int which);
};

}  // namespace bix
