#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace bix {

class Label;

// A text box: a tap selects it and starts the system's text input; typed text, Backspace and Return
// (submit) go to the selected field; a press anywhere else deselects it. A password field shows dots.
class InputField : public Component {
public:
    Ref<Label> label;  // the first label below this object unless set
    std::string placeholder;
    Color textColor{0.17f, 0.14f, 0.31f, 1};
    Color placeholderColor{0.55f, 0.55f, 0.62f, 1};
    bool isPassword = false;
    int characterLimit = 0;  // in characters; 0 is no limit

    Event<const std::string&> onChange;
    Event<const std::string&> onSubmit;

    const std::string& value() const { return value_; }
    void set_value(std::string v);
    std::string shownText() const;  // what the label shows without the caret

    bool isSelected() const { return selected_.get() == this; }
    static InputField* selected() { return selected_.get(); }
    void Select();
    void Deselect();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerClick(const PointerEvent&) override { Select(); }

private:
    void Refresh();
    static inline Ref<InputField> selected_;
    std::string value_;
    Subscription pressSub_;
};

}  // namespace bix
