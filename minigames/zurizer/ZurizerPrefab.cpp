// The Zurizer game's template: the farm, the fenced field with its 8 x 6 holes, the axis rope with its
// glows and posts, tuned by resources/data/games/zurizer.json.
#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/zurizer/DigHole.h"
#include "minigames/zurizer/Zurizer.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenRotation.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/TapArea.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Draw orders with gaps between them: an egg uses 12, its flag stick 13 and its badge 14, so the
// marks at 16 stay clear of all three.
constexpr int kBack = 0, kFloor = 2, kFence = 4, kGlow = 6, kAxis = 8, kHole = 10, kEgg = 12, kMark = 16;
// Six columns take 6 x 0.17 = 1.02 and eight rows 1.36, which fits the 1.08 x 1.42 floor. A larger
// step needs a larger floor and fences.
constexpr float kStep = 0.17f;  // hole spacing in world units
const Color kGlowColour = Color::FromHex("#FFF6E5");

std::string Art(const char* name) {
    return std::string("Games/Zurizer/") + name + ".svg";
}

void ReadLook(Zurizer& g, const nlohmann::json& data) {
    g.svg_eggs = GameData::ReadStrings(data, "svg_eggs");
    g.svg_eggs2 = GameData::ReadStrings(data, "svg_eggs2");
    g.svg_eggsPascua = GameData::ReadStrings(data, "svg_eggsPascua");
    g.svg_eggsPascua2 = GameData::ReadStrings(data, "svg_eggsPascua2");
    // The contains test has to come first: data is const here, and reading a missing key of a
    // const json object with [] is undefined.
    const nlohmann::json easter =
        data.is_object() && data.contains("easter") ? data["easter"] : nlohmann::json();
    g.colorGausian = GameData::ReadColor(easter, "colorGausian", Color::white());
    g.colorBarra = GameData::ReadColor(easter, "colorBarra", Color::white());
    g.colorVaya = GameData::ReadColor(easter, "colorVaya", Color::white());
    g.colorSuelo = GameData::ReadColor(easter, "colorSuelo", Color::white());
    g.colorFondoEvento = GameData::ReadColor(easter, "colorFondoEvento", Color::white());
    const nlohmann::json sounds =
        data.is_object() && data.contains("sounds") ? data["sounds"] : nlohmann::json();
    // value() throws on anything but an object, so without a sounds block the clip names keep
    // their defaults.
    if (sounds.is_object()) {
        g.flip = sounds.value("flip", "");
        g.snd_acierto = sounds.value("acierto", "");
        g.snd_acierto2 = sounds.value("acierto2", "");
        g.snd_error = sounds.value("error", "");
    }
}

DigHole& MakeHole(Transform* field, int row, int col) {
    // Centres the grid on the field's origin: row 0 lies at 3.5 x 0.17 = 0.595 and row 7 at
    // -0.595, column 0 at -0.425 and column 5 at 0.425. Both axes therefore pass through the
    // origin, between rows 3 and 4 or columns 2 and 3, as Mirror expects.
    const Vector3 at{(static_cast<float>(col) - 2.5f) * kStep, (3.5f - static_cast<float>(row)) * kStep, 0};
    // Row and column are joined without a separator, which gives unique names only while both are
    // single digits.
    GameObject& go = BuildKit::Node(field, "Hole" + std::to_string(row) + std::to_string(col), at);
    go.Add<TapArea>(TapArea::Shape::Box, Vector2{kStep, kStep});
    go.Add<Animator>(AnimatorController::Load("anim/zurizer/hole.json"));
    // The drawings share this child as their parent, so moving or scaling it carries them together
    // while the tap area stays put on the outer node.
    Transform* pose = &BuildKit::Node(&go.transform(), "Pose").transform();
    BuildKit::MakeSprite(pose, "Hole", Art("hole"), {0.15f, 0.15f}, {0, -0.02f, 0}, kHole);
    Sprite& egg = BuildKit::MakeSprite(pose, "Egg", "", {0.09f, 0.108f}, {0, 0.01f, 0}, kEgg);
    GameObject& flag = BuildKit::Node(pose, "Flag", {0.05f, 0.04f, 0});
    BuildKit::MakeSprite(&flag.transform(), "Stick", Art("flag"), {0.07f, 0.084f}, {}, kEgg + 1);
    Sprite& badge =
        BuildKit::MakeSprite(&flag.transform(), "Badge", "", {0.017f, 0.02f}, {0.0025f, 0.02f, 0}, kEgg + 2);
    BuildKit::MakeSprite(pose, "QMark", Art("qmark"), {0.11f, 0.11f}, {0, 0.05f, 0}, kMark);
    BuildKit::MakeSprite(pose, "Miss", Art("miss"), {0.13f, 0.13f}, {0, 0.03f, 0}, kMark);
    // DigHole looks up the Animator on its own game object, so both belong on this node and not on
    // Pose.
    auto& h = go.Add<DigHole>();
    h.egg = Ref<Sprite>(egg);
    h.egg2 = Ref<Sprite>(badge);
    // Has to agree with the hole's place in Zurizer's eggs list, because Hole finds a hole by its
    // cell and SetLevel mirrors from it.
    h.cell = {row, col};
    return h;
}

