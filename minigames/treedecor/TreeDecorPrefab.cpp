// The tree game's template: the room, the tree with its ornament slots in rows that widen down the
// tree, and the mascot beside it, tuned by resources/data/games/treedecor.json.
#include <algorithm>

#include "core/ui/AudioPlayThese.h"
#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/treedecor/DecorItem.h"
#include "minigames/treedecor/TreeDecor.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/TapArea.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// A missing key, a value that isn't a number or a parent that isn't an object all give the
// fallback, so the data file may leave out any of the layout numbers.
float Float(const nlohmann::json& j, const char* key, float fallback) {
    return j.is_object() && j.contains(key) && j[key].is_number() ? j[key].get<float>() : fallback;
}

// Loads numbered files counting from 0: "hit" with 3 gives hit0.ogg, hit1.ogg and hit2.ogg.
std::vector<Clip> Clips(const std::string& stem, int n) {
    std::vector<Clip> out;
    for (int i = 0; i < n; ++i)
        out.push_back(AudioClip::Load("audio/games/treedecor/" + stem + std::to_string(i) + ".ogg"));
    return out;
}

// Builds one slot as item, Pose and Svg nested in that order. The sprite is 1.2 times size high
// and sits 0.6 times size below the node, so its top edge lies on the node's origin, the point the
// pose turns about.
DecorItem& MakeItem(Transform* parent, int index, Vector3 at, float size, int order) {
    GameObject& go = BuildKit::Node(parent, "Item" + std::to_string(index), at);
    auto& item = go.Add<DecorItem>();
    // The ornament hangs from its hook: the pose turns about the top so the swing looks hung.
    GameObject& pose = BuildKit::Node(&go.transform(), "Pose");
    Sprite& s = BuildKit::MakeSprite(&pose.transform(), "Svg", "Games/TreeDecor/ball.svg",
                                     {size, size * 1.2f}, {0, -size * 0.6f, 0}, order);
    item.svg = Ref<Sprite>(s);
    // The tap circle is slightly wider than the drawing and centred a little below its middle. It
    // takes an explicit order, one above its own sprite, in place of the drawable's.
    auto& area = go.Add<TapArea>(TapArea::Shape::Circle, Vector2{size * 1.05f, size * 1.05f});
    area.offset = {0, -size * 0.65f};
    area.useDrawableOrder = false;
    area.sortingOrder = order + 1;
    item.box = Ref<TapArea>(area);
    item.anim = Ref<Animator>(go.Add<Animator>(AnimatorController::Load("anim/treedecor/item.json")));
    return item;
}

// Reads the data file, fills the game's lists and builds the scene under root. The slots it makes
// go into pool, which TreeDecor deals from.
void BuildTreeDecor(GameObject& root) {
    nlohmann::json data = GameData::Load("data/games/treedecor.json");
    // With an object in place, looking up a missing key yields null instead of throwing, so the
    // type checks below simply skip that part.
    if (!data.is_object()) data = nlohmann::json::object();
    auto& g = root.Add<TreeDecor>();
    g.Apply(GameData::ReadSetup(data["setup"]));
    // Entries that aren't strings are skipped. The order of both lists matters: low levels use
    // only the first few shapes and colours.
    if (data["shapes"].is_array())
        for (auto& s : data["shapes"])
            if (s.is_string()) g.shapes.push_back("Games/TreeDecor/" + s.get<std::string>() + ".svg");
    if (data["colors"].is_array())
        for (auto& c : data["colors"])
            if (c.is_string()) g.colors.push_back(Color::FromHex(c.get<std::string>(), Color::white()));
    Transform* t = &root.transform();

    Sprite& room = BuildKit::MakeSprite(t, "BG", "Games/TreeDecor/room.svg", {1.32f, 2.35f}, {}, 0);
    // Lets the room fill the given box even when the drawing has other proportions.
    room.preserveAspect = false;
    g.BG = Ref<GameObject>(room.gameObject());

    // Scaled so the whole tree, pot included, fits a narrow screen beside the mascot.
    GameObject& treeNode = BuildKit::Node(t, "Tree", {0.04f, -0.06f, 0});
    treeNode.transform().localScale = {0.8f, 0.8f, 1};
    GameObject& body = BuildKit::Node(&treeNode.transform(), "Body");
    BuildKit::MakeSprite(&body.transform(), "Drawing", "Games/TreeDecor/tree.svg", {1.3f, 1.73f},
                         {0, -0.05f, 0}, 5);
    g.tree = Ref<Animator>(treeNode.Add<Animator>(AnimatorController::Load("anim/treedecor/tree.json")));

    const float top = Float(data, "top", 0.5f), step = Float(data, "row_step", 0.158f);
    const float dx = Float(data, "spacing", 0.128f), size = Float(data, "item", 0.13f);
    GameObject& slots = BuildKit::Node(&body.transform(), "Slots");
    int index = 0, row = 0;
    // Each entry of rows is the number of slots in that row, from the top down.
    if (data["rows"].is_array())
        for (auto& n : data["rows"]) {
            // Anything but an integer counts as 0, and an empty row still takes up its height
            // because row advances anyway.
            const int count = n.is_number_integer() ? std::clamp(n.get<int>(), 0, 20) : 0;
            for (int i = 0; i < count; ++i) {
                // Centres the row on the trunk. With the fallback numbers, a row of 3 has x
                // -0.128, 0 and 0.128, and the third row lies at 0.5 - 2 x 0.158 = 0.184.
                Vector3 at{(static_cast<float>(i) - (count - 1) * 0.5f) * dx,
                           top - step * static_cast<float>(row), 0};
                // Orders go up by 2 a row to leave room for the tap areas: row 0 uses 10 and 11,
                // row 1 uses 12 and 13. Names count on across rows, so each slot's name is unique.
                DecorItem& item = MakeItem(&slots.transform(), index++, at, size, 10 + row * 2);
                g.pool.push_back(Ref<DecorItem>(item));
            }
            ++row;
        }

    // The mascot's drawing has order 40, above the ornaments of up to 15 rows, the last of which
    // would use 38.
    GameObject& bix = BuildKit::Node(t, "TreeBix", {-0.42f, -0.97f, 0});
    GameObject& bixPose = BuildKit::Node(&bix.transform(), "Pose");
    BuildKit::MakeSprite(&bixPose.transform(), "Drawing", "Games/TreeDecor/bix.svg", {0.3f, 0.335f},
                         {0, 0.17f, 0}, 40);
    g.treebix = Ref<Animator>(bix.Add<Animator>(AnimatorController::Load("anim/treedecor/bix.json")));

    // The clip counts are fixed here and must match the numbered files.
    g.hit_snds = Clips("hit", 3);
    g.error_snds = Clips("error", 2);
    auto& shake = root.Add<AudioPlayThese>();
    shake.audios = Clips("shake", 2);
    g.shake_snds = Ref<AudioPlayThese>(shake);
}

}  // namespace

BIX_REGISTER_PREFAB("Games/12", BuildTreeDecor);

}  // namespace bix
