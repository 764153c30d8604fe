// The islands map, a games picker laid out as islands in the sky, in its two forms: "islands" (the
// strip that scrolls and zooms onto an island) and "islands_classic" (one screen, the camera moving
// onto an island). A developer scene: `bix --scene islands`, or `load islands` in a scenario; the
// round purple button switches between the two. The islands are resources/data/islands_map.json.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/catalogue/GamesCatalogue.h"
#include "core/profile/Bix.h"
#include "core/startup/LanguageChoice.h"
#include "core/ui/AudioController.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/QuadGradient.h"
#include "game/islands/GameBtn.h"
#include "game/islands/GameInfoWindow.h"
#include "game/islands/IslandCTRL.h"
#include "game/islands/IslandsMapRules.h"
#include "game/islands/MapCTRL.h"
#include "game/islands/classic/IslandCtrl.h"
#include "game/islands/classic/IslandGameControl.h"
#include "game/islands/classic/MapCtrl.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorMesh.h"
#include "platform/render/UIRoot.h"
#include "platform/text/Localization.h"
#include "platform/ui/Grid.h"
#include "scenes/MenuKit.h"
#include "scenes/ScreenServices.h"

namespace bix {
namespace {

using namespace menukit;
namespace R = IslandsMapRules;

// Builds the two forms of the islands map as scenes made wholly in code. ReadMap joins the data
// file with the games catalogue into a MapData, and a builder turns that into a camera, a sky,
// islands and the interface above them. The small helpers make one piece each and hand back its
// component, so a builder can wire the pieces together through Ref fields and click handlers.
// Nearly all motion is prepared as tweens whose forward direction leads from the whole map to an
// open island. The newer form leaves the steering to MapCTRL, while the older one keeps the open
// island in a state that its click handlers share.
constexpr const char* kDataPath = "data/islands_map.json";
constexpr const char* kArt = "Menu/Islands/";
constexpr const char* kZoomIn = "audio/islands/zoom_in.ogg";
constexpr const char* kZoomOut = "audio/islands/zoom_out.ogg";
constexpr const char* kPop = "audio/fx01_pop.wav";
constexpr const char* kTap = "audio/fx00_tap.wav";
const Color kCream = Color::FromHex("#FFF6E5");
const Color kInk = Color::FromHex("#2B2350");
const Color kOrange = Color::FromHex("#FF8A1F");
const Color kPurple = Color::FromHex("#8E5BD9");
constexpr float kSeconds = 0.4f;  // zoom and slides; under the wait before the map scrolls again

// One island as read from the file. The pointers in games are borrowed from the catalogue of the
// same MapData and own nothing; term is a localization key, not the text shown.
struct IslandData {
    std::string term, art;
    Color top, mid, bot;
    std::vector<const BixGame*> games;
};
// Keeps the catalogue next to the islands that point into it. Moving a MapData keeps the vector's
// storage, so the pointers stay good; a copy's islands would still point into the source's
// catalogue. Do not add to or reorder the catalogue once the islands are read.
struct MapData {
    Color top, mid, bot;
    std::vector<IslandData> islands;
    std::vector<BixGame> catalogue;
};

// Picks colour i of a JSON list and gives the fallback when the value is no list, is too short or
// holds something other than a string there. Callers therefore need not check what the file
// contains.
Color Hex(const nlohmann::json& a, size_t i, Color fallback) {
    return a.is_array() && i < a.size() && a[i].is_string() ? Color::FromHex(a[i].get<std::string>())
                                                            : fallback;
}

// The islands and their games, by catalogue id; an id the catalogue does not have is left out.
MapData ReadMap() {
    MapData m;
    // Loaded before any island, because the games found below are pointers into this vector.
    m.catalogue = GamesCatalogue::Load();
    const auto text = AtomicFile::Read(Paths::Resource(kDataPath));
    // The false turns exceptions off: broken text yields a discarded value and a missing file
    // yields null. Neither is an object, so the one check below catches both.
    const nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!doc.is_object()) {
        LogError(std::string("no se pudo leer ") + kDataPath);
        // The catalogue is filled but there are no islands, so the builders' island loops run zero
        // times and the scene still opens.
        return m;
    }
    // value() returns a temporary; binding it to a const reference keeps it alive to the end of
    // the function.
    const auto& sky = doc.value("sky", nlohmann::json::array());
    // Each missing colour takes the one above it: a sky with a single entry is one flat colour,
    // and one with two entries repeats the second at the bottom.
    m.top = Hex(sky, 0, Color::FromHex("#2E8CCC"));
    m.mid = Hex(sky, 1, m.top);
    m.bot = Hex(sky, 2, m.mid);
    for (const auto& j : doc.value("islands", nlohmann::json::array())) {
        // A skipped entry leaves no gap. Names and places in both scenes follow the position in
        // the vector, so the islands after it move up by one.
        if (!j.is_object()) continue;
        IslandData d;
        d.term = j.value("term", "");
        d.art = j.value("art", "");
        const auto& c = j.value("colors", nlohmann::json::array());
        // An island without colours of its own takes those of the sky, entry by entry.
        d.top = Hex(c, 0, m.top);
        d.mid = Hex(c, 1, m.mid);
        d.bot = Hex(c, 2, m.bot);
        for (const auto& id : j.value("games", nlohmann::json::array())) {
            // The type is tested before get<int>, so an id such as "7" in quotes or 1.5 counts as
            // unknown and is logged instead of being converted.
            const BixGame* g =
                id.is_number_integer() ? GamesCatalogue::Find(m.catalogue, id.get<int>()) : nullptr;
            if (g)
                d.games.push_back(g);
            else
                LogError(std::string(kDataPath) + ": juego desconocido " + id.dump());
        }
        m.islands.push_back(std::move(d));
    }
    return m;
}

// The values are matched by position: name, island, the two primary codes, then the two secondary
// ones. Keep this order in step with GameMenuData.
GameMenuData Record(const BixGame& g, const std::string& island) {
    return {g.name, island, g.PriIntel, g.PriIntel2, g.SecIntel, g.SecIntel2};
}

// Text among the world's drawings, sized in the map's units (drawn at the scale of a world label).
Label& MapText(Transform& parent, const std::string& name, Vector2 at, const std::string& text, float size,
               Color c, int order) {
    GameObject& go = Node(name, parent, at);
    // Scaling the node up and dividing the font size by the same factor cancel out in map units.
    // Under WorldRoot, which scales down by that factor, the label ends at world scale 1. Were the
    // factor 100, a size of 34 would be set as 0.34 and enlarged 100 times.
    go.transform().localScale = {R::kUnitsPerWorld, R::kUnitsPerWorld, 1};
    Label& l = Text(go, text, size / R::kUnitsPerWorld, c, order, 0, true);
    return l;
}

// Both builders call this first, since the language has to be applied before they fetch texts with
// Localization::Get.
void Common(Scene& scene) {
    LanguageChoice::Apply();
    // Started on its own (a developer run) the scene brings the sounds the boot scene would have.
    if (!AudioController::_AudioControl) scene.Create("_AudioController").Add<AudioController>().BuildBank();
}

// Everything below this node is placed in map units; its scale of 1 / kUnitsPerWorld turns them
// into world units.
GameObject& WorldRoot(Scene& scene) {
    GameObject& root = scene.Create("Map Root");
    root.transform().localScale = {1 / R::kUnitsPerWorld, 1 / R::kUnitsPerWorld, 1};
    return root;
}

// One half of the sky. Both scenes place two of these, 1400 high, at y 700 and -700, so they meet
// at 0 and cover -1400 to 1400. Order -10 keeps them behind the clouds at -5 and the islands at
// 10.
QuadGradient& SkyQuad(Transform& parent, const char* name, float y, float height) {
    GameObject& go = Node(name, parent, {0, y});
    ColorMesh& mesh = ColorMesh::AddQuad(go, {3000, height});
    mesh.sortingOrder = -10;
    auto& q = go.Add<QuadGradient>();
    q.speed = 0.02f;  // a change of island fades in about half a second
    q.quick_start = true;
    return q;
}

// The picture and the touch area share one order, so pass a value above whatever the button lies
// on: the back button uses 82 over the header's 80, the close button 74 over the window's 70.
Button& RoundButton(Transform& parent, const char* name, Vector2 at, const char* art, int order = 60) {
    GameObject& go = Node(name, parent, at);
    Art(go, std::string(kArt) + art, {150, 150}, order);
    Tap(go, {150, 150}, order, 0);
    return go.Add<Button>();
}

// The round purple button that opens the other form of the map.
void SwitchTo(Button& b, const char* scene) {
    // The handler keeps the bare pointer, so scene must be a string that outlives the button, such
    // as the literals passed here.
    b.AddOnClick([scene] {
        MenuFeedback::PlayClip(kTap);
        SceneManager::LoadScene(scene);
    });
}

// A ribbon with a line of text at the top of the screen: a term, or a text the map writes (empty term).
GameObject& Ribbon(Transform& parent, const char* name, Vector2 at, const std::string& term, Color tint,
                   int order) {
    GameObject& go = Node(name, parent, at);
    Art(go, std::string(kArt) + "title.svg", {860, 182}, order).color = tint;
    GameObject& text = Node("Text", go.transform(), {0, 14});
    // With an empty term the label starts blank and is filled later through RibbonText. The
    // child's name "Text" is what that function searches for.
    Label& l = term.empty() ? Text(text, "", 58, Color::white(), order + 1, 0, true)
                            : Term(text, term, 58, Color::white(), order + 1, 0, true);
    FitIn(Shadowed(l), 620, 80);
    return go;
}

// Only for a node made by Ribbon: the child and its Label are taken for granted and not tested.
Label& RibbonText(GameObject& ribbon) {
    return *ribbon.transform().Find("Text")->gameObject().GetComponent<Label>();
}

// The hint at the bottom of the overview.
GameObject& Hint(Transform& parent, const char* name, Vector2 at) {
    GameObject& go = Node(name, parent, at);
    Sprite& pill = Art(go, "ui/button.svg", {820, 110}, 50);
    pill.preserveAspect = false;
    pill.sliceBorder = 64;
    pill.color = Color(kInk.r, kInk.g, kInk.b, 0.55f);
    FitIn(Term(Node("Text", go.transform(), {0, 4}), "Islas/pista", 40, kCream, 51, 0, true), 760, 60);
    return go;
}

// Adds a move from where the node stands now to away, so place the node before calling. The target
// is a position in the parent, not an offset: the title at y 800 with a target of 1200 travels 400
// units.
TweenPosition& Slide(GameObject& go, Vector3 away) {
    auto& t = go.Add<TweenPosition>();
    t.from = go.transform().localPosition;
    t.to = away;
    t.duration = kSeconds;
    t.curve = AnimationCurve::EaseInOut();
    return t;
}

// Besides adding the tween, this sets the node to the starting scale at once. A pop from zero
// therefore begins invisible, and one from full size begins as drawn.
TweenScale& Pop(GameObject& go, Vector3 from, Vector3 to, float seconds) {
    auto& t = go.Add<TweenScale>();
    t.from = from;
    t.to = to;
    t.duration = seconds;
    t.curve = AnimationCurve::EaseInOut();
    go.transform().localScale = from;
    return t;
}

// ------------------------------------------------------------------------------------ the newer map

// The info window: the intelligences of the game pressed and a close button, with its pointer beside
// the panel so that it keeps its size while the panel pops.
GameObject& InfoWindow(Transform& ui, Button*& close) {
    GameObject& win = Node("Window", ui, {0, -320});
    GameObject& panel = Node("Panel", win.transform(), {0, 0});
    Sprite& frame = Art(panel, std::string(kArt) + "window.svg", {900, 420}, 70);
    frame.preserveAspect = false;
    frame.sliceBorder = 80;
    Pop(panel, {0.2f, 0.2f, 1}, Vector3::one(), 0.2f).curve = AnimationCurve::EaseOut();
    // Pop has just shrunk the panel to 0.2; this restores its full size while the tween keeps 0.2
    // as its start.
    panel.transform().localScale = Vector3::one();
    auto& info = win.Add<GameInfoWindow>();
    GameObject& list = Node("List", panel.transform(), {0, 130});
    auto& grid = list.Add<Grid>();
    grid.arrangement = Grid::Arrangement::Vertical;
    grid.cellHeight = 80;
    grid.hideInactive = true;
    auto heading = [&](const char* name, const char* term) -> GameObject& {
        GameObject& h = Node(name, list.transform(), {0, 0});
        Label& l = Term(Node("Text", h.transform(), {-370, 0}), term, 40, kPurple, 72, 0, true);
        // With the pivot at the left edge, headings of different length all start at x -370 and
        // grow to the right.
        l.pivot = {0, 0.5f};
        l.align = Label::Align::Left;
        return h;
    };
    auto row = [&](const std::string& name) {
        GameInfoWindow::Row r;
        GameObject& go = Node(name, list.transform(), {0, 0});
        r.row = Ref<GameObject>(&go);
        r.icon =
            Ref<Sprite>(&Art(Node("Icon", go.transform(), {-320, 0}), "Menu/Intel/LM.svg", {72, 72}, 72));
        // The icon is 72 wide around -320 and ends at -284, so a name starting at -260 leaves a
        // gap of 24.
        Label& l = Text(Node("Name", go.transform(), {-260, 0}), "", 42, kInk, 72, 0, true);
        l.pivot = {0, 0.5f};
        l.align = Label::Align::Left;
        FitIn(l, 600, 60);
        r.name = Ref<Label>(&l);
        return r;
    };
    heading("Primary", "Islas/principales");
    // Elements in braces are evaluated from left to right, so the rows become children of the list
    // in reading order, between the two headings.
    info.primary = {row("Primary0"), row("Primary1")};
    info.secondary_heading = Ref<GameObject>(&heading("Secondary", "Islas/secundarias"));
    info.secondary = {row("Secondary0"), row("Secondary1")};
    // Handed out through the parameter because the click needs a GameBtn as its target, and those
    // are made after the window.
    close = &RoundButton(panel.transform(), "Close", {390, 150}, "btn_close.svg", 74);
    Art(Node("Pin", win.transform(), {0, -236}), std::string(kArt) + "pin.svg", {120, 80}, 71);
    win.SetActive(false);
    return win;
}

// A game button of the open island: a tile with the game's first intelligence and its name below.
GameBtn& GameButton(Transform& bar, int k) {
    // Makes the button without its links to the window, the pin, the back button and the title;
    // the caller has to set those.
    GameObject& go = Node("Game" + std::to_string(k), bar, {0, 0});
    Art(go, std::string(kArt) + "tile.svg", {230, 230}, 60).color = kCream;
    auto& btn = go.Add<GameBtn>();
    btn.icon = Ref<Sprite>(&Art(Node("Icon", go.transform(), {0, 6}), "Menu/Intel/LM.svg", {130, 130}, 61));
    GameObject& plate = Node("Plate", go.transform(), {0, -150});
    Sprite& pill = Art(plate, "ui/button.svg", {270, 64}, 60);
    pill.preserveAspect = false;
    pill.sliceBorder = 32;
    pill.color = Color(kInk.r, kInk.g, kInk.b, 0.6f);
    Label& name = Text(Node("Name", plate.transform(), {0, 2}), "", 36, kCream, 61, 0, true);
    FitIn(name, 244, 48);
    btn.name_label = Ref<Label>(&name);
    btn.open_clip = kPop;
    // The click reaches the button's method by its name as text, so a renamed method must be
    // changed here too. Order 62 puts the touch area above the tile and its icon.
    Clickable(go, {230, 230}, 62, 0, btn, "INFO_PRESS");
    return btn;
}

// Builds the newer form from the back to the front. The map data is a local that ends with this
// call, so no component may keep a pointer into it; the older form holds its data in a shared
// pointer instead.
void BuildIslands(Scene& scene) {
    Common(scene);
    MapData data = ReadMap();
    GameObject& camera = scene.Create("Main Camera");
    camera.transform().localPosition = {0, 0, -10};
    camera.Add<Camera>().backgroundColor = data.mid;

    GameObject& root = WorldRoot(scene);
    // The sky hangs on the root rather than on the map node, so it stays in place when the map
    // scrolls or zooms.
    QuadGradient& top = SkyQuad(root.transform(), "SkyTop", 700, 1400);
    QuadGradient& bot = SkyQuad(root.transform(), "SkyBottom", -700, 1400);

    GameObject& mapGo = Node("Map", root.transform(), {0, 0});
    auto& map = mapGo.Add<MapCTRL>();
    // Order 0 keeps the map's touch area below every button of the interface, whose orders start
    // at 60.
    Tap(mapGo, {2000, 2000}, 0, 0);
    Pop(mapGo, Vector3::one(), {R::kZoomScale, R::kZoomScale, 1}, kSeconds);
    // It takes as long as the zoom above, so scale and position arrive together. Unlike in Slide,
    // no ends are set here.
    auto& mapMove = mapGo.Add<TweenPosition>();
    mapMove.duration = kSeconds;
    mapMove.curve = AnimationCurve::EaseInOut();
    map.top_bg_color = data.top;
    map.mid_bg_color = data.mid;
    map.bot_bg_color = data.bot;
    map.top_gra = Ref<QuadGradient>(&top);
    map.bot_gra = Ref<QuadGradient>(&bot);
    map.zoom_clip = kZoomIn;
    map.zoom_out_clip = kZoomOut;

    // The strip: islands from the top down, left and right in turn.
    constexpr float kFirstY = 330, kStep = 460, kSide = 140;
    // The islands stand at (-140, 330), (140, -130), (-140, -590) and so on. They are the only
    // children given to the map node here, and the islands-tap command relies on child N being
    // island N, so put nothing else in front of them.
    for (size_t i = 0; i < data.islands.size(); ++i) {
        const IslandData& d = data.islands[i];
        const float side = i % 2 == 0 ? -kSide : kSide;
        GameObject& go = Node("Island" + std::to_string(i), mapGo.transform(),
                              {side, kFirstY - kStep * static_cast<float>(i)});
        auto& island = go.Add<IslandCTRL>();
        // Set before the games are recorded and the banner is written, as both use this translated
        // name.
        island.island_name = Localization::Get(d.term);
        island.top_bg_color = d.top;
        island.mid_bg_color = d.mid;
        island.bot_bg_color = d.bot;
        for (const BixGame* g : d.games) island.games.push_back(Record(*g, island.island_name));
        // The bump: out to the tween's end and back within its time.
        auto& bump = go.Add<TweenScale>();
        bump.curve = AnimationCurve::FromPoints({{0, 0}, {0.5f, 1}, {1, 0}}, AnimationCurve::Interp::Smooth);
        // The cloud goes to the side away from the island's shift: with side -140 its local x is
        // 196, which is 56 in the map.
        Art(Node("Cloud", go.transform(), {-side * 1.4f, 70}), std::string(kArt) + "cloud.svg", {240, 120},
            -5)
            .color = Color(1, 1, 1, 0.8f);
        Art(Node("Art", go.transform(), {0, 0}), d.art, {430, 353}, 10);
        GameObject& banner = Node("Banner", go.transform(), {0, -165});
        Art(banner, std::string(kArt) + "banner.svg", {330, 90}, 12);
        FitIn(MapText(banner.transform(), "Name", {0, 4}, island.island_name, 34, Color::white(), 13), 240,
              48)
            .shadowColor = kShadow;
        // Playing this forward shrinks the banner away; it starts at full size.
        island.bandana = Ref<TweenScale>(&Pop(banner, Vector3::one(), Vector3::zero(), 0.2f));
    }

    GameObject& ui = ScreenServices::UIRootOf(scene);

    // The overview's interface: the title, the hint and the switch to the older map.
    GameObject& overview = Node("Interface", ui.transform(), {0, 0});
    map.map_interface = Ref<GameObject>(&overview);
    GameObject& title = Ribbon(overview.transform(), "Title", {0, 800}, "Islas/titulo", kOrange, 50);
    // The ends of all four moves in this list are chosen so that one direction suits them
    // together: forward takes the title and the hint off and brings the back button and the games
    // in.
    map.interface_tweens.emplace_back(&Slide(title, {0, 1200, 0}));
    GameObject& hint = Hint(overview.transform(), "Hint", {0, -850});
    map.interface_tweens.emplace_back(&Slide(hint, {0, -1200, 0}));
    Button& toClassic = RoundButton(overview.transform(), "Switch", {360, 630}, "btn_switch.svg");
    SwitchTo(toClassic, "islands_classic");
    map.switch_tween = Ref<TweenScale>(&Pop(toClassic.gameObject(), Vector3::one(), Vector3::zero(), 0.2f));

    // What shows while an island is open: its name, the back button and its games.
    GameObject& header = Ribbon(ui.transform(), "Header", {0, 800}, "", kPurple, 80);
    map.island_label = Ref<Label>(&RibbonText(header));
    map.label_tween = Ref<TweenScale>(&Pop(header, Vector3::zero(), Vector3::one(), 0.25f));
    Button& back = RoundButton(ui.transform(), "Back", {-700, 630}, "btn_back.svg", 82);
    back.AddOnClick(map, "ZOOM_OUT");
    TweenPosition& backIn = Slide(back.gameObject(), {-360, 630, 0});
    map.interface_tweens.emplace_back(&backIn);
    GameObject& bar = Node("Games", ui.transform(), {0, -1250});
    map.interface_tweens.emplace_back(&Slide(bar, {0, -700, 0}));
    auto& row = bar.Add<Grid>();
    // Cells of 280 around tiles of 230 leave 50 between neighbours. Three centred games stand at
    // -280, 0 and 280.
    row.cellWidth = 280;
    row.centered = true;
    row.hideInactive = true;
    row.repositionNow = true;
    Button* close = nullptr;
    GameObject& window = InfoWindow(ui.transform(), close);
    map.WindowPop = Ref<GameObject>(&window);
    // Lets the loop fill three separately named fields of the map by index.
    Ref<GameBtn>* slots[] = {&map.game00, &map.game01, &map.game02};
    for (int k = 0; k < 3; ++k) {
        GameBtn& btn = GameButton(bar.transform(), k);
        btn.window_pop = Ref<GameObject>(&window);
        btn.window_pin = Ref<GameObject>(&window.transform().Find("Pin")->gameObject());
        // Despite the field's name, this is the back button's slide, the same tween the map holds
        // in its list, not the button that switches maps.
        btn.Switch_btn = Ref<TweenPosition>(&backIn);
        btn.game_title_label = map.island_label;
        *slots[k] = Ref<GameBtn>(&btn);
    }
    // Must follow the loop, since game00 is empty before it. The three buttons share one window,
    // so its close button is tied to the first of them whichever game was pressed.
    close->AddOnClick(*map.game00, "INFO_CLOSE");
    close->AddOnClick([] { MenuFeedback::PlayClip(kTap); });
}

// ------------------------------------------------------------------------------------ the older map

struct ClassicState {
    // The island zoomed onto, or empty while the whole map shows. The click handlers hold the
    // state by shared pointer, so it lives as long as they do.
    Ref<IslandCtrl> open;
};

// The record of a game as the profile holds it now, else as the catalogue gives it.
int BestOf(const BixGame& g) {
    // A game found in the profile wins even when its record there is 0. The catalogue's figure is
    // used when no profile is loaded or the profile lacks the game.
    if (Bix::_bix)
        if (const BixGame* mine = GamesCatalogue::Find(Bix::_bix->tha_games, g.id)) return mine->highscore;
    return g.highscore;
}

IslandGameControl& GameCard(Transform& ui, int k) {
    // The middle card is at 0 and the others at -310 and 310; with a width of 290 that leaves 20
    // between them.
    const float x = 310.0f * static_cast<float>(k - 1);
    GameObject& go = Node("Card" + std::to_string(k), ui, {x, -1320});
    Sprite& face = Art(go, std::string(kArt) + "card.svg", {290, 386}, 60);
    face.color = kCream;
    auto& card = go.Add<IslandGameControl>();
    card.thumbnail =
        Ref<Sprite>(&Art(Node("Thumb", go.transform(), {0, 86}), "Menu/Thumbs/game_01.svg", {190, 150}, 61));
    Label& title = Text(Node("Title", go.transform(), {0, -30}), "", 36, kInk, 61, 0, true);
    FitIn(title, 250, 76);
    card.title = Ref<Label>(&title);
    GameObject& intel = Node("Intel", go.transform(), {0, -96});
    card.info = Ref<GameObject>(&intel);
    card.svg_intel1 =
        Ref<Sprite>(&Art(Node("Intel1", intel.transform(), {-40, 0}), "Menu/Intel/LM.svg", {64, 64}, 61));
    card.svg_intel2 =
        Ref<Sprite>(&Art(Node("Intel2", intel.transform(), {40, 0}), "Menu/Intel/LM.svg", {64, 64}, 61));
    Label& best = Text(Node("Best", go.transform(), {0, -146}), "", 30, kPurple, 61, 0, true);
    FitIn(best, 250, 40);
    card.highscore = Ref<Label>(&best);
    // The target is absolute, so x is repeated; a 0 here would gather all three cards in the
    // middle.
    Slide(go, {x, -680, 0});
    return card;
}

// Loads a card with a game, or hides it when g is null. Cards are used again for each island
// opened, so every field shown has to be set anew.
void Fill(IslandGameControl& card, const BixGame* g) {
    card.gameObject().SetActive(g != nullptr);
    if (!g) return;
    card.game_id = g->id;
    card.intel1 = g->PriIntel;
    // The second icon shows the second primary intelligence if there is one, else the first
    // secondary one.
    card.intel2 = GameBtn::HasIntel(g->PriIntel2) ? g->PriIntel2 : g->SecIntel;
    card.thumbnail->set_path(g->thumbnail);
    card.title->set_text(g->name);
    for (auto [icon, code] :
         {std::pair{card.svg_intel1.get(), card.intel1}, std::pair{card.svg_intel2.get(), card.intel2}}) {
        // Set both ways, because the previous game may have hidden this icon. The path is asked
        // for only when the code stands for an intelligence.
        icon->gameObject().SetActive(GameBtn::HasIntel(code));
        if (GameBtn::HasIntel(code)) icon->set_path(GameBtn::IntelIcon(code));
    }
    // Written each time an island opens, so the record is the one held at that moment.
    card.highscore->set_text(Localization::Get("Global/Score_Best") + ": " + std::to_string(BestOf(*g)));
}

void BuildIslandsClassic(Scene& scene) {
    Common(scene);
    // Shared because the click handlers run long after this function returns and still read the
    // islands and their games.
    auto data = std::make_shared<MapData>(ReadMap());
    auto state = std::make_shared<ClassicState>();
    GameObject& root = WorldRoot(scene);
    // A child of the scaled root, so the camera's moves are given in the same map units as the
    // islands.
    GameObject& camera = Node("Main Camera", root.transform(), {0, 0});
    camera.Add<Camera>().backgroundColor = data->mid;
    // One camera tween and one map tween serve all the islands, which works because only one
    // island can be open at a time.
    auto& cameraTween = camera.Add<TweenPosition>();
    cameraTween.duration = 0.45f;
    cameraTween.curve = AnimationCurve::EaseInOut();
    // The sky goes with the camera, so it fills the screen wherever the camera looks.
    QuadGradient& top = SkyQuad(camera.transform(), "SkyTop", 700, 1400);
    QuadGradient& bot = SkyQuad(camera.transform(), "SkyBottom", -700, 1400);
    const R::QuadCorners t = R::TopQuad(data->top, data->mid), b = R::BottomQuad(data->mid, data->bot);
    // Set once for the whole scene: in this form the builder does not pass the islands' own
    // colours on.
    top.SetTargets(t.topLeft, t.topRight, t.botLeft, t.botRight);
    bot.SetTargets(b.topLeft, b.topRight, b.botLeft, b.botRight);

    GameObject& mapGo = Node("Map", root.transform(), {0, 0});
    auto& map = mapGo.Add<MapCtrl>();
    TweenScale& mapTween = Pop(mapGo, Vector3::one(), {R::kCameraScale, R::kCameraScale, 1}, 0.45f);
    GameObject& isles = Node("Isles", mapGo.transform(), {0, -R::kCameraDrop});

    GameObject& ui = ScreenServices::UIRootOf(scene);
    Ribbon(ui.transform(), "Title", {0, 800}, "Islas/titulo", kOrange, 50);
    Button& toNew = RoundButton(ui.transform(), "Switch", {360, 630}, "btn_switch.svg");
    SwitchTo(toNew, "islands");
    Button& back = RoundButton(ui.transform(), "Back", {-360, 630}, "btn_back.svg", 82);
    TweenScale& backPop = Pop(back.gameObject(), Vector3::zero(), Vector3::one(), 0.2f);
    for (int k = 0; k < 3; ++k) map.Games.emplace_back(&GameCard(ui.transform(), k));

    // Two columns of islands on one screen, three rows.
    for (size_t i = 0; i < data->islands.size(); ++i) {
        const IslandData& d = data->islands[i];
        const float x = i % 2 == 0 ? -190.0f : 190.0f;
        // The drop added here cancels the one taken off the parent node, so at rest the rows lie
        // at 330, -50 and -430. The division i / 2 is done in whole numbers before the cast, which
        // gives both islands of a pair the same row.
        const float y = R::kCameraDrop + 330 - 380 * static_cast<float>(i / 2);
        GameObject& go = Node("Island" + std::to_string(i), isles.transform(), {x, y});
        auto& island = go.Add<IslandCtrl>();
        island.map = Ref<MapCtrl>(&map);
        island.CameraTween = Ref<TweenPosition>(&cameraTween);
        island.MapTween = Ref<TweenScale>(&mapTween);
        island.fade_speed = 0.08f;
        island.SVG.emplace_back(&Art(Node("Art", go.transform(), {0, 0}), d.art, {340, 279}, 10));
        Label& name = MapText(go.transform(), "Name", {0, -160}, Localization::Get(d.term), 36, kCream, 13);
        FitIn(name, 330, 50).shadowColor = kShadow;
        island.Name = Ref<Label>(&name);
        map.Islas.emplace_back(&island);
        Tap(go, {340, 279}, 5, 0);
        Button& open = go.Add<Button>();
        // The island, the map and the back button's tween are captured by reference and belong to
        // the scene, as the button does; data and state are shared pointers, and i is a copy.
        open.AddOnClick([&island, &backPop, state, data, i, &map] {
            if (state->open) return;  // one island at a time; the back button leads out
            state->open = Ref<IslandCtrl>(&island);
            const auto& games = data->islands[i].games;
            // Goes over the cards, not the games: an island with one game fills card 0 and hides
            // the other two, and a fourth game would have no card.
            for (size_t k = 0; k < map.Games.size(); ++k)
                if (map.Games[k]) Fill(*map.Games[k], k < games.size() ? games[k] : nullptr);
            island.ZoomIn();
            backPop.PlayForward();
            MenuFeedback::PlayClip(kZoomIn);
        });
    }
    back.AddOnClick([state, &backPop] {
        // The pointer is taken first because reset empties the Ref. With no island open the press
        // does nothing, and once the state is cleared another island can be opened.
        IslandCtrl* island = state->open.get();
        if (!island) return;
        state->open.reset();
        island->ZoomOut();
        backPop.PlayReverse();
        MenuFeedback::PlayClip(kZoomOut);
    });
}

}  // namespace

// The names must match the ones given to SwitchTo above, which loads the other form by its name.
BIX_REGISTER_SCENE(13, "islands", BuildIslands);
BIX_REGISTER_SCENE(14, "islands_classic", BuildIslandsClassic);

}  // namespace bix
