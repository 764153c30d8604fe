#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Drawable;

// A tappable control: tints its drawing by state and, on a click while enabled, calls its handlers
// in order: methods by name on target components, then plain functions.
class Button : public Component {
public:
    enum class State { Normal, Pressed, Disabled };

    Color normal = Color::white();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.55f, 0.55f, 0.58f, 0.85f};
    Ref<Drawable> tweenTarget;  // the drawing that shows the state; the first drawable on the object

    struct Handler {
        Ref<Component> target;
        std::string method;
        std::optional<int> argument;
    };
    std::vector<Handler> onClick;
    void AddOnClick(Component& target, std::string method, std::optional<int> arg = std::nullopt);
    void AddOnClick(std::function<void()> fn) { functions_.push_back(std::move(fn)); }

    bool isEnabled() const { return enabled_; }
    void set_isEnabled(bool on);
    State state() const { return state_; }
    Color currentColor() const;

    // The button whose handlers are running, for handlers shared by several buttons.
    static inline Ref<Button> current;

    void Click();  // what a tap does; nothing while disabled

    void Awake() override;
    void OnEnable() override { Apply(); }
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override { Click(); }

private:
    void Apply();
    std::vector<std::function<void()>> functions_;
    State state_ = State::Normal;
    bool enabled_ = true;
};

}  // namespace bix
