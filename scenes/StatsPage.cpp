/*
 * Builds the statistics page entirely in code: the tab bar, the views under it, the two pop-ups
 * over it and the prefabs of the list rows. A builder here makes nodes, adds a screen component
 * and stores the labels, sprites and sub-nodes in its fields, leaving values and visibility to
 * that component. Taps go back through a Ref to the component, tested before the call.
 * StatsPage::Build makes the hub and the pop-ups first, because the views keep references to them,
 * then the tabs, then their contents by tab index. HomeRankings reuses the rankings view outside
 * the page.
 */
#include "scenes/StatsPage.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "core/ui/LookRig.h"
#include "game/catalogue/RankingList.h"
#include "game/catalogue/Ranking_persona.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Grid.h"
#include "scenes/MenuKit.h"
#include "scenes/MenuPager.h"
#include "scenes/MenuScroll.h"
#include "scenes/StatsArt.h"
#include "scenes/StatsCompareView.h"
#include "scenes/StatsEvolutionView.h"
#include "scenes/StatsMoodView.h"
#include "stats/hub/TOI.h"
#include "stats/model/Intelligences.h"
#include "stats/screens/Capacities.h"
#include "stats/screens/GameViews.h"
#include "stats/screens/IntelViews.h"
#include "stats/screens/Rankings.h"
#include "stats/screens/StatsController.h"

