#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace bix {

class GameOfTheDayButton;
class GameObject;
class Sprite;
class TapArea;
class TweenPosition;
class TweenScale;

// One button of the menu's bottom dock: a tap on it switches the pager to its page, raises its square
// in the selected colour and sinks the others. It may be locked until a player level, and may carry a
// badge until its page has been opened for the current badge tag.
class BottomButts : public Component {
public:
    int idx = 0;
    Vector3 Camera_focus;
    Ref<TweenPosition> tween_pos;  // the strip's
    Ref<TweenScale> own_scale;     // the button's own rise
    Ref<TweenScale> btn_tween_scale;
    Ref<TweenPosition> btn_tween_pos;
    Ref<Sprite> Square;
    Color band_color = Color::white();
    Color select_color = Color::white();
    Ref<Sprite> ico;
    std::string ico_on, ico_off;
    std::vector<Ref<BottomButts>> others;
    Color bg_col = Color::white();
    Ref<GameObject> Home;
    bool locked = false;
    int lvl_unlock = 0;
    Ref<GameObject> lock_svg;
    std::string lock_title = "MenuUI/BU_eventos";  // the lock pop-up's title names this button's page
    std::string btn_push;
    Ref<GameObject> push_svg;
    bool events = false;
    Ref<GameOfTheDayButton> btnJuegoDia;
    Ref<TapArea> tap;

    static constexpr int kOrderSelected = 404, kOrderOthers = 402;

    void MenuChange();
    void IniMenuChange();
    void LockReCheck();
    Routine ChekEvents();
    void ChangeBGdelay();
    void ChangeBGColor();
    void DelayedBGchange();
    void ActivaCollidersMenu();

    static std::string PushKey(int idx) { return "bottom_push_" + std::to_string(idx); }

    void Start() override;
    void OnPointerClick(const PointerEvent&) override;
    const MethodTable& Methods() const override;

private:
    void Select(bool on, const Color& squareColor);
    bool eventsChecked_ = false;
};

}  // namespace bix
