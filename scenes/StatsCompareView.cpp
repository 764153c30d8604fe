/*
 * Builds the comparisons of the intelligences, capacities and games tabs, and the one filter
 * pop-up they share. Each tab gets a node with its comparison component, a hidden panel and
 * loading overlay, and a button in the tab's own list that opens it. The intelligences' rows are
 * made at once, while the other two comparisons receive a makeRow function to call when they need
 * a row. The filter is built first and linked at the end in both directions, so a comparison can
 * reach the pop-up and the filter can reach the three comparisons.
 */
#include "scenes/StatsCompareView.h"

#include <functional>
#include <string>

#include "core/ui/ListOfStrings.h"
#include "platform/text/Localization.h"
#include "platform/ui/InputField.h"
#include "scenes/MenuKit.h"
#include "scenes/MenuScroll.h"
#include "stats/compare/CompareMath.h"
#include "stats/compare/Comparisons.h"
#include "stats/compare/Filter.h"
#include "stats/model/Intelligences.h"
#include "stats/screens/Capacities.h"
#include "stats/screens/GameViews.h"
#include "stats/screens/IntelViews.h"

namespace bix {
namespace {
using namespace menukit;

const Color kInk = Color::FromHex("#2B2350");
const Color kInkSoft = Color::FromHex("#5C577A");
const Color kYou = Color::FromHex("#8E5BD9");   // the player's side, everywhere
const Color kThem = Color::FromHex("#FF8A1F");  // the population's side
const Color kCompare = kThem;                   // the compare buttons, beside the evolution's purple ones
constexpr float kStripY = -640;                 // the strip under each tab's list
constexpr Vector2 kPanelPos{0, -42}, kPanelSize{1000, 1370};
// Rows are 152 high, so this leaves 8 between them.
constexpr float kRowSpacing = 160;

// The drawing orders: the panels over the tabs' own content (up to its loading brain, 60) and the
// page's error card (80); the filter over everything on the page.
constexpr int kPanelOrder = 100, kFilterOrder = 200;

// Holds nothing but the layer, which its methods pass on to what they draw and to their tap areas.
// That makes it cheap to copy, and the makeRow functions do keep a copy, since they outlive Build.
struct Builder {
    int L;

