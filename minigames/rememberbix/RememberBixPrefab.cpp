// Remember Bix's template: the classroom wall, the introduction (caption, name, photo and the "nice to
// meet you" button), the question (caption, name, four photo cards and the give-up button) and the
// game's timeline that switches between them, tuned by resources/data/games/rememberbix.json.
#include "core/ui/ClickExecute.h"
#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/rememberbix/PhotoBix.h"
#include "minigames/rememberbix/PhotoBixBuilder.h"
#include "minigames/rememberbix/RememberBix.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/ui/LocalizedLabel.h"

namespace bix {
namespace {

const Color kInk = Color::FromHex("#2B2350");
const std::string kArt = "Games/RememberBix/";

// The key is tested with contains because j is const, and reading an absent key from a const JSON
// object is not allowed. File order is kept, since characters refer to drawings by index; a
// skipped entry shifts the indices after it.
std::vector<std::string> Drawings(const nlohmann::json& j, const char* key) {
    std::vector<std::string> out;
    if (j.contains(key) && j[key].is_array())
        for (auto& s : j[key])
            if (s.is_string()) out.push_back(kArt + s.get<std::string>() + ".svg");
    return out;
}

// An empty term adds no LocalizedLabel, which leaves the text for the game to set, as with the
// character names.
Label& Text(Transform* parent, const char* name, const std::string& term, float size, Vector3 at, Color c) {
    Label& l = BuildKit::MakeLabel(parent, name, "", size, at, 40, c);
    l.style = FontStyle::Bold;
    l.maxWidth = 1.0f;
    l.shrinkToFit = true;
    // The height limit follows the font size: 0.05 allows 0.08. Together with maxWidth it bounds
    // the shrinking of long names and translations.
    l.maxHeight = size * 1.6f;
    if (!term.empty()) l.gameObject().Add<LocalizedLabel>(term);
    return l;
}

}  // namespace

// A photo card (also used by the slides, in UI pixels): the photo, the character in its window, the
// tick and cross of an answer and a pin.
PhotoBix& MakePhotoBix(Transform* parent, const std::string& name, Vector3 at, Vector2 size, int order) {
    GameObject& go = BuildKit::Node(parent, name, at);
    auto& card = go.Add<PhotoBix>();
    // The card uses orders from this base up to base + 9, so callers placing several cards space
    // them 12 apart to keep their layers from mixing.
    card.baseOrder = order;
    Transform* pose = &BuildKit::Node(&go.transform(), "Pose").transform();
    BuildKit::MakeSprite(pose, "Photo", kArt + "photo.svg", size, {}, order);
    // Shrinks the character to 76% and raises it by 6% of the card's height, about 0.03 on a card
    // 0.504 high. The parts inside share one size and centre so that they line up.
    Transform* who = &BuildKit::Node(pose, "Who", {0, size.y * 0.06f, 0}).transform();
    who->localScale = {0.76f, 0.76f, 1};
    // Starts with no drawing, one step above the photo and behind the body; the drawing depends on
    // the character the card is given.
    card.hat = Ref<Sprite>(BuildKit::MakeSprite(who, "Hat", "", size, {}, order + 1));
    card.body_svgs.emplace_back(BuildKit::MakeSprite(who, "Body", kArt + "body.svg", size, {}, order + 2));
    card.left_patch_svgs.emplace_back(
        BuildKit::MakeSprite(who, "PatchL", kArt + "patch_left.svg", size, {}, order + 3));
    card.right_patch_svgs.emplace_back(
        BuildKit::MakeSprite(who, "PatchR", kArt + "patch_right.svg", size, {}, order + 3));
    BuildKit::MakeSprite(who, "Eyes", kArt + "face.svg", size, {}, order + 4);
    // Also empty at first. Its order puts it in front of the eyes at +4.
    card.face = Ref<Sprite>(BuildKit::MakeSprite(who, "Item", "", size, {}, order + 6));
    BuildKit::MakeSprite(pose, "Pin", kArt + "pin.svg", {size.x * 0.14f, size.x * 0.14f},
                         {0, size.y * 0.46f, 0}, order + 8);
    // Measured from the card's size, so the same code works in world units and UI pixels. A card
    // of 0.42 by 0.504 gets a mark about 0.15 wide, centred near (0.126, -0.151), at the lower
    // right.
    const Vector2 mark{size.x * 0.36f, size.x * 0.36f};
    const Vector3 markAt{size.x * 0.3f, -size.y * 0.3f, 0};
    // The tick and the cross share one place and one order, and both start inactive so that a new
    // card shows no verdict.
    BuildKit::MakeSprite(pose, "Tick", "Games/WhoIsBix/found.svg", mark, markAt, order + 9)
        .gameObject()
        .SetActive(false);
    BuildKit::MakeSprite(pose, "Cross", "Games/WhoIsBix/wrong.svg", mark, markAt, order + 9)
        .gameObject()
        .SetActive(false);
    // This animator receives the HIT and ERROR triggers that RememberBix::NoSe sends to each card.
    card.anim = Ref<Animator>(go.Add<Animator>(AnimatorController::Load("anim/rememberbix/photo.json")));
    return card;
}

namespace {

// Connects a tap to a method of the game by name; the string must match an entry in
// RememberBix::Methods.
GameObject& Button(Transform* parent, const char* name, const char* term, Color tint, Vector3 at,
                   RememberBix& g, const char* method) {
    GameObject& b = BuildKit::MakeTapSprite(parent, name, "ui/button.svg", {0.46f, 0.13f}, at, 45);
    b.GetComponent<Sprite>()->color = tint;
    b.GetComponent<Sprite>()->preserveAspect = false;
    auto& click = b.Add<ClickExecute>();
    click.script = Ref<Component>(g);
    click.method = method;
    Label& l = Text(&b.transform(), "Text", term, 0.05f, {0, 0.005f, 0}, Color::white());
    // Text creates labels at order 40, which would be hidden behind the plate at 45.
    l.sortingOrder = 46;
    // Slightly narrower than the 0.46 plate, so a long translation shrinks to stay inside it.
    l.maxWidth = 0.4f;
    return b;
}

void BuildRememberBix(GameObject& root) {
    nlohmann::json data = GameData::Load("data/games/rememberbix.json");
    // With an empty object in place of bad data, the lookups below give null and the lists stay
    // empty, so the scene is still built.
    if (!data.is_object()) data = nlohmann::json::object();
    auto& g = root.Add<RememberBix>();
    g.Apply(GameData::ReadSetup(data["setup"]));
    if (data["names"].is_array())
        for (auto& n : data["names"])
            if (n.is_string()) g.names.push_back(n.get<std::string>());
    if (data["body_colors"].is_array())
        for (auto& c : data["body_colors"])
            if (c.is_string())
                g.bix_body_colors.push_back(Color::FromHex(c.get<std::string>(), Color::white()));
    g.bix_hat = Drawings(data, "hats");
    g.bix_face = Drawings(data, "items");
    Transform* t = &root.transform();

    Sprite& bg = BuildKit::MakeSprite(t, "BG", kArt + "wall.svg", {1.32f, 2.35f}, {}, 0);
    bg.preserveAspect = false;
    g.BG = Ref<GameObject>(bg.gameObject());

    GameObject& intro = BuildKit::Node(t, "Intro");
    Transform* it = &intro.transform();
    Text(it, "Caption", "Juego/ThisIs_16", 0.06f, {0, 0.66f, 0}, kInk);
    g.ThisIsName = Ref<Label>(Text(it, "Name", "", 0.11f, {0, 0.54f, 0}, Color::FromHex("#8E5BD9")));
    // This photo gets no TapArea, unlike the quiz cards; the player leaves the introduction with
    // the button below it.
    g.ini_photo = Ref<PhotoBix>(MakePhotoBix(it, "Photo", {0, 0.02f, 0}, {0.62f, 0.744f}, 10));
    Button(it, "Nice", "Juego/NiceToMeet_16", Color::FromHex("#4CC35A"), {0, -0.62f, 0}, g, "NiceToMeetYou");

    GameObject& quiz = BuildKit::Node(t, "Quiz");
    Transform* qt = &quiz.transform();
    Text(qt, "Caption", "Juego/WhoIs_16", 0.06f, {0, 0.68f, 0}, kInk);
    g.WhoIsName = Ref<Label>(Text(qt, "Name", "", 0.11f, {0, 0.56f, 0}, Color::FromHex("#8E5BD9")));
    // A two-by-two grid: centres 0.48 apart across and 0.56 down leave gaps of about 0.06 between
    // cards of 0.42 by 0.504.
    const Vector3 spots[4] = {{-0.24f, 0.17f, 0}, {0.24f, 0.17f, 0}, {-0.24f, -0.39f, 0}, {0.24f, -0.39f, 0}};
    for (int i = 0; i < 4; ++i) {
        PhotoBix& card = MakePhotoBix(qt, "Card" + std::to_string(i), spots[i], {0.42f, 0.504f}, 10 + 12 * i);
        auto& area = card.gameObject().Add<TapArea>(TapArea::Shape::Box, Vector2{0.42f, 0.504f});
        // Taps use the fixed order 100 instead of the drawing order, which differs from card to
        // card, so the four cards rank equally for input.
        area.useDrawableOrder = false;
        area.sortingOrder = 100;
        // Zero width and height keep the card invisible until something scales it up.
        card.transform().localScale = {0, 0, 1};
        g.photo_answers.emplace_back(card);
    }
    Button(qt, "NoSe", "Juego/NoSe_16", Color::FromHex("#FF5C8A"), {0, -0.8f, 0}, g, "NoSe");
    // Hidden once its contents are built and their references stored, so the game opens on the
    // introduction.
    quiz.SetActive(false);

    // The game's own animator, which gets the WHOIS and THISIS triggers that switch between
    // question and introduction.
    g.anim = Ref<Animator>(root.Add<Animator>(AnimatorController::Load("anim/rememberbix/game.json")));
    g.snd_hit = AudioClip::Load("audio/games/rememberbix/hit.ogg");
    g.snd_error = AudioClip::Load("audio/games/rememberbix/error.ogg");
    g.snd_niceto = AudioClip::Load("audio/games/rememberbix/niceto.ogg");
}

}  // namespace

BIX_REGISTER_PREFAB("Games/16", BuildRememberBix);

}  // namespace bix
