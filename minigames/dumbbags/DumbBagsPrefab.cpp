// The bag-ordering game's template: the yard, the truck on its road and a 4 × 4 grid of bags on the
// loading floor, tuned by resources/data/games/dumbbags.json.
#include "core/ui/AudioPlayThese.h"
#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/dumbbags/BixBag.h"
#include "minigames/dumbbags/DumbBags.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Must match the ink of the intro slides by hand, as each file has its own constant.
const Color kInk = Color::FromHex("#2B2350");
// Bag size in the same units as the grid spacing: at the default spacing of 0.27, neighbours in a
// row are 0.02 apart.
constexpr float kBagW = 0.25f, kBagH = 0.29f;

// Falls back when j is no object, the key is absent or the value is no number. The contains test
// has to come before j[key], because reading an absent key of a const object is undefined. A
// fraction is cut, so 2.7 reads as 2.
int Int(const nlohmann::json& j, const char* key, int fallback) {
    return j.is_object() && j.contains(key) && j[key].is_number() ? j[key].get<int>() : fallback;
}
float Float(const nlohmann::json& j, const char* key, float fallback) {
    return j.is_object() && j.contains(key) && j[key].is_number() ? j[key].get<float>() : fallback;
}

// Each fallback is the field's own default from DumbBagsTuning, so the data may name just the
// values it changes.
DumbBagsTuning ReadTuning(const nlohmann::json& j) {
    DumbBagsTuning t;
    t.lvl_to_negative = Int(j, "lvl_to_negative", t.lvl_to_negative);
    t.lvl_to_switch = Int(j, "lvl_to_switch", t.lvl_to_switch);
    t.p_base = Int(j, "p_base", t.p_base);
    t.p_base2 = Int(j, "p_base2", t.p_base2);
    t.p_add = Int(j, "p_add", t.p_add);
    t.n_base = Int(j, "n_base", t.n_base);
    t.n_add = Int(j, "n_add", t.n_add);
    t.tiempo_prorateo = Float(j, "tiempo_prorateo", t.tiempo_prorateo);
    t.tiempo_prorateo_proc = Float(j, "tiempo_prorateo_proc", t.tiempo_prorateo_proc);
    t.tiempo_prorateo_min = Float(j, "tiempo_prorateo_min", t.tiempo_prorateo_min);
    t.tiempo_error = Float(j, "tiempo_error", t.tiempo_error);
    t.tiempo_error_proc = Float(j, "tiempo_error_proc", t.tiempo_error_proc);
    t.cobayas_per_lvl = Int(j, "cobayas_per_lvl", t.cobayas_per_lvl);
    return t;
}

// Files are numbered from 0: "open" with 3 loads open0.ogg to open2.ogg.
std::vector<Clip> Clips(const std::string& stem, int n) {
    std::vector<Clip> out;
    for (int i = 0; i < n; ++i)
        out.push_back(AudioClip::Load("audio/games/dumbbags/" + stem + std::to_string(i) + ".ogg"));
    return out;
}

// Takes at as the centre of the bag and lowers the node by half the height, 0.145; the drawings
// and the tap area are raised by their own offsets to make up for it. The bag's references are all
// filled in here, so its tap area and animator are ready before the game first shows it.
BixBag& MakeBag(Transform* grid, int index, Vector3 at, int row) {
    // The bag's point is at its feet, so squashes and hops keep it on the floor.
    GameObject& go = BuildKit::Node(grid, "Bag" + std::to_string(index), at + Vector3{0, -kBagH * 0.5f, 0});
    auto& bag = go.Add<BixBag>();
    // A bag uses the six orders from order to order + 5, which is why rows step by six: row 0
    // takes 10 to 15 and row 1 takes 16 to 21. Another layer on the bag needs a larger step.
    const int order = 10 + row * 6;  // lower rows stand in front of the ones behind them
    BuildKit::MakeSprite(&go.transform(), "Shadow", "Games/DumbBags/shadow.svg", {0.2f, 0.05f}, {0, 0.01f, 0},
                         order);
    // The shadow hangs on the bag and not under Pose, so moving Pose or Body leaves it on the
    // floor.
    GameObject& pose = BuildKit::Node(&go.transform(), "Pose");
    GameObject& body = BuildKit::Node(&pose.transform(), "Body");
    Transform* b = &body.transform();
    Sprite& sack = BuildKit::MakeSprite(b, "Sack", "Games/DumbBags/bag.svg", {kBagW, kBagH},
                                        {0, kBagH * 0.5f, 0}, order + 1);
    // Lvl colours whatever is in svgs, so the face and tag are left out to stay untinted.
    bag.svgs.push_back(Ref<Sprite>(sack));
    BuildKit::MakeSprite(b, "Face", "Games/DumbBags/bag_face.svg", {kBagW, kBagH}, {0, kBagH * 0.5f, 0},
                         order + 2);
    BuildKit::MakeSprite(b, "Tag", "Games/DumbBags/bag_tag.svg", {0.14f, 0.078f}, {0, kBagH * 0.22f, 0},
                         order + 3);
    // Left empty because OnEnable writes the number each time the bag appears.
    Label& number = BuildKit::MakeLabel(b, "Number", "", 0.062f, {0, kBagH * 0.225f, 0}, order + 4, kInk);
    number.style = FontStyle::Bold;
    bag.number_txt = Ref<Label>(number);

    auto& area = go.Add<TapArea>(TapArea::Shape::Box, Vector2{kBagW, kBagH});
    area.offset = {0, kBagH * 0.5f};
    // The area gets its own order, above this bag's drawings and below the next row's. At the
    // default spacing the rows are 0.27 apart and the bags 0.29 high, so areas of neighbouring
    // rows overlap by 0.02.
    area.useDrawableOrder = false;
    area.sortingOrder = order + 5;
    area.set_enabled(false);
    bag.box = Ref<TapArea>(area);
    auto& anim = go.Add<Animator>(AnimatorController::Load("anim/dumbbags/bag.json"));
    bag.anim = Ref<Animator>(anim);
    auto& open = go.Add<AudioPlayThese>();
    open.audios = Clips("open", 3);
    auto& squeak = go.Add<AudioPlayThese>();
    squeak.audios = Clips("squeak", 3);
    bag.audio_open = Ref<AudioPlayThese>(open);
    bag.audio_squeak = Ref<AudioPlayThese>(squeak);
    return bag;
}

