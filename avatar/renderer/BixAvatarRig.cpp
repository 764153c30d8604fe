/*
 * Builds the mascot rig out of a JSON layout and offers it both as a LookRig and as a prefab.
 * Layout reads the part list once; Build makes an object per part, adds a sprite where the part
 * has a size, ties the sprites to the fields of BixAvatar by part name and copies the options in.
 * Parents must come before their children in the layout, since both the reading and the building
 * look a parent up among the parts already done.
 */
#include "avatar/renderer/BixAvatarRig.h"

#include <map>
#include <nlohmann/json.hpp>

#include "avatar/renderer/AvatarCaricias.h"
#include "avatar/renderer/BixAvatar.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

constexpr const char* kLayoutPath = "data/avatar_rig.json";
constexpr const char* kAnimPath = "anim/avatar/bix.json";

std::vector<BixAvatarRig::Part> ReadLayout() {
    std::vector<BixAvatarRig::Part> out;
    auto text = AtomicFile::Read(Paths::Resource(kLayoutPath));
    if (!text) {
        LogError(std::string("no se pudo leer ") + kLayoutPath);
        return out;
    }
    // The ordered variant keeps the parts in file order, which the parent lookups rely on. Parsing
    // with exceptions off gives a discarded value for bad text, which fails the is_object test.
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains("parts") || !doc.contains("frame")) {
        LogError(std::string(kLayoutPath) + ": disposición ilegible");
        return out;
    }
    try {
        const auto& ground = doc["frame"]["ground"];
        const float gx = ground[0].get<float>(), gy = ground[1].get<float>();
        // Frame pixels (y down) to rig pixels (feet at 0, y up).
        auto rig = [&](const nlohmann::ordered_json& p) {
            // With the ground at (200, 400), the frame point (150, 300) becomes (-50, 100).
            return Vector2{p[0].get<float>() - gx, gy - p[1].get<float>()};
        };
        std::map<std::string, Vector2> pivots;
        for (const auto& [key, v] : doc["parts"].items()) {
            BixAvatarRig::Part part;
            const std::string parent = v["parent"].is_string() ? v["parent"].get<std::string>() : "";
            // The layout names a part by its parent's name and its own; the tree path joins them.
            part.name = key;
            part.parent = parent;
            part.path = v["path"].is_string() ? v["path"].get<std::string>() + ".svg" : "";
            part.order = v.value("order", 0);
            const Vector2 pivot = rig(v["pivot"]);
            pivots[key] = pivot;
            const Vector2 parentPivot = parent.empty() ? Vector2{0, 0} : pivots[parent];
            // Positions are relative to the parent's pivot: a pivot at (30, 150) under a parent at
            // (0, 100) is stored as (30, 50).
            part.at = {pivot.x - parentPivot.x, pivot.y - parentPivot.y};
            if (v["box"].is_array()) {
                const auto& b = v["box"];
                const float x = b[0].get<float>(), y = b[1].get<float>(), w = b[2].get<float>(),
                            h = b[3].get<float>();
                const float px = v["pivot"][0].get<float>(), py = v["pivot"][1].get<float>();
                part.size = {w, h};
                // The pivot as a fraction of the box, measured from the bottom: for a box at (100,
                // 200) of 80 by 40 and a pivot at (120, 210) it is (0.25, 0.75).
                part.pivot = {(px - x) / w, 1 - (py - y) / h};
            }
            out.push_back(std::move(part));
        }
    } catch (const std::exception& e) {
        LogError(std::string(kLayoutPath) + ": " + e.what());
        // A half-read layout is dropped whole, so callers get either the full list or an empty
        // one.
        out.clear();
    }
    return out;
}