namespace bix {
namespace {
using namespace menukit;

constexpr int L = MenuPager::kLayer;  // the page, under the top bar and the pop-ups
// On this layer the drawing orders run from 440, the dim veil, to 472, the taps of the close and
// share buttons. A new part has to fit between the frame's own tap at 451 and those buttons.
constexpr int P = 0;                  // the statistics pop-ups
const Color kInk = Color::FromHex("#2B2350");
const Color kInkSoft = Color::FromHex("#5C577A");
const Color kCream = Color::FromHex("#FFF6E5");
const Color kTrack = Color::FromHex("#E3E0F0");

using statsart::IntelColour;
using statsart::IntelIcon;
using statsart::OnTap;

// Puts the background sprite on the node itself and picks the drawing by height: a 130-high row
// gets the pill, while the 140-high details box and the 150-high figure boxes get the frame.
// Changing a height across 140 therefore also changes the drawing and its slice border.
Sprite& Panel(GameObject& go, Vector2 size, const char* tint, int order, int layer) {
    const bool frame = size.y >= 140;  // a pill below that
    Sprite& s = Art(go, frame ? "ui/panel.svg" : "ui/button.svg", size, order, layer);
    s.preserveAspect = false;
    s.sliceBorder = frame ? 80 : 64;  // the drawings' own corners; smaller frames scale them down
    s.color = Color::FromHex(tint);
    return s;
}

// With the pivot on the left edge, a label's x is where its text starts, and longer text grows to
// the right. Callers align first and then apply FitIn, so the width they give is counted from that
// edge.
Label& Left(Label& l) {
    l.align = Label::Align::Left;
    l.pivot = {0, 0.5f};
    return l;
}
// The mirror of Left: x is where the text ends. A value at 465 in a row 980 wide keeps 25 units
// from the row's right edge at 490, however many digits it has.
Label& Right(Label& l) {
    l.align = Label::Align::Right;
    l.pivot = {1, 0.5f};
    return l;
}

// A bar's track and its growing fill; the label shows its value.
void Bar(Transform& parent, Vector2 pos, float width, float height, Color tint, GrowingBar& bar, int order,
         int layer) {
    // The track stays at full width and the fill is its child, one order higher. The caller's
    // GrowingBar only receives references and sizes here; its label is left unset, and each caller
    // assigns it afterwards at order + 2 so that the number is drawn over the fill.
    GameObject& track = Node("Track", parent, pos);
    Sprite& back = Art(track, "ui/button.svg", {width, height}, order, layer);
    back.preserveAspect = false;
    back.sliceBorder = 64;
    back.color = kTrack;
    GameObject& fill = Node("Fill", track.transform(), {0, 0});
    Sprite& f = Art(fill, "ui/bar_fill.svg", {width, height}, order + 1, layer);
    f.preserveAspect = false;
    f.sliceBorder = 30;
    f.color = tint;
    bar.fill = f;
    bar.width = width;
    // The minimum width equals the height, so the smallest fill is as wide as it is tall: 44 by 44
    // in a game row.
    bar.minWidth = height;
}

// A pill with a caption, for the views' own buttons.
GameObject& Pill(Transform& parent, const char* name, Vector2 pos, const char* term, const char* tint,
                 int order, int layer, std::function<void()> fn, float width = 360) {
    // Takes three consecutive orders: the pill, its caption and the tap area on top. The height is
    // fixed at 120, and the caption shrinks to the width less 40, so a long translation keeps 20
    // units free at each end.
    GameObject& go = Node(name, parent, pos);
    Sprite& pill = Art(go, "ui/button.svg", {width, 120}, order, layer);
    pill.preserveAspect = false;
    pill.sliceBorder = 64;
    pill.color = Color::FromHex(tint);
    Label& c = Shadowed(
        Term(Node("Caption", go.transform(), {0, 6}), term, 42, Color::white(), order + 1, layer, true));
    FitIn(c, width - 40, 60);
    OnTap(go, {width, 120}, order + 2, layer, std::move(fn));
    return go;
}

// Also takes three orders: disc, icon, tap. The tap area is 130 wide against a disc of 120, so a
// touch up to 5 units outside the drawing still counts; keep that margin clear when placing a
// neighbour.
GameObject& RoundIcon(Transform& parent, const char* name, Vector2 pos, const char* icon, const char* tint,
                      int order, int layer, std::function<void()> fn) {
    GameObject& go = Node(name, parent, pos);
    Sprite& disc = Art(go, "ui/button_round.svg", {120, 120}, order, layer);
    disc.color = Color::FromHex(tint);
    Art(Node("Icon", go.transform(), {0, 2}), icon, {76, 76}, order + 1, layer);
    OnTap(go, {130, 130}, order + 2, layer, std::move(fn));
    return go;
}

// The loading brain with its caption.
GameObject& Loading(Transform& parent, const char* name, Vector2 pos, int layer, int order = 60) {
    // The default order of 60 puts it above the views' own content and taps, which stay at 32 or
    // below, and above the error cards that two of the views build at 40. It starts hidden, and
    // the caller must store the returned node to be able to show it.
    GameObject& go = Node(name, parent, pos);
    Art(go, "Menu/Card/loading.svg", {160, 160}, order, layer);
    Term(Node("Caption", go.transform(), {0, -130}), "Stats/loading", 40, kCream, order, layer, true);
    go.SetActive(false);
    return go;
}

// "The service could not be reached" with a retry.
GameObject& ErrorCard(Transform& parent, const char* name, Vector2 pos, int layer, int order,
                      std::function<void()> retry) {
    // The card uses the orders from the given one up to order + 3, where the retry tap lies,
    // because the pill itself starts at order + 1. It starts hidden, and the retry function is
    // handed on to that pill.
    GameObject& go = Node(name, parent, pos);
    Panel(go, {900, 560}, "#FFF6E5", order, layer);
    Art(Node("Icon", go.transform(), {0, 150}), "UI/Pop/icon_servererror.svg", {170, 170}, order + 1, layer);
    Label& t = Term(Node("Text", go.transform(), {0, -10}), "Stats/error", 40, kInk, order + 1, layer, true);
    FitIn(t, 780, 130);
    Pill(go.transform(), "Retry", {0, -180}, "Global/Retry", "#FF8A1F", order + 1, layer, std::move(retry));
    go.SetActive(false);
    return go;
}

// A caption above a value, on a small card.
Ref<Label> StatBox(Transform& parent, const char* name, Vector2 pos, const char* term, int order, int layer,
                   Vector2 size = {460, 150}) {
    GameObject& box = Node(name, parent, pos);
    Panel(box, size, "#FFFFFF", order, layer);
    // The caption and the value share the box without touching: at 34 with a height of 44 the
    // caption covers 12 to 56, and at -26 with a height of 60 the value covers -56 to 4. Both
    // heights are fixed, so a box lower than the default 150 needs new offsets.
    Label& cap = Term(Node("Caption", box.transform(), {0, 34}), term, 30, kInkSoft, order + 1, layer, true);
    FitIn(cap, size.x - 40, 44);
    Label& v = Text(Node("Value", box.transform(), {0, -26}), "", 46, kInk, order + 1, layer, true);
    FitIn(v, size.x - 40, 60);
    // Values such as a game's name are shown as plain text, so characters that look like markup
    // are not interpreted.
    v.richText = false;
    return Ref<Label>(v);
}

// ------------------------------------------------------------------------------------------- rows

void BuildGameRow(GameObject& root) {
    // The rows share one stack of orders: 20 for the panel, 21 for the contents, 22 for the bar's
    // fill, 23 for the value and 24 for the tap area, which covers the whole row. Icon and texts
    // start empty and are filled through the component's fields.
    auto& row = root.Add<GameInfoBtn>();
    Panel(root, {980, 130}, "#FFFFFF", 20, L);
    row.game_icon = Art(Node("Icon", root.transform(), {-415, 0}), "", {104, 104}, 21, L);
    Label& name = Left(Text(Node("Name", root.transform(), {-345, 0}), "", 38, kInk, 21, L, true));
    FitIn(name, 330, 56);
    row.game_name = name;
    // This extra node holds both the track and the value label, so percentil_bar switches the two
    // together. GoPlay below takes the same stretch of the row and starts hidden; showing both at
    // once would draw them over each other.
    GameObject& bar = Node("Bar", root.transform(), {0, 0});
    Bar(bar.transform(), {180, 0}, 400, 44, Color::FromHex("#8E5BD9"), row.bar, 21, L);
    row.bar.label = Right(Text(Node("Value", bar.transform(), {465, 0}), "", 38, kInk, 23, L, true));
    row.percentil_bar = bar;
    GameObject& go = Node("GoPlay", root.transform(), {0, 0});
    Art(Node("Marker", go.transform(), {120, 0}), "Stats/go_play.svg", {90, 90}, 22, L);
    Left(Term(Node("Caption", go.transform(), {180, 0}), "Stats/go_play", 36, Color::FromHex("#2F8F44"), 22,
              L, true));
    go.SetActive(false);
    row.go_play = go;
    // The tap keeps a Ref and tests it, rather than capturing the component by plain reference,
    // since the closure is stored and runs long after this function has returned.
    Ref<GameInfoBtn> self(row);
    OnTap(root, {980, 130}, 24, L, [self] {
        if (self) self->OPEN();
    });
}

// The card measures 470 by 390 for the grid cells of 500 by 420 set in CapsView, which leaves 30
// units between neighbours both ways. Change the two sizes together.
void BuildCapCard(GameObject& root) {
    auto& card = root.Add<CapInfoBtn>();
    Panel(root, {470, 390}, "#FFFFFF", 20, L);
    GameObject& badge = Node("Badge", root.transform(), {0, 80});
    card.badge_svg = Art(badge, "Stats/cap_badge.svg", {170, 170}, 21, L);
    card.cap_acro = Text(Node("Acronym", badge.transform(), {0, 0}), "", 50, kInk, 22, L, true);
    Label& t = Text(Node("Title", root.transform(), {0, -50}), "", 36, kInk, 21, L, true);
    FitIn(t, 420, 90);
    card.cap_name = t;
    Bar(root.transform(), {-50, -140}, 300, 40, Color::white(), card.bar, 21, L);
    // Must come after Bar, which is what sets bar.fill. Both fields then point at the same sprite,
    // so a colour set through fill_svg shows on the growing bar.
    card.fill_svg = card.bar.fill;
    card.bar.label = Right(Text(Node("Value", root.transform(), {205, -140}), "", 36, kInk, 23, L, true));
    Ref<CapInfoBtn> self(card);
    OnTap(root, {470, 390}, 24, L, [self] {
        if (self) self->OPEN();
    });
}

void BuildSubcapRow(GameObject& root) {
    auto& row = root.Add<SubcapInfoBtn>();
    Panel(root, {980, 130}, "#FFFFFF", 20, L);
    row.plus_less =
        Art(Node("Sign", root.transform(), {-430, 0}), "Menu/Card/sign_plus.svg", {60, 60}, 21, L);
    Label& t = Left(Text(Node("Title", root.transform(), {-380, 0}), "", 36, kInk, 21, L, true));
    FitIn(t, 380, 56);
    row.title = t;
    // Only the track and fill hang from this node; the value label hangs from the row itself,
    // unlike in the game row. Hiding fill_back therefore leaves the number visible, and percentage
    // has to be switched separately. Both copies, fill_svg and percentage, are taken after the
    // bar's own fields are set.
    GameObject& back = Node("Bar", root.transform(), {0, 0});
    Bar(back.transform(), {180, 0}, 340, 40, Color::white(), row.bar, 21, L);
    row.fill_back = back;
    row.fill_svg = row.bar.fill;
    row.bar.label = Right(Text(Node("Value", root.transform(), {465, 0}), "", 36, kInk, 23, L, true));
    row.percentage = row.bar.label;
    // Centred at 180 like the bar, so it stands in the bar's place when there is no value. It
    // starts hidden, and the two are not meant to be visible together.
    Label& none = Text(Node("NoValue", root.transform(), {180, 0}), "", 32, kInkSoft, 21, L, true);
    none.gameObject().Add<LocalizedLabel>("Stats/subcap_nodata");
    none.gameObject().SetActive(false);
    row.subTitle = none;
    // The details hang below the row: the row's lower edge is at -65 and this 140-high box begins
    // at -70. Its panel is at order 19, under the row's 20. The tap area covers only the row, so a
    // tap on the open details does not reach PlayTween through it.
    GameObject& details = Node("Details", root.transform(), {0, -140});
    Panel(details, {940, 140}, "#F4F1FF", 19, L);
    Label& d = Text(Node("Text", details.transform(), {0, 0}), "", 32, kInk, 21, L, false);
    FitIn(d, 880, 120);
    row.description = d;
    details.SetActive(false);
    row.details = details;
    Ref<SubcapInfoBtn> self(row);
    OnTap(root, {980, 130}, 24, L, [self] {
        if (self) self->PlayTween();
    });
}

// From left to right the parts keep clear of each other: the title may reach 65, the rank icon
// begins at 108, the position starts at 180 and the highscore icon at 290. The highscore grows
// leftwards from 460, so a very long number would move towards that icon.
void BuildRankGameRow(GameObject& root) {
    auto& b = root.Add<BtnGameRanking>();
    Panel(root, {980, 116}, "#FFFFFF", 20, L);
    b.game_icon = Art(Node("Icon", root.transform(), {-420, 0}), "", {96, 96}, 21, L);
    Label& t = Left(Text(Node("Title", root.transform(), {-355, 0}), "", 38, kInk, 21, L, true));
    FitIn(t, 420, 56);
    b.game_title = t;
    Art(Node("Rank", root.transform(), {140, 0}), "Menu/Card/rank.svg", {64, 64}, 21, L);
    b.position_label = Left(Text(Node("Position", root.transform(), {180, 0}), "", 40, kInk, 21, L, true));
    Art(Node("Best", root.transform(), {320, 0}), "Menu/Card/highscore.svg", {60, 60}, 21, L);
    b.highscore_label = Right(Text(Node("Highscore", root.transform(), {460, 0}), "", 40, kInk, 21, L, true));
    Ref<BtnGameRanking> self(b);
    OnTap(root, {980, 116}, 24, L, [self] {
        if (self) self->OPEN();
    });
}

// A vertical scrolled list inside the view, the rows placed by the code that fills it.
GameObject& ScrollList(Transform& parent, const char* name, Vector2 pos, Vector2 window, float cell,
                       bool grid, int perLine = 1) {
    // Returns the inner Rows node, not the scroll, because that is the parent for the rows. The
    // nesting is scroll, which clips, then Content, which the scroll view moves, then Rows.
    GameObject& scroll = Node(name, parent, pos);
    auto& view = ClippedScroll(scroll, window, 5, L);
    view.movement = ScrollView::Movement::Vertical;
    GameObject& content = Node("Content", scroll.transform(), {0, 0});
    view.content = content;
    // The offset fits one or two columns. With two in a window of 1000, the cells are 500 wide and
    // the first is centred at -250, a quarter of the window; three or more columns would need
    // another formula.
    const float firstX = perLine > 1 ? -window.x / 4 : 0;
    // Puts the first row's centre half a cell plus 10 units below the window's top. For the games
    // list that is 600 - 75 - 10 = 515, so a 130-high row tops out at 580, 20 units inside the
    // window.
    GameObject& rows = Node("Rows", content.transform(), {firstX, window.y / 2 - cell / 2 - 10});
    if (grid) {
        auto& g = rows.Add<Grid>();
        g.arrangement = Grid::Arrangement::Horizontal;
        g.cellWidth = window.x / static_cast<float>(perLine);
        g.cellHeight = cell;
        g.maxPerLine = perLine;
    }
    return rows;
}

// ---------------------------------------------------------------------------------------- the views

void IntelView(GameObject& view, pop_intel& detail) {
    // The list component sits on the view itself, while everything it shows or hides is in child
    // nodes. Content and the loading brain are siblings, so hiding the content does not hide the
    // brain.
    auto& list = view.Add<IntelList>();
    GameObject& content = Node("Content", view.transform(), {0, 0});
    list.content = content;
    list.loading = Loading(view.transform(), "Loading", {0, 80}, L);

    // The best intelligence.
    GameObject& badge = Node("Best", content.transform(), {0, 495});
    // The shield sits on the outer badge node and the visible part is the child Face, so the face
    // can be hidden without deactivating the component that has to show it again.
    auto& shield = badge.Add<IntelShield>();
    for (size_t i = 0; i < 7; ++i) shield.intel_assets[i] = IntelIcon(Intelligences::kPercentileOrder[i]);
    GameObject& face = Node("Face", badge.transform(), {0, 0});
    Panel(face, {1000, 250}, "#FFF6E5", 20, L);
    Art(Node("Rosette", face.transform(), {-340, 0}), "Stats/best_badge.svg", {230, 230}, 21, L);
    shield.intel_svg = Art(Node("Icon", face.transform(), {-340, 12}), "", {110, 110}, 22, L);
    shield.percentil =
        Text(Node("Value", face.transform(), {390, 10}), "", 84, Color::FromHex("#8E5BD9"), 23, L, true);
    Term(Node("Caption", face.transform(), {390, -66}), "Stats/percentile", 28, kInkSoft, 21, L, true);
    Label& desc = Left(Text(Node("Text", face.transform(), {-190, 0}), "", 38, kInk, 21, L, true));
    FitIn(desc, 480, 200);
    shield.description = desc;
    shield.face = face;
    Ref<IntelShield> shieldRef(shield);
    OnTap(face, {1000, 250}, 24, L, [shieldRef] {
        if (shieldRef) shieldRef->POP();
    });
    // Face and NoData occupy the same place at 495 and both start hidden, so neither flashes up
    // before the data is known.
    face.SetActive(false);
    // Without any number yet: what to do to get them.
    GameObject& nodata = Node("NoData", content.transform(), {0, 495});
    Panel(nodata, {1000, 250}, "#FFF6E5", 20, L);
    Art(Node("Icon", nodata.transform(), {-360, 0}), "Menu/Card/nodata.svg", {170, 170}, 21, L);
    Label& nd =
        Left(Term(Node("Text", nodata.transform(), {-240, 0}), "Stats/nodata", 38, kInk, 21, L, true));
    FitIn(nd, 680, 200);
    nodata.SetActive(false);
    list.NoData = nodata;

    // The rows follow kPercentileOrder, as the shield's icons do, so index i means the same
    // intelligence in both arrays and in list.rows. Use one order for all of them if it ever
    // changes.
    for (size_t i = 0; i < 7; ++i) {
        const std::string code(Intelligences::kPercentileOrder[i]);
        // Rows are 134 apart and 122 high, leaving 12 units between them: the first is centred at
        // 300 and the seventh at 300 - 804 = -504. The first row's top at 361 stays just below the
        // badge, which ends at 370.
        GameObject& row = Node(code, content.transform(), {0, 300.0f - 134.0f * static_cast<float>(i)});
        auto& open = row.Add<IntelPopOpen>();
        open.intel = code;
        // Every row refers to the one shared detail pop-up, which is why the pop-ups are built
        // before the views.
        open.info_intel = detail;
        Panel(row, {1000, 122}, "#FFFFFF", 20, L);
        Art(Node("Icon", row.transform(), {-425, 0}), IntelIcon(code), {104, 104}, 21, L);
        Label& name = Left(Term(Node("Name", row.transform(), {-355, 26}), Intelligences::NameTerm(code), 38,
                                kInk, 21, L, true));
        FitIn(name, 620, 50);
        Bar(row.transform(), {-20, -28}, 670, 36, IntelColour(code), open.bar, 21, L);
        open.bar.label = Right(Text(Node("Value", row.transform(), {470, 20}), "", 42, kInk, 23, L, true));
        Ref<IntelPopOpen> self(open);
        OnTap(row, {1000, 122}, 24, L, [self] {
            if (self) self->OPEN();
        });
        list.rows.emplace_back(open);
    }
}

// List and pop-up are linked both ways: the list keeps the pop-up, and the pop-up gets the node
// with the list in hideWhileCard. That node holds only the scroll, so the loading brain is not
// affected when it is hidden.
void GamesView(GameObject& view, popstats_juego& info) {
    auto& list = view.Add<StatsGameList>();
    list.info = info;
    list.loading_brain = Loading(view.transform(), "Loading", {0, 80}, L);
    GameObject& content = Node("List", view.transform(), {0, 0});
    list.content = content;
    GameObject& rows = ScrollList(content.transform(), "Scroll", {0, 0}, {1000, 1200}, 150, true);
    list.grid = rows;
    info.hideWhileCard = content;
}

// The view holds two screens, LIST with the cards and INFO with one capacity, as sibling nodes
// that both start hidden. The back button in the head leaves INFO through OpenList.
void CapsView(GameObject& view) {
    auto& caps = view.Add<Capacities>();
    caps.loading_brain = Loading(view.transform(), "Loading", {0, 80}, L);
    GameObject& list = Node("List", view.transform(), {0, 0});
    caps.LIST = list;
    // The node's position is the centre of the first card: with two columns of 500, the cards are
    // centred at -250 and 250, evenly about the middle of the view.
    GameObject& cards = Node("Cards", list.transform(), {-250, 435});
    auto& g = cards.Add<Grid>();
    g.cellWidth = 500;
    g.cellHeight = 420;
    g.maxPerLine = 2;
    caps.grid = cards;
    GameObject& none = Node("NoCaps", list.transform(), {0, 200});
    Panel(none, {1000, 270}, "#FFF6E5", 20, L);
    Label& nl = Term(Node("Text", none.transform(), {0, 0}), "Stats/nocaps", 38, kInk, 21, L, true);
    FitIn(nl, 900, 200);
    none.SetActive(false);
    caps.NoCaps_label = none;

    GameObject& info = Node("Info", view.transform(), {0, 0});
    caps.INFO = info;
    Ref<Capacities> self(caps);
    GameObject& head = Node("Head", info.transform(), {0, 430});
    Panel(head, {1000, 380}, "#FFF6E5", 20, L);
    RoundIcon(head.transform(), "Back", {-420, 110}, "Menu/Card/sign_less.svg", "#8E5BD9", 30, L, [self] {
        if (self) self->OpenList();
    });
    Label& title = Left(Text(Node("Title", head.transform(), {-330, 110}), "", 48, kInk, 21, L, true));
    FitIn(title, 560, 64);
    caps.title = title;
    caps.badget = Art(Node("Badge", head.transform(), {370, 70}), "Stats/cap_badge.svg", {160, 160}, 21, L);
    caps.percent_label = Text(Node("Average", head.transform(), {370, 70}), "", 44, kInk, 22, L, true);
    Term(Node("AverageCaption", head.transform(), {370, -30}), "Stats/average", 30, kInkSoft, 21, L, true);
    Label& desc = Left(Text(Node("Desc", head.transform(), {-450, -40}), "", 34, kInk, 21, L, false));
    FitIn(desc, 700, 150);
    caps.subtitle = desc;
    // The head reaches down to 430 - 190 = 240. A 130-high row centred on this node has its top at
    // 215, so it clears the head by 25 units.
    GameObject& table = Node("Rows", info.transform(), {0, 150});
    caps.table = table;
    info.SetActive(false);
    list.SetActive(false);
}

// Builds the same screen for the statistics tab and for the home page, so it depends on nothing
// but the view it is given. Keep references to the page or its controller out of it.
void RankingsView(GameObject& view) {
    auto& r = view.Add<Rankings>();
    GameObject& list = Node("Games", view.transform(), {0, 0});
    r.gameList = list;
    r.grid = ScrollList(list.transform(), "Scroll", {0, -60}, {1000, 1320}, Rankings::kRowSpacing, false);

    Ref<Rankings> self(r);
    GameObject& ranking = Node("Ranking", view.transform(), {0, 0});
    r.tha_ranking = ranking;
    // The head is a sibling of Ranking, not its child, so the game's title and the back button can
    // stay on screen while the rows are hidden, for example during loading or beside the error
    // card.
    GameObject& head = Node("Head", view.transform(), {0, 0});
    GameObject& header = Node("Header", head.transform(), {0, 550});
    Panel(header, {1000, 170}, "#FFF6E5", 20, L);
    r.game_icon = Art(Node("Icon", header.transform(), {-300, 0}), "", {120, 120}, 21, L);
    Label& t = Left(Text(Node("Title", header.transform(), {-220, 26}), "", 42, kInk, 21, L, true));
    FitIn(t, 420, 56);
    r.game_title = t;
    Left(Term(Node("YourRank", header.transform(), {-220, -34}), "Stats/your_rank", 30, kInkSoft, 21, L,
              true));
    r.position_label = Left(Text(Node("Position", header.transform(), {40, -34}), "", 38, kInk, 21, L, true));
    Art(Node("Best", header.transform(), {300, 0}), "Menu/Card/highscore.svg", {70, 70}, 21, L);
    r.highscore_label =
        Right(Text(Node("Highscore", header.transform(), {470, 0}), "", 44, kInk, 21, L, true));
    RoundIcon(header.transform(), "Back", {-430, 0}, "Menu/Card/sign_less.svg", "#8E5BD9", 30, L, [self] {
        if (self) self->GoBack();
    });
    auto& rows = ranking.Add<RankingList>();
    rows.Ranking_colors = {Color::FromHex("#FFC928"), Color::FromHex("#CED4DA"), Color::FromHex("#FF922B"),
                           Color::FromHex("#74C0FC")};
    rows.spacing = 108;
    // The list's first row is made here from its prefab and left inactive. Instantiate may return
    // null, in which case ini_persona stays unset and the rest of the view is still built.
    GameObject* first = Prefabs::Instantiate(RankingList::kRowPrefab, &ranking.transform());
    if (first) {
        first->transform().localPosition = Vector3(0, 400, 0);
        first->transform().localScale = Vector3(1.15f, 1.0f, 1);
        first->SetActive(false);
        rows.ini_persona = *first;
    }
    r.rows = rows;
    ranking.SetActive(false);
    r.tha_loading = Loading(view.transform(), "Loading", {0, 80}, L);
    r.error = ErrorCard(view.transform(), "Error", {0, 80}, L, 40, [self] {
        if (self) self->Retry();
    });
    head.SetActive(false);
    r.head = head;
}

// The loading brain, the error card, Content and Top are separate children of the view, so each
// can be switched without the others. Retry goes to this card's own component, not to the page's
// controller.
void ProfileView(GameObject& view) {
    auto& card = view.Add<StatsProfile>();
    card.LOAD = Loading(view.transform(), "Loading", {0, 80}, L);
    Ref<StatsProfile> self(card);
    card.error = ErrorCard(view.transform(), "Error", {0, 80}, L, 40, [self] {
        if (self) self->Retry();
    });
    GameObject& content = Node("Content", view.transform(), {0, 0});
    card.CONTENT = content;
    // Who: the mascot, name, level, experience, trophies and wardrobe.
    GameObject& top = Node("Top", view.transform(), {0, 390});
    // Top hangs from the view and not from Content, so the mascot and name panel is not hidden
    // when Content is. It ends at 390 - 230 = 160, and the first figure boxes begin at 135.
    Panel(top, {1000, 460}, "#FFF6E5", 20, L);
    GameObject& bix = Node("Bix", top.transform(), {-280, -190});
    LookRigOptions look;
    look.height = 380;
    look.base_order = 22;
    look.sortingLayer = L;
    look.ownLook = true;
    look.idle = true;
    LookRig::Create(bix.transform(), look);
    card.p_avatar = bix;
    Label& name = Left(Text(Node("Name", top.transform(), {-20, 160}), "", 54, kInk, 21, L, true));
    FitIn(name, 500, 70);
    card.p_name = name;
    // Makes one line of icon, caption and right-aligned value, and returns only the value's label
    // for the component to fill. The lambda captures by reference, which is fine because it is
    // only used inside this function.
    auto line = [&](const char* n, float y, const char* icon, const char* term) {
        GameObject& row = Node(n, top.transform(), {-20, y});
        Art(Node("Icon", row.transform(), {30, 0}), icon, {64, 64}, 21, L);
        Left(Term(Node("Caption", row.transform(), {80, 0}), term, 32, kInkSoft, 21, L, true));
        return Ref<Label>(Right(Text(Node("Value", row.transform(), {480, 0}), "", 40, kInk, 21, L, true)));
    };
    card.p_lvl = line("Level", 80, "UI/TopBar/level_badge.svg", "Stats/level");
    card.p_exp = line("Exp", -5, "ui/star.svg", "Stats/exp");
    card.trophies = line("Trophies", -90, "Menu/Home/logros.svg", "Stats/trophies");
    card.items = line("Items", -175, "Menu/Home/wardrobe.svg", "Stats/items");
    RoundIcon(top.transform(), "Share", {420, 160}, "Menu/Card/share.svg", "#4DABF7", 30, L, [self] {
        if (self) self->GoSocial();
    });
    // What: the summary of every play.
    const float x0 = -250, x1 = 250;
    // The boxes are 460 wide and centred at -250 and 250, leaving 40 units between the columns.
    // The rows are 170 apart for a height of 150, leaving 20.
    card.fav_game = StatBox(content.transform(), "Favourite", {x0, 60}, "Stats/fav_game", 20, L);
    card.precision = StatBox(content.transform(), "Precision", {x1, 60}, "Stats/precision", 20, L);
    card.time = StatBox(content.transform(), "Time", {x0, -110}, "Stats/play_time", 20, L);
    card.games = StatBox(content.transform(), "Games", {x1, -110}, "Stats/games_played", 20, L);
    card.beans = StatBox(content.transform(), "Beans", {x0, -280}, "Stats/beans", 20, L);
    // Laid out by hand with the size and caption position of StatBox, because this box needs an
    // icon beside its value; keep the two alike when StatBox changes.
    GameObject& mood = Node("Mood", content.transform(), {x1, -280});
    Panel(mood, {460, 150}, "#FFFFFF", 20, L);
    Term(Node("Caption", mood.transform(), {0, 34}), "Stats/mood", 30, kInkSoft, 21, L, true);
    card.emo_svg = Art(Node("Icon", mood.transform(), {-150, -26}), "", {80, 80}, 21, L);
    Label& emo = Left(Text(Node("Value", mood.transform(), {-90, -26}), "", 38, kInk, 21, L, true));
    FitIn(emo, 300, 56);
    card.emotion = emo;
    // The order fixes the indices: 0 is sad, 1 happy and so on to 5, energetic, in opposite pairs.
    // The paths are appended, so this must run once per component.
    for (const char* f : {"sad", "happy", "angry", "relaxed", "tired", "energetic"})
        card.emo_ico.push_back(std::string("Menu/Home/Mood/") + f + ".svg");
    content.SetActive(false);
}

// -------------------------------------------------------------------------------------- pop-ups

// A pop-up's frame, which keeps taps inside it from reaching the veil, and its close button.
GameObject& PopFrame(Transform& parent, const char* name, StatPop& pops) {
    // Gives both pop-ups the same base, inactive until it is shown. The frame's tap area at 451
    // lies above the veil's at 441 and 442, and below the buttons, whose taps start at 462, so
    // those still receive theirs.
    GameObject& go = Node(name, parent, {0, 0});
    Sprite& frame = Art(go, "UI/Pop/frame_large.svg", {980, 1560}, 450, P);
    frame.preserveAspect = false;
    Tap(go, {980, 1560}, 451, P);
    Ref<StatPop> self(pops);
    RoundIcon(go.transform(), "Close", {420, 700}, "UI/Pop/btn_close.svg", "#FF5C8A", 470, P, [self] {
        if (self) self->ClosePop();
    });
    go.SetActive(false);
    return go;
}

pop_intel& IntelPop(Transform& parent, StatPop& pops) {
    GameObject& go = PopFrame(parent, "Intel", pops);
    auto& p = go.Add<pop_intel>();
    // These arrays follow kDetailIconOrder, not the kPercentileOrder of the rows in IntelView, so
    // an index from one must not be used in the other. Icons and colours are filled in the same
    // loop to stay in step.
    for (size_t i = 0; i < 7; ++i) {
        p.ico_assets[i] = IntelIcon(Intelligences::kDetailIconOrder[i]);
        p.ico_colors[i] = IntelColour(Intelligences::kDetailIconOrder[i]);
    }
    Ref<pop_intel> self(p);
    RoundIcon(go.transform(), "Share", {-420, 700}, "Menu/Card/share.svg", "#4DABF7", 470, P, [self] {
        if (self) self->GoSocial();
    });
    p.ico_bubble = Art(Node("Bubble", go.transform(), {0, 600}), "Menu/Intel/bubble.svg", {200, 200}, 455, P);
    p.ico_intel = Art(Node("Icon", go.transform(), {0, 600}), "", {140, 140}, 456, P);
    Label& title = Text(Node("Title", go.transform(), {0, 460}), "", 54, kInk, 455, P, true);
    FitIn(title, 860, 70);
    p.title = title;
    p.percentil_label =
        Text(Node("Percentile", go.transform(), {0, 360}), "", 96, Color::FromHex("#8E5BD9"), 455, P, true);
    Label& cap = Term(Node("PercentileCaption", go.transform(), {0, 280}), "FichaJuego/percentil", 30,
                      kInkSoft, 455, P, true);
    FitIn(cap, 860, 44);
    GameObject& nodata = Node("NoData", go.transform(), {0, 200});
    Label& nd = Term(nodata, "Stats/nodata_intel", 34, Color::FromHex("#FF5C8A"), 455, P, true);
    FitIn(nd, 860, 90);
    nodata.SetActive(false);
    p.NoData = nodata;
    Label& desc = Text(Node("Description", go.transform(), {0, 110}), "", 34, kInk, 455, P, false);
    FitIn(desc, 860, 200);
    p.description = desc;
    p.analisis_btn =
        Pill(go.transform(), "Analysis", {-220, -60}, "Stats/analysis", "#8E5BD9", 460, P, [self] {
            if (self) self->AnalisisAnim();
        });
    p.consejos_btn = Pill(go.transform(), "Advice", {220, -60}, "Stats/advice", "#4CC35A", 460, P, [self] {
        if (self) self->ConsejosAnim();
    });
    // Builds one text section and writes its three labels into the fields passed by reference,
    // then returns the section's node. Both sections use the same place and start hidden, so
    // showing one means hiding the other.
    auto section = [&](const char* n, Ref<Label>& a, Ref<Label>& b, Ref<Label>& c) {
        // The 420-high section covers -145 to -565, between the two pills that end at -120 and the
        // games pill that begins at -580. A taller section would run into one of them.
        GameObject& sec = Node(n, go.transform(), {0, -355});
        Panel(sec, {900, 420}, "#F4F1FF", 452, P);
        Label& l0 = Text(Node("Text", sec.transform(), {0, 130}), "", 34, kInk, 455, P, true);
        FitIn(l0, 840, 130);
        Label& l1 = Text(Node("Part1", sec.transform(), {0, 10}), "", 32, kInk, 455, P, false);
        FitIn(l1, 840, 110);
        Label& l2 = Text(Node("Part2", sec.transform(), {0, -120}), "", 32, kInk, 455, P, false);
        FitIn(l2, 840, 110);
        a = l0;
        b = l1;
        c = l2;
        sec.SetActive(false);
        return Ref<GameObject>(sec);
    };
    p.analisisView = section("AnalysisText", p.analisis, p.analisis_pt1, p.analisis_pt2);
    p.consejosView = section("AdviceText", p.consejos, p.consejos_pt1, p.consejos_pt2);
    Pill(
        go.transform(), "Games", {0, -640}, "Stats/go_games", "#FF8A1F", 460, P,
        [self] {
            if (self) self->GoToGames();
        },
        460);
    return p;
}

// Here the icons follow kIconOrder, a third order besides those of the intelligence rows and the
// detail pop-up. The returned component is given to GamesView, which connects it with the list.
popstats_juego& GamePop(Transform& parent, StatPop& pops) {
    GameObject& go = PopFrame(parent, "Game", pops);
    auto& p = go.Add<popstats_juego>();
    for (size_t i = 0; i < 7; ++i) p.intel_svgs[i] = IntelIcon(Intelligences::kIconOrder[i]);
    Ref<popstats_juego> self(p);
    RoundIcon(go.transform(), "Share", {-420, 700}, "Menu/Card/share.svg", "#4DABF7", 470, P, [self] {
        if (self) self->GoSocial();
    });
    p.thumbnail = Art(Node("Thumb", go.transform(), {0, 540}), "", {300, 300}, 455, P);
    p.intel_12 = Art(Node("Intel1", go.transform(), {300, 590}), "", {100, 100}, 456, P);
    p.intel_1 = Art(Node("Intel2", go.transform(), {300, 480}), "", {100, 100}, 456, P);
    Label& title = Text(Node("Title", go.transform(), {0, 350}), "", 54, kInk, 455, P, true);
    FitIn(title, 860, 70);
    p.title = title;
    // Figures groups the description, the boxes and the two pills for the card and for playing.
    // When a game is not found, hiding this one node removes them all, while the title, thumbnail,
    // share and close buttons stay because they hang from the frame.
    GameObject& figures = Node("Figures", go.transform(), {0, 0});
    p.figures = figures;
    Label& desc = Text(Node("Description", figures.transform(), {0, 240}), "", 32, kInk, 455, P, false);
    FitIn(desc, 860, 130);
    p.description = desc;
    const float x0 = -225, x1 = 225;
    const Vector2 box{430, 150};
    p.highscore = StatBox(figures.transform(), "Best", {x0, 70}, "FichaJuego/best_game", 455, P, box);
    p.last_game = StatBox(figures.transform(), "Last", {x1, 70}, "Stats/last_game", 455, P, box);
    p.precision = StatBox(figures.transform(), "Precision", {x0, -100}, "Stats/precision", 455, P, box);
    p.reaction_speed = StatBox(figures.transform(), "Speed", {x1, -100}, "Stats/speed", 455, P, box);
    p.time_played =
        StatBox(figures.transform(), "PerGame", {x0, -270}, "FichaJuego/tiempo_medio", 455, P, box);
    p.times_played = StatBox(figures.transform(), "Played", {x1, -270}, "FichaJuego/partidas", 455, P, box);
    // Sits in the frame's centre, over the area of Figures, and starts hidden; it is the
    // counterpart of Figures, not an addition to it.
    GameObject& missing = Node("NotFound", go.transform(), {0, 0});
    Label& m = Term(missing, "Stats/game_missing", 38, kInk, 455, P, true);
    FitIn(m, 860, 200);
    missing.SetActive(false);
    p.notFound = missing;
    Pill(figures.transform(), "Card", {-225, -560}, "Stats/open_card", "#8E5BD9", 460, P, [self] {
        if (self) self->GoCard();
    });
    Pill(figures.transform(), "Play", {225, -560}, "FichaJuego/jugar", "#4CC35A", 460, P, [self] {
        if (self) self->GoGame();
    });
    return p;
}

}  // namespace

void StatsPage::Build(GameObject& page, Transform& uiRoot) {
    // Pairs with EndBatch at the end. An early return added between the two would leave the batch
    // open.
    World::Get().BeginBatch();
    // The hub hangs from uiRoot and not from the page, so hiding the page does not deactivate it;
    // the home page's rankings use it too.
    GameObject& hubObject = Node("StatsHub", uiRoot, {0, 0});
    auto& hub = hubObject.Add<TOI>();

    // The pop-ups: over the page and the dock, one at a time, closed by a tap outside.
    GameObject& popRoot = Node("StatPop", uiRoot, {0, 0});
    auto& pops = popRoot.Add<StatPop>();
    GameObject& veil = Node("Veil", popRoot.transform(), {0, 0});
    // The veil is larger than the pop-up frame on every side, 1400 by 2400 against 980 by 1560, so
    // there is a place to tap outside it all round.
    Sprite& dim = Art(veil, "UI/Pop/dim.svg", {1400, 2400}, 440, P);
    dim.preserveAspect = false;
    dim.color = Color(0, 0, 0, 0.55f);
    Ref<StatPop> popsRef(pops);
    OnTap(veil, {1400, 2400}, 441, P, [popsRef] {
        if (popsRef) popsRef->CloseSoon();
    });
    // The band above the pop-up's frame, where a tap outside most often lands (and scenarios tap).
    GameObject& above = Node("Above", veil.transform(), {0, 870});
    // Centred at 870 with a height of 170, this area covers 785 to 955, just above the frame's top
    // edge at 780. Its order of 442 puts it over the veil's own tap area, and both do the same.
    OnTap(above, {1400, 170}, 442, P, [popsRef] {
        if (popsRef) popsRef->CloseSoon();
    });
    pops.veil = veil;
    pop_intel& intel = IntelPop(popRoot.transform(), pops);
    popstats_juego& game = GamePop(popRoot.transform(), pops);
    // Both pop-ups are registered with the one StatPop, whose closing their close buttons and the
    // veil share. A new pop-up has to be added to this list as well.
    pops.pops = {Ref<GameObject>(intel.gameObject()), Ref<GameObject>(game.gameObject())};

    GameObject& root = Node("StatsPage", page.transform(), {0, 0});
    auto& stats = root.Add<StatsController>();
    stats.hub = hub;
    Label& title = Shadowed(
        Term(Node("Title", root.transform(), {0, 860}), "MenuUI/BU_cerebro", 60, kCream, 20, L, true));
    FitIn(title, 800, 80);

    struct TabDef {
        const char* name;
        const char* icon;
        const char* term;
    };
    // A tab's position in this array is its index everywhere: in its button's x, in the index
    // passed to ClickOnTab and in the stats.tabs[n] calls that fill the views below. Inserting or
    // moving an entry means changing those calls too.
    const std::array<TabDef, 6> defs{{{"Inteligencias", "Stats/tab_intel.svg", "Stats/tab_intel"},
                                      {"Juegos", "Stats/tab_games.svg", "Stats/tab_games"},
                                      {"Capacidades", "Stats/tab_caps.svg", "Stats/tab_caps"},
                                      {"Ranking", "Stats/tab_rank.svg", "Stats/tab_rank"},
                                      {"Ficha", "Stats/tab_card.svg", "Stats/tab_card"},
                                      {"Emociones", "Stats/tab_mood.svg", "Mood/tab"}}};
    GameObject& views = Node("Views", root.transform(), {0, -20});
    GameObject& tabsRow = Node("Tabs", root.transform(), {0, 720});
    Ref<StatsController> self(stats);
    // Buttons are 180 apart, from -450 for the first to 450 for the sixth. The tap areas are 176
    // wide, a little more than the 170 of the drawing, and still leave 4 units between neighbours.
    for (size_t i = 0; i < defs.size(); ++i) {
        StatsController::Tab t;
        t.name = defs[i].name;
        GameObject& b = Node(std::string("Tab_") + defs[i].name, tabsRow.transform(),
                             {-450.0f + 180.0f * static_cast<float>(i), 0});
        Sprite& shape = Panel(b, {170, 170}, "#DCE3F0", 20, L);
        t.shape = shape;
        Art(Node("Icon", b.transform(), {0, 22}), defs[i].icon, {92, 92}, 21, L);
        Label& cap = Term(Node("Caption", b.transform(), {0, -50}), defs[i].term, 21, kInkSoft, 21, L, true);
        FitIn(cap, 120, 30);  // inside the tab's frame, above its round corners, in every language
        t.caption = cap;
        t.button = b;
        // The index is copied into the closure; capturing i by reference would leave the tap
        // reading a loop variable that no longer exists.
        const int index = static_cast<int>(i);
        OnTap(b, {176, 176}, 24, L, [self, index] {
            if (self) self->ClickOnTab(index);
        });
        GameObject& view = Node(std::string("View_") + defs[i].name, views.transform(), {0, 0});
        // Each view starts hidden and empty, and its contents are added after the loop. No tab is
        // selected here; that is left to the controller.
        view.SetActive(false);
        t.view = view;
        stats.AddTab(std::move(t));
    }
    IntelView(*stats.tabs[0].view, intel);
    GamesView(*stats.tabs[1].view, game);
    CapsView(*stats.tabs[2].view);
    RankingsView(*stats.tabs[3].view);
    ProfileView(*stats.tabs[4].view);
    StatsMoodView::Build(*stats.tabs[5].view, L);
    // These three calls look up the component that IntelView, GamesView and CapsView put on the
    // same view, and dereference the result at once. They must therefore stay after those calls,
    // or the lookup would find nothing.
    StatsEvolutionView::Intelligences(*stats.tabs[0].view, *stats.tabs[0].view->GetComponent<IntelList>(), L);
    StatsEvolutionView::Games(*stats.tabs[1].view, *stats.tabs[1].view->GetComponent<StatsGameList>(), L);
    StatsEvolutionView::Capacities(*stats.tabs[2].view, *stats.tabs[2].view->GetComponent<Capacities>(), L);
    StatsCompareView::Build(root, *stats.tabs[0].view, *stats.tabs[1].view, *stats.tabs[2].view, L);
    // The error card for the whole page hangs from the root, so it is independent of the selected
    // tab. Its order of 80 lifts it over the loading brains at 60 and the cards of single views at
    // 40, and it retries through the controller.
    stats.error = ErrorCard(root.transform(), "Error", {0, 80}, L, 80, [self] {
        if (self) self->Retry();
    });
    World::Get().EndBatch();
}

namespace {

// Showing the home page's rankings starts a visit of the hub, as showing the statistics page does.
class HubVisit : public Component {
public:
    // Runs each time the node becomes active, so every showing begins a new visit. If no hub
    // exists, it does nothing.
    void OnEnable() override {
        if (TOI* h = TOI::_TOI.get()) h->BeginVisit();
    }
};

}  // namespace

// Adds a title, a close button and the rankings screen to a view owned by the caller. What closing
// means is up to the caller, through the function passed in as back.
void StatsPage::HomeRankings(GameObject& view, std::function<void()> back) {
    GameObject& title = Node("Title", view.transform(), {0, 720});
    Label& t = Shadowed(
        Term(Node("Text", title.transform(), {0, 0}), "Home/rankings", 64, Color::white(), 21, L, true));
    FitIn(t, 700, 90);
    GameObject& close = Node("Close", title.transform(), {430, 0});
    Art(close, "UI/Pop/btn_close.svg", {120, 120}, 30, L);
    // The tap area is 140 wide over a drawing of 120, giving 10 extra units on each side.
    OnTap(close, {140, 140}, 32, L, std::move(back));
    GameObject& body = Node("Body", view.transform(), {0, -40});
    // HubVisit goes on the same node as Rankings, so both become active together when the view is
    // shown.
    body.Add<HubVisit>();
    RankingsView(body);
}

// Ties each builder to the key under which its row or card is created. The sizes drawn by the
// builders have to match the cell sizes and spacings in the views above, since the rows are placed
// by those and not by their own height.
BIX_REGISTER_PREFAB(StatsGameList::kRowPrefab, BuildGameRow);
BIX_REGISTER_PREFAB(Capacities::kCardPrefab, BuildCapCard);
BIX_REGISTER_PREFAB(Capacities::kRowPrefab, BuildSubcapRow);
BIX_REGISTER_PREFAB(Rankings::kButtonPrefab, BuildRankGameRow);

}  // namespace bix