    // With the aspect released, the drawing stretches to `size` while its corners inside `border`
    // keep their shape. The tint has to be set before OnClick is called on the same node, because
    // OnClick reads it.
    Sprite& Frame(GameObject& go, const char* art, Vector2 size, Color tint, int order, float border) const {
        Sprite& s = Art(go, art, size, order, L);
        s.preserveAspect = false;
        s.sliceBorder = border;
        s.color = tint;
        return s;
    }
    // Takes the node's present colour as the normal one and 85% of its red, green and blue as the
    // pressed one, with alpha unchanged: a channel of 1.0 goes down to 0.85. A node with no
    // drawing of its own keeps the button's default colours.
    void OnClick(GameObject& go, Vector2 size, int order, std::function<void()> fn) const {
        Tap(go, size, order, L);
        auto& b = go.Add<Button>();
        if (auto* art = go.GetComponent<Drawable>()) {
            b.normal = art->color;
            b.pressed = Color(art->color.r * 0.85f, art->color.g * 0.85f, art->color.b * 0.85f, art->color.a);
        }
        b.AddOnClick(std::move(fn));
    }
    // With an icon, the caption moves 36 to the right and gives up twice that in width, so it
    // stays clear of the icon. The compare button, 470 wide, leaves its caption 470 - 60 - 72 =
    // 338; the apply button, 460 wide and without an icon, leaves 400.
    GameObject& Pill(Transform& parent, const char* name, Vector2 pos, Vector2 size, const char* term,
                     const char* icon, Color tint, int order, std::function<void()> fn) const {
        GameObject& go = Node(name, parent, pos);
        Frame(go, "ui/button.svg", size, tint, order, 64);
        const float textX = icon ? 36 : 0;
        if (icon) Art(Node("Icon", go.transform(), {-size.x / 2 + 62, 4}), icon, {76, 76}, order + 1, L);
        Label& c = Shadowed(
            Term(Node("Caption", go.transform(), {textX, 6}), term, 40, Color::white(), order + 1, L, true));
        FitIn(c, size.x - 60 - 2 * textX, 56);
        OnClick(go, size, order + 2, std::move(fn));
        return go;
    }
    GameObject& Round(Transform& parent, const char* name, Vector2 pos, const char* icon, Color tint,
                      int order, std::function<void()> fn) const {
        GameObject& go = Node(name, parent, pos);
        Art(go, "ui/button_round.svg", {116, 116}, order, L).color = tint;
        Art(Node("Icon", go.transform(), {0, 2}), icon, {72, 72}, order + 1, L);
        // The tap area is 14 wider and higher than the drawing, which makes a small button easier
        // to hit.
        OnClick(go, {130, 130}, order + 2, std::move(fn));
        return go;
    }
    // Moving the pivot along with the alignment makes the node's position the left edge of the
    // text, so lines of different lengths start at the same x.
    Label& Left(Label& l) const {
        l.align = Label::Align::Left;
        l.pivot = {0, 0.5f};
        return l;
    }
    // The same for the right edge: values with more digits grow to the left, away from the row's
    // border.
    Label& Right(Label& l) const {
        l.align = Label::Align::Right;
        l.pivot = {1, 0.5f};
        return l;
    }
    // A side's bar: its track and its fill, which GrowingBar grows from the left.
    void Side(Transform& row, const char* name, float y, Color tint, GrowingBar& bar, Ref<Label>& value,
              int order) const {
        // The track is centred at x -60, so it runs from -340, where the row's name also starts,
        // to 220. The value ends at 440, clear of the bar.
        constexpr float width = 560, height = 30;
        GameObject& track = Node(name, row, {-60, y});
        Frame(track, "ui/button.svg", {width, height}, Color::FromHex("#E3E0F0"), order, 64);
        GameObject& fill = Node("Fill", track.transform(), {0, 0});
        bar.fill = Frame(fill, "ui/bar_fill.svg", {width, height}, tint, order + 1, 30);
        bar.width = width;
        // Sets the smallest fill to 30, as wide as the bar is high.
        bar.minWidth = height;
        fill.SetActive(false);
        Label& v =
            Right(Text(Node(std::string(name) + "Value", row, {440, y}), "", 32, tint, order + 1, L, true));
        // Rich text is off, so the text is shown as it is and not read as markup.
        v.richText = false;
        value = v;
    }
    // A row: the drawing on the left, the name, the player's bar over the population's.
    CompareBars Row(Transform& parent, const std::string& name, Vector2 pos, int order, bool badge) const {
        // Collects references to the row's parts while they are built, and is returned by value;
        // the nodes themselves stay under `parent`. Side fills in the bar and the value label of
        // each half.
        CompareBars r;
        GameObject& row = Node(name, parent, pos);
        Frame(row, "ui/button.svg", {960, 152}, Color::FromHex("#F4F1FF"), order, 64);
        GameObject& icon = Node("Icon", row.transform(), {-405, 0});
        // With a badge, the drawing is the same for each row and the acronym on top tells them
        // apart. Without one, the path is empty here and r.acronym stays unset, so the caller has
        // to supply the drawing, as Build does for the intelligences.
        r.icon = Art(icon, badge ? "Stats/cap_badge.svg" : "", {104, 104}, order + 1, L);
        if (badge)
            r.acronym = Text(Node("Acronym", icon.transform(), {0, 0}), "", 36, kInk, order + 2, L, true);
        Label& n = Left(Text(Node("Name", row.transform(), {-340, 47}), "", 34, kInk, order + 1, L, true));
        FitIn(n, 560, 46);
        n.richText = false;
        r.name = n;
        // The bars are 40 apart and 30 high, which leaves 10 between them.
        Side(row.transform(), "You", 6, kYou, r.you, r.cap_percentil_txt, order + 1);
        Side(row.transform(), "Them", -34, kThem, r.them, r.filter_percentil_txt, order + 1);
        r.root = row;
        return r;
    }