TweenPosition& Post(Transform* t, const char* name, Vector3 from, Vector3 to, float angle) {
    Sprite& s = BuildKit::MakeSprite(t, name, Art("post"), {0.07f, 0.116f}, from, kAxis + 1);
    s.transform().localEulerAngles = {0, 0, angle};
    auto& tw = s.gameObject().Add<TweenPosition>();
    tw.from = from;
    tw.to = to;
    tw.duration = 0.35f;
    // Stays off, with the post resting at from, until ClearLevel plays it forward or in reverse.
    tw.set_enabled(false);
    return tw;
}

void BuildZurizer(GameObject& root) {
    nlohmann::json data = GameData::Load("data/games/zurizer.json");
    auto& g = root.Add<Zurizer>();
    // On an object, [] adds a null entry for a missing key, so ReadSetup then gets null; on an
    // array or a plain value it would throw, hence the test.
    g.Apply(GameData::ReadSetup(data.is_object() ? data["setup"] : nlohmann::json()));
    ReadLook(g, data);
    Transform* t = &root.transform();

    Sprite& farm = BuildKit::MakeSprite(t, "BG", Art("field"), {1.32f, 2.35f}, {}, kBack);
    farm.preserveAspect = false;
    g.BG = Ref<GameObject>(farm.gameObject());

    GameObject& fieldNode = BuildKit::Node(t, "Field", {0, -0.1f, 0});
    Transform* field = &fieldNode.transform();
    const Color meadow = GameData::ReadColor(data, "floor", Color::FromHex("#9BD37F"));
    const Color wood = GameData::ReadColor(data, "fence", Color::FromHex("#C98A4B"));
    Sprite& floor = BuildKit::MakeSprite(field, "Floor", Art("floor"), {1.08f, 1.42f}, {}, kFloor);
    floor.preserveAspect = false;
    floor.color = meadow;
    g.L_Suelos.push_back(Ref<Sprite>(floor));
    const struct {
        const char* name;
        Vector3 at;
        float angle, length;
    } fences[] = {{"FenceTop", {0, 0.72f, 0}, 0, 1.1f},
                  {"FenceBottom", {0, -0.72f, 0}, 0, 1.1f},
                  {"FenceLeft", {-0.55f, 0, 0}, 90, 1.44f},
                  {"FenceRight", {0.55f, 0, 0}, 90, 1.44f}};
    // The length runs along the drawing's own x axis, so the side fences turned by 90 degrees
    // stand 1.44 high, twice the 0.72 at which the top and bottom ones lie. EasterLook recolours
    // them through L_Vallas.
    for (const auto& f : fences) {
        Sprite& s = BuildKit::MakeSprite(field, f.name, Art("fence"), {f.length, 0.07f}, f.at, kFence);
        s.preserveAspect = false;
        s.transform().localEulerAngles = {0, 0, f.angle};
        s.color = wood;
        g.L_Vallas.push_back(Ref<Sprite>(s));
    }

    // The axis: a rope with a glow on either side; it turns a quarter turn between boards.
    GameObject& axis = BuildKit::Node(field, "Axis");
    // Above and below the rope while it lies flat. As children of the axis the glows turn with it:
    // after +90 degrees this one is on the left, after -90 on the right.
    Sprite& glowL =
        BuildKit::MakeSprite(&axis.transform(), "GlowL", Art("glow"), {1.0f, 0.16f}, {0, 0.05f, 0}, kGlow);
    Sprite& glowR =
        BuildKit::MakeSprite(&axis.transform(), "GlowR", Art("glow"), {1.0f, 0.16f}, {0, -0.05f, 0}, kGlow);
    glowL.preserveAspect = glowR.preserveAspect = false;
    glowL.color = glowR.color = kGlowColour;
    Sprite& rope = BuildKit::MakeSprite(&axis.transform(), "Line", Art("bar"), {1.1f, 0.035f}, {}, kAxis);
    rope.preserveAspect = false;
    rope.color = GameData::ReadColor(data, "axis", Color::FromHex("#FF8A1F"));
    g.gausianL = Ref<Sprite>(glowL);
    g.gausianR = Ref<Sprite>(glowR);
    g.linea = Ref<Sprite>(rope);
    auto& turn = axis.Add<TweenRotation>();
    turn.duration = 0.4f;
    // Off until ClearLevel sets the angles and restarts it, so the first board opens with the rope
    // lying flat.
    turn.set_enabled(false);
    g.symmetry = Ref<TweenRotation>(turn);

    // The posts at the rope's ends: the pair of the horizontal axis leaves and the other comes in as
    // the axis turns vertical, and back.
    g.Q1 = Ref<TweenPosition>(Post(field, "PostLeft", {-0.55f, 0, 0}, {-0.9f, 0, 0}, 0));
    g.Q2 = Ref<TweenPosition>(Post(field, "PostRight", {0.55f, 0, 0}, {0.9f, 0, 0}, 0));
    g.Q3 = Ref<TweenPosition>(Post(field, "PostTop", {0, 1.4f, 0}, {0, 0.55f, 0}, 0));
    g.Q4 = Ref<TweenPosition>(Post(field, "PostBottom", {0, -1.4f, 0}, {0, -0.55f, 0}, 0));

    // Rows outside, columns inside: Hole computes row x kCols + col, so the hole at row 1, column
    // 0 has to be the seventh one pushed.
    for (int r = 0; r < ZurizerRules::kRows; ++r)
        for (int c = 0; c < ZurizerRules::kCols; ++c) g.eggs.push_back(Ref<DigHole>(MakeHole(field, r, c)));
}

}  // namespace

BIX_REGISTER_PREFAB("Games/4", BuildZurizer);

}  // namespace bix
