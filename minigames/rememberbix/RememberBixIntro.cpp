// Remember Bix's how-to-play slides: a character is introduced by name; then the name is asked and
// the hand taps that character's photo; more and more characters come, and "I don't know" gives up.
#include "game/catalogue/SlidesBuilder.h"
#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/rememberbix/PhotoBix.h"
#include "minigames/rememberbix/PhotoBixBuilder.h"
#include "minigames/rememberbix/TutoRC_randomizer.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix {
namespace {

// Base drawing order for the slides. Four cards starting at +2 and spaced 12 apart reach at most
// +47, which keeps the hand and the button plate at +60 in front.
constexpr int kOrder = 510;
const Color kInk = Color::FromHex("#2B2350");
const Color kPurple = Color::FromHex("#8E5BD9");
const std::string kArt = "Games/RememberBix/";

struct Looks {
    std::vector<Color> colors;
    std::vector<std::string> hats, items;
};

// A file that isn't an object gives empty lists. The check comes first because looking up a key in
// a JSON array would throw, while a key absent from an object reads as null and is skipped.
Looks Load() {
    Looks l;
    nlohmann::json data = GameData::Load("data/games/rememberbix.json");
    if (!data.is_object()) return l;
    if (data["body_colors"].is_array())
        for (auto& c : data["body_colors"])
            if (c.is_string()) l.colors.push_back(Color::FromHex(c.get<std::string>(), Color::white()));
    // The key's first letter picks the destination: 'h' fills hats, anything else fills items.
    for (const char* key : {"hats", "items"})
        if (data[key].is_array())
            for (auto& s : data[key])
                if (s.is_string())
                    (key[0] == 'h' ? l.hats : l.items).push_back(kArt + s.get<std::string>() + ".svg");
    return l;
}

Label& Caption(Transform* t, const std::string& text, float size, Vector3 at, Color c) {
    Label& l = BuildKit::MakeLabel(t, "Caption", text, size, at, kOrder + 20, c);
    l.style = FontStyle::Bold;
    return l;
}

void BuildRememberBixIntro(GameObject& root) {
    auto frame = SlidesBuilder::Build(root, "Remember Bix", 3, {5, 6, 6}, "anim/intro/rememberbix.json");
    Transform* pics = frame.picturesRoot;
    // The slides keep their own copy of the looks: the cards point at it while they live.
    auto& tuto = root.Add<TutoRC_randomizer>();
    Looks looks = Load();
    tuto.bix_body_colors = looks.colors;
    tuto.bix_hat = looks.hats;
    tuto.bix_face = looks.items;
    // The pointers go to the vectors in tuto, not to the local looks, which is destroyed when this
    // function returns.
    auto dress = [&](PhotoBix& p, BixToRemember b) {
        p.colors = &tuto.bix_body_colors;
        p.hats = &tuto.bix_hat;
        p.items = &tuto.bix_face;
        p.SetPhoto(b);
        p.press = false;
    };
    // The same numbers BuildCast gives the first character, so the slides and the game show one
    // look when the lists are long enough.
    BixToRemember rufus{"Rufus", 0, 8, 8, 3, -1, 0};

    GameObject& s0 = BuildKit::Node(pics, "Slide0");
    Transform* t0 = &s0.transform();
    Caption(t0, Localization::Get("Juego/ThisIs_16"), 40, {0, 270, 0}, kInk);
    Caption(t0, "Rufus", 56, {0, 210, 0}, kPurple).gameObject().name = "Name";
    dress(MakePhotoBix(t0, "Photo", {0, -70, 0}, {300, 360}, kOrder + 2), rufus);

    GameObject& s1 = BuildKit::Node(pics, "Slide1");
    Transform* t1 = &s1.transform();
    Caption(t1, Localization::Get("Juego/WhoIs_16") + " Rufus?", 46, {0, 240, 0}, kInk);
    const BixToRemember others[3] = {
        {"Ana", 5, -1, 2, 10, -1, 0}, {"Hugo", 12, 3, -1, 0, 1, 0}, {"Iris", 19, -1, -1, 7, 2, 0}};
    for (int i = 0; i < 4; ++i) {
        // Centres fall at -270, -90, 90 and 270; with cards 176 wide that leaves 4 between
        // neighbours.
        PhotoBix& p =
            MakePhotoBix(t1, "Card" + std::to_string(i), {-270.0f + 180.0f * static_cast<float>(i), -30, 0},
                         {176, 211}, kOrder + 2 + 12 * i);
        // The fourth card is the answer, near the hand at x = 320. Testing i == 3 first also keeps
        // the index into others within its three entries.
        dress(p, i == 3 ? rufus : others[i]);
    }
    BuildKit::MakeSprite(t1, "Hand", "Intro/hand.svg", {120, 150}, {320, -330, 0}, kOrder + 60);

    GameObject& s2 = BuildKit::Node(pics, "Slide2");
    Transform* t2 = &s2.transform();
    for (int i = 0; i < 4; ++i) {
        PhotoBix& p =
            MakePhotoBix(t2, "Card" + std::to_string(i), {-270.0f + 180.0f * static_cast<float>(i), 70, 0},
                         {176, 211}, kOrder + 2 + 12 * i);
        // These cards are not dressed here; TutoRC_randomizer gives them their looks once it
        // starts, and goes on changing them.
        tuto.bixs.emplace_back(p);
    }
    GameObject& button = BuildKit::Node(t2, "Button", {0, -200, 0});
    Sprite& plate =
        BuildKit::MakeSprite(&button.transform(), "Plate", "ui/button.svg", {340, 100}, {}, kOrder + 60);
    // Lets the plate stretch to the full 340 by 100 instead of keeping its drawing's proportions.
    plate.preserveAspect = false;
    plate.color = Color::FromHex("#FF5C8A");
    // Caption's usual order of kOrder + 20 would put the text behind the plate, so it is raised to
    // one above it.
    Caption(&button.transform(), Localization::Get("Juego/NoSe_16"), 40, {0, 4, 0}, Color::white())
        .sortingOrder = kOrder + 61;
}

}  // namespace

BIX_REGISTER_PREFAB("Intro/16", BuildRememberBixIntro);

}  // namespace bix
