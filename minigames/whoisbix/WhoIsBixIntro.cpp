// Who is Bix's how-to-play slides: a condition over a row of cards; the hand taps the card that
// meets it; a crossed-out condition means the card must not have it.
#include <string>

#include "game/catalogue/SlidesBuilder.h"
#include "game/gameplay/BuildKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix {
namespace {

// Every layer on a slide is an offset from this order: card and badge at +2, the character's parts
// from +3 to +7, marks at +8 and the hand at +9, so the hand covers whatever it points at.
constexpr int kOrder = 510;
const Color kInk = Color::FromHex("#2B2350");
const Color kRed = Color::FromHex("#F2453D");
const Color kBlue = Color::FromHex("#3D8BF2");
const Color kYellow = Color::FromHex("#FFC928");
const std::string kArt = "Games/WhoIsBix/";

// The numbers pick drawing files, so hat 1 loads hat1.svg. A -1 in hat, glasses or stache leaves
// that part out and its colour goes unused; body has no such case and must name an existing
// drawing.
struct Look {
    int body;
    const char* bodyColor;
    int hat;  // -1: none
    Color hatColor;
    int glasses;
    Color glassesColor;
    int stache;
    Color stacheColor;
    const char* card;
};

// All parts share one 200 by 240 box and one origin, so the drawings line up without offsets of
// their own.
void Part(Transform* t, const char* name, const std::string& drawing, Color tint, int order) {
    Sprite& s = BuildKit::MakeSprite(t, name, drawing, {200, 240}, {}, order);
    s.color = tint;
}

void Card(Transform* parent, const std::string& name, float x, const Look& l) {
    GameObject& go = BuildKit::Node(parent, name, {x, -110, 0});
    Transform* t = &go.transform();
    Part(t, "Card", kArt + "card.svg", Color::FromHex(l.card), kOrder + 2);
    GameObject& who = BuildKit::Node(t, "Who", {0, -4, 0});
    who.transform().localScale = {0.86f, 0.86f, 1};
    Transform* w = &who.transform();
    Part(w, "Body", kArt + "body" + std::to_string(l.body) + ".svg", Color::FromHex(l.bodyColor), kOrder + 3);
    Part(w, "Face", kArt + "face.svg", Color::white(), kOrder + 4);
    if (l.stache >= 0)
        Part(w, "Stache", kArt + "stache" + std::to_string(l.stache) + ".svg", l.stacheColor, kOrder + 5);
    if (l.glasses >= 0)
        Part(w, "Glasses", kArt + "glasses" + std::to_string(l.glasses) + ".svg", l.glassesColor, kOrder + 6);
    if (l.hat >= 0) Part(w, "Hat", kArt + "hat" + std::to_string(l.hat) + ".svg", l.hatColor, kOrder + 7);
    // The marks are built at zero scale: they exist under fixed names but stay invisible until
    // something scales them up.
    for (const char* m : {"Found", "Wrong"}) {
        Sprite& s = BuildKit::MakeSprite(t, m, kArt + (m[0] == 'F' ? "found.svg" : "wrong.svg"), {70, 70},
                                         {62, 84, 0}, kOrder + 8);
        s.transform().localScale = {0, 0, 1};
    }
}

// A condition badge: the drawing in its colour, crossed out when the card must not have it.
void Condition(Transform* parent, const std::string& drawing, Color tint, float zoom, float shift, bool no,
               const char* term) {
    GameObject& c = BuildKit::Node(parent, "Cond", {0, 170, 0});
    Transform* t = &c.transform();
    BuildKit::MakeSprite(t, "Badge", kArt + "badge.svg", {170, 170}, {}, kOrder + 2);
    // The item keeps the cards' proportions (170/204 equals 200/240). An accessory fills only part
    // of that box, so zoom enlarges it and shift moves it towards the badge's middle.
    Sprite& item = BuildKit::MakeSprite(t, "Item", drawing, {170, 204}, {0, shift, 0}, kOrder + 3);
    item.color = tint;
    item.transform().localScale = {zoom, zoom, 1};
    if (no) BuildKit::MakeSprite(t, "Not", kArt + "not.svg", {170, 170}, {}, kOrder + 4);
    Label& l = BuildKit::MakeLabel(t, "Text", Localization::Get(term), 34, {0, 8, 0}, kOrder + 5, kInk);
    // This replaces the position passed to MakeLabel, placing the text to the right of the badge.
    l.transform().localPosition = {190, 0, 0};
    l.style = FontStyle::Bold;
}

void BuildWhoIsBixIntro(GameObject& root) {
    auto frame = SlidesBuilder::Build(root, "Who is Bix", 3, {5, 6, 6}, "anim/intro/whoisbix.json");
    Transform* pics = frame.picturesRoot;
    const Color none = Color::white();
    // Against the red hat 0 asked for below, a wears hat 1 in blue and c wears none, so only b,
    // the middle card, is right.
    const Look a{0, "#FF8A1F", 1, kBlue, -1, none, 0, kYellow, "#FFF6E5"};
    const Look b{1, "#8E5BD9", 0, kRed, -1, none, -1, none, "#E3F1FF"};
    const Look c{2, "#46A6E3", -1, none, 1, kYellow, 1, kRed, "#FFE6EE"};

    // Slides 0 and 1 show the same picture; the hand is added only to the second.
    for (int s = 0; s < 2; ++s) {
        GameObject& slide = BuildKit::Node(pics, "Slide" + std::to_string(s));
        Transform* t = &slide.transform();
        Condition(t, kArt + "hat0.svg", kRed, 1.5f, -100, false, "Juego/hat18");
        Card(t, "Card0", -220, a);
        Card(t, "Card1", 0, b);
        Card(t, "Card2", 220, c);
        // The hand starts clear of the cards: their bottom edge is at -110 - 120 = -230, while its
        // centre is at -330.
        if (s == 1) BuildKit::MakeSprite(t, "Hand", "Intro/hand.svg", {120, 150}, {320, -330, 0}, kOrder + 9);
    }
    GameObject& s2 = BuildKit::Node(pics, "Slide2");
    Transform* t2 = &s2.transform();
    // Blue glasses 0 are forbidden here. Card0 wears exactly those and fails; Card1 has blue
    // glasses of type 1 and Card2 has none, so both pass.
    Condition(t2, kArt + "glasses0.svg", kBlue, 1.6f, -36, true, "Juego/glasses18");
    Card(t2, "Card0", -220, {2, "#7ED957", -1, none, 0, kBlue, -1, none, "#E4F7E6"});
    Card(t2, "Card1", 0, {0, "#FF5C8A", 2, kYellow, 1, kBlue, -1, none, "#FFF6E5"});
    Card(t2, "Card2", 220, {1, "#9C5B2E", -1, none, -1, none, 2, kRed, "#E3F1FF"});
    BuildKit::MakeSprite(t2, "Hand", "Intro/hand.svg", {120, 150}, {320, -330, 0}, kOrder + 9);
}

}  // namespace

BIX_REGISTER_PREFAB("Intro/13", BuildWhoIsBixIntro);

}  // namespace bix
