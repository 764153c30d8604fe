// The job-candidate game's how-to-play slides: a card with a worker and an adjective; a fitting one
// swiped right; a wrong one swiped left before its bar runs out.
#include "game/catalogue/SlidesBuilder.h"
#include "game/gameplay/BuildKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix {
namespace {

// Builds one worker card on each of three slides and registers the result as the prefab
// "Intro/14". Card assembles the paper, worker, adjective and bar, and the last two slides add a
// mark and a hand in mirrored places. The pieces are only placed here; the animation path goes to
// SlidesBuilder.
constexpr int kOrder = 510;
const Color kInk = Color::FromHex("#2B2350");

// The worker's name picks the art, so "chef" loads Games/Bixrriculum/chef.svg. The adjective is
// looked up once, while the slide is being built. Only the paper takes the tint.
GameObject& Card(Transform* parent, const std::string& worker, const char* term, Color tint) {
    GameObject& c = BuildKit::Node(parent, "Card", {0, 20, 0});
    Transform* t = &c.transform();
    Sprite& paper =
        BuildKit::MakeSprite(t, "Paper", "Games/Bixrriculum/card.svg", {380, 500}, {}, kOrder + 1);
    paper.color = tint;
    BuildKit::MakeSprite(t, "Worker", "Games/Bixrriculum/" + worker + ".svg", {270, 270}, {0, 70, 0},
                         kOrder + 2);
    Label& l =
        BuildKit::MakeLabel(t, "Adjective", Localization::Get(term), 56, {0, -125, 0}, kOrder + 3, kInk);
    l.style = FontStyle::Bold;
    // Keeping the aspect is turned off so the art fills the thin 280 by 16 strip.
    BuildKit::MakeSprite(t, "Bar", "Games/Bixrriculum/bar_fill.svg", {280, 16}, {0, -205, 0}, kOrder + 3)
        .preserveAspect = false;
    return c;
}

void BuildBixrriculumIntro(GameObject& root) {
    auto frame = SlidesBuilder::Build(root, "Bixrriculum vitae", 3, {5, 6, 6}, "anim/intro/bixrriculum.json");
    Transform* pics = frame.picturesRoot;

    GameObject& s0 = BuildKit::Node(pics, "Slide0");
    Card(&s0.transform(), "chef", "Juego/BV_Clean", Color::FromHex("#FFF6E5"));

    GameObject& s1 = BuildKit::Node(pics, "Slide1");
    Card(&s1.transform(), "builder", "Juego/BV_Strong", Color::FromHex("#DDF1FB"));
    // The card's right edge is at 190 and the mark spans 225 to 355, so it stands clear of the
    // card on the side of the swipe.
    BuildKit::MakeSprite(&s1.transform(), "Yes", "Games/Bixrriculum/mark_yes.svg", {130, 130}, {290, 210, 0},
                         kOrder + 4);
    // Starts left of centre, leaving room to swipe right, and draws above the card and the mark.
    BuildKit::MakeSprite(&s1.transform(), "Hand", "Intro/hand.svg", {120, 150}, {-60, -170, 0}, kOrder + 6);

    GameObject& s2 = BuildKit::Node(pics, "Slide2");
    Card(&s2.transform(), "doctor", "Juego/BV_Clumsy", Color::FromHex("#E2F6DF"));
    BuildKit::MakeSprite(&s2.transform(), "No", "Games/Bixrriculum/mark_no.svg", {130, 130}, {-290, 210, 0},
                         kOrder + 4);
    // Mirrors the previous slide's hand, starting at 60 instead of -60 for a swipe to the left.
    BuildKit::MakeSprite(&s2.transform(), "Hand", "Intro/hand.svg", {120, 150}, {60, -170, 0}, kOrder + 6);
}

}  // namespace

BIX_REGISTER_PREFAB("Intro/14", BuildBixrriculumIntro);

}  // namespace bix
