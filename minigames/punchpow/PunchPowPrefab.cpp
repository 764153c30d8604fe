// Punch pow's template: the ring and its crowd, the clown with his gloves, Bix from behind, the two drum
// pads, the failed-try marks and the sounds, tuned by resources/data/games/punchpow.json.
#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/punchpow/PunchPow.h"
#include "minigames/punchpow/PunchScript.h"
#include "minigames/punchpow/RithmController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/TapArea.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Sorting bases with gaps between them, so a group can layer its own parts: the clown's run from
// 10 to 14 and still stay below Bix at 30.
constexpr int kBack = 0, kCrowd = 2, kClown = 10, kBix = 30, kPads = 40, kMarks = 50;
// Left and right colours, shared by the clown's gloves, Bix's gloves and the pads, so that a
// drummed side can be matched to the half to tap.
const Color kLeft = Color::FromHex("#FF8A1F");
const Color kRight = Color::FromHex("#22B8CF");

// Looks up a clip path by key and gives an empty string when the table or the key is absent. The
// contains check must come first, because operator[] on a const json may not be used with a
// missing key.
std::string Sound(const nlohmann::json& data, const char* key) {
    if (!data.is_object() || !data.contains("sounds") || !data["sounds"].is_object()) return "";
    return data["sounds"].value(key, std::string());
}

// Adds a new source on each call, so one object can hold several. An empty path leaves the clip
// unset, which suits sources that get their clip just before playing.
AudioSource& Source(GameObject& go, const std::string& clip, float volume = 1) {
    auto& src = go.Add<AudioSource>();
    if (!clip.empty()) src.clip = AudioClip::Load(clip);
    src.volume = volume;
    return src;
}

Sprite& Glove(Transform* parent, const char* name, Vector2 size, Vector3 at, Color tint, float flip,
              int order) {
    Sprite& s = BuildKit::MakeSprite(parent, name, "Games/PunchPow/glove.svg", size, at, order);
    s.color = tint;
    s.transform().localScale = {flip, 1, 1};
    return s;
}

// Reads the drummer's difficulty rows in file order, which is the order the ladder climbs them. A
// field left out of a row keeps the DrummerLevel default.
std::vector<DrummerLevel> Drummer(const nlohmann::json& data) {
    std::vector<DrummerLevel> rows;
    if (data.is_object() && data.contains("drummer") && data["drummer"].is_array())
        for (auto& r : data["drummer"]) {
            if (!r.is_object()) continue;
            DrummerLevel d;
            d.BPM = r.value("BPM", d.BPM);
            d.shorter = r.value("shorter", d.shorter);
            d.largest = r.value("largest", d.largest);
            d.maxNotes = r.value("maxNotes", d.maxNotes);
            d.precision = r.value("precision", d.precision);
            // A tempo of zero or less is dropped here, because PunchPowRules::Tempos divides 60 by
            // it.
            if (d.BPM > 0) rows.push_back(d);
        }
    // The result has at least one row, so RithmController::PlayGame can always pick a level.
    if (rows.empty()) rows.push_back(DrummerLevel{});
    return rows;
}

