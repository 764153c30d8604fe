#pragma once
// The statistics page: the frame around its views.
//
// `StatsController` is the page's root. Each visit of the page (the pager brings it into view) starts
// a visit of the hub `TOI` (the first one loads everything, every one refreshes the games' summaries)
// and selects `initTab`. The tabs are a list: a later view joins with AddTab, and the row of tab
// buttons is laid out from the list. While the hub's chain has failed the page shows its error panel
// with a retry. `StatPop` shows one statistics pop-up at a time over the page and closes it on a tap
// outside it.
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;
class Sprite;
class TOI;

class StatsController : public Component {
public:
    static inline Ref<StatsController> _stats;

    struct Tab {
        std::string name;  // also the analytics value sent when it is chosen
        Ref<GameObject> button;
        Ref<Sprite> shape;  // tinted by state
        Ref<Label> caption;
        Ref<GameObject> view;
    };
    std::vector<Tab> tabs;
    Ref<TOI> hub;
    Ref<GameObject> error;    // the service could not be reached; its button calls Retry
    Ref<GameObject> loading;  // shown while the hub's first numbers are on their way
    std::string initTab;      // selected at every visit when set
    Color tabOn = Color::FromHex("#8E5BD9"), tabOff = Color::FromHex("#DCE3F0");
    Color captionOn = Color::white(), captionOff = Color::FromHex("#5C577A");
    bool checked = false;  // the "no data" analytics event has been decided

    int AddTab(Tab tab);  // its index; the button is not laid out here
    void ClickOnTab(int index);
    void ClickOnTab(const std::string& name);
    int current() const { return current_; }
    void Retry();
    bool inVisit() const { return visiting_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Select(int index);
    void BeginVisit();
    int current_ = -1;
    bool visiting_ = false;
};

class StatPop : public Component {
public:
    static inline Ref<StatPop> _pop;
    std::vector<Ref<GameObject>> pops;  // 0 the intelligence detail, 1 a game's statistics
    std::vector<Ref<GameObject>> to_reactivate;
    Ref<GameObject> veil;  // under the pop-up: a tap on it is a tap outside

    void OpenPop(int index, std::vector<Ref<GameObject>> hide = {});
    void ClosePop();
    void CloseSoon();  // a tap outside the pop-up: it closes 0.05 s later
    int open() const { return open_; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    int open_ = -1;
    float closeIn_ = -1;
};

}  // namespace bix
