// Who is Bix's template: the studio, the condition header with its three displays and plus signs, the
// board's countdown bar and the twelve card slots whose layouts the board's timeline switches, tuned
// by resources/data/games/whoisbix.json.
#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/whoisbix/WhoCondition.h"
#include "minigames/whoisbix/WhoIsBix.h"
#include "minigames/whoisbix/WhoIsThis.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/TweenScale.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

constexpr int kCards = 12;
// The sprites and the tap box both use this size, so changing it keeps the touch area equal to the
// visible card.
constexpr float kCardW = 0.4f, kCardH = 0.48f;
const Color kInk = Color::FromHex("#2B2350");
const std::string kArt = "Games/WhoIsBix/";

// A missing key or a non-array gives an empty list. An entry's position is its type number, so a
// skipped non-string entry moves the later ones down: "hat0", 5, "hat1" gives types 0 and 1. The
// contains test must come first, because indexing a const json object with an absent key is not
// allowed.
std::vector<std::string> Drawings(const nlohmann::json& j, const char* key) {
    std::vector<std::string> out;
    if (j.contains(key) && j[key].is_array())
        for (auto& s : j[key])
            if (s.is_string()) out.push_back(kArt + s.get<std::string>() + ".svg");
    return out;
}

// Follows the same rules as Drawings, with white handed to FromHex as the fallback colour.
std::vector<Color> Colors(const nlohmann::json& j, const char* key) {
    std::vector<Color> out;
    if (j.contains(key) && j[key].is_array())
        for (auto& c : j[key])
            if (c.is_string()) out.push_back(Color::FromHex(c.get<std::string>(), Color::white()));
    return out;
}

WhoIsThis& MakeCard(Transform* board, int i) {
    GameObject& go = BuildKit::Node(board, "Card" + std::to_string(i));
    auto& card = go.Add<WhoIsThis>();
    auto& area = go.Add<TapArea>(TapArea::Shape::Box, Vector2{kCardW, kCardH});
    // The tap area uses a fixed order of 30 instead of one taken from its drawables: above the
    // card's own sprites (10 to 16) and below the header's (50 and up).
    area.useDrawableOrder = false;
    area.sortingOrder = 30;
    // Everything drawn hangs under Pose, while the tap area sits on the node above, so moving or
    // scaling Pose leaves the touch box where it is.
    Transform* pose = &BuildKit::Node(&go.transform(), "Pose").transform();
    const Vector2 size{kCardW, kCardH};
    card.background = Ref<Sprite>(BuildKit::MakeSprite(pose, "Card", kArt + "card.svg", size, {}, 10));
    // The character stands a little above the card's middle, clear of its rounded bottom.
    Transform* who = &BuildKit::Node(pose, "Who", {0, -0.01f, 0}).transform();
    who->localScale = {0.86f, 0.86f, 1};
    card.body = Ref<Sprite>(BuildKit::MakeSprite(who, "Body", kArt + "body0.svg", size, {}, 11));
    // The face is the one character part with no reference kept on the card, so it stays the same
    // whatever the card shows.
    BuildKit::MakeSprite(who, "Face", kArt + "face.svg", size, {}, 12);
    card.stache = Ref<Sprite>(BuildKit::MakeSprite(who, "Stache", kArt + "stache0.svg", size, {}, 13));
    card.glasses = Ref<Sprite>(BuildKit::MakeSprite(who, "Glasses", kArt + "glasses0.svg", size, {}, 14));
    card.hat = Ref<Sprite>(BuildKit::MakeSprite(who, "Hat", kArt + "hat0.svg", size, {}, 15));
    // Both marks share the top right corner and start inactive. Their right edge is 0.13 + 0.065 =
    // 0.195, just inside the card's half width of 0.2, and order 16 puts them over the hat.
    for (const char* m : {"Found", "Wrong"}) {
        Sprite& s = BuildKit::MakeSprite(pose, m, kArt + (m[0] == 'F' ? "found.svg" : "wrong.svg"),
                                         {0.13f, 0.13f}, {0.13f, 0.17f, 0}, 16);
        s.gameObject().SetActive(false);
    }
    card.anim = Ref<Animator>(go.Add<Animator>(AnimatorController::Load("anim/whoisbix/card.json")));
    return card;
}

WhoCondition& MakeCondition(Transform* header, const char* name, float x) {
    GameObject& go = BuildKit::Node(header, name, {x, 0.025f, 0});
    // This scales the whole display, text included, so the 0.2 badge appears 0.17 wide.
    go.transform().localScale = {0.85f, 0.85f, 1};
    auto& c = go.Add<WhoCondition>();
    c.body =
        Ref<Sprite>(BuildKit::MakeSprite(&go.transform(), "Badge", kArt + "badge.svg", {0.2f, 0.2f}, {}, 52));
    c.item =
        Ref<Sprite>(BuildKit::MakeSprite(&go.transform(), "Item", kArt + "hat0.svg", {0.2f, 0.24f}, {}, 53));
    // Order 55 draws the cross over both the item (53) and the text (54). The object is stored,
    // not the sprite, so it can be switched on and off as a whole.
    Sprite& no = BuildKit::MakeSprite(&go.transform(), "Not", kArt + "not.svg", {0.2f, 0.2f}, {}, 55);
    c.not_ = Ref<GameObject>(no.gameObject());
    Label& l = BuildKit::MakeLabel(&go.transform(), "Text", "", 0.042f, {0, -0.135f, 0}, 54, kInk);
    l.style = FontStyle::Bold;
    // At the display's 0.85 scale this is 0.255 wide, less than the 0.36 between neighbouring
    // displays, so long terms shrink instead of running into each other.
    l.maxWidth = 0.3f;
    l.shrinkToFit = true;
    l.maxHeight = 0.06f;
    c.texto = Ref<Label>(l);
    return c;
}

