// The moving parts of the widget gallery: a tween, an animator state, particles and a physics trigger.
#include "platform/anim/Animator.h"
#include "platform/anim/TweenAlpha.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Label.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// The colours and the small node helpers are private to this file; the gallery scene reaches
// BuildMotion only through its prefab name.
const Color kInk = Color::FromHex("#2B2350");
const Color kCream = Color::FromHex("#FFF6E5");
const Color kYellow = Color::FromHex("#FFC928");
const Color kGreen = Color::FromHex("#4CC35A");
const Color kPink = Color::FromHex("#FF5C8A");
const Color kLilac = Color::FromHex("#D9CCF2");

GameObject& Node(GameObject& parent, const char* name, Vector2 at) {
    GameObject& go = World::Get().Create(name, &parent.transform());
    go.transform().localPosition = Vector3(at);
    return go;
}

// The left pivot makes the text start at x = -90 in the chip whatever its length.
Label& Caption(GameObject& chip, const char* text) {
    Label& l = Node(chip, "Caption", {-90, 26}).Add<Label>(text, 22, kInk);
    l.style = FontStyle::Bold;
    l.pivot = {0, 0.5f};
    l.align = Label::Align::Left;
    return l;
}

// Chips are 236 wide and BuildMotion sets them 250 apart, from -375 to 375, which leaves 14
// between neighbours and centres the row on the root.
GameObject& Chip(GameObject& root, const char* name, float x) {
    GameObject& chip = Node(root, name, {x, -92});
    Sprite& sp = chip.Add<Sprite>("ui/panel.svg", Vector2{236, 124});
    sp.sliceBorder = 80;
    return chip;
}

void BuildMotion(GameObject& root) {
    root.transform().localPosition = {0, -792, 0};
    Label& heading = Node(root, "Heading", {-480, 0}).Add<Label>("Motion", 40, kCream);
    heading.style = FontStyle::Bold;
    heading.pivot = {0, 0.5f};
    heading.align = Label::Align::Left;

    // A coin gliding to and fro on an ease-in-out curve.
    GameObject& tweenChip = Chip(root, "Tween", -375);
    Caption(tweenChip, "Tween");
    GameObject& coin = Node(tweenChip, "Coin", {-70, -16});
    coin.Add<Sprite>("ui/coin.svg", Vector2{54, 54});
    auto& slide = coin.Add<TweenPosition>();
    // Equal to the position the coin was created at, so the coin does not jump when the tween
    // takes over.
    slide.from = {-70, -16, 0};
    slide.to = {70, -16, 0};
    slide.duration = 1.2f;
    slide.style = TweenStyle::PingPong;
    slide.curve = AnimationCurve::EaseInOut();
    slide.PlayForward();

    // A heart beating from its data; each beat's event restarts the ring's tweens by name.
    GameObject& animChip = Chip(root, "Animator", -125);
    Caption(animChip, "Animator");
    GameObject& heart = Node(animChip, "Heart", {0, -16});
    GameObject& ring = Node(heart, "Ring", {0, 0});
    ring.Add<Shape>(Shape::Kind::Circle, Vector2{64, 64}, kPink);
    auto& grow = ring.Add<TweenScale>();
    // On a 64-unit circle these scales run from about 51 to 102, so the ring starts just inside
    // the 54-wide heart and spreads past it. The fade lasts the same 0.5 s, so the ring is clear
    // once it is widest.
    grow.from = {0.8f, 0.8f, 1};
    grow.to = {1.6f, 1.6f, 1};
    grow.duration = 0.5f;
    auto& fade = ring.Add<TweenAlpha>();
    fade.from = 0.5f;
    fade.to = 0;
    fade.duration = 0.5f;
    // Keeps the ring unseen until a beat restarts the fade, since neither tween is played here.
    ring.GetComponent<Shape>()->set_alpha(0);
    Node(heart, "Icon", {0, 0}).Add<Sprite>("ui/heart.svg", Vector2{54, 54});
    heart.Add<Animator>(AnimatorController::Load("anim/gallery_heart.json"));

    // Sparkles rising and falling back.
    GameObject& fxChip = Chip(root, "Particles", 125);
    Caption(fxChip, "Particles");
    GameObject& sparkles = Node(fxChip, "Sparkles", {0, -38});
    auto& e = sparkles.Add<ParticleEmitter>();
    e.rate = 28;
    // Straight up, speed 100 against gravity 160 peaks after 100 / 160 = 0.625 s, about 31 units
    // up. The 0.9 s lifetime outlasts that, so a sparkle turns down before it is gone.
    e.speed = 100;
    e.speedRandom = 30;
    e.angle = 90;
    e.spread = 70;
    e.gravity = {0, -160};
    e.lifetime = 0.9f;
    e.lifetimeRandom = 0.2f;
    e.radius = 8;
    e.endRadius = 2;
    e.startColor = kYellow;
    e.endColor = Color(1, 0.54f, 0.12f, 0);
    e.emitBox = {60, 0};
    e.seed = 7;
    e.sortingOrder = 1;

    // A ball crossing a sensor, which lights up while the ball is inside.
    GameObject& trigChip = Chip(root, "Trigger", 375);
    Caption(trigChip, "Trigger");
    GameObject& gate = Node(trigChip, "Gate", {0, -16});
    auto& lamp = gate.Add<Shape>(Shape::Kind::Rect, Vector2{50, 58}, kLilac);
    // The same size as the lamp, so the lit area is the sensed one. It has to be added before the
    // subscriptions below, which look it up by its base class.
    gate.Add<BoxCollider2D>(Vector2{50, 58}, true);
    // The handlers outlive this function, so they hold a Ref and test it before touching the lamp.
    Ref<Shape> lampRef(lamp);
    // Must match the name given to the ball's node below; with another name the lamp would stay
    // lilac.
    const ContactFilter2D ball = ContactFilter2D::Name("Ball");
    gate.GetComponent<Collider2D>()->onTriggerEnter.SubscribeFor(gate, [lampRef, ball](Collider2D& other) {
        if (lampRef && ball.Matches(other.gameObject())) lampRef->color = kGreen;
    });
    gate.GetComponent<Collider2D>()->onTriggerExit.SubscribeFor(gate, [lampRef, ball](Collider2D& other) {
        if (lampRef && ball.Matches(other.gameObject())) lampRef->color = kLilac;
    });
    GameObject& ballGo = Node(trigChip, "Ball", {-80, -16});
    ballGo.Add<Shape>(Shape::Kind::Circle, Vector2{28, 28}, kInk).sortingOrder = 1;
    ballGo.Add<Rigidbody2D>(RigidbodyType2D::Kinematic);
    ballGo.Add<CircleCollider2D>(14.0f);
    auto& roll = ballGo.Add<TweenPosition>();
    // The gate spans -25 to 25 and the ball's radius is 14, so they touch while its centre is
    // within 39 of the middle. Both ends lie outside that, so a full pass gives one enter and one
    // exit.
    roll.from = {-80, -16, 0};
    roll.to = {80, -16, 0};
    roll.duration = 1.6f;
    roll.style = TweenStyle::PingPong;
    roll.PlayForward();
}

}  // namespace

BIX_REGISTER_PREFAB("Gallery/Motion", BuildMotion);

}  // namespace bix
