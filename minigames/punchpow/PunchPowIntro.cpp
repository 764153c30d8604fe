// Punch pow's how-to-play slides: the clown drums a rhythm, the player taps it back on the two halves,
// and a right rhythm lands a punch (three tries for each rhythm).
#include "game/catalogue/SlidesBuilder.h"
#include "game/gameplay/BuildKit.h"
#include "minigames/punchpow/TutoPunchPow_sounds.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Base sorting order of the slide pictures. Offsets of 1 to 6 stack them within a slide, so a fail
// mark (+3) sits over its slot (+2).
constexpr int kOrder = 510;
// Left and right use the same two colours as the game's template; change both places together, or
// the slides will teach the wrong pairing.
const Color kLeft = Color::FromHex("#FF8A1F");
const Color kRight = Color::FromHex("#22B8CF");

// Tints the shared glove picture and mirrors it through the x scale. Pass 1 or -1 as flip, since
// another value would also stretch the glove.
Sprite& Glove(Transform* parent, const char* name, float size, Vector3 at, Color tint, float flip,
              int order) {
    Sprite& s = BuildKit::MakeSprite(parent, name, "Games/PunchPow/glove.svg", {size, size}, at, order);
    s.color = tint;
    s.transform().localScale = {flip, 1, 1};
    return s;
}

// Builds one node per slide under picturesRoot: the drumming clown, the two pads to tap, then a
// landed punch with the three tries.
void BuildPunchPowIntro(GameObject& root) {
    auto frame = SlidesBuilder::Build(root, "Punch pow", 3, {5, 6, 6}, "anim/intro/punchpow.json");
    Transform* pics = frame.picturesRoot;

    // The slides' animation plays the drums through this.
    auto& drums = frame.slides->Add<TutoPunchPow_sounds>();
    drums.left = AudioClip::Load("audio/games/punchpow/punchpow_drum_left.ogg");
    drums.right = AudioClip::Load("audio/games/punchpow/punchpow_drum_right.ogg");
    drums.Audio = Ref<AudioSource>(frame.slides->Add<AudioSource>());

    GameObject& s0 = BuildKit::Node(pics, "Slide0");
    Transform* t0 = &s0.transform();
    BuildKit::MakeSprite(t0, "Clown", "Games/PunchPow/clown.svg", {300, 386}, {0, -20, 0}, kOrder + 1);
    Glove(t0, "GloveL", 120, {-150, -40, 0}, kLeft, -1, kOrder + 2);
    Glove(t0, "GloveR", 120, {150, -40, 0}, kRight, 1, kOrder + 2);
    BuildKit::MakeSprite(t0, "Notes", "Intro/notes.svg", {120, 120}, {190, 190, 0}, kOrder + 3);

    GameObject& s1 = BuildKit::Node(pics, "Slide1");
    Transform* t1 = &s1.transform();
    Sprite& padL =
        BuildKit::MakeSprite(t1, "PadL", "Games/PunchPow/pad.svg", {230, 230}, {-170, -60, 0}, kOrder + 1);
    padL.color = kLeft;
    Sprite& padR =
        BuildKit::MakeSprite(t1, "PadR", "Games/PunchPow/pad.svg", {230, 230}, {170, -60, 0}, kOrder + 1);
    padR.color = kRight;
    // The icons share their pad's x (-170 or 170) and colour, which ties a glove to the half it
    // belongs to.
    Glove(t1, "IconL", 110, {-170, 150, 0}, kLeft, -1, kOrder + 2);
    Glove(t1, "IconR", 110, {170, 150, 0}, kRight, 1, kOrder + 2);
    BuildKit::MakeSprite(t1, "Hand", "Intro/hand.svg", {120, 150}, {0, -250, 0}, kOrder + 6);

    GameObject& s2 = BuildKit::Node(pics, "Slide2");
    Transform* t2 = &s2.transform();
    BuildKit::MakeSprite(t2, "Clown", "Games/PunchPow/clown.svg", {240, 309}, {90, -20, 0}, kOrder + 1);
    Sprite& pow =
        BuildKit::MakeSprite(t2, "Pow", "Games/PunchPow/pow.svg", {200, 200}, {70, 80, 0}, kOrder + 3);
    // Starts hidden, so the slide opens before the punch has landed.
    pow.gameObject().SetActive(false);
    // Flip is 1 here although the clown's left glove uses -1: this is the player's glove, mirrored
    // as Bix's left glove is in the game.
    Glove(t2, "Glove", 150, {-200, -170, 0}, kLeft, 1, kOrder + 4);
    for (int i = 0; i < 3; ++i) {
        // Centres the three slots on x = 0, at -100, 0 and 100.
        Vector3 at{-100 + 100 * static_cast<float>(i), 240, 0};
        BuildKit::MakeSprite(t2, "Slot" + std::to_string(i), "Games/PunchPow/fail_slot.svg", {80, 80}, at,
                             kOrder + 2);
        Sprite& f = BuildKit::MakeSprite(t2, "Fail" + std::to_string(i), "Games/PunchPow/fail.svg", {80, 80},
                                         at, kOrder + 3);
        // Only the empty slot shows at first; the mark waits inactive at the same spot.
        f.gameObject().SetActive(false);
    }
}

}  // namespace

BIX_REGISTER_PREFAB("Intro/19", BuildPunchPowIntro);

}  // namespace bix
