/*
 * Edits a UTF-8 string for whichever field the static selected_ points to. Each frame Update
 * applies typed text and Backspace to a copy and passes it to set_value, which trims it and raises
 * onChange if it differs. Return then deselects and submits. Refresh draws either the placeholder
 * or the text with its caret.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/PointerInput.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"

namespace bix {
namespace {
// Counts the bytes that are not UTF-8 continuations, one per code point.
size_t Chars(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
// Removes continuation bytes up to and including the lead: "é" (C3 A9) loses A9, then C3.
void PopChar(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}
}  // namespace

void InputField::Awake() {
    if (!label) label = gameObject().GetComponentInChildren<Label>(true);
    if (!GetComponent<TapArea>()) gameObject().Add<TapArea>();
    if (Label* l = label.get()) l->richText = false;  // typed text is shown as typed
    Refresh();
}

void InputField::OnEnable() {
    // A press that hits nothing arrives as null and also deselects.
    pressSub_ = PointerInput::pressed.Subscribe(this, [this](GameObject* go) {
        if (isSelected() && (!go || !go->transform().IsChildOf(transform()))) Deselect();
    });
    Refresh();
}

void InputField::OnDisable() {
    pressSub_ = {};
    if (isSelected()) Deselect();
}

void InputField::set_value(std::string v) {
    // Trimming comes before the comparison, so text that is cut back to the current value raises
    // no event.
    if (characterLimit > 0)
        while (Chars(v) > static_cast<size_t>(characterLimit)) PopChar(v);
    if (v == value_) return;
    value_ = std::move(v);
    Refresh();
    onChange.Raise(value_);
}

std::string InputField::shownText() const {
    if (!isPassword) return value_;
    std::string dots;
    for (size_t i = 0; i < Chars(value_); ++i) dots += "\xE2\x80\xA2";  // a bullet per character
    return dots;
}

void InputField::Select() {
    if (isSelected()) return;
    // The other field goes first because its Deselect stops text input; done later, it would stop
    // the input started here.
    if (InputField* other = selected_.get()) other->Deselect();
    selected_ = Ref<InputField>(this);
    Input::StartTextInput();
    Refresh();
}

void InputField::Deselect() {
    if (!isSelected()) return;
    selected_.reset();
    Input::StopTextInput();
    Refresh();
}

void InputField::Update() {
    if (!isSelected()) return;
    std::string v = value_;
    const std::string& typed = Input::inputString();
    for (size_t i = 0; i < typed.size();) {
        unsigned char c = static_cast<unsigned char>(typed[i]);
        // The lead byte gives the length, so a character is added whole or not at all: 0xC3 >> 5
        // is 6, two bytes; 0xE2 >> 4 is 14, three.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        if (characterLimit <= 0 || Chars(v) < static_cast<size_t>(characterLimit)) v += typed.substr(i, n);
        i += n;
    }
    if (Input::GetKeyDown(Key::Backspace)) PopChar(v);
    set_value(v);
    if (Input::GetKeyDown(Key::Return)) {
        // The copy keeps the submitted text fixed if a handler clears the field. Deselecting first
        // lets a handler select this field again and have that last.
        std::string submitted = value_;
        Deselect();
        onSubmit.Raise(submitted);
        return;
    }
    // Needed even when the text is unchanged, since set_value then returns early and the caret
    // would not blink.
    Refresh();
}

void InputField::Refresh() {
    Label* l = label.get();
    if (!l) return;
    if (value_.empty() && !isSelected()) {
        l->set_text(placeholder);
        l->color = placeholderColor;
        return;
    }
    l->color = textColor;
    // The caret blinks twice a second while the field is selected.
    bool caret = isSelected() && std::fmod(Time::unscaledTime(), 1.0) < 0.5;
    l->set_text(shownText() + (caret ? "|" : ""));
}

}  // namespace bix
