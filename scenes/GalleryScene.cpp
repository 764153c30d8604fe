// A page of every widget, for screenshots while building the look of the game.
#include <string>

#include "platform/core/SceneManager.h"
#include "platform/input/TapArea.h"
#include "platform/render/Camera.h"
#include "platform/render/Clip.h"
#include "platform/render/Label.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"
#include "platform/render/UIRoot.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/ProgressFill.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"

namespace bix {
namespace {
const Color kInk = Color::FromHex("#2B2350");
const Color kCream = Color::FromHex("#FFF6E5");
// The rich text in BuildGallery repeats the hex of kOrange and kPurple inside its markup, so a
// change here does not reach those words.
const Color kOrange = Color::FromHex("#FF8A1F");
const Color kGreen = Color::FromHex("#4CC35A");
const Color kPink = Color::FromHex("#FF5C8A");
const Color kPurple = Color::FromHex("#8E5BD9");
const Color kYellow = Color::FromHex("#FFC928");
const Color kSky = Color::FromHex("#2E8CCC");

GameObject& Node(Scene& s, const char* name, Transform& parent, Vector2 at) {
    GameObject& go = s.Create(name, &parent);
    go.transform().localPosition = Vector3(at);
    return go;
}

// Takes the string by value and moves it into the label, so literals and built strings both work.
// Bold is the default; body text passes FontStyle::Regular.
Label& Text(Scene& s, const char* name, Transform& parent, Vector2 at, std::string text, float px, Color c,
            FontStyle style = FontStyle::Bold) {
    Label& l = Node(s, name, parent, at).Add<Label>(std::move(text), px, c);
    l.style = style;
    return l;
}

// The left pivot lines all headings up at x = -480 whatever their length.
Label& Heading(Scene& s, Transform& parent, const char* name, float y, const char* text) {
    Label& l = Text(s, name, parent, {-480, y}, text, 40, kCream);
    l.pivot = {0, 0.5f};
    l.align = Label::Align::Left;
    return l;
}

// Returns the node rather than the Button, so a caller that wants to change the button's state
// fetches the component from it.
GameObject& MakeButton(Scene& s, const char* name, Transform& parent, Vector2 at, Vector2 size, Color tint,
                       const char* text) {
    GameObject& go = Node(s, name, parent, at);
    Sprite& sp = go.Add<Sprite>("ui/button.svg", size);
    sp.sliceBorder = 64;
    Button& b = go.Add<Button>();
    b.normal = tint;
    // Scales red, green and blue to 80% and leaves alpha alone, so the pressed face is darker but
    // no more see-through.
    b.pressed = tint * Color(0.8f, 0.8f, 0.8f, 1);
    Label& l = Text(s, "Label", go.transform(), {0, 6}, text, 44, Color::white());
    l.shadowColor = Color(0, 0, 0, 0.25f);
    return go;
}

GameObject& Panel(Scene& s, const char* name, Transform& parent, Vector2 at, Vector2 size, Color tint) {
    GameObject& go = Node(s, name, parent, at);
    Sprite& sp = go.Add<Sprite>("ui/panel.svg", size);
    sp.sliceBorder = 80;
    sp.color = tint;
    return go;
}

// Works down the page from y = 860 to the motion row at -792. Positions are fixed numbers, not
// measured from the content, so a taller section means moving the ones below it. Nodes that sit in
// a Grid or Table are created at {0, 0}, and the layout component places them.
void BuildGallery(Scene& s) {
    GameObject& cam = s.Create("Main Camera");
    cam.Add<Camera>().backgroundColor = kSky;

    // A world-space backdrop: soft hills behind the UI.
    GameObject& world = s.Create("World");
    // The backdrop is not under the UI root, so its sizes are in world units (3.2 across) and not
    // in the hundreds used by the UI. The negative layer draws it behind.
    world.Add<Shape>(Shape::Kind::Circle, Vector2{3.2f, 3.2f}, Color::FromHex("#3A9BDB")).sortingLayer = -1;
    world.transform().localPosition = {-1.1f, -2.2f, 0};
    GameObject& hill = s.Create("Hill", &world.transform());
    hill.Add<Shape>(Shape::Kind::Circle, Vector2{2.6f, 2.6f}, Color::FromHex("#46A6E3")).sortingLayer = -1;
    // Relative to the first hill: -1.1 + 2.3 and -2.2 + 0.2 put this one at (1.2, -2.0) in the
    // world.
    hill.transform().localPosition = {2.3f, 0.2f, 0};

    GameObject& root = s.Create("UI Root");
    root.Add<UIRoot>();
    Transform& ui = root.transform();

    Text(s, "Title", ui, {0, 860}, "Widget gallery", 76, Color::white()).shadowColor = Color(0, 0, 0, 0.25f);

    // Currency, lives, shield and experience as the top bar shows them.
    Heading(s, ui, "IconsHeading", 760, "Icons");
    // The counts are sample text for display, not read from a profile.
    struct Icon {
        const char* name;
        const char* path;
        const char* count;
    } icons[] = {{"Coin", "ui/coin.svg", "1,250"},
                 {"Heart", "ui/heart.svg", "5"},
                 {"Shield", "ui/shield.svg", "3h"},
                 {"Star", "ui/star.svg", "Lv 7"}};
    // Four chips in steps of 250 end at 375, so the row is centred; at 236 wide they leave 14
    // between them.
    float x = -375;
    for (auto& ic : icons) {
        GameObject& chip = Panel(s, ic.name, ui, {x, 670}, {236, 110}, Color::white());
        Node(s, "Icon", chip.transform(), {-66, 0}).Add<Sprite>(ic.path, Vector2{84, 84});
        Text(s, "Count", chip.transform(), {36, 2}, ic.count, 40, kInk);
        x += 250;
    }

    // Buttons in their three colour states, and a round one.
    Heading(s, ui, "ButtonsHeading", 560, "Buttons");
    MakeButton(s, "Play", ui, {-300, 460}, {300, 120}, kGreen, "Play");
    GameObject& pressed = MakeButton(s, "Pressed", ui, {40, 460}, {300, 120}, kOrange, "Pressed");
    // Shows the pressed look without a finger on the button: the resting colour becomes the darker
    // one that MakeButton has already worked out.
    pressed.GetComponent<Button>()->normal = pressed.GetComponent<Button>()->pressed;
    MakeButton(s, "Disabled", ui, {350, 460}, {240, 120}, kPink, "Off")
        .GetComponent<Button>()
        ->set_isEnabled(false);

    // A framed panel with rich and localised text.
    Heading(s, ui, "TextHeading", 350, "Text");
    GameObject& card = Panel(s, "TextPanel", ui, {0, 210}, {980, 230}, kCream);
    Label& rich = Text(s, "Rich", card.transform(), {0, 38},
                       "You earned <color=#FF8A1F>120 zanuis</color> and <color=#8E5BD9>35 XP</color>! "
                       "Ąę łóż — ñ — è: every letter fits.",
                       38, kInk, FontStyle::Regular);
    // Wraps the text 40 short of the card's edge on both sides, (980 - 900) / 2.
    rich.maxWidth = 900;
    // Left empty because the LocalizedLabel added below supplies the text from its term.
    Label& loc = Text(s, "Localized", card.transform(), {0, -70}, "", 36, kPurple);
    // Started on its own the gallery loads the texts the boot scene would have.
    if (Localization::table().languages().empty()) Localization::Load();
    // Added after the texts are loaded, so the term can be found as soon as the component looks
    // for it.
    loc.gameObject().Add<LocalizedLabel>("Gallery/Hello");

    // A grid of tiles sorted by name, beside a progress bar and input fields.
    Heading(s, ui, "GridHeading", 60, "Grid, progress and input");
    GameObject& grid = Node(s, "Grid", ui, {-400, -30});
    // Tiles are 96 wide in cells of 110, leaving 14 between them, and three to a line gives two
    // lines of three.
    Grid& g = grid.Add<Grid>();
    g.cellWidth = 110;
    g.cellHeight = 110;
    g.maxPerLine = 3;
    g.sorting = LayoutSorting::Name;
    // Out of order on purpose, to make the sorting visible: the grid should read A B C, then D E
    // F. The colours are paired by index with this array, so A keeps orange wherever it lands.
    const char* tileNames[] = {"F", "B", "D", "A", "E", "C"};
    Color tileColors[] = {kPink, kGreen, kYellow, kOrange, kPurple, kSky};
    for (int i = 0; i < 6; ++i) {
        GameObject& t = Node(s, tileNames[i], grid.transform(), {0, 0});
        Sprite& sp = t.Add<Sprite>("ui/button_round.svg", Vector2{96, 96});
        sp.color = tileColors[i];
        Text(s, "Letter", t.transform(), {0, 4}, tileNames[i], 40, Color::white());
    }

    GameObject& bar = Node(s, "Progress", ui, {200, -20});
    Sprite& back = bar.Add<Sprite>("ui/bar_back.svg", Vector2{560, 64});
    back.sliceBorder = 30;
    // The same size as the track, so a value of 1 would cover it whole.
    GameObject& fillGo = Node(s, "Fill", bar.transform(), {0, 0});
    Sprite& fill = fillGo.Add<Sprite>("ui/bar_fill.svg", Vector2{560, 64});
    fill.sliceBorder = 30;
    fill.color = kGreen;
    fillGo.Add<ProgressFill>().set_value(0.65f);
    // Fixed text, not taken from the fill; keep it in step with the 0.65 above.
    Text(s, "Percent", bar.transform(), {0, 2}, "65%", 34, Color::white()).shadowColor = Color(0, 0, 0, 0.3f);

    // Builds one input box from a panel, an empty label and an InputField. The placeholder and
    // value go to the component, not to the label.
    auto field = [&](const char* name, Vector2 at, const char* placeholder, const char* value,
                     bool password) {
        GameObject& f = Panel(s, name, ui, at, {560, 100}, Color::white());
        Label& l = Text(s, "Text", f.transform(), {-250, 2}, "", 36, kInk, FontStyle::Regular);
        l.pivot = {0, 0.5f};
        l.align = Label::Align::Left;
        InputField& in = f.Add<InputField>();
        in.placeholder = placeholder;
        in.isPassword = password;
        // Set last, so the password flag is already on when "secret" arrives.
        in.set_value(value);
    };
    field("Name", {200, -110}, "Your name", "", false);
    field("Password", {200, -220}, "Password", "secret", true);

    // A clipped vertical list laid out by a table, and a paging scroller that centres a card.
    Heading(s, ui, "ScrollHeading", -320, "Scroll list and pager");
    GameObject& listFrame = Panel(s, "ListFrame", ui, {-250, -560}, {460, 400}, kCream);
    GameObject& list = Node(s, "List", listFrame.transform(), {0, 0});
    // Leaves a margin of 20 inside the 460 by 400 frame on all sides, so rows are cut off before
    // they reach its border.
    list.Add<Clip>().size = {420, 360};
    ScrollView& sv = list.Add<ScrollView>();
    sv.movement = ScrollView::Movement::Vertical;
    // The clip's top left corner is at (-210, 180), so the rows begin 10 in from both edges.
    GameObject& rows = Node(s, "Rows", list.transform(), {-200, 170});
    Table& table = rows.Add<Table>();
    table.columns = 1;
    table.padding = {0, 6};
    // Eight rows of 70 come to 560 even without padding, more than the 360 the clip shows, so
    // there is something to scroll.
    for (int i = 1; i <= 8; ++i) {
        std::string n = "Row" + std::to_string(i);
        GameObject& r = Node(s, n.c_str(), rows.transform(), {0, 0});
        // Odd rows are white and even ones tinted, starting with white at Row1.
        r.Add<Shape>(Shape::Kind::Rect, Vector2{400, 70}, i % 2 ? Color::white() : Color::FromHex("#FFE9C2"));
        r.Add<TapArea>();
        Label& l = Text(s, "Label", r.transform(), {-180, 0}, "Game " + std::to_string(i), 34, kInk,
                        FontStyle::Regular);
        l.pivot = {0, 0.5f};
    }

    GameObject& pagerFrame = Panel(s, "PagerFrame", ui, {250, -560}, {460, 400}, kCream);
    GameObject& pager = Node(s, "Pager", pagerFrame.transform(), {0, 0});
    pager.Add<Clip>().size = {420, 360};
    ScrollView& pv = pager.Add<ScrollView>();
    pv.movement = ScrollView::Movement::Horizontal;
    GameObject& cards = Node(s, "Cards", pager.transform(), {0, 0});
    Grid& cg = cards.Add<Grid>();
    // Cards are 280 wide, 320 from centre to centre. With one card centred, the next begins at 320
    // - 140 = 180, inside the clip's edge at 210, so 30 of it peeks in as a hint that there is
    // more.
    cg.cellWidth = 320;
    const Color cardColors[] = {kOrange, kGreen, kPurple, kPink};
    for (int i = 0; i < 4; ++i) {
        std::string n = "Card" + std::to_string(i + 1);
        GameObject& c = Panel(s, n.c_str(), cards.transform(), {0, 0}, {280, 320}, cardColors[i]);
        c.Add<TapArea>();
        Text(s, "Label", c.transform(), {0, 0}, std::to_string(i + 1), 96, Color::white());
    }
    cards.Add<CenterOnChild>();
    // Names the node that the pager moves; it is the same one that carries CenterOnChild.
    pv.content = &cards;

    // Tweens, an animator, particles and a physics trigger (GalleryMotion.cpp).
    Prefabs::Instantiate("Gallery/Motion", &ui);
}
}  // namespace

BIX_REGISTER_SCENE(10, "gallery", BuildGallery);

}  // namespace bix
