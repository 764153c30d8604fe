// The prison game's template: the cell block, the room light, the board that grows shelf by shelf,
// the wanted poster with the mission's title and the guard, tuned by resources/data/games/prisonbreak.json.
#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/prisonbreak/PB_bix.h"
#include "minigames/prisonbreak/PrisonBreak.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix {
namespace {

// Sorting orders with gaps between the groups. Prisoner parts use kBix - 2 to kBix + 4, that is 8
// to 14, which stays above the shelf at 6 and below the poster strip at 40. A new part must keep
// within its group's gap.
constexpr int kBack = 0, kLight = 2, kShelf = 6, kBix = 10, kFront = 40;
const Color kInk = Color::FromHex("#2B2350");
const char* kArt = "Games/PrisonBreak/";

std::string Art(const char* name) {
    return std::string(kArt) + name + ".svg";
}

// Gives `fallback` when `j` is not an object, the key is absent or the value is not a number, so a
// setting may be left out of the data. The tests must stay in this order, because reading an
// absent key of a const json object is not allowed.
float Num(const nlohmann::json& j, const char* key, float fallback) {
    return j.is_object() && j.contains(key) && j[key].is_number() ? j[key].get<float>() : fallback;
}

// Fills the packs before the layouts, since a layout names its packs by index and those indices
// are checked against the packs already loaded.
void ReadBoards(PrisonBreak& g, const nlohmann::json& data) {
    if (!data.is_object()) return;
    if (data.contains("colorPacks") && data["colorPacks"].is_array())
        for (auto& p : data["colorPacks"]) {
            // Entries that are not strings are passed over, so a pack can end up with fewer
            // colours than the data lists.
            PrisonBreak_colorPack pack;
            if (p.is_array())
                for (auto& c : p)
                    if (c.is_string())
                        pack.colors.push_back(Color::FromHex(c.get<std::string>(), Color::white()));
            // A pack needs a second colour to tell wrong prisoners from wanted ones. Dropping a
            // short pack moves the later ones down: if the second of three is dropped, the third
            // becomes index 1, and the layouts' indices count only the packs kept.
            if (pack.colors.size() >= 2) g.colorPacks.push_back(std::move(pack));
        }
    const int packs = static_cast<int>(g.colorPacks.size());
    if (data.contains("grid_info") && data["grid_info"].is_array())
        for (auto& l : data["grid_info"]) {
            if (!l.is_object()) continue;
            PrisonBreak_grid grid;
            // Limits a layout to 1 to 8 columns and 1 to 6 shelves: 12 columns become 8 and 0
            // shelves become 1. Absent values give one shelf of three.
            grid.dimensions = {std::clamp(Num(l, "columns", 3), 1.0f, 8.0f),
                               std::clamp(Num(l, "shelves", 1), 1.0f, 6.0f)};
            grid.shelf_scale = Num(l, "shelf_scale", 1);
            if (l.contains("colorPack") && l["colorPack"].is_array())
                for (auto& i : l["colorPack"])
                    if (i.is_number_integer() && i.get<int>() >= 0 && i.get<int>() < packs)
                        grid.colorPack.push_back(i.get<int>());
            // A layout without a valid index uses the first pack. If no pack was loaded, its list
            // stays empty.
            if (grid.colorPack.empty() && packs > 0) grid.colorPack.push_back(0);
            g.grid_info.push_back(std::move(grid));
        }
    // Each current value is its own fallback, so the defaults in PrisonBreak.h stand unless the
    // data overrides them.
    g.show_time = Num(data, "show_time", g.show_time);
    g.show_time_minus = Num(data, "show_time_minus", g.show_time_minus);
    g.show_time_min = Num(data, "show_time_min", g.show_time_min);
    g.acierto_tiempo_prorateo = Num(data, "acierto_tiempo_prorateo", g.acierto_tiempo_prorateo);
    g.acierto_tiempo_prorateo_proc =
        Num(data, "acierto_tiempo_prorateo_proc", g.acierto_tiempo_prorateo_proc);
    g.acierto_tiempo_prorateo_min = Num(data, "acierto_tiempo_prorateo_min", g.acierto_tiempo_prorateo_min);
}

Sprite& Part(Transform* parent, const char* name, const char* drawing, Vector2 size, Vector3 at, int order) {
    return BuildKit::MakeSprite(parent, name, Art(drawing), size, at, order);
}

// A prisoner stands on its feet at its origin; the pose child carries its animation.
PB_bix& MakePrisoner(Transform* row) {
    // Builds one prisoner under `row` and hands its parts to PB_bix through references. The
    // collider is 0.26 wide and 0.25 high, raised by half its height, so it reaches from the feet
    // to 0.25 and 0.13 to each side. PrisonBreakRules::Inside tests the same box at scale 1;
    // change both together.
    GameObject& go = BuildKit::Node(row, "Bix");
    auto& col = go.Add<BoxCollider2D>(Vector2{0.26f, 0.25f}, true);
    col.offset = {0, 0.125f};
    auto& b = go.Add<PB_bix>();
    b.col = Ref<BoxCollider2D>(col);
    Transform* pose = &BuildKit::Node(&go.transform(), "Pose").transform();
    Sprite& glow = Part(pose, "Glow", "glow", {0.34f, 0.34f}, {0, 0.13f, 0}, kBix - 2);
    b.flashlight = Ref<GameObject>(glow.gameObject());
    Sprite& body = Part(pose, "Body", "prisoner_body", {0.22f, 0.25f}, {0, 0.125f, 0}, kBix);
    // Only the body is listed for colouring; the other parts keep their drawn colours or are
    // switched through the lists below.
    b.to_color.emplace_back(body);
    Sprite& shackleL = Part(pose, "ShackleL", "shackle", {0.08f, 0.06f}, {-0.055f, 0.02f, 0}, kBix + 3);
    Sprite& shackleR = Part(pose, "ShackleR", "shackle", {0.08f, 0.06f}, {0.055f, 0.02f, 0}, kBix + 3);
    b.to_hide.emplace_back(shackleL);
    b.to_hide.emplace_back(shackleR);
    Sprite& eyes = Part(pose, "DarkEyes", "eyes_dark", {0.12f, 0.05f}, {0, 0.19f, 0}, kBix + 2);
    Sprite& rim = Part(pose, "DarkRim", "prisoner_rim", {0.22f, 0.25f}, {0, 0.125f, 0}, kBix + 1);
    Sprite& face = Part(pose, "Face", "prisoner_face", {0.16f, 0.11f}, {0, 0.175f, 0}, kBix + 2);
    // Eyes and rim belong to the dark look and the face to the lit one, as in the slides' figures.
    // The list mixes both, the dark pair first and the face last.
    b.darkify = {Ref<GameObject>(eyes.gameObject()), Ref<GameObject>(rim.gameObject()),
                 Ref<GameObject>(face.gameObject())};
    Sprite& zap = Part(pose, "Zap", "zap", {0.3f, 0.3f}, {0, 0.13f, 0}, kBix + 4);
    zap.gameObject().SetActive(false);
    b.anim = Ref<Animator>(go.Add<Animator>(AnimatorController::Load("anim/prisonbreak/prisoner.json")));
    glow.gameObject().SetActive(false);
    return b;
}

GameObject& MakeRow(Transform* board) {
    GameObject& row = BuildKit::Node(board, "Row");
    // The row can slide and rescale at once. Both tweens last 0.45 s, the same as the plank's in
    // MakeShelf, so a row and its plank arrive together when started together.
    auto& pos = row.Add<TweenPosition>();
    pos.duration = 0.45f;
    pos.curve = AnimationCurve::EaseOut();
    auto& scale = row.Add<TweenScale>();
    scale.duration = 0.45f;
    scale.curve = AnimationCurve::EaseOut();
    return row;
}

TweenPosition& MakeShelf(Transform* root) {
    // The 0.1-high board is centred at 0.018, so its top is 0.068 above the node.
    // PrisonBreakRules::ShelfY lies 0.07 below RowY, which brings that top to within 0.002 of the
    // feet. Changing the thickness or the offset means changing that 0.07 too.
    GameObject& plank = BuildKit::Node(root, "Shelf");
    // The plank's top meets the prisoners' feet.
    Sprite& s = Part(&plank.transform(), "Board", "shelf", {1.3f, 0.1f}, {0, 0.018f, 0}, kShelf);
    s.preserveAspect = false;
    auto& pos = plank.Add<TweenPosition>();
    pos.duration = 0.45f;
    pos.curve = AnimationCurve::EaseOut();
    return pos;
}

// Adds the controller first, then builds the scene around it and stores each piece it needs in its
// fields. The board is left empty here.
void BuildPrisonBreak(GameObject& root) {
    nlohmann::json data = GameData::Load("data/games/prisonbreak.json");
    // Data of another kind, such as an array, is replaced by an empty object, because looking up
    // "setup" by name in it would throw. In an object without that key the lookup yields a null
    // value, which is what ReadSetup then receives.
    if (!data.is_object()) data = nlohmann::json::object();
    auto& g = root.Add<PrisonBreak>();
    g.Apply(GameData::ReadSetup(data["setup"]));
    ReadBoards(g, data);
    Transform* t = &root.transform();

    Sprite& room = Part(t, "BG", "cellblock", {1.32f, 2.35f}, {}, kBack);
    room.preserveAspect = false;
    g.BG = Ref<GameObject>(room.gameObject());
    Sprite& light = Part(t, "Light", "room_light", {1.32f, 1.9f}, {0, 0.2f, 0}, kLight);
    light.preserveAspect = false;
    g.flashlight = Ref<GameObject>(light.gameObject());
    // The room starts dark; g.flashlight keeps hold of the light for switching it on.
    light.gameObject().SetActive(false);

    GameObject& board = BuildKit::Node(t, "Board");
    g.gridOBJ = Ref<GameObject>(board);
    // Stores the builders without calling them. Each takes the parent to build under and returns a
    // reference to what it made, so shelves and prisoners can be added level by level.
    g.ini_bix = MakePrisoner;
    g.ini_row = MakeRow;
    g.ini_shelf = MakeShelf;

    // The strip under the board: the wanted poster, the mission's title and the guard.
    GameObject& poster = BuildKit::Node(t, "Poster", {-0.36f, -0.8f, 0});
    Transform* pt = &poster.transform();
    Part(pt, "Paper", "poster", {0.34f, 0.4f}, {}, kFront);
    Label& wanted = BuildKit::MakeLabel(pt, "Wanted", "", 0.045f, {0, 0.14f, 0}, kFront + 2, kInk);
    wanted.style = FontStyle::Bold;
    wanted.maxWidth = 0.3f;
    wanted.shrinkToFit = true;
    wanted.maxHeight = 0.06f;
    // Set last, once the width, height and shrinking limits are in place for a translation of any
    // length.
    wanted.set_text(Localization::Get("Juego/PB_Wanted"));
    Sprite& refBody = Part(pt, "RefBody", "prisoner_body", {0.2f, 0.23f}, {0, -0.05f, 0}, kFront + 1);
    Part(pt, "RefFace", "prisoner_face", {0.145f, 0.1f}, {0, -0.005f, 0}, kFront + 2);
    // Only the body is listed, so recolouring the reference to the wanted colour leaves the face
    // as drawn.
    g.reference_bix.emplace_back(refBody);

    Label& title =
        BuildKit::MakeLabel(t, "Title", "", 0.07f, {0, -0.86f, 0}, kFront, Color::FromHex("#FFF6E5"));
    title.style = FontStyle::Bold;
    // The title fits between its neighbours: the poster's paper ends at x -0.36 + 0.17 = -0.19 and
    // the guard's art begins at 0.36 - 0.18 = 0.18, while a centred text of 0.36 spans -0.18 to
    // 0.18. Widening any of the three makes them overlap.
    title.maxWidth = 0.36f;
    title.shrinkToFit = true;
    title.maxHeight = 0.1f;
    g.title = Ref<Label>(title);

    // The art is raised by half its height, so the guard's feet are at y -1.0, level with the
    // bottom of the poster's paper (-0.8 - 0.2).
    GameObject& guard = BuildKit::Node(t, "Guard", {0.36f, -1.0f, 0});
    BuildKit::MakeSprite(&BuildKit::Node(&guard.transform(), "Pose").transform(), "Art", Art("guard"),
                         {0.36f, 0.42f}, {0, 0.21f, 0}, kFront + 1);
    g.Whitter = Ref<Animator>(guard.Add<Animator>(AnimatorController::Load("anim/prisonbreak/guard.json")));

    // The missions' timeline sits on the root, the same object as the PrisonBreak controller whose
    // routines it sequences.
    g.anim = Ref<Animator>(root.Add<Animator>(AnimatorController::Load("anim/prisonbreak/mission.json")));
    g.zap_sound = AudioClip::Load("audio/games/prisonbreak/zap0.ogg");
    g.zap_sound2 = AudioClip::Load("audio/games/prisonbreak/zap1.ogg");
    g.light_sound = AudioClip::Load("audio/games/prisonbreak/switch.ogg");
}

}  // namespace

BIX_REGISTER_PREFAB("Games/8", BuildPrisonBreak);

}  // namespace bix
