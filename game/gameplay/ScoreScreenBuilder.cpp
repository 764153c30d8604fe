/*
 * Assembles the end-of-game screen in code, as a tree of nodes, sprites and labels under one root.
 * Build creates the NScoreScreen first, then fills its references as each part is made, so the
 * buttons can be bound to it straight away. The helpers above it make the repeated pieces: text,
 * figure cards and round buttons. The Animator goes on the same root once the tree is complete.
 */
#include "game/gameplay/ScoreScreenBuilder.h"

#include "game/gameplay/BuildKit.h"
#include "game/gameplay/Confetti.h"
#include "game/gameplay/NScoreScreen.h"
#include "game/gameplay/NumberAnim.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneManager.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/render/UIRoot.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedLabel.h"

namespace bix {
namespace {

const Color kInk = Color::FromHex("#2B2350");
const Color kPurple = Color::FromHex("#8E5BD9");
const Color kShadow{0, 0, 0, 0.25f};
// Everything is layered around this number: the dim sheet at 399, the frame at 400, cards at 401,
// icons and button faces at 402, and text at 403.
constexpr int kOrder = 400;

// With `localized` set, the text is a term and the label gains a LocalizedLabel. Callers that
// fetch that component afterwards depend on the flag.
Label& Text(Transform* parent, const std::string& name, const std::string& text, float px, Vector3 at,
            Color color, bool localized = false) {
    Label& l = BuildKit::MakeLabel(parent, name, text, px, at, kOrder + 3, color);
    l.style = FontStyle::Bold;
    if (localized) l.gameObject().Add<LocalizedLabel>(text);
    return l;
}

// The parts of a card that the screen needs to reach later; the card's background stays out of it.
struct Figure {
    Ref<NumberAnim> value;
    Ref<LocalizedLabel> caption;
    Ref<Sprite> icon;
};

// One of the four figures: a card with an icon, a caption and a counting number.
Figure MakeFigure(Transform* parent, const std::string& name, const std::string& icon,
                  const std::string& term, Vector3 at, const std::string& sufix, bool oneDecimal) {
    // The card, icon, caption and number all hang from this node, so their positions are relative
    // to the middle of the card.
    GameObject& cell = BuildKit::Node(parent, name, at);
    Sprite& card =
        BuildKit::MakeSprite(&cell.transform(), "Card", "ui/panel.svg", {390, 190}, {}, kOrder + 1);
    // Slicing lets one panel image stretch to 390 by 190 without distorting its corners.
    card.sliceBorder = 80;
    card.preserveAspect = false;
    card.color = Color::FromHex("#FFF6E5");
    Sprite& ic = BuildKit::MakeSprite(&cell.transform(), "Icon", icon, {86, 86}, {-130, 0, 0}, kOrder + 2);
    Label& cap = Text(&cell.transform(), "Caption", term, 34, {45, 40, 0}, kInk, true);
    cap.style = FontStyle::Regular;
    // Between the icon and the card's edge, on one line ("Tempo dell'evento" is the longest).
    cap.maxWidth = 250;
    cap.maxHeight = 46;
    cap.shrinkToFit = true;
    Label& value = Text(&cell.transform(), "Value", "0", 58, {45, -30, 0}, kPurple);
    // Sits on the same object as its label, which is how NumberAnim finds the label to write when
    // it wakes.
    auto& na = value.gameObject().Add<NumberAnim>();
    na.time = 0.8f;
    na.sufix = sufix;
    na.toFloat = oneDecimal;
    // The caption was made with `localized` set, so the component dereferenced here exists.
    return {Ref<NumberAnim>(na), Ref<LocalizedLabel>(*cap.GetComponent<LocalizedLabel>()), Ref<Sprite>(ic)};
}

// The button calls its target by method name, so `method` has to match a name in the target's
// table.
GameObject& RoundButton(Transform* parent, const std::string& name, const std::string& icon, Color tint,
                        Vector3 at, Component& target, const std::string& method) {
    Sprite& face = BuildKit::MakeSprite(parent, name, "UI/Game/button_round.svg", {150, 150}, at, kOrder + 2);
    auto& b = face.gameObject().Add<Button>();
    b.normal = tint;
    b.pressed = tint * Color(0.8f, 0.8f, 0.8f, 1);
    b.AddOnClick(target, method);
    BuildKit::MakeSprite(&face.transform(), "Icon", icon, {78, 78}, {0, 6, 0}, kOrder + 3);
    return face.gameObject();
}

}  // namespace

// Leaves a complete screen in `scene`. References on `ss` that are not assigned here stay empty.
void ScoreScreenBuilder::Build(Scene& scene) {
    GameObject& root = scene.Create("ScoreScreen");
    auto& ss = root.Add<NScoreScreen>();
    GameObject& canvas = BuildKit::Node(&root.transform(), "Canvas");
    canvas.Add<UIRoot>();
    Transform* c = &canvas.transform();

    Sprite& dim = BuildKit::MakeSprite(c, "Dim", "UI/Pop/dim.svg", {2400, 2400}, {}, kOrder - 1);
    dim.preserveAspect = false;
    dim.set_alpha(0.45f);
    dim.gameObject().Add<TapArea>();

    // Positions below are relative to the panel, so moving it carries the frame, texts and buttons
    // along. The dim sheet and the confetti hang from the canvas and stay put.
    GameObject& panel = BuildKit::Node(c, "Panel", {0, -40, 0});
    Transform* p = &panel.transform();
    Sprite& frame = BuildKit::MakeSprite(p, "Frame", "UI/Pop/frame_large.svg", {920, 1380}, {}, kOrder);
    frame.preserveAspect = false;
    // The frame is 1380 tall, so its top edge is at 690; the ribbon centred at 660 overlaps that
    // edge.
    BuildKit::MakeSprite(p, "Ribbon", "UI/Pop/ribbon.svg", {880, 204}, {0, 660, 0}, kOrder + 2);
    Label& title = Text(p, "Title", "Global/gameOver_0", 62, {0, 676, 0}, Color::white(), true);
    title.shadowColor = kShadow;
    // Longer translations shrink to 560 units, well inside the 880-wide ribbon.
    title.shrinkToFit = true;
    title.maxWidth = 560;
    title.maxHeight = 90;
    ss.titulo = Ref<LocalizedLabel>(*title.GetComponent<LocalizedLabel>());
    ss.game_title = Ref<Label>(Text(p, "GameName", "", 46, {0, 520, 0}, kInk));
    GameObject& scoreNode = BuildKit::Node(p, "ScoreNode", {0, 385, 0});
    ss.score_text = Ref<Label>(Text(&scoreNode.transform(), "Score", "0", 150, {}, kPurple));
    Label& caption = Text(p, "Caption", "Juego/Score_1", 40, {0, 270, 0}, kInk, true);
    caption.style = FontStyle::Regular;
    caption.maxWidth = 780;
    caption.maxHeight = 56;
    caption.shrinkToFit = true;
    ss.cobayas_salvadas = Ref<LocalizedLabel>(*caption.GetComponent<LocalizedLabel>());

    // The coin and star amounts share one node, so the row can be moved as a whole.
    GameObject& rewards = BuildKit::Node(p, "Rewards", {0, 150, 0});
    Transform* r = &rewards.transform();
    BuildKit::MakeSprite(r, "Coin", "ui/coin.svg", {100, 100}, {-190, 0, 0}, kOrder + 2);
    Label& zan = Text(r, "Zanuis", "+0", 70, {-70, 2, 0}, Color::FromHex("#FF8A1F"));
    zan.shadowColor = Color(0.17f, 0.14f, 0.31f, 0.35f);
    ss.reward_text = Ref<Label>(zan);
    BuildKit::MakeSprite(r, "Star", "ui/star.svg", {100, 100}, {90, 0, 0}, kOrder + 2);
    Label& xp = Text(r, "Exp", "+0", 70, {200, 2, 0}, kPurple);
    xp.shadowColor = Color(0.17f, 0.14f, 0.31f, 0.35f);
    ss.exp_text = Ref<Label>(xp);

    GameObject& figures = BuildKit::Node(p, "Figures");
    Transform* f = &figures.transform();
    // The four cards form a grid: columns 410 apart and rows 210 apart leave 20 units between
    // cards of 390 by 190.
    Figure best =
        MakeFigure(f, "Best", "UI/Game/icon_trophy.svg", "Global/Score_Best", {-205, -40, 0}, "", false);
    // Speed is the one figure shown with a decimal, as in "1.3 s"; the others are rounded to whole
    // numbers.
    Figure speed =
        MakeFigure(f, "Speed", "UI/Game/icon_speed.svg", "Global/Score_Speed", {205, -40, 0}, " s", true);
    Figure prec = MakeFigure(f, "Precision", "UI/Game/icon_precision.svg", "Global/Score_Precision",
                             {-205, -250, 0}, "%", false);
    Figure time =
        MakeFigure(f, "Time", "UI/Game/watch.svg", "Global/Score_Time", {205, -250, 0}, " s", false);
    ss.highscore_na = best.value;
    // The same label that highscore_na counts on, so text set here lasts only until the counter
    // next redraws.
    ss.highscore_text = Ref<Label>(*best.value->GetComponent<Label>());
    ss.highscore_caption = best.caption;
    ss.highscore_icon = best.icon;
    ss.speed_na = speed.value;
    ss.precision_na = prec.value;
    ss.precision_caption = prec.caption;
    ss.precision_icon = prec.icon;
    ss.time_na = time.value;
    // Another handle on the precision number's label. Text written through it and the count from
    // precision_na replace each other.
    ss.txt_intentos = Ref<Label>(*prec.value->GetComponent<Label>());

    GameObject& buttons = BuildKit::Node(p, "Buttons", {0, -530, 0});
    Transform* b = &buttons.transform();
    // The buttons are spaced around the centre: Home ends at -215 and Retry begins at -180,
    // leaving 35 units, and Share mirrors this on the right.
    RoundButton(b, "Home", "UI/Game/icon_exit.svg", Color::FromHex("#46A6E3"), {-290, 0, 0}, ss, "GoHome");
    // Built by hand instead of with RoundButton because it is a wide, sliced face that carries a
    // label beside its icon.
    Sprite& retry = BuildKit::MakeSprite(b, "Retry", "ui/button.svg", {360, 140}, {0, 0, 0}, kOrder + 2);
    retry.sliceBorder = 64;
    retry.preserveAspect = false;
    auto& rb = retry.gameObject().Add<Button>();
    rb.normal = Color::FromHex("#4CC35A");
    rb.pressed = rb.normal * Color(0.8f, 0.8f, 0.8f, 1);
    rb.AddOnClick(ss, "GoRetry");
    BuildKit::MakeSprite(&retry.transform(), "Icon", "UI/Game/icon_retry.svg", {70, 70}, {-110, 4, 0},
                         kOrder + 3);
    Label& rl = Text(&retry.transform(), "Label", "Global/Retry", 46, {30, 6, 0}, Color::white(), true);
    rl.shadowColor = kShadow;
    // The label is centred 30 to the right to clear the icon, so longer translations have to
    // shrink into 200 units.
    rl.shrinkToFit = true;
    rl.maxWidth = 200;
    rl.maxHeight = 70;
    RoundButton(b, "Share", "UI/Game/icon_share.svg", Color::FromHex("#FF5C8A"), {290, 0, 0}, ss, "GoSocial");

    GameObject& conf = BuildKit::Node(c, "Confetti", {0, 250, 0});
    conf.Add<Confetti>();
    // Kept inactive until something activates it through ss.confetti.
    conf.SetActive(false);
    ss.confetti = Ref<GameObject>(conf);

    auto controller = AnimatorController::Load("anim/game/score_screen.json");
    auto& a = root.Add<Animator>(controller);
    ss.anim = Ref<Animator>(a);
}

}  // namespace bix