    // The comparison's panel with its heading and legend, and its loading overlay.
    GameObject& Panel(GameObject& comparison, ComparativaBase& c, const char* titleTerm) const {
        // Builds the overlay and the panel as siblings in the same place with the same base order,
        // both hidden at first. The references put into `c` are how the comparison shows one or
        // the other.
        const int o = kPanelOrder;
        GameObject& load = Node("Loading", comparison.transform(), kPanelPos);
        Frame(load, "ui/panel.svg", kPanelSize, Color::FromHex("#FFF6E5"), o, 80);
        // Takes the taps while loading, so the tab beneath cannot be used meanwhile.
        Tap(load, kPanelSize, o + 1, L);
        Art(Node("Brain", load.transform(), {0, 120}), "Menu/Card/loading.svg", {180, 180}, o + 2, L);
        Label& lc =
            Term(Node("Caption", load.transform(), {0, -60}), "Compare/loading", 40, kInk, o + 2, L, true);
        FitIn(lc, 860, 110);
        load.SetActive(false);
        c.pop_load = load;

        GameObject& panel = Node("Panel", comparison.transform(), {0, 0});
        GameObject& frame = Node("Frame", panel.transform(), kPanelPos);
        Frame(frame, "ui/panel.svg", kPanelSize, Color::white(), o, 80);
        Tap(frame, kPanelSize, o + 1, L);  // the tab under it takes no taps
        // The click keeps a Ref and tests it each time, so it does nothing once the comparison is
        // gone.
        Ref<ComparativaBase> self(c);
        Round(panel.transform(), "Back", {-405, 565}, "Menu/Card/sign_less.svg", kYou, o + 5, [self] {
            if (self) self->CloseComparativa();
        });
        Label& t =
            Left(Term(Node("Title", panel.transform(), {-320, 590}), titleTerm, 46, kInk, o + 2, L, true));
        FitIn(t, 760, 60);
        Left(
            Term(Node("With", panel.transform(), {-320, 536}), "Compare/with", 30, kInkSoft, o + 2, L, true));
        GameObject& legend = Node("Legend", panel.transform(), {0, 470});
        Frame(Node("YouSwatch", legend.transform(), {-420, 0}), "ui/button.svg", {60, 30}, kYou, o + 2, 64);
        Left(Term(Node("You", legend.transform(), {-375, 0}), "Compare/you", 34, kYou, o + 2, L, true));
        Frame(Node("ThemSwatch", legend.transform(), {-180, 0}), "ui/button.svg", {60, 30}, kThem, o + 2, 64);
        // Left empty for the comparison to fill through filter_name. The width limit of 590 keeps
        // a long name inside the panel, and the text is shown without reading markup in it.
        Label& them =
            Left(Text(Node("Population", legend.transform(), {-135, 0}), "", 34, kThem, o + 2, L, true));
        FitIn(them, 590, 46);
        them.richText = false;
        c.filter_name = them;
        // Made with no text of its own. Build adds the term for capacities and games, whose rows
        // are made on demand; the intelligences have a fixed set of rows and get no term.
        GameObject& none = Node("None", panel.transform(), {0, 100});
        Label& nl = Text(none, "", 38, kInk, o + 2, L, true);
        FitIn(nl, 860, 200);
        none.SetActive(false);
        c.none = none;
        panel.SetActive(false);
        c.COMPARATIVA = panel;
        return panel;
    }

    // This node carries the comparison component and is left active. What gets hidden are its
    // children, the panel and the loading overlay, so the component still sits on an active node
    // when its button calls it.
    GameObject& Comparison(GameObject& view, const char* name) const {
        return Node(name, view.transform(), {0, 0});
    }
    // Fills the left half of the strip, from x -490 to -20. At order 30 it lies under the panels,
    // which start at 100, so an open comparison covers it.
    void CompareButton(Transform& parent, ComparativaBase& c) const {
        Ref<ComparativaBase> self(c);
        Pill(parent, "Compare", {-255, kStripY}, {470, 100}, "Compare/open", "Stats/Compare/compare.svg",
             kCompare, 30, [self] {
                 if (self) self->OpenComparativa();
             });
    }