// Turns a list of indices from the data into bags, in the listed order. Entries that aren't whole
// numbers or lie outside the grid are skipped: with 16 bags, 15 is kept and 16 dropped. Repeats
// are kept, so the data must name a bag once per layout, or Lvl could deal it two numbers.
std::vector<Ref<BixBag>> Pick(const std::vector<Ref<BixBag>>& all, const nlohmann::json& j, const char* key) {
    std::vector<Ref<BixBag>> out;
    if (j.is_object() && j.contains(key) && j[key].is_array())
        for (auto& v : j[key])
            if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < static_cast<int>(all.size()))
                out.push_back(all[static_cast<size_t>(v.get<int>())]);
    return out;
}

void BuildDumbBags(GameObject& root) {
    nlohmann::json data = GameData::Load("data/games/dumbbags.json");
    auto& g = root.Add<DumbBags>();
    // The data isn't const here, so [] on an object without "setup" adds a null entry instead of
    // failing; anything but an object is replaced by null first.
    g.Apply(GameData::ReadSetup(data.is_object() ? data["setup"] : nlohmann::json()));
    g.tuning = ReadTuning(data);
    g.green = GameData::ReadColor(data, "green", g.green);
    g.red = GameData::ReadColor(data, "red", g.red);
    Transform* t = &root.transform();

    Sprite& yard = BuildKit::MakeSprite(t, "BG", "Games/DumbBags/yard.svg", {1.32f, 2.35f}, {}, 0);
    // Lets the yard stretch to fill the full 1.32 by 2.35.
    yard.preserveAspect = false;
    g.BG = Ref<GameObject>(yard.gameObject());

    // The truck starts out of view of the yard: its right edge is at -1.2 + 0.3 = -0.9, while the
    // yard's left edge is at -0.66.
    GameObject& truck = BuildKit::Node(t, "Truck", {-1.2f, 0.62f, 0});
    BuildKit::MakeSprite(&truck.transform(), "Body", "Games/DumbBags/truck.svg", {0.6f, 0.34f}, {}, 5);
    g.Truck = Ref<Animator>(truck.Add<Animator>(AnimatorController::Load("anim/dumbbags/truck.json")));

    const nlohmann::json grid = data.is_object() ? data["grid"] : nlohmann::json::object();
    // Zero or negative counts in the data become 1, so there is at least one bag.
    const int cols = std::max(1, Int(grid, "columns", 4)), rows = std::max(1, Int(grid, "rows", 4));
    const float dx = Float(grid, "spacing_x", 0.27f), dy = Float(grid, "spacing_y", 0.27f);
    GameObject& stage = BuildKit::Node(t, "Stage", {0, Float(grid, "stage_y", -0.12f), 0});
    // Lvl overwrites the position and scale of Grid for each layout, so the offset from the data
    // sits on the parent Stage, where it survives.
    GameObject& gridNode = BuildKit::Node(&stage.transform(), "Grid");
    g.Grid = &gridNode.transform();
    std::vector<Ref<BixBag>> all;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // Centres the grid on its node. Four columns 0.27 apart stand at -0.405, -0.135, 0.135
            // and 0.405; y falls as r grows, so row 0 is at the top.
            Vector3 at{(static_cast<float>(c) - (cols - 1) * 0.5f) * dx,
                       ((rows - 1) * 0.5f - static_cast<float>(r)) * dy, 0};
            // Indices run along the rows, matching the order of all, so the layout lists in the
            // data count the same way: with four columns, 5 is the second bag of the second row.
            BixBag& bag = MakeBag(g.Grid, r * cols + c, at, r);
            // Bags stay hidden until Lvl deals them a number.
            bag.gameObject().SetActive(false);
            all.push_back(Ref<BixBag>(bag));
        }
    g.Grid_2x2 = Pick(all, data, "grid_2x2");
    g.Grid_2x3 = Pick(all, data, "grid_2x3");
    g.Grid_4x3 = Pick(all, data, "grid_4x3");
}

}  // namespace

// The builder sits in an unnamed namespace, so other files reach it through this key.
BIX_REGISTER_PREFAB("Games/17", BuildDumbBags);

}  // namespace bix