// Builds the scene from back to front, then wires the drummer and the tap reader last, since they
// copy references that the earlier steps store in the game component.
void BuildPunchPow(GameObject& root) {
    nlohmann::json data = GameData::Load("data/games/punchpow.json");
    auto& g = root.Add<PunchPow>();
    // On a non-const json object, operator[] adds a null for a missing "setup"; data that is not
    // an object is replaced by a null as well.
    g.Apply(GameData::ReadSetup(data.is_object() ? data["setup"] : nlohmann::json()));
    Transform* t = &root.transform();

    // The ring stays behind the score screen, so it is the game's background.
    Sprite& ring = BuildKit::MakeSprite(t, "BG", "Games/PunchPow/ring.svg", {1.32f, 2.35f}, {}, kBack);
    // The ring is stretched to the given size rather than fitted inside it, so no edge is left
    // uncovered.
    ring.preserveAspect = false;
    g.BG = Ref<GameObject>(ring.gameObject());

    Sprite& crowd =
        BuildKit::MakeSprite(t, "Crowd", "Games/PunchPow/crowd.svg", {1.32f, 0.42f}, {0, 0.44f, 0}, kCrowd);
    crowd.preserveAspect = false;
    auto& crowdAnim =
        crowd.gameObject().Add<Animator>(AnimatorController::Load("anim/game/punchpow_crowd.json"));
    Source(crowd.gameObject(), Sound(data, "cheer"), 0.8f);
    g.CrowdAnim = Ref<Animator>(crowdAnim);
    Sprite& ropes = BuildKit::MakeSprite(t, "Ropes", "Games/PunchPow/ropes.svg", {1.32f, 0.44f}, {0, 0.2f, 0},
                                         kCrowd + 1);
    ropes.preserveAspect = false;

    // The clown, facing the player.
    GameObject& clown = BuildKit::Node(t, "Clown", {0, 0.14f, 0});
    // The parts below are placed relative to the clown's node at y = 0.14, so the stars at 0.37
    // end up at 0.51 in the game's space.
    Transform* c = &clown.transform();
    BuildKit::MakeSprite(c, "Body", "Games/PunchPow/clown.svg", {0.52f, 0.67f}, {}, kClown);
    Glove(c, "GloveL", {0.2f, 0.2f}, {-0.22f, 0.02f, 0}, kLeft, -1, kClown + 2);
    Glove(c, "GloveR", {0.2f, 0.2f}, {0.22f, 0.02f, 0}, kRight, 1, kClown + 2);
    BuildKit::MakeSprite(c, "Stars", "Games/PunchPow/stars.svg", {0.32f, 0.14f}, {0, 0.37f, 0}, kClown + 3);
    BuildKit::MakeSprite(c, "Horn", "Games/PunchPow/horn.svg", {0.2f, 0.15f}, {-0.3f, 0.3f, 0}, kClown + 3)
        .transform()
        .localScale = {-1, 1, 1};
    // At order 35 the burst covers the clown and also Bix's body (30) and gloves (32), but stays
    // under the pads (40).
    BuildKit::MakeSprite(c, "Pow", "Games/PunchPow/pow.svg", {0.42f, 0.42f}, {0, 0.2f, 0}, kBix + 5);
    auto& clownAnim = clown.Add<Animator>(AnimatorController::Load("anim/game/punchpow_clown.json"));
    Source(clown, Sound(data, "horn"), 0.8f);
    g.ClownBoxer = Ref<Animator>(clownAnim);

    // Bix, from behind, at the front of the ring.
    GameObject& bix = BuildKit::Node(t, "Bix", {0, -0.78f, 0});
    Transform* b = &bix.transform();
    BuildKit::MakeSprite(b, "Body", "Games/PunchPow/bix_back.svg", {0.56f, 0.6f}, {}, kBix);
    // The flips are the reverse of the clown's, because Bix is seen from behind; the colours stay
    // on the same screen sides.
    Glove(b, "GloveL", {0.26f, 0.26f}, {-0.27f, 0.2f, 0}, kLeft, 1, kBix + 2);
    Glove(b, "GloveR", {0.26f, 0.26f}, {0.27f, 0.2f, 0}, kRight, -1, kBix + 2);
    auto& bixAnim = bix.Add<Animator>(AnimatorController::Load("anim/game/punchpow_bix.json"));
    Source(bix, Sound(data, "punch"));
    g.BixBoxer = Ref<Animator>(bixAnim);

    // The drum pads show the two halves of the ring; the whole half is the tap area.
    GameObject& gloves = BuildKit::Node(t, "Gloves");
    Transform* gl = &gloves.transform();
    // Side 0 is left and 1 is right, the same numbers the drum pattern and PunchPowRules::TapSide
    // use.
    for (int side : {0, 1}) {
        const float x = side == 0 ? -0.36f : 0.36f;
        Sprite& pad = BuildKit::MakeSprite(gl, side == 0 ? "PadL" : "PadR", "Games/PunchPow/pad.svg",
                                           {0.3f, 0.3f}, {x, -0.86f, 0}, kPads);
        pad.color = side == 0 ? kLeft : kRight;
        Sprite& glow = BuildKit::MakeSprite(&pad.transform(), "Glow", "Games/PunchPow/pad_glow.svg",
                                            {0.44f, 0.44f}, {0, 0.01f, 0}, kPads - 1);
        glow.color = side == 0 ? kLeft : kRight;
        // Must follow the colour assignment, which would otherwise bring back the tint's own alpha
        // and light the glow from the start.
        glow.set_alpha(0);
        // The half of the ring below the bar's band, for scripted and pointer taps alike.
        GameObject& half =
            BuildKit::Node(gl, side == 0 ? "HalfL" : "HalfR", {side == 0 ? -0.33f : 0.33f, -0.05f, 0});
        // Centred at y = -0.05 and 1.9 high, the box spans -1.0 to 0.9, ending where TapSide stops
        // accepting taps. Sideways it runs from 0.02 to 0.64 off the middle, so the halves never
        // overlap. The scenario commands find these nodes by the path Gloves/HalfL or
        // Gloves/HalfR.
        half.Add<TapArea>(TapArea::Shape::Box, Vector2{0.62f, 1.9f});
    }
    BuildKit::MakeSprite(gl, "Listen", "Intro/notes.svg", {0.16f, 0.16f}, {0.3f, 0.5f, 0}, kClown + 4);
    auto& gloveAnim = gloves.Add<Animator>(AnimatorController::Load("anim/game/punchpow_gloves.json"));
    g.glove_anims = Ref<Animator>(gloveAnim);

    // The failed tries of this pattern.
    GameObject& marks = BuildKit::Node(t, "Fails", {0, 0.7f, 0});
    // Ties the loop index to the game's three fields, so FAIL1 is the leftmost mark, at x = -0.13,
    // and FAIL3 the rightmost, at 0.13.
    Ref<GameObject>* fails[] = {&g.FAIL1, &g.FAIL2, &g.FAIL3};
    for (int i = 0; i < 3; ++i) {
        Vector3 at{-0.13f + 0.13f * static_cast<float>(i), 0, 0};
        BuildKit::MakeSprite(&marks.transform(), "Slot" + std::to_string(i), "Games/PunchPow/fail_slot.svg",
                             {0.11f, 0.11f}, at, kMarks);
        Sprite& f = BuildKit::MakeSprite(&marks.transform(), "FAIL" + std::to_string(i + 1),
                                         "Games/PunchPow/fail.svg", {0.11f, 0.11f}, at, kMarks + 1);
        f.gameObject().SetActive(false);
        *fails[i] = Ref<GameObject>(f.gameObject());
    }

    // Both sources sit on one node but keep their own clip and volume, so the boo and the bell do
    // not cut each other off.
    GameObject& sounds = BuildKit::Node(t, "Sounds");
    g.boooo_sound = Ref<AudioSource>(Source(sounds, Sound(data, "boo"), 0.8f));
    g.bell_sound = Ref<AudioSource>(Source(sounds, Sound(data, "bell"), 0.7f));

    // The drummer and the tap reader; taps wait for the end of the first pattern.
    GameObject& drummer = BuildKit::Node(t, "Drummer");
    auto& rc = drummer.Add<RithmController>();
    rc.L_niveles = Drummer(data);
    // The order matters: the index is the drum number, 0 left and 1 right, for the clown's notes
    // and the player's taps.
    rc.L_Clips = {AudioClip::Load(Sound(data, "left")), AudioClip::Load(Sound(data, "right"))};
    // No clip yet, as RithmController::Sound sets the left or right one before it plays a note.
    rc.Drums = Ref<AudioSource>(Source(drummer, ""));
    GameObject& reader = BuildKit::Node(t, "Punches");
    auto& kick = reader.Add<PunchScript>();
    // Stays off until RithmController has drummed the last note and turns it on.
    kick.set_enabled(false);
    kick._Controller = Ref<RithmController>(rc);
    // A source of its own, so a quick first tap does not cut off the clown's last drum.
    kick.Drums = Ref<AudioSource>(Source(reader, ""));
    // These three copies need the animators already stored in the game component above.
    kick.anim = g.glove_anims;
    kick.BixBoxer = g.BixBoxer;
    kick.ClownBoxer = g.ClownBoxer;
    // The drummer and the reader point at each other: one opens and closes the taps, the other
    // reports hits and misses.
    rc._kick = Ref<PunchScript>(kick);
    g.rhythmCtrl = Ref<RithmController>(rc);
}

}  // namespace

BIX_REGISTER_PREFAB("Games/19", BuildPunchPow);

}  // namespace bix
