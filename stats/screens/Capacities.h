#pragma once
// The capacities tab: a card per capacity that has data, with its average, and the capacity's detail
// with a row per sub-capacity that unfolds its description (one open at a time).
#include <cstdint>
#include <string>
#include <vector>

#include "game/catalogue/Capacidad.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "stats/screens/IntelViews.h"

namespace bix {

class GameObject;
class Label;
class Sprite;
class Capacities;

class CapInfoBtn : public Component {
public:
    int id = 0;
    std::string capName;  // the capacity's `name`, which the detail looks it up by
    Ref<Label> cap_name, cap_acro;
    Ref<Sprite> badge_svg, fill_svg;
    GrowingBar bar;
    int percentil_val = 0;
    Ref<Capacities> owner;
    void OPEN();
    void Update() override;
};

class SubcapInfoBtn : public Component {
public:
    int id = 0;
    Ref<Label> title, description, percentage, subTitle;
    Ref<GameObject> fill_back, details;  // the bar's track; the unfolded description
    Ref<Sprite> fill_svg, plus_less;
    GrowingBar bar;
    int percentage_val = 0;
    bool activ = false;
    bool hasValue = false;
    Ref<Capacities> owner;
    void PlayTween();
    void Forward();
    void Reverse();
    void Update() override;
};

class Capacities : public Component {
public:
    static constexpr const char* kCardPrefab = "Stats/CapCard";
    static constexpr const char* kRowPrefab = "Stats/SubcapRow";
    static constexpr float kRowHeight = 150, kOpenExtra = 150;

    std::vector<Capacidad> capacities;  // from the hub's configuration when empty
    Ref<GameObject> grid, LIST, INFO, loading_brain, NoCaps_label;
    Ref<GameObject> table;  // the detail rows' parent
    Ref<Label> title, subtitle, percent_label;
    Ref<Sprite> badget;
    std::vector<Ref<CapInfoBtn>> cards;
    std::vector<Ref<SubcapInfoBtn>> sub;
    bool ini = false;
    int shownCapacity = -1;  // the detail's capacity id, -1 on the list

    void OnEnable() override;
    void Update() override;
    void init();
    void OpenInfo(const std::string& capName);
    void OpenList();
    void LayoutRows();
    void GoSocial();

private:
    uint64_t seen_ = UINT64_MAX;
};

}  // namespace bix
