// The mood question's pop-up: three scales of two faces, the reward the answers earn, and the send
// button; while sending, a spinner takes the content's place.
#include "home/mood/EmotionalQuestion.h"
#include "platform/core/SceneManager.h"
#include "scenes/MenuKit.h"

namespace bix {
namespace {
using namespace menukit;

// Ink colour shared by the texts of this pop-up, apart from the error line, which has its own red.
const Color kInkC = Color::FromHex("#2B2350");
constexpr int kOrder = 420;  // the pop-up layer's band

// One end of a scale. The name serves twice: it becomes the node's name and picks the drawing, so
// "sad" loads Menu/Home/Mood/sad.svg. The method is looked up on EmotionalQuestion by this string,
// so renaming it there means renaming it here.
struct Side {
    const char* name;    // the face's object and drawing
    const char* method;  // the answer it gives
    const char* term;    // its word
};

// The ring is 228 wide and drawn one order below the 190 face, so 19 units of it show all round
// once it is switched on; it starts hidden. The tap area lies on top at 240 square.
GameObject& Face(Transform& row, const Side& s, float x, EmotionalQuestion& q) {
    GameObject& go = Node(s.name, row, {x, 0});
    Art(go, std::string("Menu/Home/Mood/") + s.name + ".svg", {190, 190}, kOrder + 2, 0);
    GameObject& ring = Node("Ring", go.transform(), {0, 0});
    Art(ring, "Menu/Home/Mood/ring.svg", {228, 228}, kOrder + 1, 0);
    ring.SetActive(false);
    Label& word = Term(Node("Word", go.transform(), {0, -124}), s.term, 36, kInkC, kOrder + 2, 0, true);
    FitIn(word, 300, 48);
    Clickable(go, {240, 240}, kOrder + 5, 0, q, s.method);
    return go;
}

void BuildMoodQuestion(GameObject& root) {
    root.name = "EmotionalQuestion";
    auto& q = root.Add<EmotionalQuestion>();
    Transform& t = root.transform();
    CreamPopUp(t, 1480, "Home/mood", 680, kOrder);
    CloseCross(t, {420, 700}, kOrder + 4, kOrder + 6, 0, q, "CLOSE");

    GameObject& content = Node("Content", t, {0, 0});
    // Content and Load are siblings under the root, so either can be switched off without touching
    // the other.
    q.CONTENT = content;
    Transform& c = content.transform();
    Label& ask = Term(Node("Ask", c, {0, 540}), "Home/mood_ask", 38, kInkC, kOrder + 1, 0, false);
    FitIn(ask, 820, 90);
    // Row i fills q.packs[i], with the negative face first and the positive one second. Swapping
    // two entries would swap the answers they send.
    const Side sides[3][2] = {
        {{"sad", "SELECT_SAD", "Home/mood_sad"}, {"happy", "SELECT_HAPPY", "Home/mood_happy"}},
        {{"tired", "SELECT_TIRED", "Home/mood_tired"},
         {"energetic", "SELECT_ENERGETIC", "Home/mood_energetic"}},
        {{"angry", "SELECT_ANGRY", "Home/mood_angry"}, {"relaxed", "SELECT_RELAXED", "Home/mood_relaxed"}}};
    // The rows stand at y 360, 60 and -240. A step of 300 keeps the 240-high tap areas of
    // neighbouring rows apart.
    for (int i = 0; i < 3; ++i) {
        GameObject& row =
            Node("Pack" + std::to_string(i + 1), c, {0, 360.0f - 300.0f * static_cast<float>(i)});
        // The scale between the two faces: a soft track with a dot at its middle.
        Sprite& track = Art(Node("Track", row.transform(), {0, 0}), "ui/bar_back.svg", {300, 60}, kOrder, 0);
        // The drawing must fill 300 by 60 whatever its own shape; a slice border of 30, half the
        // height, keeps the ends from stretching. The track ends at x 150, where the tap area of
        // the face at 270 begins.
        track.preserveAspect = false;
        track.sliceBorder = 30;
        track.color = Color::FromHex("#D9CDB8");
        q.packs[i].negative = Face(row.transform(), sides[i][0], -270, q);
        q.packs[i].positive = Face(row.transform(), sides[i][1], 270, q);
    }

    // The reward the answers earn: answered scales, coins and experience.
    GameObject& badge = Node("Reward", c, {0, -470});
    Pill(badge, {760, 120}, "#FFFFFF", kOrder, 0, 60);
    q.reward_anim = EaseScale(badge, 1.15f, 1, 0.25f);
    Label& answered = Term(Node("Answered", badge.transform(), {-230, 4}), "Home/mood_answered", 36, kInkC,
                           kOrder + 1, 0, true);
    FitIn(answered, 200, 50);
    q.reward_txt = Text(Node("Count", badge.transform(), {-90, 4}), "0", 44, kInkC, kOrder + 1, 0, true);
    Art(Node("Coin", badge.transform(), {20, 0}), "ui/coin.svg", {72, 72}, kOrder + 1, 0);
    q.zanuis_txt = Text(Node("Zanuis", badge.transform(), {110, 4}), "+0", 44, kInkC, kOrder + 1, 0, true);
    Art(Node("Star", badge.transform(), {210, 0}), "ui/star.svg", {72, 72}, kOrder + 1, 0);
    q.exp_txt = Text(Node("Exp", badge.transform(), {300, 4}), "+0", 44, kInkC, kOrder + 1, 0, true);

    PanelButton(c, "Collect", {0, -640}, "Home/mood_send", "#4CC35A", q, "Collect", 420);
    // Takes the strip between the badge, whose lower edge is at -530, and the send button. As a
    // child of the content it disappears along with it.
    Label& err = Term(Node("Error", c, {0, -555}), "Home/mood_error", 32, Color::FromHex("#D6336C"),
                      kOrder + 1, 0, true);
    FitIn(err, 840, 50);
    err.gameObject().SetActive(false);
    q.error_txt = err;

    GameObject& load = Node("Load", t, {0, 0});
    LoadingWheel(load, 160, kOrder + 1, 0);
    Label& sending =
        Term(Node("Text", load.transform(), {0, -150}), "Home/mood_sending", 40, kInkC, kOrder + 1, 0, true);
    FitIn(sending, 760, 60);
    load.SetActive(false);
    q.LOAD = load;
}

BIX_REGISTER_PREFAB(EmotionalQuestion::kPrefab, BuildMoodQuestion);

}  // namespace
}  // namespace bix
