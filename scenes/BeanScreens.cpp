// The bean corner's screens in the pop-up layer: the roulette, the smash screen and the prize pop-up.
#include <cmath>

#include "core/ui/LookRig.h"
#include "home/beans/BeanPrize.h"
#include "home/beans/BeanRoulette.h"
#include "home/beans/BeanRules.h"
#include "home/beans/BeanSmash.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/SceneManager.h"
#include "scenes/BeanPopKit.h"

namespace bix {
namespace {
using namespace beanpop;

// Wheel and caption hang from one holder, and the holder is what goes back to the caller, so a
// single SetActive on it hides or shows both. The caption sits 120 above the wheel and is held to
// 760 by 60, so a long translation cannot run out of the pop-up.
GameObject& Spinner(Transform& t, const char* term, Vector2 pos) {
    GameObject& load = Node("Wait", t, pos);
    LoadingWheel(load, 140, kOrder + 6, 0);
    FitIn(Term(Node("Text", load.transform(), {0, -120}), term, 38, kInkC, kOrder + 6, 0, true), 760, 60);
    return load;
}

// The controller is added before anything else because the buttons below need it as their click
// target and its fields are filled as the nodes are made. The panel opens in its waiting state:
// the spinner stays active, while the spin button, the error and the prize are switched off at the
// end of their own blocks.
void BuildRoulette(GameObject& root) {
    root.name = "BeanRoulette";
    auto& r = root.Add<BeanRoulette>();
    Transform& t = root.transform();
    CreamPopUp(t, 1480, "Home/roulette", 680, kOrder);
    r.close_btn = CloseCross(t, {420, 700}, kOrder + 8, kOrder + 9, 0, r, "Close").gameObject();

    // The sign over the wheel, its light blinking with the chaser.
    GameObject& sign = Node("Sign", t, {0, 540});
    // The glow has a node of its own, beside the text and not above it in the tree, so the light
    // can be switched without taking the words along.
    GameObject& glow = Node("Light", sign.transform(), {0, 0});
    Art(glow, A("glow"), {560, 150}, kOrder, 0);
    r.cartel_light = glow;
    FitIn(Shadowed(Term(Node("Text", sign.transform(), {0, 0}), "Beans/spin", 64, Color::FromHex("#FF8A1F"),
                        kOrder + 1, 0, true)),
          600, 90);

    // Two nodes share this centre. The holder stands still and carries the rim, hub, lights and
    // pin, while the wedges and their beans hang from the inner wheel, the node the controller
    // gets. Anything that must not turn with the wheel belongs on the holder.
    const Vector2 centre{0, 130};
    GameObject& wheelHolder = Node("WheelHolder", t, centre);
    GameObject& wheel = Node("Wheel", wheelHolder.transform(), {0, 0});
    r.wheel = wheel;
    // Indexed by tier, so there must be one colour for each of BeanRules::kTiers. With more tiers
    // than colours the extra entries would be null pointers, which FromHex would then be handed.
    const char* colours[BeanRules::kTiers] = {"#E8A25C", "#C9D3E0", "#FFC928"};
    for (int i = 0; i < BeanRules::kSectors; ++i) {
        GameObject& sector = Node("Sector" + std::to_string(i), wheel.transform(), {0, 0});
        // Sector 0 sits at -90 degrees and sector i a further i * kSectorDegrees round. The bean
        // is a child at y 230, so it turns with its wedge and its top faces the rim.
        sector.transform().localEulerAngles =
            Vector3(0, 0, static_cast<float>(i) * BeanRules::kSectorDegrees - 90);
        Sprite& wedge = Art(sector, A("sector"), {720, 720}, kOrder + 1, 0);
        wedge.color = Color::FromHex(colours[BeanRules::SectorTier(i)]);
        // Pushed in loop order, so index i in this list is the same sector i that
        // BeanRules::SectorTier speaks of. Reordering the loop would break that match between the
        // drawn wheel and the rules.
        r.sectors.push_back(wedge);
        Art(Node("Bean", sector.transform(), {0, 230}), BeanRules::TierOf(BeanRules::SectorTier(i))->art,
            {120, 120}, kOrder + 2, 0);
    }
    Art(Node("Rim", wheelHolder.transform(), {0, 0}), A("rim"), {760, 760}, kOrder + 3, 0);
    Art(Node("Hub", wheelHolder.transform(), {0, 0}), A("hub"), {170, 170}, kOrder + 5, 0);
    for (int i = 0; i < 16; ++i) {
        // Sixteen lights stand 22.5 degrees apart, and the extra half step starts them at 11.25
        // degrees: light 0 lands near (356, 71). Lights 3 and 4 fall at 78.75 and 101.25 degrees,
        // which leaves the top, at 90, free for the pin.
        const float a = static_cast<float>(i) * 3.14159265f * 2 / 16 + 3.14159265f / 16;
        GameObject& light = Node("Light" + std::to_string(i), wheelHolder.transform(),
                                 {363 * std::cos(a), 363 * std::sin(a)});
        r.lights.push_back(Art(light, A("light"), {38, 38}, kOrder + 4, 0));
    }
    // The node is the pin's hinge. The art is 120 high and hangs 40 lower, so its top edge is 20
    // above the node, and rotating the node swings the tip while the top stays nearly in place.
    GameObject& pin = Node("Pin", wheelHolder.transform(), {0, 370});
    Art(Node("Art", pin.transform(), {0, -40}), A("pin"), {90, 120}, kOrder + 6, 0);
    r.pin = pin;

    // The hold-to-spin button.
    GameObject& spin = Node("Spin", t, {0, -430});
    Sprite& disc = Art(spin, "ui/button.svg", {420, 150}, kOrder + 2, 0);
    disc.preserveAspect = false;
    disc.sliceBorder = 64;
    disc.color = Color::FromHex("#FF8A1F");
    Art(Node("Icon", spin.transform(), {-130, 4}), A("spin_icon"), {90, 90}, kOrder + 3, 0);
    FitIn(Shadowed(Term(Node("Caption", spin.transform(), {30, 6}), "Beans/spin", 52, Color::white(),
                        kOrder + 3, 0, true)),
          250, 70);
    // No click method is bound here, unlike the other buttons of this panel: the tap area goes
    // with a BeanSpinButton, which gets the controller directly and so can follow a press that is
    // held.
    Tap(spin, {420, 150}, kOrder + 7, 0);
    spin.Add<BeanSpinButton>().ctrl = r;
    FitIn(Term(Node("Hint", spin.transform(), {0, -120}), "Beans/spin_hint", 34, kInkC, kOrder + 2, 0, false),
          700, 50);
    spin.SetActive(false);
    r.spin_btn = spin;

    // The spinner stands at the same spot as the spin button, and the error is only 30 higher, so
    // these three are alternatives and not meant to show together.
    r.wait_obj = Spinner(t, "Beans/drawing", {0, -430});
    GameObject& err = Node("Error", t, {0, -400});
    FitIn(Term(Node("Text", err.transform(), {0, 60}), "Beans/draw_error", 36, Color::FromHex("#D6336C"),
               kOrder + 6, 0, true),
          800, 100);
    // The handler is named by a string, so renaming Retry in BeanRoulette means changing it here
    // too. As a child of the error node, the button appears and goes with the message.
    OrderedButton(err.transform(), "Retry", {0, -80}, "Global/Retry", "#4DABF7", r, "Retry", 360, kOrder + 6);
    err.SetActive(false);
    r.error_obj = err;

    // The prize panel: the bean, its name, its growing time and the button that plants it.
    GameObject& prize = Node("Prize", t, {0, -300});
    // From here on the orders start at +10, over the cross at +8 and +9 and the spin button's tap
    // area at +7, so the prize card covers whatever it overlaps.
    Sprite& card = Art(prize, "UI/Pop/frame_large.svg", {820, 640}, kOrder + 10, 0);
    card.color = Color::FromHex("#FFFFFF");
    card.preserveAspect = false;
    Art(Node("Rays", prize.transform(), {0, 120}), A("rays"), {420, 420}, kOrder + 11, 0);
    FitIn(Term(Node("YouGot", prize.transform(), {0, 260}), "Beans/you_got", 40, kInkC, kOrder + 12, 0, true),
          700, 60);
    // Tier 0's bean is just the starting art. The controller keeps the Sprite, so the art of the
    // tier that was drawn can be put in.
    r.prize_art =
        Art(Node("Bean", prize.transform(), {0, 110}), BeanRules::TierOf(0)->art, {220, 220}, kOrder + 12, 0);
    r.typeobean =
        FitIn(Text(Node("Type", prize.transform(), {0, -40}), "", 52, kInkC, kOrder + 12, 0, true), 740, 70);
    // "Grows in" ends and the hours begin at the middle, so the pair keeps one gap in every language.
    GameObject& grow = Node("Grows", prize.transform(), {0, -110});
    Label& growsIn = FitIn(
        Term(Node("Label", grow.transform(), {-8, 0}), "Beans/grows_in", 38, kInkC, kOrder + 12, 0, false),
        340, 50);
    // Right alignment with the pivot at x 1 pins this label's right edge at -8, and the hours are
    // pinned by their left edge at 8. The gap is 16 whatever the text lengths, and at 340 each the
    // pair spans 696 at most, inside the 820 card.
    growsIn.align = Label::Align::Right;
    growsIn.pivot = {1, 0.5f};
    Label& hours = FitIn(Text(Node("Hours", grow.transform(), {8, 0}), "", 44, Color::FromHex("#8E5BD9"),
                              kOrder + 12, 0, true),
                         340, 56);
    hours.align = Label::Align::Left;
    hours.pivot = {0, 0.5f};
    r.hours = hours;
    OrderedButton(prize.transform(), "Plant", {0, -230}, "Beans/plant", "#4CC35A", r, "Accept", 400,
                  kOrder + 13);
    r.prize_pop = EaseScale(prize, 0.3f, 1, 0.35f);
    prize.SetActive(false);
    r.prize_panel = prize;
}

// A bare screen with no frame and no cross: a dim behind and the pot as its one control. The pot
// is built in two forms, the whole one with crack layers over it and the halves, and the
// controller holds both so it can swap one for the other.
void BuildSmash(GameObject& root) {
    root.name = "BeanSmash";
    auto& s = root.Add<BeanSmash>();
    Transform& t = root.transform();
    Sprite& dim = Art(Node("Dim", t, {0, 0}), A("dim"), {2400, 3200}, kOrder - 2, 0);
    dim.preserveAspect = false;
    GameObject& hint = Node("Hint", t, {0, 560});
    FitIn(Shadowed(Term(hint, "Beans/smash_hint", 54, Color::white(), kOrder + 1, 0, true)), 900, 140);
    s.hint = hint;
    GameObject& pot = Node("Pot", t, {0, 0});
    Art(pot, A("pot_3"), {560, 700}, kOrder + 2, 0);
    s.bean_renderer =
        Art(Node("Bean", pot.transform(), {0, 190}), BeanRules::TierOf(0)->art, {150, 150}, kOrder + 3, 0);
    // The bean and both crack layers are children of the pot, so they squash along with it and
    // vanish with it. Orders run pot +2, bean +3, cracks +4. The cracks are not switched off here,
    // unlike the halves and the dust.
    GameObject& c1 = Node("Cracks1", pot.transform(), {0, 0});
    Art(c1, A("cracks_1"), {560, 700}, kOrder + 4, 0);
    GameObject& c2 = Node("Cracks2", pot.transform(), {0, 0});
    Art(c2, A("cracks_2"), {560, 700}, kOrder + 4, 0);
    s.cracks1 = c1;
    s.cracks2 = c2;
    auto& squash = pot.Add<TweenScale>();
    // Wider and lower first, 1.08 by 0.92, then back to normal size in 0.18 seconds. It is not
    // started here but handed to the controller.
    squash.from = Vector3(1.08f, 0.92f, 1);
    squash.to = Vector3::one();
    squash.duration = 0.18f;
    squash.curve = AnimationCurve::EaseOut();
    s.squash = squash;
    Tap(pot, {560, 700}, kOrder + 8, 0);
    Clickable(pot, {560, 700}, kOrder + 8, 0, s, "TouchPot");
    s.pot = pot;
    // The broken pot: two halves flying apart, the bean left standing.
    GameObject& halves = Node("Halves", t, {0, -150});
    Art(Node("Bean", halves.transform(), {0, 250}), BeanRules::TierOf(0)->art, {200, 200}, kOrder + 3, 0);
    const float sides[2] = {-1, 1};
    const char* names[2] = {"half_l", "half_r"};
    // The same index picks the art and the side, so half_l goes with -1: it flies from (-90, 0) to
    // (-330, -260), and half_r mirrors it. Each half is built where its tween begins, which avoids
    // a jump when it starts.
    for (int i = 0; i < 2; ++i) {
        GameObject& h = Node(names[i], halves.transform(), {sides[i] * 90, 0});
        Art(h, A(names[i]), {315, 350}, kOrder + 2, 0);
        auto& fly = h.Add<TweenPosition>();
        fly.from = Vector3(sides[i] * 90, 0, 0);
        fly.to = Vector3(sides[i] * 330, -260, 0);
        fly.duration = 0.45f;
        fly.curve = AnimationCurve::EaseOut();
        s.shards.push_back(fly);
    }
    halves.SetActive(false);
    s.halves = halves;
    for (int i = 0; i < 3; ++i) {
        GameObject& puff = Node("Dust" + std::to_string(i), t, {0, 0});
        Art(puff, A("dust"), {240, 180}, kOrder + 6, 0);
        auto& rise = puff.Add<TweenPosition>();
        // The puffs start at x -160, 0 and 160 and end at -260, 0 and 260, each rising from -120
        // to 120, so the cloud widens as it climbs.
        rise.from = Vector3(-160.0f + 160.0f * static_cast<float>(i), -120, 0);
        rise.to = Vector3(-260.0f + 260.0f * static_cast<float>(i), 120, 0);
        rise.duration = 0.5f;
        rise.curve = AnimationCurve::EaseOut();
        puff.SetActive(false);
        s.dust.push_back(rise);
    }
}

// The possible outcomes (coins, item, error, no bean) and the spinner are sibling nodes under
// Content, overlapping in the same area, and the controller gets a reference to each so it can
// pick. The rays and the buttons stay outside Content, so the pop-in scale does not touch them.
void BuildPrize(GameObject& root) {
    root.name = "BeanPrize";
    auto& p = root.Add<BeanPrize>();
    Transform& t = root.transform();
    CreamPopUp(t, 1300, "Beans/prize_title", 600, kOrder);
    GameObject& rays = Node("Rays", t, {0, 130});
    Art(rays, A("rays"), {760, 760}, kOrder, 0);
    Turning(rays, 12.0f);
    rays.SetActive(false);
    p.rays = rays;
    GameObject& content = Node("Content", t, {0, 0});
    p.pop_in = EaseScale(content, 0.3f, 1, 0.35f);
    Transform& c = content.transform();

    GameObject& z = Node("Zanuis", c, {0, 130});
    Art(Node("Coin", z.transform(), {0, 60}), "ui/coin.svg", {260, 260}, kOrder + 2, 0);
    p.zanuis_label = Shadowed(Text(Node("Amount", z.transform(), {0, -150}), "", 110,
                                   Color::FromHex("#FF8A1F"), kOrder + 2, 0, true));
    p.zanuis_obj = z;

    GameObject& m = Node("Item", c, {0, 130});
    GameObject& stand = Node("Avatar", m.transform(), {0, -200});
    LookRigOptions o;
    o.height = 480;
    o.base_order = kOrder + 2;
    o.ownLook = true;
    // Create may give back null. The avatar reference is then left unset and the rest of the
    // screen is still built, so code that uses market_avatar must allow for an empty one.
    if (LookRig* rig = LookRig::Create(stand.transform(), o)) p.market_avatar = *rig;
    p.market_feedback =
        FitIn(Text(Node("Kind", m.transform(), {0, -270}), "", 48, kInkC, kOrder + 3, 0, true), 820, 70);
    p.market_obj = m;
    // Kept beside the coin and item nodes, not inside either, so this line can be shown or hidden
    // apart from them.
    GameObject& paid = Node("Paid", c, {0, -230});
    p.paid_label = FitIn(
        Text(Node("Text", paid.transform(), {0, 0}), "", 38, Color::FromHex("#FF8A1F"), kOrder + 3, 0, true),
        820, 100);
    p.paid_obj = paid;

    GameObject& err = Node("Error", c, {0, 100});
    Art(Node("Bean", err.transform(), {0, 140}), A("pot_3"), {240, 300}, kOrder + 2, 0);
    p.error_txt = FitIn(Text(Node("Text", err.transform(), {0, -110}), "", 40, Color::FromHex("#D6336C"),
                             kOrder + 2, 0, true),
                        820, 160);
    OrderedButton(err.transform(), "Retry", {0, -290}, "Global/Retry", "#4DABF7", p, "Ask", 360, kOrder + 6);
    p.error_obj = err;
    GameObject& none = Node("NoBean", c, {0, 100});
    FitIn(Term(Node("Text", none.transform(), {0, 0}), "Beans/no_bean", 42, kInkC, kOrder + 2, 0, true), 820,
          160);
    p.nobean_obj = none;
    p.wait_obj = Spinner(c, "Beans/opening", {0, 100});

    GameObject& buttons = Node("Buttons", t, {0, -560});
    p.equip_btn = OrderedButton(buttons.transform(), "Wear", {-220, 0}, "Beans/wear", "#8E5BD9", p,
                                "QuickEquip", 400, kOrder + 6)
                      .gameObject();
    // OK is built in the centre, for standing alone. Both buttons are 400 wide: Wear covers -420
    // to -20 and OK -200 to 200, so showing them side by side takes moving OK, which is why its
    // object is kept.
    p.ok_btn = OrderedButton(buttons.transform(), "OK", {0, 0}, "PopUps/btn_Aceptar", "#4CC35A", p, "ExitPop",
                             400, kOrder + 6)
                   .gameObject();
}

// Each builder is tied to the kPrefab name its own controller declares, so a screen is asked for
// by that name and no other code needs these functions.
BIX_REGISTER_PREFAB(BeanRoulette::kPrefab, BuildRoulette);
BIX_REGISTER_PREFAB(BeanSmash::kPrefab, BuildSmash);
BIX_REGISTER_PREFAB(BeanPrize::kPrefab, BuildPrize);

}  // namespace
}  // namespace bix
