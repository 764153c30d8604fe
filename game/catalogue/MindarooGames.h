#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/BixGame.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Grid;
class LocalizedLabel;
class ScrollView;
class TapArea;
class TweenPosition;
class TweenScale;

// The games page: one button per catalogue game in a scrolling grid, ordered by the player's level,
// with the filters all, by intelligence, by rank and most played. A button opens the game's card or,
// when the player's level is too low, the locked-level notice.
class MindarooGames : public Component {
public:
    static inline Ref<MindarooGames> _ctrl;
    static constexpr const char* kButtonPrefab = "Menu/BtnGame";

    std::vector<BixGame> games;                // the page's copy, in display order
    std::map<std::string, std::string> intel;  // drawing of each intelligence code
    std::string button_template = kButtonPrefab;
    Ref<GameObject> grid;           // carries the Grid
    Ref<TweenPosition> grid_tween;  // moves the grid's window down to make room for the bar
    Ref<ScrollView> scroll;
    int filter_idx = 0;
    Ref<LocalizedLabel> filter_text;
    std::vector<Ref<GameObject>> ico_intel;  // Lin LM VS Cin Mu Nat Emo, each with a scale tween
    Ref<GameObject> intel_bar;
    Ref<TweenScale> intel_bar_tween;
    bool init = false;
    std::vector<Ref<GameObject>> L_Clones;
    Ref<TapArea> scrollView;
    Ref<GameObject> game_list;  // hidden under the card

    void OpenGame(int id);
    void GoFilterIntel();
    void FilterIntel(const std::string& code);
    void ClickToFilter();
    void FilterBarEnd();
    void DisableColliders() { SetColliders(false); }
    void EnableColliders() { SetColliders(true); }
    void Activate();
    void DeActivate();
    std::string intel_svg(std::string_view code) const;
    void GridShow();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;

private:
    void MakeButtons();
    void FilterALL();
    void FilterHighscore();
    void FilterFavourite();
    void FilterIntel_set();
    void FilterIntel_unset();
    void NameAndShow(const std::function<std::string(const BixGame&, int)>& name,
                     const std::function<bool(const BixGame&)>& shown, bool sortByName);
    void ResetScroll();
    void SetColliders(bool on);
    void CaptionToButtons();
};

}  // namespace bix