void BuildWhoIsBix(GameObject& root) {
    nlohmann::json data = GameData::Load("data/games/whoisbix.json");
    // Indexing an array or a string by key would throw, so other data is replaced by an empty
    // object. The game is then still built, with empty drawing and colour lists.
    if (!data.is_object()) data = nlohmann::json::object();
    auto& g = root.Add<WhoIsBix>();
    // On a non-const object, indexing an absent "setup" inserts a null, so ReadSetup receives null
    // in that case.
    g.Apply(GameData::ReadSetup(data["setup"]));
    g.hats = Drawings(data, "hats");
    g.glasses = Drawings(data, "glasses");
    g.staches = Drawings(data, "staches");
    g.bodies = Drawings(data, "bodies");
    g.colors = Colors(data, "colors");
    g.body_colors = Colors(data, "body_colors");
    g.card_colors = Colors(data, "card_colors");
    Transform* t = &root.transform();

    Sprite& bg = BuildKit::MakeSprite(t, "BG", kArt + "studio.svg", {1.32f, 2.35f}, {}, 0);
    bg.preserveAspect = false;
    g.BG = Ref<GameObject>(bg.gameObject());

    GameObject& header = BuildKit::Node(t, "Header", {0, 0.64f, 0});
    Sprite& panel =
        BuildKit::MakeSprite(&header.transform(), "Panel", kArt + "header.svg", {1.08f, 0.3f}, {}, 50);
    panel.preserveAspect = false;
    // The displays stand at -0.36, 0 and 0.36, and the plus signs at the midpoints, -0.18 and
    // 0.18. Moving one display means moving the signs beside it.
    g.condition_one = Ref<WhoCondition>(MakeCondition(&header.transform(), "One", -0.36f));
    g.condition_two = Ref<WhoCondition>(MakeCondition(&header.transform(), "Two", 0));
    g.condition_three = Ref<WhoCondition>(MakeCondition(&header.transform(), "Three", 0.36f));
    g.plus = Ref<GameObject>(BuildKit::MakeSprite(&header.transform(), "Plus", kArt + "plus.svg",
                                                  {0.08f, 0.08f}, {-0.18f, 0.025f, 0}, 52)
                                 .gameObject());
    g.plus2 = Ref<GameObject>(BuildKit::MakeSprite(&header.transform(), "Plus2", kArt + "plus.svg",
                                                   {0.08f, 0.08f}, {0.18f, 0.025f, 0}, 52)
                                  .gameObject());

    // The board's countdown: the fill shrinks towards its left end.
    GameObject& countdown = BuildKit::Node(t, "Countdown", {0, 0.455f, 0});
    BuildKit::MakeSprite(&countdown.transform(), "Track", kArt + "timer_track.svg", {1.0f, 0.048f}, {}, 50);
    // The node sits at the bar's left end and the bar is offset by half its width, so scaling the
    // node keeps that end fixed. At x scale 0.5 the bar runs from -0.49 to 0.
    GameObject& fillNode = BuildKit::Node(&countdown.transform(), "Fill", {-0.49f, 0.002f, 0});
    Sprite& fill = BuildKit::MakeSprite(&fillNode.transform(), "Bar", kArt + "timer_fill.svg", {0.98f, 0.03f},
                                        {0.49f, 0, 0}, 51);
    fill.preserveAspect = false;
    fill.color = Color::FromHex("#FFC928");
    auto& shrink = fillNode.Add<TweenScale>();
    shrink.from = Vector3::one();
    // Only x goes to zero, so the bar keeps its height while it shortens.
    shrink.to = {0, 1, 1};
    g.timer_bar = Ref<TweenScale>(shrink);

    GameObject& board = BuildKit::Node(t, "Board", {0, -0.29f, 0});
    // Cards are added in slot order, so bixs[i] is the node named "Card" plus i.
    for (int i = 0; i < kCards; ++i) g.bixs.push_back(Ref<WhoIsThis>(MakeCard(&board.transform(), i)));
    g.grid_anim = Ref<Animator>(board.Add<Animator>(AnimatorController::Load("anim/whoisbix/grid.json")));

    for (int i = 0; i < 3; ++i)
        g.positive_snds.push_back(AudioClip::Load("audio/games/whoisbix/hit" + std::to_string(i) + ".ogg"));
    g.wrong_snd = AudioClip::Load("audio/games/whoisbix/wrong.ogg");
}

}  // namespace

BIX_REGISTER_PREFAB("Games/13", BuildWhoIsBix);

}  // namespace bix
