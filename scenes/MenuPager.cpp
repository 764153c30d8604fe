/*
 * Builds the whole main menu: five pages side by side on one strip, the dock that slides the
 * strip, the game card with its tabs, the loading screen and the contents of several pop-ups. The
 * builders create nodes and hand references to them to controller components, which fill in texts
 * and drawings and show or hide parts later; clicks reach those controllers mostly by method name.
 * MenuPager::Build runs the builders in an order that matters, since the dock fills the list of
 * buttons the pop-up manager needs and the card takes the games page's list and the loading
 * screen. Ranking rows, game buttons and notices are prefabs, registered at start-up and built
 * when they are instantiated.
 */
#include "scenes/MenuPager.h"

#include <array>
#include <string>

#include "core/startup/Load.h"
#include "core/ui/LockEXPnotif.h"
#include "core/ui/LookRig.h"
#include "core/ui/pop.h"
#include "game/catalogue/BtnBenefit_scroll.h"
#include "game/catalogue/BtnGame.h"
#include "game/catalogue/GameBarInfo.h"
#include "game/catalogue/GameFile.h"
#include "game/catalogue/GameMenuActivator.h"
#include "game/catalogue/GamesMenuOrder.h"
#include "game/catalogue/GridListSwitch.h"
#include "game/catalogue/MindarooGames.h"
#include "game/catalogue/Ranking_persona.h"
#include "game/catalogue/Tab_Benefits.h"
#include "game/catalogue/Tab_Estadisticas.h"
#include "game/catalogue/Tab_Info.h"
#include "game/catalogue/Tab_button.h"
#include "home/menu/BottomButts.h"
#include "home/menu/LevelNotice.h"
#include "home/menu/MenuController.h"
#include "home/menu/MenuRules.h"
#include "home/menu/QuickBrain.h"
#include "home/menu/QuickEvents.h"
#include "home/menu/QuickMarket.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenRotation.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/input/TapArea.h"
#include "platform/render/Clip.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "scenes/EventsPage.h"
#include "scenes/HomePage.h"
#include "scenes/MenuKit.h"
#include "scenes/MenuScroll.h"
#include "scenes/ShopPage.h"
#include "scenes/StatsPage.h"

