/*
 * Builds the object tree of the how-to-play slides and hands its parts to an NTutorial, which runs
 * them afterwards. Under the root comes a canvas, then one holder object that carries NTutorial,
 * TutoError and the slides' animator, with the visible parts as its children. Buttons call
 * NTutorial's methods, while dots, tweens, text and button objects are stored in its fields. The
 * picture group is left empty for the caller to fill.
 */
#include "game/catalogue/SlidesBuilder.h"

#include "game/catalogue/NTutorial.h"
#include "game/catalogue/TutoError.h"
#include "game/gameplay/BuildKit.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/render/UIRoot.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedLabel.h"

namespace bix {
namespace {

const Color kInk = Color::FromHex("#2B2350");
// Base sorting order that the parts are stacked around: backdrop 498, card and text panel 500,
// dots and text 501, title and current dot 502, buttons 503, and the icon and label on Play 504.
constexpr int kOrder = 500;

// Adds the press effect to a button. The curve rises to 1 and falls back to 0, so one run of the
// tween shrinks to 0.88 at 40% of its 0.18 seconds and ends at the starting scale.
TweenScale& Press(GameObject& go) {
    auto& t = go.Add<TweenScale>();
    t.to = {0.88f, 0.88f, 1};
    t.duration = 0.18f;
    t.curve = AnimationCurve::FromPoints({{0, 0}, {0.4f, 1}, {1, 0}}, AnimationCurve::Interp::Smooth);
    return t;
}

}  // namespace

SlidesBuilder::Frame SlidesBuilder::Build(GameObject& root, const std::string& gameName, int slides,
                                          std::vector<float> waits, const std::string& animatorPath) {
    GameObject& canvas = BuildKit::Node(&root.transform(), "Canvas");
    canvas.Add<UIRoot>();
    Transform* c = &canvas.transform();
    GameObject& holder = BuildKit::Node(c, "Slides");
    auto& tut = holder.Add<NTutorial>();
    holder.Add<TutoError>();
    tut.num_of_slides = slides;
    tut.wait_times = std::move(waits);
    tut.fade_speed = 4;
    // Must agree with the y of the text panel and the text label made below, both at -300; it
    // replaces the default in NTutorial.
    tut.text_y = -300;
    Transform* h = &holder.transform();
    Sprite& back = BuildKit::MakeSprite(h, "Backdrop", "Intro/backdrop.svg", {1300, 2400}, {}, kOrder - 2);
    back.preserveAspect = false;
    back.gameObject().Add<TapArea>();  // the game behind waits for Play

    Label& title = BuildKit::MakeLabel(h, "Title", gameName, 96, {0, 790, 0}, kOrder + 2, Color::white());
    title.style = FontStyle::Bold;
    title.shadowColor = Color(0, 0, 0, 0.3f);
    title.shadowOffset = {0, -6};
    // A long name shrinks on one line rather than run under the close button.
    title.maxWidth = 720;
    title.shrinkToFit = true;
    title.maxHeight = 110;

    Sprite& card = BuildKit::MakeSprite(h, "Card", "Intro/stage_card.svg", {kCardWidth, kCardHeight},
                                        {0, 300, 0}, kOrder);
    card.preserveAspect = false;
    // Has the same centre as the card, so the two must be moved together.
    GameObject& pictures = BuildKit::Node(h, "Pictures", {0, 300, 0});

    // Page dots: a row of small dots and a bigger one on the current page, moved by its animator.
    GameObject& dots = BuildKit::Node(h, "Dots", {0, -90, 0});
    // All five dots are made whatever the number of slides, one for each place in `bullets`. With
    // a spacing of 60 they stand at x 0, 60, 120, 180 and 240 within the row.
    for (int i = 0; i < 5; ++i) {
        Sprite& d =
            BuildKit::MakeSprite(&dots.transform(), "Dot" + std::to_string(i), "Intro/dot.svg", {34, 34},
                                 {tut.dot_spacing * static_cast<float>(i), 0, 0}, kOrder + 1);
        d.color = Color::FromHex("#FFF6E5");
        tut.bullets[static_cast<size_t>(i)] = Ref<GameObject>(d.gameObject());
    }
    Sprite& current =
        BuildKit::MakeSprite(&dots.transform(), "Current", "Intro/dot.svg", {50, 50}, {}, kOrder + 2);
    current.color = Color::FromHex("#FF8A1F");
    auto& dotAnim = dots.Add<Animator>(AnimatorController::Load("anim/intro/dots.json"));
    tut.bullet_anim = Ref<Animator>(dotAnim);

    GameObject& next =
        BuildKit::MakeSprite(h, "Next", "Intro/arrow.svg", {130, 130}, {330, -90, 0}, kOrder + 3)
            .gameObject();
    // The handler is named by a string, so renaming the method in NTutorial raises no compile
    // error here; the same holds for the other buttons.
    next.Add<Button>().AddOnClick(tut, "NEXT_click");
    tut.tNEXT = Ref<TweenScale>(Press(next));
    tut.next_btn = Ref<GameObject>(next);
    GameObject& prev =
        BuildKit::MakeSprite(h, "Prev", "Intro/arrow.svg", {130, 130}, {-330, -90, 0}, kOrder + 3)
            .gameObject();
    // The same arrow picture serves both ways, mirrored here by a negative x scale.
    prev.transform().localScale = {-1, 1, 1};
    prev.Add<Button>().AddOnClick(tut, "PREV_click");
    tut.tPREV = Ref<TweenScale>(Press(prev));
    tut.prev_btn = Ref<GameObject>(prev);

    Sprite& panel = BuildKit::MakeSprite(h, "TextPanel", "ui/panel.svg", {900, 300}, {0, -300, 0}, kOrder);
    panel.sliceBorder = 80;
    panel.preserveAspect = false;
    panel.color = Color::FromHex("#FFF6E5");
    Label& text = BuildKit::MakeLabel(h, "Text", "", 48, {0, -300, 0}, kOrder + 1, kInk);
    text.style = FontStyle::Bold;
    text.maxWidth = 800;
    tut.text = Ref<Label>(text);

    // An outer node carries the growing tween and its child carries the picture and the button, so
    // face, icon and label scale together.
    GameObject& play = BuildKit::Node(h, "Play", {0, -590, 0});
    Sprite& face =
        BuildKit::MakeSprite(&play.transform(), "Button", "ui/button.svg", {460, 156}, {}, kOrder + 3);
    face.sliceBorder = 64;
    face.preserveAspect = false;
    auto& pb = face.gameObject().Add<Button>();
    pb.normal = Color::FromHex("#4CC35A");
    // Multiplying darkens the colour to 80% and leaves alpha alone: the green channel goes from
    // 195 to 156.
    pb.pressed = pb.normal * Color(0.8f, 0.8f, 0.8f, 1);
    pb.AddOnClick(tut, "PLAY");
    BuildKit::MakeSprite(&face.transform(), "Icon", "UI/Game/icon_play.svg", {80, 80}, {-120, 4, 0},
                         kOrder + 4);
    Label& pl = BuildKit::MakeLabel(&face.transform(), "Label", "Global/Play", 60, {40, 6, 0}, kOrder + 4);
    pl.style = FontStyle::Bold;
    pl.shadowColor = Color(0, 0, 0, 0.25f);
    pl.gameObject().Add<LocalizedLabel>("Global/Play");
    auto& grow = play.Add<TweenScale>();
    grow.from = {0, 0, 1};
    grow.to = Vector3::one();
    grow.duration = 0.35f;
    // Overshoots to 1.12 at 70% of the time, about 0.245 seconds in, then settles at full size.
    grow.curve = AnimationCurve::FromPoints({{0, 0}, {0.7f, 1.12f}, {1, 1}}, AnimationCurve::Interp::Smooth);
    tut.btnPlay_tween = Ref<TweenScale>(grow);

    GameObject& close =
        BuildKit::MakeSprite(h, "Close", "UI/Pop/btn_close.svg", {110, 110}, {440, 800, 0}, kOrder + 3)
            .gameObject();
    close.Add<Button>().AddOnClick(tut, "Close");
    tut.close_btn = Ref<GameObject>(close);

    holder.Add<Animator>(AnimatorController::Load(animatorPath));
    // These pointers lead into the tree under root and are of use only while those objects exist.
    return {&tut, &pictures.transform(), &holder};
}

}  // namespace bix