std::string Leaf(const std::string& name) {
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

const std::vector<BixAvatarRig::Part>& BixAvatarRig::Layout() {
    static const std::vector<Part> layout = ReadLayout();
    return layout;
}

BixAvatar& BixAvatarRig::Build(GameObject& root, const LookRigOptions& o) {
    World& w = World::Get();
    w.BeginBatch();  // the rig wakes once every part is wired
    // Parts are laid out in rig pixels; scaling the root brings them to the height asked for, and
    // AvatarCaricias works the height back out of that scale.
    const float k = o.height / kHeight;
    root.transform().localScale = Vector3(k, k, 1);
    std::map<std::string, GameObject*> made;
    std::map<std::string, Sprite*> sprites;
    for (const Part& p : Layout()) {
        Transform* parent = &root.transform();
        if (!p.parent.empty()) {
            auto it = made.find(p.parent);
            if (it != made.end()) parent = &it->second->transform();
        }
        GameObject& go = w.Create(Leaf(p.name), parent);
        go.transform().localPosition = Vector3(p.at.x, p.at.y, 0);
        made[p.name] = &go;
        if (p.size.x <= 0) continue;  // a pivot only (the pose)
        Sprite& s = go.Add<Sprite>(p.path, p.size);
        s.pivot = p.pivot;
        s.preserveAspect = false;
        s.sortingOrder = p.order;
        s.sortingLayer = o.sortingLayer;
        sprites[p.name] = &s;
    }
    BixAvatar& rig = root.Add<BixAvatar>();
    // A part absent from the layout gives an empty Ref, which BixAvatar skips when drawing.
    auto ref = [&](const char* name) { return Ref<Sprite>(sprites.count(name) ? sprites[name] : nullptr); };
    // Body has to come first: PaintPatches compares the patches with the first base sprite.
    rig.base_color = {ref("Body"), ref("Ear1"), ref("Ear2")};
    rig.patch_left_color = {ref("Body/Spot1"), ref("Ear1/Inner")};
    rig.patch_right_color = {ref("Body/Spot2"), ref("Ear2/Inner")};
    rig.mouth = ref("Body/Mouth");
    rig.hair = ref("Hair");
    rig.ear1 = ref("Ear1");
    rig.ear2 = ref("Ear2");
    rig.face_item = ref("Face");
    rig.head_item = ref("Head");
    rig.body_item = ref("BodyItem");
    rig.body_color = ref("Body");
    rig.arm1_color = ref("Arm1");
    rig.arm2_color = ref("Arm2");
    rig.arm1_item = ref("Arm1/Item");
    rig.arm2_item = ref("Arm2/Item");
    rig.leg1_color = ref("Leg1");
    rig.leg2_color = ref("Leg2");
    rig.leg1_item = ref("Leg1/Item");
    rig.leg2_item = ref("Leg2/Item");
    rig.tail = ref("Tail");
    for (const char* hidden :
         {"Head", "BodyItem", "Tail", "Arm1/Item", "Arm2/Item", "Leg1/Item", "Leg2/Item"})
        if (made.count(hidden)) made[hidden]->SetActive(false);
    // Set before the batch ends, because BixAvatar reads these flags as soon as it is enabled and
    // adds base_order to the sprites just once.
    rig.base_order = o.base_order;
    rig.notUseVorE = !o.ownLook;
    rig.swagOnEnable = o.redrawOnEnable;
    rig.ignoreStep = !o.idle;
    rig.drivesIsland = o.drivesIsland;
    // Both go on the root, where BixAvatar and AvatarCaricias look for their neighbours with
    // GetComponent. Without a controller the rig gets no Animator and stands still.
    if (auto ctrl = AnimatorController::Load(kAnimPath)) root.Add<Animator>(ctrl);
    if (o.petting) root.Add<AvatarCaricias>();
    w.EndBatch();
    return rig;
}

BixAvatar& BixAvatarRig::Create(Transform& parent, const LookRigOptions& o) {
    World& w = World::Get();
    w.BeginBatch();
    GameObject& root = w.Create("BixAvatar", &parent);
    BixAvatar& rig = Build(root, o);
    w.EndBatch();
    return rig;
}

namespace {
// Screens outside the renderer ask for rigs through LookRig; the scenes' prefabs name one too.
const bool kFactory = (LookRig::SetFactory([](Transform& parent, const LookRigOptions& o) -> LookRig* {
                           return &BixAvatarRig::Create(parent, o);
                       }),
                       true);
}  // namespace

BIX_REGISTER_PREFAB("Avatar/BixAvatar", [](GameObject& root) { BixAvatarRig::Build(root); });

}  // namespace bix