namespace bix {
namespace {
using namespace menukit;

const Color kInk = Color::FromHex("#2B2350");
const Color kInkSoft = Color::FromHex("#5C577A");

// Everything of the pages and the dock draws on this layer; the card and the loading screen draw on the
// default layer with the pop-up layer.
struct Look {
    int layer = 0;
};

// ---------------------------------------------------------------------------------------- the dock

struct DockButton {
    const char* name;
    // The stem of two drawings: "shop" gives Menu/Dock/shop_on.svg and Menu/Dock/shop_off.svg.
    const char* icon;
    const char* select;  // square colour when selected
    const char* bg;      // camera colour of the page
    int lvl_unlock;      // 0: never locked
    const char* lock_title;
};
// The position in this table is the page's index: it feeds MenuRules::StripX and is compared with
// MenuRules::kEvents, and it must follow the order of the page names in MenuPager::Build. The
// levels 4 and 3 are also the levels of the stats and events notices in kLevelNotices, so change
// them together.
constexpr std::array<DockButton, 5> kDock{{
    {"Shop_square", "shop", "#FFC928", "#F2A93B", 0, "MenuUI/BU_tienda"},
    {"Stats_square", "stats", "#B197FC", "#6A4FB3", 4, "MenuUI/BU_cerebro"},
    {"Home_square", "home", "#74C0FC", "#2E8CCC", 0, "MenuUI/BU_perfil"},
    {"Games_square", "games", "#69DB7C", "#3A9E5F", 0, "MenuUI/BU_juegos"},
    {"Events_square", "events", "#FFA94D", "#E8743B", 3, "MenuUI/BU_eventos"},
}};
const Color kBand = Color::FromHex("#3B3470");

// Builds the row of five buttons and links each to the strip's single tween, so whichever button
// is chosen moves the same strip. It also fills menu.botbutts in table order, which
// MenuPager::Build reads afterwards. The returned node is the dock's root.
GameObject& Dock(Transform& uiRoot, MenuController& menu, TweenPosition& strip) {
    const int L = MenuPager::kLayer;
    GameObject& dock = Node("BotUI", uiRoot, {0, -860});
    auto& slide = dock.Add<TweenPosition>();
    // Starts where the node stands and ends 300 lower, which puts the dock away. If the dock is
    // moved, both ends have to move with it, or the first play would make it jump.
    slide.from = Vector3(0, -860, 0);
    slide.to = Vector3(0, -1160, 0);
    slide.duration = 0.3f;
    slide.curve = AnimationCurve::EaseOut();
    menu.botUI_tween = slide;
    Sprite& band = Art(Node("Band", dock.transform(), {0, -30}), "Menu/Dock/band.svg", {1600, 190}, 398, L);
    band.preserveAspect = false;
    band.color = kBand;
    // The band swallows taps between the squares, so nothing under the dock hears them.
    Tap(band.gameObject(), {1600, 190}, 399, L);

    std::vector<BottomButts*> buttons;
    for (int i = 0; i < 5; ++i) {
        const DockButton& d = kDock[static_cast<size_t>(i)];
        // Buttons are 216 wide and 216 apart, at -432, -216, 0, 216 and 432, so they touch one
        // another and cover 1080 in all.
        GameObject& go = Node(d.name, dock.transform(), {-432.0f + 216.0f * static_cast<float>(i), 0});
        auto& b = go.Add<BottomButts>();
        b.idx = i;
        // Where the strip has to stand to show this page. MenuPager::Build puts page i at
        // -StripX(i) on the strip, so moving the strip to StripX(i) brings that page to x 0.
        b.Camera_focus = Vector3(MenuRules::StripX(i), 0, 0);
        b.tween_pos = strip;
        b.band_color = kBand;
        b.select_color = Color::FromHex(d.select);
        b.bg_col = Color::FromHex(d.bg);
        b.events = i == MenuRules::kEvents;
        b.lock_title = d.lock_title;
        // The tap area is on the button's own node, not on the square, so it does not rise with
        // the square. Its order, 410, is above the band's 399 and above the badge at 409, the
        // highest drawing of the button set here.
        b.tap = Tap(go, {216, 220}, 410, L);
        auto& rise = go.Add<TweenScale>();
        rise.from = Vector3::one();
        rise.to = Vector3(1.06f, 1.06f, 1);
        rise.duration = 0.2f;
        rise.curve = AnimationCurve::EaseOut();
        b.own_scale = rise;

        // The shadow, icon, lock and badge are children of this node, so they all rise with the
        // square when its tween lifts it by 28. A new part that should stay behind belongs on the
        // button's node instead.
        GameObject& square = Node("Square", go.transform(), {0, 0});
        Sprite& sq = Art(square, "Menu/Dock/square.svg", {216, 220}, BottomButts::kOrderOthers, L);
        sq.preserveAspect = false;
        sq.color = kBand;
        b.Square = sq;
        Art(Node("Shadow", square.transform(), {0, -6}), "Menu/Dock/square_shadow.svg", {216, 220},
            BottomButts::kOrderOthers - 1, L)
            .preserveAspect = false;
        auto& up = square.Add<TweenPosition>();
        up.from = Vector3(0, 0, 0);
        up.to = Vector3(0, 28, 0);
        up.duration = 0.2f;
        up.curve = AnimationCurve::EaseOut();
        b.btn_tween_pos = up;

        GameObject& icon = Node("Icon", square.transform(), {0, 10});
        b.ico_on = std::string("Menu/Dock/") + d.icon + "_on.svg";
        b.ico_off = std::string("Menu/Dock/") + d.icon + "_off.svg";
        // Every button starts with its unselected drawing, and both paths are kept on the
        // component so that it can swap them.
        b.ico = Art(icon, b.ico_off, {132, 132}, 406, L);
        auto& grow = icon.Add<TweenScale>();
        grow.from = Vector3::one();
        grow.to = Vector3(1.18f, 1.18f, 1);
        grow.duration = 0.2f;
        grow.curve = AnimationCurve::EaseOut();
        b.btn_tween_scale = grow;

        // Buttons that never lock get no lock node, so lock_svg stays unset on three of the five
        // and has to be tested before use. Where it exists it starts hidden.
        if (d.lvl_unlock > 0) {
            b.lvl_unlock = d.lvl_unlock;
            GameObject& lock = Node("Lock", square.transform(), {62, 58});
            Art(lock, "Menu/Dock/lock.svg", {66, 74}, 408, L);
            lock.SetActive(false);
            b.lock_svg = lock;
        }
        GameObject& badge = Node("Badge", square.transform(), {70, 74});
        Art(badge, "Menu/Dock/badge.svg", {58, 58}, 409, L);
        badge.SetActive(false);
        b.push_svg = badge;

        menu.botbutts.emplace_back(b);
        buttons.push_back(&b);
    }
    // A second pass, because a button can be linked to its neighbours only once all five exist.
    // Each gets the other four and never itself.
    for (BottomButts* b : buttons)
        for (BottomButts* o : buttons)
            if (o != b) b->others.emplace_back(*o);
    return dock;
}

// ------------------------------------------------------------------------------------ games page

GameObject& GamesPage(Transform& page, GameObject& pageObject) {
    const int L = MenuPager::kLayer;
    // The games page's root carries the MindarooGames controller. MenuPager::Build finds the
    // controller on the returned node and passes its game_list on to the card, so game_list must
    // be set before this function returns.
    GameObject& root = Node("GamesMenu", page, {0, 0});
    auto& ctrl = root.Add<MindarooGames>();
    for (const auto& code : GamesMenuOrder::IntelCodes()) ctrl.intel[code] = "Menu/Intel/" + code + ".svg";

    // The filter button with its caption.
    GameObject& filter = Node("Filter", root.transform(), {0, 650});
    // Wide enough that the longest intelligence name ("Wzrokowo-przestrzenna") keeps a readable size.
    Sprite& pill = Art(filter, "ui/button.svg", {780, 130}, 20, L);
    pill.preserveAspect = false;
    pill.sliceBorder = 64;
    pill.color = Color::FromHex("#FF8A1F");
    // Clickable copies the drawing's colour for the normal state and takes 0.8 of it for the
    // pressed one, so the tint has to be set first. Here the pressed red is 255 * 0.8 = 204. Order
    // 25 puts the tap above the pill, funnel and caption at 20 to 22.
    Clickable(filter, {780, 130}, 25, L, ctrl, "ClickToFilter");
    Art(Node("Funnel", filter.transform(), {-310, 4}), "Menu/Games/filter.svg", {76, 76}, 21, L);
    GameObject& caption = Node("Caption", filter.transform(), {40, 8});
    Label& cap = Shadowed(Term(caption, GamesMenuOrder::FilterTerm(0), 46, Color::white(), 22, L, true));
    FitIn(cap, 580, 64);
    // Term put this component beside the label. The controller keeps it rather than the label, so
    // it can change the term when the filter changes and leave the translation to the component.
    ctrl.filter_text = caption.GetComponent<LocalizedLabel>();

    // The intelligence bar under it, closed until its filter is chosen.
    GameObject& bar = Node("IntelBar", root.transform(), {0, 500});
    Sprite& barArt = Art(bar, "Menu/Games/intel_bar.svg", {1000, 160}, 20, L);
    barArt.preserveAspect = false;
    barArt.color = Color::FromHex("#FFF6E5");
    auto& open = bar.Add<TweenScale>();
    open.from = Vector3(1, 0, 1);
    open.to = Vector3::one();
    open.duration = 0.25f;
    open.curve = AnimationCurve::EaseOut();
    // The bar is flat from the start, matching the tween's first value, so it does not show at
    // full height before the tween begins to open it.
    bar.transform().localScale = Vector3(1, 0, 1);
    ctrl.intel_bar = bar;
    ctrl.intel_bar_tween = open;
    const auto& codes = GamesMenuOrder::IntelCodes();
    for (size_t i = 0; i < codes.size(); ++i) {
        // Steps of 140 from -420 centre a row of seven icons, the last at 420. Another number of
        // codes would need another start.
        GameObject& icon = Node(codes[i], bar.transform(), {-420.0f + 140.0f * static_cast<float>(i), 4});
        Art(icon, "Menu/Intel/" + codes[i] + ".svg", {112, 112}, 22, L);
        TapArea& a = Tap(icon, {130, 140}, 26, L);
        // Built switched off: an icon takes no taps until its area is enabled. The area and the
        // button are added by hand here, as Clickable would leave the area on and accepts only a
        // method name, with no room for the code.
        a.set_enabled(false);
        auto& b = icon.Add<Button>();
        const std::string code = codes[i];
        MindarooGames* page3 = &ctrl;
        Ref<MindarooGames> target(ctrl);
        // The click carries its own copy of the code, because the loop's variable is gone by the
        // time anyone taps. The page is held through a Ref and tested before the call, so a click
        // with no page behind it does nothing.
        b.AddOnClick([target, code] {
            if (target) target->FilterIntel(code);
        });
        (void)page3;
        auto& pick = icon.Add<TweenScale>();
        pick.from = Vector3::one();
        pick.to = Vector3(1.22f, 1.22f, 1);
        pick.duration = 0.15f;
        pick.curve = AnimationCurve::EaseOut();
        ctrl.ico_intel.emplace_back(icon);
    }
    bar.SetActive(false);

    // The buttons' scrolling grid.
    GameObject& scroll = Node("Scroll", root.transform(), {0, -90});
    const Vector2 window{1080, 1240};
    auto& view = ClippedScroll(scroll, window, 5, L);
    view.movement = ScrollView::Movement::Vertical;
    // ClippedScroll must leave a TapArea on this same node, since the result is dereferenced at
    // once. The area gets order 5, below the game buttons' 15.
    ctrl.scrollView = *scroll.GetComponent<TapArea>();
    GameObject& content = Node("Content", scroll.transform(), {0, 0});
    view.content = content;
    ctrl.scroll = view;
    // Two columns of 500 starting at -250 put the cards at -250 and 250. Cards are 460 by 520 in
    // cells of 500 by 560, which leaves 40 between them both ways.
    GameObject& gridObject = Node("Grid", content.transform(), {-250, 330});
    auto& grid = gridObject.Add<Grid>();
    grid.cellWidth = 500;
    grid.cellHeight = 560;
    grid.maxPerLine = 2;
    // Cells are placed by object name, not in order of creation, so the names given to the buttons
    // decide the order of the games.
    grid.sorting = LayoutSorting::Name;
    // The window itself moves down for the bar: moving the grid inside it would be undone by the
    // view keeping its content's top edge at the window's.
    auto& room = scroll.Add<TweenPosition>();
    // The window is 1240 high, so its top is at -90 + 620 = 530, level with the bar, which spans
    // 420 to 580. Moved down by 140 its top is at 390, 30 clear of the bar.
    room.from = Vector3(0, -90, 0);
    room.to = Vector3(0, -230, 0);
    room.duration = 0.25f;
    room.curve = AnimationCurve::EaseOut();
    // Despite its name this tween moves the scroll window, while ctrl.grid below is the grid
    // inside it.
    ctrl.grid_tween = room;
    ctrl.grid = gridObject;
    ctrl.game_list = scroll;

    // The list comes back whenever the page is shown again.
    auto& activator = root.Add<GameMenuActivator>();
    activator.game_list = scroll;
    activator.game_filter = filter;
    auto& layouts = root.Add<GridListSwitch>();
    layouts.grid = grid;
    layouts.gamesCTRL = ctrl;
    // Records the window's place and size as built, (0, -90) and 1080 by 1240, so it has to come
    // after the node is placed. A change to window reaches both the clip and this copy.
    layouts.center_grid0 = scroll.transform().localPosition;
    layouts.size_grid0 = Vector3(window.x, window.y, 0);
    (void)pageObject;
    return root;
}

// The button of one game on the games page.
void BuildGameButton(GameObject& root) {
    // The prefab's body: it dresses an empty node and leaves the title, thumbnail, intelligence
    // icon and level blank, since they differ from game to game. Drawings take orders 10 to 14 of
    // the page layer and the tap area 15, so the whole card can be tapped.
    const int L = MenuPager::kLayer;
    root.name = "BtnGame";
    auto& btn = root.Add<BtnGame>();
    btn.tap = Tap(root, {460, 520}, 15, L);
    Sprite& card = Art(Node("Card", root.transform(), {0, 0}), "Menu/Games/card.svg", {460, 520}, 10, L);
    card.preserveAspect = false;
    auto& press = root.Add<Button>();
    // The root has no drawing of its own, so the press effect is pointed at the card's drawing.
    press.tweenTarget = card;
    press.AddOnClick(btn, "pop_game_info");
    GameObject& thumb = Node("Thumb", root.transform(), {0, 50});
    btn.thumbnail = Art(thumb, "", {340, 340}, 11, L);
    auto& drift = thumb.Add<TweenPosition>();
    // Swings ten either side of the resting height of 50. Nothing here starts it.
    drift.from = Vector3(0, 40, 0);
    drift.to = Vector3(0, 60, 0);
    drift.style = TweenStyle::PingPong;
    drift.curve = AnimationCurve::EaseInOut();
    Art(Node("Plate", root.transform(), {0, -190}), "Menu/Games/title_plate.svg", {420, 96}, 11, L)
        .preserveAspect = false;
    Label& title = Text(Node("Title", root.transform(), {0, -186}), "", 40, kInk, 12, L, true);
    FitIn(title, 390, 56);
    btn.title = title;
    GameObject& intel = Node("Intel", root.transform(), {172, 212});
    btn.svg_intel1 = Art(Node("Icon", intel.transform(), {0, 0}), "", {96, 96}, 13, L);
    GameObject& isNew = Node("New", root.transform(), {-140, 212});
    Art(isNew, "Menu/Games/tag_new.svg", {190, 84}, 13, L);
    FitIn(Shadowed(Term(Node("Caption", isNew.transform(), {-8, 6}), "MenuUI/nuevo", 34, Color::white(), 14,
                        L, true)),
          150, 50);
    btn.newTag = isNew;
    GameObject& lock = Node("Lock", root.transform(), {0, 50});
    Art(lock, "Menu/Games/tag_lock.svg", {150, 150}, 13, L);
    btn.lockTag = lock;
    GameObject& badge = Node("Badge", root.transform(), {164, -92});
    Art(badge, "UI/TopBar/level_badge.svg", {116, 116}, 13, L);
    btn.txt_lvl =
        Shadowed(Text(Node("Level", badge.transform(), {0, 2}), "", 46, Color::white(), 14, L, true));
    // Sits exactly where the intelligence icon does, one order higher, so it covers the icon when
    // shown. It is the one tag of the button that starts hidden.
    GameObject& tick = Node("Tick", root.transform(), {172, 212});
    Art(tick, "Menu/Games/tick.svg", {96, 96}, 14, L);
    tick.SetActive(false);
    btn.tutoCheck = tick;
    // Under the filter button the drawings go.
    auto& info = root.Add<GameBarInfo>();
    // Needs svg_intel1, so it has to follow the lines that create the icon. A drawing added to the
    // button that should go away as well must be listed here.
    info.svgs = {Ref<GameObject>(thumb), Ref<GameObject>(btn.svg_intel1->gameObject())};
}

// -------------------------------------------------------------------------------------- the card

const Color kTabIdle = Color::FromHex("#DCE3F0");

// One row of a ranking list.
void BuildRankingRow(GameObject& root) {
    // Dresses one row of 840 by 112. The layers go up from the dark strip at 410, through the
    // light end, medal and mascot, to the texts at 413 and the highlight at 414. The name, score
    // and position are blank until a player is put in.
    root.name = "Persona";
    auto& row = root.Add<Ranking_persona>();
    Sprite& dark = Art(Node("Dark", root.transform(), {0, 0}), "Menu/Card/row.svg", {840, 112}, 410, 0);
    dark.preserveAspect = false;
    row.fondoOscuro = dark;
    // The light piece is 180 wide around -330, so it covers the row from its left edge at -420 to
    // -240, behind the medal and the position number.
    Sprite& light = Art(Node("Light", root.transform(), {-330, 0}), "Menu/Card/row.svg", {180, 112}, 411, 0);
    light.preserveAspect = false;
    row.fondoClaro = light;
    // The same sprite as fondoOscuro: a colour set through either field shows in both.
    row.background = dark;
    GameObject& medal = Node("Medal", root.transform(), {-350, 0});
    row.rank_medal = Art(medal, "Menu/Card/medal.svg", {92, 92}, 412, 0);
    row.top_position = Text(Node("Position", root.transform(), {-350, 2}), "", 42, kInk, 413, 0, true);
    // Each row shows its player's own mascot: slots set while the row is hidden, drawn when it shows.
    LookRigOptions look;
    look.height = 96;
    look.base_order = 412;
    look.ownLook = false;
    look.redrawOnEnable = true;
    GameObject& bix = Node("Bix", root.transform(), {-240, -44});
    row.avatar = LookRig::Create(bix.transform(), look);
    Label& name =
        Shadowed(Text(Node("Name", root.transform(), {-165, 2}), "", 40, Color::white(), 413, 0, true));
    name.align = Label::Align::Left;
    // The name is held by its left end at -165 and can take 400, so it stops at 235. The score is
    // held by its right end at 370 and grows to the left, towards the name.
    name.pivot = {0, 0.5f};
    FitIn(name, 400, 56);
    row.player_name = name;
    Label& score =
        Shadowed(Text(Node("Score", root.transform(), {370, 2}), "", 44, Color::white(), 413, 0, true));
    score.align = Label::Align::Right;
    score.pivot = {1, 0.5f};
    row.score = score;
    // Larger than the row by 10 at each side and 6 above and below, and drawn over all of it. It
    // starts hidden.
    GameObject& highlight = Node("Destacar", root.transform(), {0, 0});
    Art(highlight, "Menu/Card/row_highlight.svg", {860, 124}, 414, 0).preserveAspect = false;
    highlight.SetActive(false);
    row.Destacar = highlight;
}

// Builds one tab of the card in its idle state. A tap calls two listeners on the same button: the
// tab's ClickOnTab, for its looks, and the named method of the card, for the page it opens. The
// links between the tabs are made by Card, once all three exist.
Tab_button& Tab(Transform& card, const char* name, float x, const char* term, const char* colour,
                GameFile& file, const char* handler) {
    GameObject& go = Node(name, card, {x, 300});
    auto& tab = go.Add<Tab_button>();
    GameObject& shape = Node("Shape", go.transform(), {0, 0});
    Sprite& s = Art(shape, "Menu/Card/tab.svg", {290, 100}, 402, 0);
    s.preserveAspect = false;
    s.color = kTabIdle;
    tab.svg = s;
    tab.label = Text(Node("Caption", go.transform(), {0, 6}), "", 38, kInkSoft, 406, 0, true);
    // Finds the caption by position: Shape is child 0 and Caption child 1. A node added before the
    // caption would receive the translation instead.
    go.transform().GetChild(1)->gameObject().Add<LocalizedLabel>(term);
    tab.color_activ = Color::FromHex(colour);
    tab.color_unactiv = kTabIdle;
    tab.label_unactiv = kInkSoft;
    // The card's page background is drawn at 403 and the benefits page's at 404, so an active tab
    // at 405 lies over the page while idle ones at 402 are tucked behind it. The caption at 406
    // stays above in both states.
    tab.sort_activ = 405;
    tab.sort_unactiv = 402;
    // The offsets and heights belong together: 10 - 120 / 2 and 0 - 100 / 2 are both -50, so a tab
    // that grows keeps its lower edge on the page and gains 20 at the top.
    tab.y_activ = 10;
    tab.y_unactiv = 0;
    tab.height_activ = 120;
    tab.height_unactiv = 100;
    tab.pop_bop = go.Add<Animator>(AnimatorController::Load("anim/tab_bop.json"));
    Tap(go, {290, 110}, 407, 0);
    auto& b = go.Add<Button>();
    b.AddOnClick(tab, "ClickOnTab");
    b.AddOnClick(file, handler);
    return tab;
}

// A statistic: a caption on the left of a box and its value on the right.
Ref<Label> Stat(Transform& parent, const char* name, Vector2 pos, const char* term) {
    // Gives back the value's label, still empty, for the card to write into. In a box of 400 both
    // texts start 18 from the edge: the caption runs right from -182 and shrinks at 230, and the
    // value runs left from 182.
    GameObject& box = Node(name, parent, pos);
    Art(box, "Menu/Card/stat_box.svg", {400, 86}, 410, 0).preserveAspect = false;
    Label& cap = Term(Node("Caption", box.transform(), {-182, 2}), term, 30, kInkSoft, 411, 0, true);
    cap.align = Label::Align::Left;
    cap.pivot = {0, 0.5f};
    FitIn(cap, 230, 44);
    Label& value = Text(Node("Value", box.transform(), {182, 2}), "", 38, kInk, 411, 0, true);
    value.align = Label::Align::Right;
    value.pivot = {1, 0.5f};
    return Ref<Label>(value);
}

void RankingPage(GameObject& page, GameFile& file) {
    // The tab component is left without its ButtonsTween here; Card sets it after this call,
    // finding the component on the page node.
    auto& info = page.Add<Tab_Info>();
    (void)info;
    // The weekly and all-time switch.
    auto pill = [&](const char* name, float x, const char* term, const char* handler) {
        GameObject& go = Node(name, page.transform(), {x, 322});
        Sprite& s = Art(go, "Menu/Card/pill.svg", {300, 84}, 410, 0);
        s.preserveAspect = false;
        s.color = Color::FromHex("#4DABF7");
        Term(Node("Caption", go.transform(), {0, 4}), term, 34, Color::white(), 411, 0, true);
        Clickable(go, {300, 84}, 412, 0, file, handler);
    };
    // The weekly pill calls the same method as the ranking tab, so opening the tab and choosing
    // weekly take the same path.
    pill("Semanal", -170, "FichaJuego/semanal", "RankinSeven");
    pill("Historico", 170, "FichaJuego/historico", "RankingIn");
    Label& desc = Text(Node("Desc", page.transform(), {0, 246}), "", 30, kInkSoft, 410, 0, false);
    FitIn(desc, 800, 44);
    file.txt_RankingDesc = desc;

    GameObject& table = Node("Table", page.transform(), {0, -80});
    auto& view = ClippedScroll(table, {860, 600}, 409, 0);
    GameObject& content = Node("Rows", table.transform(), {0, 0});
    view.content = content;
    file.rankingScroll = view;
    // Builds one row through the registered prefab. If that gives nothing, ini_persona stays unset
    // and the page is still complete. The window's top is at 300, so a row of 112 centred at 236
    // begins 8 below it.
    GameObject* first = Prefabs::Instantiate(GameFile::kRowPrefab, &content.transform());
    if (first) {
        first->transform().localPosition = Vector3(0, 236, 0);
        first->SetActive(false);
        file.ini_persona = *first;
    }
    file.tha_ranking = table;
}

// Fills the card's statistics page: the player's best game on the left, totals on the right, and
// three overlays for when the figures cannot simply be shown. Inside this file's unnamed namespace
// the plain name means this function, while StatsPage::Build further down belongs to the menu's
// page.
void StatsPage(GameObject& page, GameFile& file, TweenPosition& buttons) {
    auto& tab = page.Add<Tab_Estadisticas>();
    tab.ButtonsTween = buttons;
    GameObject& content = Node("Content", page.transform(), {0, 0});
    // The tab and the card hold the same node, so hiding it through one hides it for the other as
    // well.
    tab.stats_content = content;
    file.tha_stats = content;
    GameObject& starObject = Node("Star", content.transform(), {-300, 270});
    file.star = Art(starObject, "Menu/Card/star_0.svg", {150, 150}, 411, 0);
    // Index and drawing number agree: star_states[n] is star_n.svg, for 0 to 6. The star starts on
    // 0.
    for (int s = 0; s < 7; ++s) file.star_states.push_back("Menu/Card/star_" + std::to_string(s) + ".svg");
    Label& pcap = Term(Node("PercentilCaption", content.transform(), {-190, 292}), "FichaJuego/percentil", 34,
                       kInkSoft, 411, 0, true);
    pcap.align = Label::Align::Left;
    pcap.pivot = {0, 0.5f};
    FitIn(pcap, 420, 90);
    Label& pct = Text(Node("Percentil", content.transform(), {330, 262}), "", 72, Color::FromHex("#8E5BD9"),
                      411, 0, true);
    file.best_percentil = pct;
    Term(Node("BestCaption", content.transform(), {-215, 170}), "FichaJuego/best_game", 36, kInk, 411, 0,
         true);
    Term(Node("AllCaption", content.transform(), {215, 170}), "FichaJuego/all_games", 36, kInk, 411, 0, true);
    // Boxes are 86 high and 98 apart, which leaves 12 between them. The left column has four, down
    // to 88 - 294 = -206; the right has a fifth at -304, whose lower edge at -347 is still inside
    // the page's -380.
    const float top = 88, step = -98;
    file.best_highscore = Stat(content.transform(), "BestScore", {-215, top}, "FichaJuego/puntos");
    file.best_reaction_speed =
        Stat(content.transform(), "BestSpeed", {-215, top + step}, "FichaJuego/velocidad");
    file.best_precision =
        Stat(content.transform(), "BestPrecision", {-215, top + 2 * step}, "FichaJuego/precision");
    file.best_time = Stat(content.transform(), "BestTime", {-215, top + 3 * step}, "FichaJuego/tiempo");
    file.stat_average = Stat(content.transform(), "Average", {215, top}, "FichaJuego/media");
    file.stat_reaction_speed = Stat(content.transform(), "Speed", {215, top + step}, "FichaJuego/velocidad");
    file.stat_precision =
        Stat(content.transform(), "Precision", {215, top + 2 * step}, "FichaJuego/precision");
    file.stat_time = Stat(content.transform(), "Time", {215, top + 3 * step}, "FichaJuego/tiempo_medio");
    file.stat_totalgames = Stat(content.transform(), "Games", {215, top + 4 * step}, "FichaJuego/partidas");
    // The figures, the veil, the no-data notice and the register notice all start hidden, so the
    // page is blank until the card shows what applies.
    content.SetActive(false);

    GameObject& block = Node("Block", page.transform(), {0, 0});
    // The veil at 420 dims the figures at 410 and 411 but lies under the register notice, drawn
    // from 421, so the figures show faintly behind a notice that stays readable.
    Sprite& veil = Art(block, "Menu/Card/page.svg", {880, 760}, 420, 0);
    veil.preserveAspect = false;
    veil.color = Color(1, 1, 1, 0.85f);
    block.SetActive(false);
    file.tha_statsblock = block;

    GameObject& nodata = Node("NoData", page.transform(), {0, 60});
    Art(Node("Icon", nodata.transform(), {0, 90}), "Menu/Card/nodata.svg", {200, 200}, 411, 0);
    Label& nd =
        Term(Node("Text", nodata.transform(), {0, -100}), "FichaJuego/nodata", 38, kInkSoft, 411, 0, true);
    nd.maxWidth = 720;
    nodata.SetActive(false);
    file.tha_stats_nodata = nodata;

    GameObject& reg = Node("Registrate", page.transform(), {0, 40});
    Label& rt =
        Term(Node("Text", reg.transform(), {0, 80}), "FichaJuego/registrate", 38, kInkSoft, 421, 0, true);
    rt.maxWidth = 720;
    GameObject& regButton = Node("Button", reg.transform(), {0, -90});
    Sprite& rb = Art(regButton, "ui/button.svg", {420, 120}, 421, 0);
    rb.preserveAspect = false;
    rb.sliceBorder = 64;
    rb.color = Color::FromHex("#FF8A1F");
    Shadowed(Term(Node("Caption", regButton.transform(), {0, 6}), "FichaJuego/btn_registrate", 42,
                  Color::white(), 422, 0, true));
    Clickable(regButton, {420, 120}, 423, 0, file, "StatsRegister");
    reg.SetActive(false);
    file.tha_stats_registrate = reg;
}

// Fills the card's benefits page: a title over a scrolling list of seven rows that fold open. The
// share button is passed in because it is not a child of the bottom buttons, so their tween does
// not move it and the tab has to handle it separately.
void BenefitsPage(GameObject& page, GameFile& file, TweenPosition& buttons, GameObject& share) {
    auto& tab = page.Add<Tab_Benefits>();
    tab.file = file;
    tab.ButtonsTween = buttons;
    tab.SocialBtn = share;
    // With the bottom buttons put away the list takes the card's whole height.
    Sprite& back = Art(Node("Back", page.transform(), {0, -110}), "Menu/Card/page.svg", {880, 980}, 404, 0);
    // Its top edge, at -110 + 490 = 380, is that of the shared page background, and its lower edge
    // is 220 further down. Order 404 covers that background yet stays below an active tab.
    back.preserveAspect = false;
    back.color = Color::FromHex("#F4F7FC");
    Label& title = Text(Node("Title", page.transform(), {0, 326}), "", 40, kInk, 411, 0, true);
    FitIn(title, 800, 56);
    tab.title_label = title;

    GameObject& scroll = Node("Scroll", page.transform(), {0, -120});
    auto& view = ClippedScroll(scroll, {860, 860}, 409, 0);
    // Rows are 820 wide, so x -410 is their half width to the left of the window's middle. The
    // window reaches 430 up from its centre, which leaves 15 above the list.
    GameObject& list = Node("List", scroll.transform(), {-410, 415});
    view.content = list;
    file.benefitsScroll = view;
    auto& table = list.Add<Table>();
    table.columns = 1;
    table.padding = {0, 8};
    // Rows are all created at (0, 0) and would lie on one another until the table arranges them;
    // this asks it to.
    table.repositionNow = true;
    // The tab and the card share one table, so either can ask for a new layout when the heights
    // change.
    tab.ScrollTable = table;
    file.ScrollTable = table;
    for (int k = 0; k < 7; ++k) {
        GameObject& rowObject = Node("Row" + std::to_string(k), list.transform(), {0, 0});
        auto& row = rowObject.Add<BtnBenefit_scroll>();
        row.gf = file;
        row.btn_pls = "Menu/Card/sign_plus.svg";
        row.btn_less = "Menu/Card/sign_less.svg";
        GameObject& top = Node("Top", rowObject.transform(), {0, 0});
        row.Top = top;
        Sprite& band = Art(top, "Menu/Card/benefit_top.svg", {820, 130}, 410, 0);
        band.preserveAspect = false;
        row.band = band;
        row.ico_intel = Art(Node("Icon", top.transform(), {-330, 4}), "", {100, 100}, 411, 0);
        row.cap_acro =
            Shadowed(Text(Node("Acro", top.transform(), {-330, 8}), "", 50, Color::white(), 412, 0, true));
        Label& t = Text(Node("Title", top.transform(), {-255, 4}), "", 38, kInk, 411, 0, true);
        t.align = Label::Align::Left;
        t.pivot = {0, 0.5f};
        FitIn(t, 520, 96);
        row.title = t;
        row.btn = Art(Node("Sign", top.transform(), {345, 4}), "Menu/Card/sign_plus.svg", {70, 70}, 411, 0);
        // The whole heading opens the row, not just the plus sign, with its tap above the texts
        // and the sign.
        Clickable(top, {820, 130}, 413, 0, row, "PlayTween");
        // Centred at -170 and 200 high, the body begins at -70, just 5 below the heading, which
        // ends at -65.
        GameObject& body = Node("Content", rowObject.transform(), {0, -170});
        Sprite& bodyArt = Art(body, "Menu/Card/benefit_body.svg", {780, 200}, 409, 0);
        bodyArt.preserveAspect = false;
        Label& d = Text(Node("Text", body.transform(), {0, 0}), "", 32, kInkSoft, 410, 0, false);
        FitIn(d, 720, 180);
        row.description = d;
        auto& open = body.Add<TweenScale>();
        open.from = Vector3(1, 0, 1);
        open.to = Vector3::one();
        open.duration = 0.3f;
        open.curve = AnimationCurve::EaseOut();
        // Flat and hidden to begin with, matching the tween's start, so that opening a row unfolds
        // it from nothing.
        body.transform().localScale = Vector3(1, 0, 1);
        body.SetActive(false);
        row.Content = body;
        row.scale = open;
        // The card's list follows the order of creation, so b[0] is Row0 at the top.
        file.b.emplace_back(row);
    }
}

// Builds the screen shown while a game loads and leaves it hidden. Its orders, 470 to 474, are
// above those used for the card and the notices in this file, all on the same layer. The Load
// component gets the bar and the percentage to drive.
GameObject& LoadingScreen(Transform& uiRoot) {
    GameObject& loading = Node("LoadingGame", uiRoot, {0, 0});
    auto& load = loading.Add<Load>();
    Sprite& bg =
        Art(Node("Background", loading.transform(), {0, 0}), "UI/Splash/splash_bg.svg", {1080, 1920}, 470, 0);
    bg.preserveAspect = false;
    // Covers the same 1080 by 1920 as the picture, so taps do not reach the menu while the screen
    // is up.
    Tap(bg.gameObject(), {1080, 1920}, 470, 0);
    Art(Node("Bix", loading.transform(), {0, 200}), "UI/Splash/bix_splash.svg", {480, 560}, 471, 0);
    GameObject& card = Node("Card", loading.transform(), {0, -640});
    Art(card, "UI/Loading/loading_card.svg", {920, 420}, 472, 0);
    Term(Node("Caption", card.transform(), {0, 90}), "Splash/Loading", 54, kInk, 474, 0, true);
    GameObject& back = Node("BackFill", card.transform(), {0, -30});
    Art(back, "UI/Loading/bar_back.svg", {820, 100}, 473, 0);
    GameObject& fill = Node("Fill", card.transform(), {0, -26});
    Sprite& fs = Art(fill, "UI/Loading/bar_fill.svg", {772, 48}, 474, 0);
    fs.fill = Sprite::Fill::Horizontal;
    // The bar starts empty, in step with the "0%" written below. It is filled by uncovering the
    // drawing from one side, not by stretching it, so its shape is kept.
    fs.fillAmount = 0;
    fs.preserveAspect = false;
    load.Fill = fill;
    load.BackFill = back;
    load.percentil = Text(Node("Percent", card.transform(), {0, -120}), "0%", 46, kInk, 474, 0, true);
    loading.SetActive(false);
    return loading;
}

// Fills the card's panel and connects its GameFile controller with the loading screen, the strip
// and the games list. Each page builder receives the controller and stores its own parts in it, so
// the controller is added first.
void Card(Transform& uiRoot, GameObject& loading, GameObject& menuCenter, GameObject& gamesList) {
    Transform* panelT = uiRoot.Find("Pop/GameCardPanel");
    // The panel must already stand under Pop. Without it there is no card and no GameFile, and the
    // rest of the menu is still built.
    if (!panelT) return;
    GameObject& panel = panelT->gameObject();
    auto& file = panel.Add<GameFile>();
    file.loadingGame = loading;
    file.MenuCenter = menuCenter;
    file.game_list = gamesList;
    for (const auto& code : GamesMenuOrder::IntelCodes()) file.intel[code] = "Menu/Intel/" + code + ".svg";
    file.Bubble = "Menu/Intel/bubble.svg";
    file.caps = Capacidad::Load();
    file.Ranking_colors = {Color::FromHex("#FFC928"), Color::FromHex("#CED4DA"), Color::FromHex("#E8A36A"),
                           Color::FromHex("#E7F5FF")};
    file.green_color = Color::FromHex("#8CE99A");
    file.L_ColoresRanking = {Color::FromHex("#3B5BDB"), Color::FromHex("#748FFC"), Color::FromHex("#6741D9"),
                             Color::FromHex("#9775FA")};
    file.pop_bop = panel.Add<Animator>(AnimatorController::Load("anim/tab_bop.json"));

    file.thumbnail = Art(Node("Thumb", panel.transform(), {-280, 540}), "", {290, 290}, 410, 0);
    Label& title = Text(Node("Title", panel.transform(), {130, 616}), "", 58, kInk, 410, 0, true);
    FitIn(title, 520, 80);
    file.game_title = title;
    // Clear of the thumbnail's edge (x -135), however long the description runs.
    Label& desc = Text(Node("Desc", panel.transform(), {150, 510}), "", 32, kInkSoft, 410, 0, false);
    FitIn(desc, 500, 120);
    file.game_desc = desc;
    Art(Node("BestIcon", panel.transform(), {-60, 410}), "Menu/Card/highscore.svg", {70, 70}, 410, 0);
    Label& best = Text(Node("Best", panel.transform(), {-15, 410}), "", 46, kInk, 410, 0, true);
    // Best score and rank are held by their left ends, 10 to the right of their icons: the icon at
    // -60 is 70 wide and ends at -25, and the text begins at -15.
    best.align = Label::Align::Left;
    best.pivot = {0, 0.5f};
    file.game_highscore = best;
    Art(Node("RankIcon", panel.transform(), {200, 410}), "Menu/Card/rank.svg", {70, 70}, 410, 0);
    Label& rank = Text(Node("Rank", panel.transform(), {245, 410}), "", 46, kInk, 410, 0, true);
    rank.align = Label::Align::Left;
    rank.pivot = {0, 0.5f};
    file.game_rank = rank;

    Sprite& pageBack =
        Art(Node("PageBack", panel.transform(), {0, -110}), "Menu/Card/page.svg", {880, 760}, 403, 0);
    // One background serves all three pages, which share its centre at (0, -110).
    pageBack.preserveAspect = false;
    pageBack.color = Color::FromHex("#F4F7FC");

    // Bottom buttons: Play, or the level it opens at; the share button beside them.
    GameObject& buttons = Node("Buttons", panel.transform(), {-60, -610});
    auto& away = buttons.Add<TweenPosition>();
    // Moves Play, Unlock and Soon down by 250 together, as they are children of this node. All
    // three tabs receive this one tween. Its start must stay equal to the node's place.
    away.from = Vector3(-60, -610, 0);
    away.to = Vector3(-60, -860, 0);
    away.duration = 0.25f;
    away.curve = AnimationCurve::EaseOut();
    GameObject& play = Node("Play", buttons.transform(), {0, 0});
    Art(play, "UI/Pop/btn_primary.svg", {500, 150}, 410, 0);
    Shadowed(Term(Node("Caption", play.transform(), {0, 10}), "FichaJuego/jugar", 58, Color::white(), 411, 0,
                  true));
    Clickable(play, {500, 150}, 412, 0, file, "StartGame");
    // Play, Unlock and Soon lie in the same spot with the same orders, so one at most should be
    // active at a time. Play is the one left showing.
    file.Play = play;
    GameObject& unlock = Node("Unlock", buttons.transform(), {0, 0});
    Art(unlock, "Menu/Card/btn_unlock.svg", {500, 150}, 410, 0);
    Art(Node("Lock", unlock.transform(), {-170, 8}), "Menu/Dock/lock.svg", {70, 78}, 411, 0);
    Shadowed(Term(Node("Caption", unlock.transform(), {30, 10}), "FichaJuego/desbloqueo", 46, Color::white(),
                  411, 0, true));
    Tap(unlock, {500, 150}, 412, 0);  // takes the tap so nothing under it hears it
    unlock.SetActive(false);
    file.Unlock = unlock;
    GameObject& soon = Node("Soon", buttons.transform(), {0, 0});
    Sprite& soonArt = Art(soon, "Menu/Card/btn_unlock.svg", {500, 150}, 410, 0);
    soonArt.color = Color::FromHex("#B8C2D6");
    Shadowed(Term(Node("Caption", soon.transform(), {0, 10}), "FichaJuego/proximamente", 46, Color::white(),
                  411, 0, true));
    Tap(soon, {500, 150}, 412, 0);
    soon.SetActive(false);
    file.Soon = soon;
    // A child of the panel, not of Buttons, so it stays in place when the bottom buttons slide
    // away.
    GameObject& share = Node("Share", panel.transform(), {300, -610});
    Art(share, "Menu/Card/share.svg", {130, 130}, 410, 0);
    Clickable(share, {130, 130}, 412, 0, file, "GoSocial");

    // The three pages and their tabs.
    GameObject& ranking = Node("Ranking", panel.transform(), {0, -110});
    file.RANKING = ranking;
    RankingPage(ranking, file);
    // The ranking page was built without the tween; this completes its tab. The component is the
    // one RankingPage added, so that call has to come first.
    ranking.GetComponent<Tab_Info>()->ButtonsTween = away;
    GameObject& stats = Node("Stats", panel.transform(), {0, -110});
    file.STATS = stats;
    StatsPage(stats, file, away);
    // Ranking alone stays active among the three pages, in agreement with ini_tab below.
    stats.SetActive(false);
    GameObject& benefits = Node("Benefits", panel.transform(), {0, -110});
    file.BENEFITS = benefits;
    BenefitsPage(benefits, file, away, share);
    benefits.SetActive(false);

    GameObject& spinner = Node("Loading", panel.transform(), {0, -150});
    // Order 430 keeps the wheel above the statistics veil at 420 and the register button at 421 to
    // 423.
    Art(spinner, "Menu/Card/loading.svg", {120, 120}, 430, 0);
    auto& turn = spinner.Add<TweenRotation>();
    turn.from = Vector3(0, 0, 0);
    turn.to = Vector3(0, 0, -360);
    turn.duration = 1.0f;
    turn.style = TweenStyle::Loop;
    turn.PlayForward();
    spinner.SetActive(false);
    file.tha_loading = spinner;

    Tab_button& tRank =
        Tab(panel.transform(), "TabRanking", -300, "FichaJuego/tab_ranking", "#4DABF7", file, "RankinSeven");
    Tab_button& tStats =
        Tab(panel.transform(), "TabStats", 0, "FichaJuego/tab_stats", "#8E5BD9", file, "StatsIn");
    Tab_button& tBen =
        Tab(panel.transform(), "TabBenefits", 300, "FichaJuego/tab_benefits", "#4CC35A", file, "BenefitsIn");
    // Each tab lists the other two, so the one chosen can put them back to idle. This has to wait
    // until all three are made; a fourth tab would need adding to every list.
    tRank.other = {Ref<Tab_button>(tStats), Ref<Tab_button>(tBen)};
    tStats.other = {Ref<Tab_button>(tRank), Ref<Tab_button>(tBen)};
    tBen.other = {Ref<Tab_button>(tRank), Ref<Tab_button>(tStats)};
    file.ini_tab = tRank;
    file.stats_tab = tStats;
}

// The notice that a dock button opens at a later level.
void BuildLockNotice(GameObject& root) {
    root.name = "LockEXP_pop";
    auto& n = root.Add<LockEXPnotif>();
    // The component is added before the body because the OK button is bound to it. The title and
    // the level come back empty, to be filled for the button that is locked, while the message
    // already has its term.
    const menukit::LockNoticeParts parts = menukit::LockNoticeBody(root.transform(), n, "CloseThePop");
    n.title = *parts.title;
    n.desc = *parts.message;
    n.nivel_no = *parts.level;
}

// The notices of the levels that open a part of the menu: the new level on its badge, what it opens
// and a button that goes there (or just puts the notice away).
struct LevelNoticeArt {
    // Both the name the prefab is registered under and, from its last part, the name of the built
    // object.
    const char* path;
    int level;
    const char* icon;
    const char* desc;
    const char* caption;
    // What the main button does. With Close it only puts the notice away; the other three go to a
    // place, and then the notice gets a cross as well.
    enum Go { Close, Events, Stats, Market } go;
};
constexpr std::array<LevelNoticeArt, 3> kLevelNotices{{
    {"Notifs/LvlUp/LvlUp_market", 2, "Menu/Home/wardrobe.svg", "PopUps/LvlUp_market_desc",
     "PopUps/btn_IrArmario", LevelNoticeArt::Market},
    {"Notifs/LvlUp/LvlUp_events", 3, "Menu/Dock/events_on.svg", "PopUps/LvlUp_events_desc",
     "PopUps/btn_VerEventos", LevelNoticeArt::Events},
    {"Notifs/LvlUp/LvlUp_4", 4, "Menu/Dock/stats_on.svg", "PopUps/LvlUp_4_desc", "PopUps/btn_VerEstadisticas",
     LevelNoticeArt::Stats},
}};

void BuildLevelNotice(GameObject& root, const LevelNoticeArt& art) {
    // Keeps what follows the last slash: "Notifs/LvlUp/LvlUp_4" becomes "LvlUp_4". With no slash,
    // rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
    root.name = std::string(art.path).substr(std::string(art.path).rfind('/') + 1);
    auto& notice = root.Add<LevelNotice>();
    GameObject& ribbon = Node("Ribbon", root.transform(), {0, 400});
    Art(ribbon, "UI/Pop/ribbon.svg", {820, 190}, 420, 0);
    Shadowed(Term(Node("Title", ribbon.transform(), {0, 16}), "PopUps/LvlUp_Title", 58, Color::white(), 421,
                  0, true));
    GameObject& rays = Node("Rays", root.transform(), {-150, 150});
    Art(rays, "UI/Levels/levelup_rays.svg", {380, 380}, 418, 0);
    // Makes the rays swell and shrink between 0.9 and 1.05 for as long as the notice is up. They
    // share the badge's centre and lie two orders below it.
    auto& glow = rays.Add<TweenScale>();
    glow.from = Vector3(0.9f, 0.9f, 1);
    glow.to = Vector3(1.05f, 1.05f, 1);
    glow.duration = 1.2f;
    glow.style = TweenStyle::PingPong;
    glow.curve = AnimationCurve::EaseInOut();
    glow.PlayForward();
    Art(Node("Badge", root.transform(), {-150, 150}), "UI/TopBar/level_badge.svg", {200, 200}, 420, 0);
    Shadowed(Text(Node("Level", root.transform(), {-150, 154}), std::to_string(art.level), 80, Color::white(),
                  421, 0, true));
    Art(Node("Opens", root.transform(), {150, 150}), art.icon, {200, 200}, 420, 0);
    Label& desc = Term(Node("Message", root.transform(), {0, -90}), art.desc, 44, kInk, 420, 0, true);
    FitIn(desc, 760, 200);
    GameObject& go = Node("Button", root.transform(), {0, -360});
    Sprite& pill = Art(go, "ui/button.svg", {520, 140}, 420, 0);
    pill.preserveAspect = false;
    pill.sliceBorder = 64;
    pill.color = Color::FromHex("#4CC35A");
    Label& caption = Shadowed(
        Term(Node("Caption", go.transform(), {0, 6}), art.caption, 48, Color::white(), 421, 0, true));
    FitIn(caption, 460, 70);
    // The component that does the going is added inside its case, so a notice carries just the one
    // it needs. The method name is a plain string and has to match that component's.
    switch (art.go) {
        case LevelNoticeArt::Events:
            Clickable(go, {520, 140}, 422, 0, root.Add<QuickEvents>(), "GoEvents");
            break;
        case LevelNoticeArt::Stats:
            Clickable(go, {520, 140}, 422, 0, root.Add<QuickBrain>(), "GoBrain");
            break;
        case LevelNoticeArt::Market:
            Clickable(go, {520, 140}, 422, 0, root.Add<QuickMarket>(), "GoMARKET");
            break;
        case LevelNoticeArt::Close:
            Clickable(go, {520, 140}, 422, 0, notice, "ClosePop");
            break;
    }
    if (art.go != LevelNoticeArt::Close) {
        // The page can wait: the notice also closes without going there.
        GameObject& close = Node("Close", root.transform(), {390, 440});
        Art(close, "UI/Pop/btn_close.svg", {130, 130}, 430, 0);
        Clickable(close, {130, 130}, 431, 0, notice, "ClosePop");
    }
}

// The back key's quit question and the events page's first-visit information.
void PanelContents(Transform& uiRoot) {
    Transform* layerT = uiRoot.Find("Pop");
    pop* manager = layerT ? layerT->gameObject().GetComponent<pop>() : nullptr;
    // The buttons below call methods of the pop component, so without it neither panel is filled.
    // Each panel is then looked up separately, and one that is absent does not stop the other.
    if (!manager) return;
    if (Transform* exitT = uiRoot.Find("Pop/ExitPanel")) {
        Label& q = Term(Node("Question", *exitT, {0, 110}), "PopUps/Exit_text", 50, kInk, 420, 0, true);
        q.maxWidth = 740;
        // Tall enough for a caption on two lines ("Continua a giocare").
        PanelButton(*exitT, "Leave", {-190, -130}, "PopUps/btn_Salir", "#FF5C8A", *manager, "ExitApp", 360,
                    420, 156);
        PanelButton(*exitT, "Stay", {190, -130}, "PopUps/btn_Quedarme", "#4CC35A", *manager, "ClosePop", 360,
                    420, 156);
    }
    if (Transform* infoT = uiRoot.Find("Pop/EventsInfoPanel")) {
        GameObject& ribbon = Node("Ribbon", *infoT, {0, 400});
        Art(ribbon, "UI/Pop/ribbon.svg", {820, 190}, 420, 0);
        Shadowed(Term(Node("Title", ribbon.transform(), {0, 16}), "MenuUI/BU_eventos", 58, Color::white(),
                      421, 0, true));
        Art(Node("Icon", *infoT, {0, 150}), "Menu/Dock/events_on.svg", {240, 240}, 420, 0);
        Label& d = Term(Node("Message", *infoT, {0, -100}), "PopUps/EventsInfo_desc", 42, kInk, 420, 0, true);
        FitIn(d, 760, 240);
        PanelButton(*infoT, "Accept", {0, -360}, "PopUps/btn_Aceptar", "#4CC35A", *manager, "ClosePop");
    }
}

}  // namespace

// Assembles the menu under uiRoot and returns the strip. The node named Pop and its panels are
// looked up here, not created, so they have to exist before this call for the dock's tap areas to
// be listed and the card to be built.
GameObject& MenuPager::Build(Scene& scene, Transform& uiRoot) {
    (void)scene;
    const int L = kLayer;
    GameObject& stripObject = Node("Menu", uiRoot, {MenuRules::StripX(MenuRules::kHome), 0});
    auto& slide = stripObject.Add<TweenPosition>();
    slide.duration = 0.38f;
    slide.curve = AnimationCurve::EaseOut();
    // Both ends are the home position, so playing the tween before a page is chosen leaves the
    // strip where it is.
    slide.from = slide.to = stripObject.transform().localPosition;
    auto& menu = stripObject.Add<MenuController>();

    // Same order as kDock and the page indices of MenuRules; a page moved in one has to move in
    // the others.
    static const std::array<const char*, 5> names{"Shop", "Stats", "Home", "Games", "Events"};
    GameObject* games = nullptr;
    for (int i = 0; i < 5; ++i) {
        GameObject& page =
            Node(names[static_cast<size_t>(i)], stripObject.transform(), {-MenuRules::StripX(i), 0});
        menu.menuses.emplace_back(page);
        // The loop has to meet kGames, since the pointer is dereferenced right after it.
        if (i == MenuRules::kGames) games = &page;
    }
    GameObject& gamesMenu = GamesPage(games->transform(), *games);
    if (GameObject* shop = menu.menuses[MenuRules::kShop].get()) ShopPage::Build(*shop);
    // This is the menu's statistics page from its header, not the card's function of the same
    // name: before :: C++ looks up types and namespaces and passes over functions.
    if (GameObject* stats = menu.menuses[MenuRules::kStats].get()) StatsPage::Build(*stats, uiRoot);
    // The achievements list opens over the home page.
    (void)L;

    // Comes before the home page and the pop-up manager's list, because both are given what it
    // puts into menu.botbutts or the menu itself.
    Dock(uiRoot, menu, slide);
    HomePage::Build(menu.menuses[MenuRules::kHome]->transform(), menu);
    if (auto* layer = uiRoot.Find("Pop"))
        if (auto* manager = layer->gameObject().GetComponent<pop>()) {
            // Replaces the manager's list with the five buttons' areas, so building the menu again
            // does not leave old ones in it. The band's own area is not among them.
            manager->dock_colliders.clear();
            for (auto& b : menu.botbutts)
                if (b && b->tap) manager->dock_colliders.emplace_back(*b->tap);
        }
    PanelContents(uiRoot);
    HomePage::Panels(uiRoot);
    if (GameObject* events = menu.menuses[MenuRules::kEvents].get()) EventsPage::Build(*events, uiRoot);
    GameObject& loading = LoadingScreen(uiRoot);
    // The card comes last because it needs the finished loading screen and the scroll node that
    // GamesPage stored in game_list.
    Card(uiRoot, loading, stripObject, *gamesMenu.GetComponent<MindarooGames>()->game_list);
    return stripObject;
}

BIX_REGISTER_PREFAB(MindarooGames::kButtonPrefab, BuildGameButton);
BIX_REGISTER_PREFAB(GameFile::kRowPrefab, BuildRankingRow);
BIX_REGISTER_PREFAB("Notifs/LockEXP_pop", BuildLockNotice);
// Runs at start-up and registers one builder for each row of the table. The lambda keeps a
// reference to the row, which holds because kLevelNotices lives as long as the program; rows from
// a local table would be gone when the prefab is built.
[[maybe_unused]] const bool kLevelNoticesRegistered = [] {
    for (const LevelNoticeArt& art : kLevelNotices)
        Prefabs::Register(art.path, [&art](GameObject& root) { BuildLevelNotice(root, art); });
    return true;
}();

}  // namespace bix