    // Puts the filter on the page and not in a tab, as the three comparisons share it. The root is
    // hidden as the last step, once the references the filter needs have been filled in.
    Filter& FilterPop(GameObject& page) const {
        const int o = kFilterOrder;
        GameObject& root = Node("Filter", page.transform(), {0, 0});
        auto& f = root.Add<Filter>();
        Sprite& dim = Art(Node("Veil", root.transform(), {0, 0}), "UI/Pop/dim.svg", {1400, 2400}, o - 1, L);
        dim.preserveAspect = false;
        dim.color = Color(0, 0, 0, 0.45f);
        Tap(dim.gameObject(), {1400, 2400}, o - 1, L);  // the page under it takes no taps
        GameObject& box = Node("Box", root.transform(), {0, -60});
        Frame(box, "ui/panel.svg", {1000, 1360}, Color::FromHex("#FFF6E5"), o, 80);
        Tap(box, {1000, 1360}, o, L);
        Ref<Filter> self(f);
        Round(root.transform(), "Close", {420, 540}, "UI/Pop/btn_close.svg", Color::FromHex("#FF5C8A"), o + 5,
              [self] {
                  if (self) self->CLOSE();
              });
        Label& head = Term(Node("Heading", root.transform(), {-40, 560}), "Compare/title", 36, kInkSoft,
                           o + 1, L, true);
        FitIn(head, 740, 50);
        Label& title = Text(Node("Title", root.transform(), {-40, 490}), "", 52, kYou, o + 1, L, true);
        FitIn(title, 740, 66);
        f.title = title;
        // Read with the same index as CompareMath::Dimensions(), so both must keep the same order,
        // and a new dimension needs its icon added here.
        static constexpr const char* kIcons[] = {"dim_age", "dim_job", "dim_country", "dim_studies",
                                                 "dim_gender"};
        const auto& dims = CompareMath::Dimensions();
        for (size_t i = 0; i < dims.size(); ++i) {
            // Centres are 190 apart from -380, so i = 2 stands in the middle at 0. With boxes 176
            // wide, 14 is left between neighbours.
            GameObject& b = Node(std::string("Dim_") + dims[i].media, root.transform(),
                                 {-380.0f + 190.0f * static_cast<float>(i), 330});
            Frame(b, "ui/panel.svg", {176, 176}, f.btnOff, o + 1, 80);
            Art(Node("Icon", b.transform(), {0, 22}), std::string("Stats/Compare/") + kIcons[i] + ".svg",
                {92, 92}, o + 2, L);
            Label& cap =
                Term(Node("Caption", b.transform(), {0, -56}), dims[i].titleTerm, 24, kInk, o + 2, L, true);
            FitIn(cap, 164, 32);
            const int no = static_cast<int>(i);
            // Added directly and not through OnClick, which would record the btnOff tint as the
            // button's normal colour and derive the pressed one from it.
            Tap(b, {182, 182}, o + 3, L);
            b.Add<Button>().AddOnClick([self, no] {
                if (self) self->Select(no);
            });
            // Pushed in loop order, so an index in this list is the same number that the click
            // passes to Select.
            f.btn_filter_anims.emplace_back(b);
        }
        Label& pick = Left(
            Term(Node("Pick", root.transform(), {-430, 200}), "Compare/pick", 32, kInkSoft, o + 1, L, true));
        FitIn(pick, 860, 44);

        // The picker for the values of a dimension. It gets its search field, scroll view, marker
        // and row maker here, and the filter reaches it through f.los.
        auto& list = root.Add<ListOfStrings>();
        GameObject& search = Node("Search", root.transform(), {0, 120});
        Frame(search, "Onboarding/input.svg", {860, 110}, Color::white(), o + 1, 60);
        Tap(search, {860, 110}, o + 3, L);
        Label& typed = Text(Node("Text", search.transform(), {0, 4}), "", 38, kInk, o + 2, L, true);
        typed.maxWidth = 800;
        auto& input = search.Add<InputField>();
        input.label = typed;
        input.characterLimit = 40;
        // Looked up once while building, as plain text, unlike the captions that carry a term.
        input.placeholder = Localization::Get("Welcome/buscar");
        list.search = input;

        GameObject& window = Node("Scroll", root.transform(), {0, -230});
        constexpr Vector2 kWindow{880, 560};
        auto& view = ClippedScroll(window, kWindow, o + 1, L);
        view.movement = ScrollView::Movement::Vertical;
        // Puts the content's origin at 280 - 54 = 226 in the window. A row 92 high centred there
        // has its top edge at 272, which leaves 8 below the window's edge.
        GameObject& content = Node("Content", window.transform(), {0, kWindow.y / 2 - 54});
        view.content = content;
        list.grid = content;
        list.panel = view;
        // Rows are 92 high, so 12 stays free between them.
        list.rowHeight = 104;
        // Drawn between a row's background (o + 2) and its text (o + 4), so it colours the chosen
        // row and leaves the words readable. As a child of the content, it scrolls with the rows.
        GameObject& marker = Node("Selected", content.transform(), {0, 0});
        Frame(marker, "ui/button.svg", {840, 92}, Color::FromHex("#FFC928"), o + 3, 64);
        marker.SetActive(false);
        list.selectionSVG = marker;
        Ref<ListOfStrings> pickerRef(list);
        // The row maker is called after this Builder is gone, so it captures a copy of the layer
        // and not `this`.
        const int L_ = L;
        // The index is fixed in the click when the row is made, so a row must go on standing for
        // that index. It is made at the origin, and placing it is left to the list.
        list.makeRow = [o, L_, pickerRef](Transform& grid, int index) -> GameObject& {
            GameObject& row = Node("Row" + std::to_string(index), grid, {0, 0});
            Sprite& s = Art(row, "ui/button.svg", {840, 92}, o + 2, L_);
            s.preserveAspect = false;
            s.sliceBorder = 64;
            s.color = Color::white();
            // Slightly higher than the drawing but under the spacing of 104, so the areas of
            // neighbouring rows do not overlap.
            Tap(row, {840, 98}, o + 5, L_);
            row.Add<Button>().AddOnClick([pickerRef, index] {
                if (pickerRef) pickerRef->Choose(index);
            });
            Label& l = Text(Node("Text", row.transform(), {0, 4}), "", 36, kInk, o + 4, L_, true);
            l.maxWidth = 780;
            l.richText = false;
            return row;
        };
        f.los = list;

        GameObject& error = Node("Error", root.transform(), {0, -565});
        Label& el = Term(error, "Compare/error", 30, Color::FromHex("#E03170"), o + 1, L, true);
        FitIn(el, 900, 80);
        error.SetActive(false);
        f.error = error;
        f.ApplyBtn = Pill(root.transform(), "Apply", {0, -665}, {460, 110}, "Compare/apply", nullptr,
                          Color::FromHex("#4CC35A"), o + 2, [self] {
                              if (self) self->COMPARE();
                          });
        // Starts hidden, so a filter that has just been built cannot be applied yet.
        f.ApplyBtn->SetActive(false);
        root.SetActive(false);
        return f;
    }
};

}  // namespace

// Call it after the three views have their lists: a view whose list component or content is not
// found gets its comparison but no button to open it.
void StatsCompareView::Build(GameObject& page, GameObject& intelView, GameObject& gamesView,
                             GameObject& capsView, int layer) {
    const Builder k{layer};
    Filter& filter = k.FilterPop(page);
    // Rows start at 103, over the panel's frame (100), its tap area (101) and its heading (102).
    const int o = kPanelOrder + 3;

    // Intelligences: a row per intelligence in the comparison's bar order.
    GameObject& ig = k.Comparison(intelView, "Comparison");
    auto& intel = ig.Add<Comparativa>();
    GameObject& ip = k.Panel(ig, intel, "Compare/intel_title");
    GameObject& irows = Node("Rows", ip.transform(), {0, 365});
    // The index i gives both the place on screen and the slot in intel.rows, so they follow
    // kComparisonBarOrder together. The third row, i = 2, stands at 365 - 320 = 45 in the panel.
    for (size_t i = 0; i < Intelligences::kComparisonBarOrder.size(); ++i) {
        const std::string code(Intelligences::kComparisonBarOrder[i]);
        CompareBars r = k.Row(irows.transform(), code, {0, -kRowSpacing * static_cast<float>(i)}, o, false);
        if (Sprite* s = r.icon.get()) s->set_path("Menu/Intel/" + code + ".svg");
        r.name->gameObject().Add<LocalizedLabel>(Intelligences::NameTerm(code));
        intel.rows[i] = r;
    }
    // As a child of the list's content, the button is shown and hidden together with it.
    if (auto* list = intelView.GetComponent<IntelList>(); list && list->content)
        k.CompareButton(list->content->transform(), intel);

    // Capacities: the rows the player has values for, made as they are needed.
    GameObject& cg = k.Comparison(capsView, "Comparison");
    auto& caps = cg.Add<CapComparativa>();
    GameObject& cp = k.Panel(cg, caps, "Compare/caps_title");
    caps.grid = Node("Rows", cp.transform(), {0, 365});
    caps.rowSpacing = kRowSpacing;
    // Copies the Builder and the order, as it runs after Build has returned. Rows are made at the
    // origin, and rowSpacing gives the comparison the distance to place them by.
    caps.makeRow = [k, o](Transform& grid, int index) {
        return k.Row(grid, "Cap" + std::to_string(index), {0, 0}, o, true);
    };
    caps.none->Add<LocalizedLabel>("Compare/none_caps");
    if (auto* tab = capsView.GetComponent<Capacities>(); tab && tab->LIST)
        k.CompareButton(tab->LIST->transform(), caps);

    // Games: every game of the games tab, in a scrolled list.
    GameObject& gg = k.Comparison(gamesView, "Comparison");
    auto& games = gg.Add<GameComparativa>();
    GameObject& gp = k.Panel(gg, games, "Compare/games_title");
    GameObject& scroll = Node("Scroll", gp.transform(), {0, -150});
    // Centred at y -150, the window runs from 415, under the legend, to -715, just inside the
    // frame's lower edge at -727.
    constexpr Vector2 kWindow{1000, 1130};
    auto& view = ClippedScroll(scroll, kWindow, o + 1, layer);
    view.movement = ScrollView::Movement::Vertical;
    GameObject& content = Node("Content", scroll.transform(), {0, 0});
    view.content = content;
    // The first row's centre is at 565 - 80 - 4 = 481. Its top edge is then at 557, which leaves 8
    // below the window's top.
    games.grid = Node("Rows", content.transform(), {0, kWindow.y / 2 - kRowSpacing / 2 - 4});
    games.rowSpacing = kRowSpacing;
    Ref<GameComparativa> gamesRef(games);
    games.makeRow = [k, o, gamesRef](Transform& grid, int index) {
        // Two orders higher than in the other comparisons, because the scroll view takes o + 1.
        CompareBars r = k.Row(grid, "Game" + std::to_string(index), {0, 0}, o + 2, false);
        if (GameObject* row = r.root.get())
            k.OnClick(*row, {960, 152}, o + 6, [gamesRef] {
                if (gamesRef) gamesRef->OPEN();
            });
        return r;
    };
    games.none->Add<LocalizedLabel>("Compare/none_games");
    if (auto* list = gamesView.GetComponent<StatsGameList>(); list && list->content)
        k.CompareButton(list->content->transform(), games);

    // The casts give the three different types one common pointer type, so the list can be looped
    // over. The comparisons share this one filter and its hidden root, so a choice made in it is
    // not tied to one tab.
    for (ComparativaBase* c : {static_cast<ComparativaBase*>(&intel), static_cast<ComparativaBase*>(&caps),
                               static_cast<ComparativaBase*>(&games)}) {
        c->filter_focus = filter;
        c->pop = filter.gameObject();
    }
    // The way back: through these the filter can reach the comparison it was opened for.
    filter.intel_comp = intel;
    filter.cap_comp = caps;
    filter.game_comp = games;
}

}  // namespace bix
