/*
 * Assembles node groups for forms from a few small helpers that fix the drawing layer at 0, and
 * returns references to the parts a caller may still need. Each larger piece takes a base order
 * and stacks its background, text and tap area at offsets from it, so a caller has to leave room
 * between the orders of overlapping pieces. The functions that take a Registro also store the
 * marks, labels and picker they create in it. Taps reach the form or the picker later through Ref
 * handles that are tested before use.
 */
#pragma once
// The pieces the account screens are put together with: pills, panels, text fields with their error
// lines, the buttons that open a picker and the searchable picker itself.
#include <array>
#include <functional>
#include <string>

#include "accounts/signup/Registro.h"
#include "core/ui/ListOfStrings.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/input/TapArea.h"
#include "platform/render/Clip.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/ScrollView.h"
#include "scenes/MenuKit.h"

namespace bix::formkit {
using menukit::Art;
using menukit::FitIn;
using menukit::kShadow;
using menukit::Node;

inline const Color kInk = Color::FromHex("#2B2350");
inline const Color kInkSoft = Color::FromHex("#5C577A");
inline const Color kCream = Color::FromHex("#FFF6E5");
inline const Color kOrange = Color::FromHex("#FF8A1F");
inline const Color kGreen = Color::FromHex("#4CC35A");
inline const Color kPink = Color::FromHex("#FF5C8A");
inline const Color kPurple = Color::FromHex("#8E5BD9");
inline const Color kGrey = Color::FromHex("#9AA3B5");

inline Sprite& Stretched(GameObject& go, const std::string& path, Vector2 size, int order, Color c,
                         float slice) {
    // The slice border is the part of the art that is not stretched. For a pill the callers mostly
    // pass half the height, such as 50 for a height of 100, and a backdrop passes 0.
    Sprite& s = Art(go, path, size, order);
    s.preserveAspect = false;
    s.sliceBorder = slice;
    s.color = c;
    return s;
}
// A label on the default drawing layer.
inline Label& Text(GameObject& go, const std::string& text, float px, Color c, int order, bool bold) {
    return menukit::Text(go, text, px, c, order, 0, bold);
}
inline Label& Term(GameObject& go, const std::string& term, float px, Color c, int order, bool bold,
                   float width = 0) {
    // The label starts empty and the LocalizedLabel added after it supplies the text for the term.
    // A width of 0 means no limit is set here.
    Label& l = Text(go, "", px, c, order, bold);
    go.Add<LocalizedLabel>(term);
    if (width > 0) l.maxWidth = width;
    return l;
}
inline TapArea& Tap(GameObject& go, Vector2 size, int order) {
    auto& a = go.Add<TapArea>(TapArea::Shape::Box, size);
    // Turns off taking the order from what is drawn on the node, so the order passed in is the one
    // that counts.
    a.useDrawableOrder = false;
    a.sortingOrder = order;
    return a;
}
// A pill button with a caption; a tap calls `method` on `target`.
inline GameObject& PillButton(const std::string& name, Transform& parent, Vector2 pos, Vector2 size,
                              Color color, const std::string& term, int order, Component& target,
                              const std::string& method) {
    GameObject& b = Node(name, parent, pos);
    Stretched(b, "ui/button.svg", size, order, color, 64);
    // Five above the background, so the area lies over the caption and over anything else the
    // caller draws up to that order.
    Tap(b, size, order + 5);
    auto& btn = b.Add<Button>();
    btn.normal = color;
    // Each colour channel drops to 80 percent, so 0.5 becomes 0.4, while alpha stays at 1 and the
    // button does not turn transparent when pressed.
    btn.pressed = Color(color.r * 0.8f, color.g * 0.8f, color.b * 0.8f, 1);
    btn.AddOnClick(target, method);
    Label& l = Term(Node("Label", b.transform(), {0, 6}), term, 46, Color::white(), order + 1, true);
    l.shadowColor = kShadow;
    // Keeps the caption off the rounded ends: a 400 by 120 button leaves it 340 by 90, and longer
    // translations shrink to fit.
    l.maxWidth = size.x - 60;
    l.maxHeight = size.y - 30;
    l.shrinkToFit = true;
    return b;
}
inline GameObject& Panel(const std::string& name, Transform& parent, Vector2 pos, Vector2 size, int order) {
    GameObject& p = Node(name, parent, pos);
    Stretched(p, "ui/panel.svg", size, order, kCream, 80);
    return p;
}
// A full-screen backdrop that also takes the taps meant for what lies under it.
inline GameObject& Backdrop(const std::string& name, Transform& parent, const std::string& art, int order,
                            Color c) {
    GameObject& bg = Node(name, parent, {0, 0});
    Stretched(bg, art, {1400, 2400}, order, c, 0);
    // The tap area has the same order as the art, so controls placed above the backdrop need a
    // higher order to receive their own taps.
    Tap(bg, {1400, 2400}, order);
    return bg;
}

// A text field: a white pill with its typed text and a tap area that selects it.
inline InputField& Field(const std::string& name, Transform& parent, Vector2 pos,
                         const std::string& placeholderTerm, bool password, int order) {
    GameObject& field = Node(name, parent, pos);
    Stretched(field, "Onboarding/input.svg", {760, 120}, order, Color::white(), 60);
    Tap(field, {760, 120}, order + 3);
    Label& typed = Text(Node("Text", field.transform(), {0, 4}), "", 42, kInk, order + 1, true);
    // Leaves 30 free on each side of the 760 wide pill.
    typed.maxWidth = 700;
    auto& input = field.Add<InputField>();
    input.label = typed;
    input.isPassword = password;
    input.characterLimit = 60;
    // The placeholder is read as plain text once, when the field is built, whereas captions made
    // with Term keep their term in a LocalizedLabel.
    input.placeholder = Localization::Get(placeholderTerm);
    return input;
}
inline LocalizedLabel& ErrorLine(const std::string& name, Transform& parent, Vector2 pos, int order) {
    GameObject& e = Node(name, parent, pos);
    // The term is only a starting value: the returned LocalizedLabel lets the caller set the
    // message that applies before showing the line. The lookup at the end cannot come back empty,
    // because Term has just added that component.
    Label& l = Term(e, "Welcome/error013", 34, kPink, order, true, 860);
    l.maxHeight = 50;
    l.shrinkToFit = true;
    e.SetActive(false);
    return *e.GetComponent<LocalizedLabel>();
}
// A form over the whole screen: the dim that takes the taps under it and the frame.
inline GameObject& Modal(const std::string& name, Transform& ui, int order, Vector2 framePos,
                         Vector2 frameSize) {
    GameObject& root = Node(name, ui, {0, 0});
    // The dim takes the given order and the frame the next one, so the form's own content should
    // start at two above it.
    Backdrop("Dim", root.transform(), "UI/Pop/dim.svg", order, Color(0.17f, 0.14f, 0.31f, 0.6f));
    Panel("Frame", root.transform(), framePos, frameSize, order + 1);
    return root;
}

// A button that opens one of step 2's pickers, with the chosen value on it.
inline Label& ChoiceButton(const std::string& name, Transform& parent, Vector2 pos,
                           const std::string& captionTerm, int order, Component& target,
                           const std::string& method, std::function<void()> click = {}) {
    GameObject& b = Node(name, parent, pos);
    Label& cap = Term(Node("Caption", b.transform(), {-380, 60}), captionTerm, 32, kInkSoft, order + 1, true);
    cap.align = Label::Align::Left;
    cap.pivot = {0, 0.5f};
    Stretched(b, "Onboarding/input.svg", {780, 100}, order, Color::white(), 50);
    Tap(b, {780, 100}, order + 3);
    auto& btn = b.Add<Button>();
    // A click function takes precedence, and target and method are then ignored. Without one, the
    // named method is called on the target. The label returned at the end shows dashes until the
    // caller writes a choice into it.
    if (click)
        btn.AddOnClick(std::move(click));
    else
        btn.AddOnClick(target, method);
    return Text(Node("Value", b.transform(), {0, 4}), "--", 38, kInk, order + 1, true);
}

// The three gender buttons of a profile form, each with its tick, at `pos` under `parent`.
inline void GenderButtons(Transform& parent, Vector2 pos, int o, Registro& form) {
    // Gender: three buttons.
    GameObject& gender = Node("Gender", parent, pos);
    Term(Node("Caption", gender.transform(), {-380, 70}), "Welcome/genero", 32, kInkSoft, o + 2, true)
        .pivot = {0, 0.5f};
    // The number is what the form receives and is not the button's position. The marks are stored
    // in button order, so value 1 belongs to mark 0, -1 to mark 1 and 0 to mark 2.
    const std::array<std::pair<const char*, int>, 3> kGenders = {
        {{"Welcome/mujer", 1}, {"Welcome/hombre", -1}, {"Welcome/otro", 0}}};
    for (size_t i = 0; i < kGenders.size(); ++i) {
        // The buttons stand at -260, 0 and 260; at 240 wide they leave gaps of 20.
        GameObject& g = Node(std::string("G") + std::to_string(i), gender.transform(),
                             {-260.0f + 260.0f * static_cast<float>(i), 0});
        Stretched(g, "ui/button.svg", {240, 100}, o + 3, kPurple, 50);
        Tap(g, {240, 100}, o + 6);
        // The handler keeps a Ref and tests it, so a tap that comes after the form is gone does
        // nothing. The type is copied into it, because the loop's data does not outlive this
        // function.
        Ref<Registro> target(form);
        const int type = kGenders[i].second;
        auto& gb = g.Add<Button>();
        gb.normal = kPurple;
        gb.pressed = Color(kPurple.r * 0.8f, kPurple.g * 0.8f, kPurple.b * 0.8f, 1);
        gb.AddOnClick([target, type] {
            if (target) target->set_gender(type);
        });
        Term(Node("Label", g.transform(), {0, 4}), kGenders[i].first, 36, Color::white(), o + 4, true);
        GameObject& mark = Node("Mark", g.transform(), {90, 36});
        Art(mark, "Onboarding/tick.svg", {60, 60}, o + 5);
        mark.SetActive(false);
        // Appended in button order, so calling this twice for the same form would add a second set
        // of marks after the first.
        form.gender_marks.emplace_back(mark);
    }
}

// The birth date's day, month and year buttons, each opening the picker, and the chosen date.
inline void DatePickers(Transform& parent, Vector2 pos, int o, Registro& form) {
    // Birth date: day, month and year pickers.
    GameObject& date = Node("Date", parent, pos);
    Term(Node("Caption", date.transform(), {-380, 60}), "Welcome/nacimiento", 32, kInkSoft, o + 2, true)
        .pivot = {0, 0.5f};
    const std::array<const char*, 3> kParts = {"Day", "Month", "Year"};
    for (int i = 0; i < 3; ++i) {
        GameObject& b = Node(kParts[static_cast<size_t>(i)], date.transform(), {-260.0f + 260.0f * i, 0});
        Stretched(b, "Onboarding/input.svg", {240, 100}, o + 3, Color::white(), 50);
        Tap(b, {240, 100}, o + 6);
        Ref<Registro> target(form);
        // The index tells the form which part to pick: 0 for the day, 1 for the month and 2 for
        // the year. The label below is chosen by the same index, so the two must stay in step.
        b.Add<Button>().AddOnClick([target, i] {
            if (target) target->OpenDate(i);
        });
        Term(Node("Label", b.transform(), {0, 4}),
             std::string("Welcome/") + (i == 0   ? "dia"
                                        : i == 1 ? "mes"
                                                 : "anio"),
             34, kInk, o + 4, true);
    }
    // One label shows the whole date, since the three buttons keep their fixed captions.
    form.date_label =
        Text(Node("Chosen", date.transform(), {0, -80}), "-- / -- / ----", 38, kInk, o + 3, true);
}

// The picker over a form: a search box and a scrolling list of rows, drawn from order `po` up.
inline void PickerPanel(Transform& root, int po, Registro& form) {
    // The picker over step 2: a search box and a scrolling list of rows.
    GameObject& pk = Node("Picker", root, {0, 0});
    auto& list = pk.Add<ListOfStrings>();
    Panel("Frame", pk.transform(), {0, 0}, {900, 1400}, po);
    list.search = Field("Search", pk.transform(), {0, 600}, "Welcome/buscar", false, po + 1);
    GameObject& window = Node("Scroll", pk.transform(), {0, -60});
    // The window reaches from 520 down to -640, just under the search box, whose lower edge is at
    // 540. Rows scrolled past these edges are clipped.
    window.Add<Clip>().size = {840, 1160};
    auto& view = window.Add<ScrollView>();
    view.movement = ScrollView::Movement::Vertical;
    // Sits below the rows' own tap areas at po + 5, so it covers the gaps between rows while the
    // rows stay in front.
    Tap(window, {840, 1160}, po + 1);
    // The window's top edge is 580 above its centre, so a row at the content's origin is centred
    // 60 below that edge and its 96 high pill fits entirely.
    GameObject& content = Node("Content", window.transform(), {0, 520});
    view.content = content;
    list.grid = content;
    list.panel = view;
    list.rowHeight = 110;
    GameObject& marker = Node("Selected", content.transform(), {0, 0});
    // Order po + 2 lies between the row's background at po + 1 and its text at po + 3, so the
    // highlight covers the pill but leaves the words readable. It has the same size as a row and
    // hides the pill completely.
    Stretched(marker, "ui/button.svg", {800, 96}, po + 2, kOrange, 48);
    marker.SetActive(false);
    list.selectionSVG = marker;
    Ref<ListOfStrings> pickerRef(list);
    // Called by the list after this function has returned, so the order and the list's Ref are
    // captured by value. Every row is created at the origin with empty text, and placing and
    // filling it is left to the list. With a row height of 110, the 96 high pills leave gaps of
    // 14.
    list.makeRow = [po, pickerRef](Transform& grid, int index) -> GameObject& {
        GameObject& row = Node("Row" + std::to_string(index), grid, {0, 0});
        Stretched(row, "ui/button.svg", {800, 96}, po + 1, kCream, 48);
        Tap(row, {800, 100}, po + 5);
        row.Add<Button>().AddOnClick([pickerRef, index] {
            if (pickerRef) pickerRef->Choose(index);
        });
        Text(Node("Text", row.transform(), {0, 4}), "", 38, kInk, po + 3, true).maxWidth = 760;
        return row;
    };
    form.picker = list;
    // The form gets both the list and its panel: one to fill and read, the other to show and hide.
    // The panel starts closed.
    form.pickerPanel = pk;
    pk.SetActive(false);
}

}  // namespace bix::formkit
