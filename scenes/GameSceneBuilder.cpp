/*
 * Builds the parts of the game scene that stay the same whichever game is loaded. NTimeBar is the
 * hub: the build functions create sprites, labels and tweens, store Refs to them in its fields,
 * and wire most buttons to its methods by name. The pause menu and the no-lives pop-up hang under
 * the bar's node and start inactive. Sorting orders keep the levels apart: the bar uses the 100s,
 * the pause menu the 200s and the no-lives pop-up the 300s.
 */
#include "scenes/GameSceneBuilder.h"

#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameLoader.h"
#include "game/gameplay/NScoreScreen.h"
#include "game/gameplay/NTimeBar.h"
#include "game/gameplay/NoLivesContent.h"
#include "game/gameplay/ScoreScreenBuilder.h"
#include "game/gameplay/pop_no_vidas.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/SceneManager.h"
#include "platform/input/TapArea.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/render/UIRoot.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedLabel.h"
#include "scenes/AchievementsScreen.h"
#include "scenes/ScreenServices.h"

namespace bix {
namespace {

const Color kInk = Color::FromHex("#2B2350");
const Color kShadow{0, 0, 0, 0.25f};

// A term with a slash, such as "Global/Pause", is taken as a localisation key and gets a
// LocalizedLabel. Text without one, such as "0" or "DEMO", stays a plain label, so literal text
// passed here must not contain a slash.
Label& Text(Transform* parent, const std::string& name, const std::string& term, float px, Vector3 at,
            int order, Color color = Color::white()) {
    Label& l = BuildKit::MakeLabel(parent, name, term, px, at, order, color);
    l.style = FontStyle::Bold;
    if (!term.empty() && term.find('/') != std::string::npos) l.gameObject().Add<LocalizedLabel>(term);
    return l;
}

// A pill button with an icon and a label, tinted; its click calls method on target.
GameObject& PillButton(Transform* parent, const std::string& name, const std::string& icon,
                       const std::string& term, Color tint, Vector3 at, int order, Component& target,
                       const std::string& method) {
    Sprite& face = BuildKit::MakeSprite(parent, name, "ui/button.svg", {560, 132}, at, order);
    face.sliceBorder = 64;
    // Lets the art fill the whole 560 by 132 instead of keeping its own proportions; the slice
    // border keeps the round ends in shape.
    face.preserveAspect = false;
    auto& b = face.gameObject().Add<Button>();
    b.normal = tint;
    b.pressed = tint * Color(0.8f, 0.8f, 0.8f, 1);
    // The method is named by a string, so renaming it in the target's class means changing the
    // callers of this helper too.
    b.AddOnClick(target, method);
    // Icon and label sit one order above the face, so a button given 203 also takes up 204.
    BuildKit::MakeSprite(&face.transform(), "Icon", icon, {78, 78}, {-200, 4, 0}, order + 1);
    Label& l = Text(&face.transform(), "Label", term, 50, {30, 6, 0}, order + 1);
    l.shadowColor = kShadow;
    return face.gameObject();
}

// Fills in NTimeBar's pause fields, then hides the menu as the last step. The Refs are taken while
// it is built, so NTimeBar can reach the parts while they are hidden.
void BuildPauseMenu(Transform* bar, NTimeBar& tb) {
    GameObject& menu = BuildKit::Node(bar, "PauseMenu");
    tb.pause_ui = Ref<GameObject>(menu);
    Sprite& dim = BuildKit::MakeSprite(&menu.transform(), "Dim", "UI/Pop/dim.svg", {2400, 2400}, {}, 200);
    dim.preserveAspect = false;
    dim.set_alpha(0.6f);
    dim.gameObject().Add<TapArea>();  // holds the taps meant for the paused game
    GameObject& panel = BuildKit::Node(&menu.transform(), "Panel");
    // The tween is on the panel and not on the menu, so the dim behind it keeps its full size
    // while the panel pops.
    auto& pop = panel.Add<TweenScale>();
    pop.from = {0.7f, 0.7f, 1};
    pop.to = Vector3::one();
    pop.duration = 0.3f;
    pop.ignoreTimeScale = true;  // the game is paused while it opens
    // The curve overshoots: at 70% of the time it stands at 1.08, which gives a scale of 0.7 + 0.3
    // * 1.08 = 1.024, and then it settles at 1.
    pop.curve = AnimationCurve::FromPoints({{0, 0}, {0.7f, 1.08f}, {1, 1}}, AnimationCurve::Interp::Smooth);
    tb.pause_pop = Ref<TweenScale>(pop);
    Transform* p = &panel.transform();
    Sprite& frame = BuildKit::MakeSprite(p, "Frame", "UI/Pop/frame_medium.svg", {800, 960}, {0, -20, 0}, 201);
    frame.preserveAspect = false;
    Text(p, "Title", "Global/Pause", 72, {0, 370, 0}, 202, kInk);
    // The four buttons are 160 apart and 132 high, leaving 28 between them. The cover below is
    // sized from these positions.
    PillButton(p, "Resume", "UI/Game/icon_play.svg", "Global/Resume", Color::FromHex("#4CC35A"), {0, 200, 0},
               203, tb, "PauseUnpause");
    tb.RetryButt = Ref<GameObject>(PillButton(p, "Retry", "UI/Game/icon_retry.svg", "Global/Retry",
                                              Color::FromHex("#FF8A1F"), {0, 40, 0}, 203, tb, "Retry"));
    tb.TutoButt = Ref<GameObject>(PillButton(p, "Tutorial", "UI/Game/icon_tutorial.svg", "Global/Tutorial",
                                             Color::FromHex("#46A6E3"), {0, -120, 0}, 203, tb, "Tutorial"));
    tb.OutButt = Ref<GameObject>(PillButton(p, "Exit", "UI/Game/icon_exit.svg", "Global/Exit",
                                            Color::FromHex("#FF5C8A"), {0, -280, 0}, 203, tb, "Exit"));
    // The cover stands where Retry and Tutorial are when they cannot be used.
    Sprite& cover = BuildKit::MakeSprite(p, "CensorButts", "ui/button.svg", {560, 292}, {0, -40, 0}, 205);
    cover.sliceBorder = 64;
    cover.preserveAspect = false;
    cover.color = Color::FromHex("#9AA3B5");
    cover.set_alpha(0.9f);
    BuildKit::MakeSprite(&cover.transform(), "Lock", "UI/Game/lock.svg", {120, 130}, {}, 206);
    tb.CensorButts = Ref<GameObject>(cover.gameObject());
    Label& disc = Text(p, "Disclaimer", "Global/RetryDisclaimer", 34, {0, -400, 0}, 202, kInk);
    disc.style = FontStyle::Regular;
    disc.maxWidth = 680;
    // The dereference relies on Text having added a LocalizedLabel, which it does because this
    // term contains a slash.
    tb.RetryDisclaimer = Ref<LocalizedLabel>(*disc.GetComponent<LocalizedLabel>());
    menu.SetActive(false);
}

// Unlike the pause menu, its close button calls the pop-up itself and not the time bar, which just
// keeps a Ref to the pop-up.
void BuildNoLives(Transform* bar, NTimeBar& tb) {
    GameObject& holder = BuildKit::Node(bar, "NoLives");
    Sprite& dim = BuildKit::MakeSprite(&holder.transform(), "Dim", "UI/Pop/dim.svg", {2400, 2400}, {}, 300);
    dim.preserveAspect = false;
    dim.set_alpha(0.6f);
    dim.gameObject().Add<TapArea>();
    GameObject& panel = BuildKit::Node(&holder.transform(), "Panel");
    Sprite& frame =
        BuildKit::MakeSprite(&panel.transform(), "Frame", "UI/Pop/frame_small.svg", {760, 640}, {}, 301);
    frame.preserveAspect = false;
    // The contents start at order 302, over the frame at 301; the close button comes at 304.
    pop_no_vidas& pop = NoLivesContent::Build(panel.transform(), 302);
    tb.novidas_pop = Ref<pop_no_vidas>(pop);
    GameObject& close = BuildKit::MakeSprite(&panel.transform(), "Close", "UI/Pop/btn_close.svg", {110, 110},
                                             {330, 270, 0}, 304)
                            .gameObject();
    close.Add<Button>().AddOnClick(pop, "AdClose");
    holder.SetActive(false);
}

// Adds NTimeBar first, since everything after it, including the two pop-ups, is stored in its
// fields.
void BuildTimeBar(Transform* ui) {
    GameObject& bar = BuildKit::Node(ui, "TimeBar");
    auto& tb = bar.Add<NTimeBar>();
    auto& slide = bar.Add<TweenPosition>();
    // Brings the bar down from 260 above its place. It moves the whole node, so whatever is
    // parented to the bar moves along. The tween is set up here but not started.
    slide.from = {0, 260, 0};
    slide.to = {0, 0, 0};
    slide.duration = 0.45f;
    slide.curve = AnimationCurve::EaseOut();
    tb.slide = Ref<TweenPosition>(slide);
    Transform* b = &bar.transform();

    Sprite& bg = BuildKit::MakeSprite(b, "Bar", "UI/Game/bar_bg.svg", {1200, 210}, {0, 870, 0}, 100);
    bg.preserveAspect = false;
    bg.sliceBorder = 60;
    GameObject& fills = BuildKit::Node(b, "Fills", {0, 808, 0});
    // On the parent of track and fill, so both stretch together, and in height alone.
    auto& flash = fills.Add<TweenScale>();
    flash.to = {1, 1.35f, 1};
    flash.duration = 0.3f;
    // Rises to full at 30% of the time and comes back to 0, so the flash ends at the scale it
    // began with; no second tween is needed to undo it.
    flash.curve = AnimationCurve::FromPoints({{0, 0}, {0.3f, 1}, {1, 0}}, AnimationCurve::Interp::Smooth);
    tb.fill_flash = Ref<TweenScale>(flash);
    Sprite& back =
        BuildKit::MakeSprite(&fills.transform(), "BackFill", "UI/Game/clock_track.svg", {1080, 52}, {}, 101);
    back.preserveAspect = false;
    back.sliceBorder = 26;
    Sprite& fill =
        BuildKit::MakeSprite(&fills.transform(), "Fill", "UI/Game/clock_fill.svg", {1080, 38}, {}, 102);
    fill.preserveAspect = false;
    // Half of the height of 38, as 26 is half of the track's 52, which keeps the ends round. The
    // fill leaves 7 of the track showing above and below.
    fill.sliceBorder = 19;
    tb.BackFill = Ref<Sprite>(back);
    tb.Fill = Ref<Sprite>(fill);
    // Must equal the height given to the Fill sprite above.
    tb.fill_height = 38;

    GameObject& score = BuildKit::Node(b, "Score", {-349, 892, 0});
    BuildKit::MakeSprite(&score.transform(), "Badge", "UI/Game/score_badge.svg", {230, 106}, {}, 103);
    Label& s = Text(&score.transform(), "Value", "0", 60, {38, 2, 0}, 104, kInk);
    tb.score_ui = Ref<Label>(s);

    GameObject& watch =
        BuildKit::MakeSprite(b, "Watch", "UI/Game/watch.svg", {80, 86}, {-95, 896, 0}, 103).gameObject();
    tb.watch = Ref<GameObject>(watch);
    Label& clock = Text(b, "Clock", "DEMO", 72, {40, 892, 0}, 104);
    clock.shadowColor = kShadow;
    auto& pulse = clock.gameObject().Add<TweenScale>();
    pulse.to = {1.3f, 1.3f, 1};
    pulse.duration = 0.4f;
    // The same there-and-back shape as the flash: the clock swells to 1.3 after 0.12 s and
    // returns.
    pulse.curve = AnimationCurve::FromPoints({{0, 0}, {0.3f, 1}, {1, 0}}, AnimationCurve::Interp::Smooth);
    tb.time_ui = Ref<Label>(clock);
    tb.label_pulse = Ref<TweenScale>(pulse);

    GameObject& pause =
        BuildKit::MakeSprite(b, "Pause", "UI/Game/pause.svg", {110, 110}, {458, 892, 0}, 105).gameObject();
    // The same method that Resume calls in the pause menu.
    pause.Add<Button>().AddOnClick(tb, "PauseUnpause");
    tb.pause_btn = Ref<GameObject>(pause);

    BuildPauseMenu(b, tb);
    BuildNoLives(b, tb);
}

}  // namespace

// The UI root has to exist before the time bar and the top bar, which are built under it. The
// order of the calls also sets the order of the siblings.
void GameSceneBuilder::Build(Scene& scene) {
    GameObject& cam = scene.Create("Main Camera");
    cam.transform().localPosition = {0, 0, -10};
    cam.Add<Camera>();
    scene.Create("GameLoader").Add<GameLoader>();
    GameObject& ui = ScreenServices::UIRootOf(scene);
    BuildTimeBar(&ui.transform());
    ScoreScreenBuilder::Build(scene);
    // The top bar waits out of view until the score screen brings it in; the burst flies into it.
    GameObject& top = ScreenServices::TopBar(ui.transform());
    // Moves the top bar behind its present siblings in the list, the time bar among them.
    top.transform().SetAsLastSibling();
    ScreenServices::Burst(scene);
    AchievementsScreen::Banner(ui.transform());
}

}  // namespace bix
