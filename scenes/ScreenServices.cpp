/*
 * Builds interface pieces that scenes share: the top bar, the tooltip, the reward burst, the
 * dialog layer, the notice of an unbuilt screen and the level-up notice. Where a piece has a
 * controller component, its builder stores references to the finished parts in that component's
 * fields, and the controller works through them afterwards. PopLayer goes furthest: it makes three
 * backgrounds and twelve panels for one manager and calls other builders for some panels' content.
 * The level-up notice is reached by its prefab name instead of a call.
 */
#include "scenes/ScreenServices.h"

#include <array>

#include "core/ui/InfoPop_trigger.h"
#include "core/ui/InfoPopup.h"
#include "core/ui/LevelCard.h"
#include "core/ui/LvlUpnotif.h"
#include "core/ui/NumberLabel_anim.h"
#include "core/ui/ObjExplosion.h"
#include "core/ui/PopExpController.h"
#include "core/ui/PopNoLevel.h"
#include "core/ui/TopUI.h"
#include "core/ui/pop.h"
#include "game/gameplay/NoLivesContent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/input/TapArea.h"
#include "platform/render/Clip.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/render/UIRoot.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/ScrollView.h"
#include "scenes/MenuKit.h"
#include "scenes/SettingsScreens.h"

namespace bix::ScreenServices {

namespace {
using menukit::Art;
using menukit::Node;
using menukit::Text;
const Color kInkColor = Color::FromHex(kInk);

Label& Term(GameObject& go, const std::string& term, float px, Color c, int order, bool bold = false) {
    Label& l = Text(go, "", px, c, order, 0, bold);
    go.Add<LocalizedLabel>(term);
    return l;
}
// The pulse a counter gives as an icon lands ("PRESS") or a life is spent ("PRESS_LIGHT").
Animator& Pulse(GameObject& go) {
    return go.Add<Animator>(AnimatorController::Load("anim/counter_pulse.json"));
}
// The click is bound by the method's name as text, so renaming a handler such as goShop means
// changing the string at the call too; the compiler can't match them up.
Button& Tappable(GameObject& go, Vector2 size, Component& target, const std::string& method) {
    go.Add<TapArea>(TapArea::Shape::Box, size);
    auto& b = go.Add<Button>();
    b.AddOnClick(target, method);
    return b;
}
}  // namespace

// A "UI Root" that is found counts only when its scene index is that of the scene asked for.
// Otherwise a new one is made, so a screen's pieces don't land under another scene's root.
GameObject& UIRootOf(Scene& scene) {
    if (GameObject* ui = World::Get().Find("UI Root", true); ui && ui->scene() == scene.buildIndex)
        return *ui;
    GameObject& ui = scene.Create("UI Root");
    ui.Add<UIRoot>();
    return ui;
}

// Experience and lives share one lambda; the carrots block is put together separately, as it has a
// rolling number in place of a fill. TopUI knows the parts through the assignments to ui, so a new
// part needs a field there as well.
GameObject& TopBar(Transform& uiRoot) {
    GameObject& root = Node("TopUI", uiRoot, {0, 5});
    auto& ui = root.Add<TopUI>();
    auto& slide = root.Add<TweenPosition>();
    slide.from = Vector3(0, 300, 0);
    slide.to = Vector3(0, 5, 0);
    slide.duration = 0.35f;
    slide.curve = AnimationCurve::EaseOut();
    ui.this_tween = slide;

    GameObject& bar = Node("Bar", root.transform(), {0, 860});
    Art(bar, "UI/TopBar/bar_bg.svg", {1080, 190}, 50);

    // A block: a white slot with an icon on its left, a text above a thin fill on its right.
    struct Block {
        GameObject* root;
        GameObject* icon;
        Label* big;
        Label* small;
        TweenScale* fill;
    };
    // Makes what the two fill blocks have in common. big is still null on return: the caller puts
    // its own number over the icon and must set big before reading it.
    auto block = [&](const char* name, float x, const char* icon, const char* fillColor) {
        Block b{};
        GameObject& g = Node(name, bar.transform(), {x, 10});
        b.root = &g;
        Art(Node("Slot", g.transform(), {0, 0}), "UI/TopBar/slot.svg", {320, 110}, 51);
        GameObject& ic = Node("Icon", g.transform(), {-112, 2});
        Art(ic, icon, {116, 116}, 53);
        b.icon = &ic;
        Art(Node("Track", g.transform(), {42, -24}), "UI/TopBar/fill_track.svg", {200, 32}, 52);
        // The track runs from x -58 to 142 and the fill from -52 to 136, a margin of 6 at both
        // ends. The left pivot below keeps -52 fixed while the tween scales x, so the bar fills
        // rightwards.
        GameObject& f = Node("Fill", g.transform(), {-52, -24});
        Sprite& fs = Art(f, "UI/TopBar/fill.svg", {188, 20}, 53);
        fs.pivot = {0, 0.5f};
        fs.preserveAspect = false;
        fs.color = Color::FromHex(fillColor);
        auto& tw = f.Add<TweenScale>();
        tw.duration = 0.4f;
        tw.curve = AnimationCurve::EaseOut();
        b.fill = &tw;
        b.small = &Text(Node("Text", g.transform(), {42, 20}), "", 38, kInkColor, 54, 0, true);
        return b;
    };

    // Experience and level, left.
    Block exp = block("Exp", -336, "UI/TopBar/level_badge.svg", "#8E5BD9");
    exp.big = &Text(Node("Level", exp.root->transform(), {-112, 0}), "0", 48, Color::white(), 55, 0, true);
    exp.big->shadowColor = Color(0, 0, 0, 0.35f);
    exp.root->Add<TapArea>(TapArea::Shape::Box, Vector2{320, 120});
    auto& info = exp.root->Add<InfoPop_trigger>();
    info.text_idx = "PopUps/exp";
    info.pin_percentage = 0.3f;
    info.upside_down = true;
    ui.exp_anim = Pulse(*exp.root);
    ui.NoLevel = *exp.big;
    ui.NoEXP = *exp.small;
    ui.fillBar = *exp.fill;

    // Lives or shield, centre.
    Block lives = block("Lives", 0, "ui/heart.svg", "#FF5C8A");
    // Takes the same spot as the heart and starts inactive, so the two don't draw over each other.
    // TopUI gets both and can swap them.
    GameObject& shieldIcon = Node("Shield", lives.root->transform(), {-112, 2});
    Art(shieldIcon, "ui/shield.svg", {112, 112}, 53);
    shieldIcon.SetActive(false);
    lives.big = &Text(Node("Count", lives.root->transform(), {-112, 4}), "", 50, Color::white(), 55, 0, true);
    lives.big->shadowColor = Color(0, 0, 0, 0.35f);
    Tappable(*lives.root, {320, 120}, ui, "goShopShields");
    ui.heart_anim = Pulse(*lives.root);
    ui.lives_group = *lives.root;
    ui.heart = *lives.icon;
    ui.shield = shieldIcon;
    ui.NoGame = *lives.big;
    ui.NoTime = *lives.small;
    ui.fillHPbar = *lives.fill;

    // Zanuis, right: a rolling counter and the shop's plus.
    GameObject& carrots = Node("Carrots", bar.transform(), {336, 10});
    Art(Node("Slot", carrots.transform(), {0, 0}), "UI/TopBar/slot.svg", {320, 110}, 51);
    Art(Node("Icon", carrots.transform(), {-112, 2}), "ui/coin.svg", {108, 108}, 53);
    GameObject& count = Node("Carrots", carrots.transform(), {10, 2});
    Text(count, "0", 46, kInkColor, 54, 0, true);
    auto& roll = count.Add<NumberLabel_anim>();
    roll.time = 1.0f;
    Art(Node("Plus", carrots.transform(), {118, 2}), "UI/TopBar/plus.svg", {64, 64}, 54);
    Tappable(carrots, {320, 120}, ui, "goShop");
    ui.zanuis_anim = Pulse(carrots);
    ui.carrots = roll;
    return root;
}

// The origin is the pointer's tip, so the scale tween makes the tooltip grow out of the spot it
// points at. The pointer covers y -4 to 56 and the box 50 to 270; they overlap by 6, with the
// pointer drawn on top to close the joint.
GameObject& Tooltip(Transform& uiRoot) {
    GameObject& tip = Node("InfoPopup", uiRoot, {0, 0});
    auto& info = tip.Add<InfoPopup>();
    auto& grow = tip.Add<TweenScale>();
    grow.duration = 0.15f;
    grow.curve = AnimationCurve::EaseOut();
    info.tween = grow;
    Art(Node("Pointer", tip.transform(), {0, 26}), "UI/Tooltip/pointer.svg", {80, 60}, 301);
    GameObject& box = Node("Box", tip.transform(), {0, 160});
    Art(box, "UI/Tooltip/box.svg", {640, 220}, 300);
    Label& text = Text(Node("Text", box.transform(), {0, 4}), "", 38, kInkColor, 302, 0, false);
    text.maxWidth = 560;
    text.maxHeight = 170;
    text.shrinkToFit = true;
    info.whitesquare = box;
    info.loc = text;
    tip.SetActive(false);
    return tip;
}

// The burst is created in the scene, not under the UI root, so the icon is sized in world units,
// 0.17, where the screens' drawings measure in tens or hundreds.
GameObject& Burst(Scene& scene) {
    GameObject& burst = scene.Create("ObjExplosion");
    auto& obj = burst.Add<ObjExplosion>();
    GameObject& icon = ObjExplosion::MakeIcon(&burst.transform(), "ui/coin.svg", {0.17f, 0.17f});
    icon.transform().localScale = Vector3(ObjExplosion::kIconScale, ObjExplosion::kIconScale, 1);
    obj.ini = icon;
    return burst;
}

GameObject& NotBuiltNotice(Transform& uiRoot, const std::string& term) {
    GameObject& t = Node("NotBuilt", uiRoot, {0, 0});
    Label& l = Term(t, term, 52, kInkColor, 10, true);
    l.maxWidth = 860;
    l.shadowColor = Color(1, 1, 1, 0.5f);
    return t;
}

namespace {

// The levels pop-up inside ExpInfoPanel: a title and 25 cards in a scroll view.
void LevelsPopup(GameObject& panel) {
    auto& ctrl = panel.Add<PopExpController>();
    GameObject& ribbon = Node("Ribbon", panel.transform(), {0, 640});
    Art(ribbon, "UI/Pop/ribbon.svg", {820, 190}, 420);
    Label& title = Term(Node("Title", ribbon.transform(), {0, 16}), "PopUps/xp_pop_title", 60, Color::white(),
                        421, true);
    title.shadowColor = Color(0, 0, 0, 0.3f);

    // The clip and the tap area have the same size. Change both together, or the part that takes
    // touches no longer matches the part that shows cards.
    GameObject& window = Node("Scroll", panel.transform(), {0, -60});
    window.Add<Clip>().size = {880, 1180};
    auto& scroll = window.Add<ScrollView>();
    window.Add<TapArea>(TapArea::Shape::Box, Vector2{880, 1180});
    GameObject& content = Node("Cards", window.transform(), {0, 0});
    scroll.content = content;
    ctrl.scrollView = scroll;
    const auto& needs = PopExpController::Needs();
    // Cards are 250 high and 270 apart, which leaves gaps of 20. The first stands at y 460 with
    // its top edge at 585, just inside the window's 590; the second is at 190 and the 25th at
    // -6020, far below the window until the content is scrolled.
    for (int i = 0; i < static_cast<int>(needs.size()); ++i) {
        GameObject& card =
            Node("Card" + std::to_string(i + 1), content.transform(), {0, 460.0f - i * 270.0f});
        Art(card, "UI/Levels/card.svg", {860, 250}, 410);
        auto& lc = card.Add<LevelCard>();
        GameObject& badge = Node("Badge", card.transform(), {-310, 8});
        Art(badge, "UI/TopBar/level_badge.svg", {140, 140}, 411);
        auto& pop = badge.Add<TweenScale>();
        pop.from = Vector3::zero();
        pop.to = Vector3::one();
        pop.duration = 0.25f;
        pop.curve = AnimationCurve::EaseOut();
        lc.twn_icoExp = pop;
        lc.txt_Nivel = Text(Node("Level", badge.transform(), {0, 0}), "", 52, Color::white(), 412, 0, true);
        Label& name = Text(Node("Name", card.transform(), {-200, 62}), "", 44, kInkColor, 412, 0, true);
        name.align = Label::Align::Left;
        name.pivot = {0, 0.5f};
        lc.txt_name = name;
        Label& desc =
            Text(Node("Desc", card.transform(), {-200, 2}), "", 30, Color::FromHex("#5C577A"), 412, 0, false);
        desc.align = Label::Align::Left;
        desc.pivot = {0, 0.5f};
        desc.maxWidth = 560;
        lc.txt_desc = desc;
        Art(Node("BarBack", card.transform(), {60, -72}), "UI/Levels/card_bar_back.svg", {420, 44}, 411);
        // The back runs from x -150 to 270 and the fill starts 4 inside it. At scale 1 the fill is
        // 195 wide and ends at 49, so 1 is not a full bar: reaching 266 takes 412 / 195, about
        // 2.11.
        GameObject& fill = Node("BarFill", card.transform(), {-146, -72});
        Sprite& fs = Art(fill, "UI/Levels/card_bar_fill.svg", {195, 28}, 412);
        fs.pivot = {0, 0.5f};
        fs.preserveAspect = false;
        auto& bar = fill.Add<TweenScale>();
        bar.duration = 0.5f;
        bar.curve = AnimationCurve::EaseOut();
        lc.twn_barrita = bar;
        lc.txt_barrita =
            Text(Node("Figures", card.transform(), {60, -72}), "", 30, Color::white(), 413, 0, true);
        lc.txt_barrita->shadowColor = Color::FromHex("#2B2350");
        GameObject& done = Node("Achieved", card.transform(), {360, 60});
        Art(done, "UI/Levels/achieved.svg", {96, 96}, 413);
        lc.conseguido = done;
        // Appended in the order of Needs(), so L_Cards[i] is the object called Card i + 1. The
        // card is then hidden, its labels still blank.
        ctrl.L_Cards.emplace_back(lc);
        card.SetActive(false);
    }
}

GameObject& CloseButton(Transform& panel, Vector2 pos, Component& target,
                        const std::string& method = "ClosePop") {
    GameObject& close = Node("Close", panel, pos);
    Art(close, "UI/Pop/btn_close.svg", {130, 130}, 430);
    Tappable(close, {130, 130}, target, method);
    return close;
}

// Background sizes of the three frames, and where their close buttons sit.
constexpr Vector2 kLarge{960, 1480}, kMedium{900, 1000}, kSmall{840, 640};
// The centre goes 60 in from the frame's top right corner, so a button 130 wide sticks out by 5.
// The large frame gives (420, 680), the small one (360, 260).
Vector2 CloseAt(Vector2 frame) {
    return {frame.x / 2 - 60, frame.y / 2 - 60};
}

GameObject& Background(const char* name, Transform& layer, Vector2 frame) {
    GameObject& bg = Node(name, layer, {0, 0});
    // The layer hangs at y -33, so 33 here brings the dim back to the centre of the UI root.
    Sprite& dim = Art(Node("Dim", bg.transform(), {0, 33}), "UI/Pop/dim.svg", {4000, 4000}, 390);
    dim.preserveAspect = false;
    dim.color = Color(1, 1, 1, 0.62f);
    // The dim takes the taps meant for what lies under the dialog.
    bg.transform().GetChild(0)->gameObject().Add<TapArea>(TapArea::Shape::Box, Vector2{4000, 4000});
    // The height alone picks the drawing: 1480 is large, 1000 medium, 640 small. A new frame size
    // must fall on the right side of both limits.
    const char* art = frame.y > 1200  ? "UI/Pop/frame_large.svg"
                      : frame.y > 800 ? "UI/Pop/frame_medium.svg"
                                      : "UI/Pop/frame_small.svg";
    Sprite& f = Art(Node("Frame", bg.transform(), {0, 0}), art, frame, 400);
    f.preserveAspect = false;
    // Shown only with a dialog: the layer is up from the scene's first frame, before it hides itself.
    bg.SetActive(false);
    return bg;
}

}  // namespace

GameObject& PopLayer(Transform& uiRoot) {
    GameObject& layer = Node("Pop", uiRoot, {0, -33});
    auto& manager = layer.Add<pop>();
    manager.largeBG = Background("LargeBG", layer.transform(), kLarge);
    manager.medBG = Background("MedBG", layer.transform(), kMedium);
    manager.smallBG = Background("SmallBG", layer.transform(), kSmall);
    // The position in this list is the panel's number. The frames below, the tests on i in the
    // loop and manager.pops use the same index, so a name inserted in the middle shifts them all:
    // 0 is NoLivesPanel, 4 SignOutPanel, 6 LockedLevelPanel, 10 ExpInfoPanel.
    static const std::array<const char*, 12> names{
        "NoLivesPanel", "PlayerFilePanel",    "ExitPanel",        "GameCardPanel",
        "SignOutPanel", "EventsHistoryPanel", "LockedLevelPanel", "EventsInfoPanel",
        "NoticePanel",  "PresentPanel",       "ExpInfoPanel",     "NewsPanel"};
    // The frame each panel opens on; the player file floats over the large one.
    static const std::array<Vector2, 12> frames{kLarge,  kLarge,  kSmall,  kLarge,  kSmall, kLarge,
                                                kMedium, kMedium, kMedium, kMedium, kLarge, kMedium};
    for (size_t i = 0; i < names.size(); ++i) {
        GameObject& panel = Node(names[i], layer.transform(), {0, 0});
        if (i == 6) {
            // The locked game: titled and closed with OK like the other notices, with their sounds.
            auto& lock = panel.Add<PopNoLevel>();
            CloseButton(panel.transform(), CloseAt(frames[i]), lock, "CloseThePop");
            const menukit::LockNoticeParts parts =
                menukit::LockNoticeBody(panel.transform(), lock, "CloseThePop");
            parts.title->gameObject().Add<LocalizedLabel>("PopUps/LockedLevel_title");
            lock.txt_nivel = *parts.level;
        } else {
            CloseButton(panel.transform(), CloseAt(frames[i]), manager);
        }
        // Content starts at draw order 420, above the frames' 400 and below the close button's
        // 430. The sign-out panel also gets the manager, because its Cancel button calls ClosePop
        // on it.
        if (i == 0) NoLivesContent::Build(panel.transform(), 420);
        if (i == 10) LevelsPopup(panel);
        if (i == 4) SettingsScreens::SignOutPanel(panel.transform(), 420, manager);
        manager.pops.emplace_back(panel);
        panel.SetActive(false);
    }
    return layer;
}

namespace {

// The notice after a level-up: the new level on a star, the 500-zanuis reward and a collect button.
void BuildLevelUpNotice(GameObject& root) {
    root.name = "LvlUp_exp";
    auto& notif = root.Add<LvlUpnotif>();
    GameObject& rays = Node("Rays", root.transform(), {0, 150});
    Art(rays, "UI/Levels/levelup_rays.svg", {760, 760}, 410);
    // A scale tween in spite of its name: the rays swell from 0.9 to 1.05 and back. The level
    // number is their child, so it swells with them.
    auto& spin = rays.Add<TweenScale>();
    spin.from = Vector3(0.9f, 0.9f, 1);
    spin.to = Vector3(1.05f, 1.05f, 1);
    spin.duration = 1.2f;
    spin.style = TweenStyle::PingPong;
    spin.curve = AnimationCurve::EaseInOut();
    spin.PlayForward();
    notif.lvl_generic = rays;
    notif.level_no = Text(Node("Level", rays.transform(), {0, -10}), "", 110, Color::white(), 412, 0, true);
    notif.level_no->shadowColor = Color::FromHex("#2B2350");
    GameObject& ribbon = Node("Ribbon", root.transform(), {0, 560});
    Art(ribbon, "UI/Pop/ribbon.svg", {820, 190}, 420);
    Term(Node("Title", ribbon.transform(), {0, 16}), "PopUps/LvlUp_Title", 60, Color::white(), 421, true);
    // Ends just before the coin, however long the language's words run.
    Label& reward = Term(Node("RewardText", root.transform(), {60, -300}), "PopUps/LvlUp_Reward", 46,
                         kInkColor, 420, true);
    // The right pivot pins the text's end at x 60, and the coin's left edge is at 75, so 15 stays
    // free. Longer text runs left, as far as -400, before it shrinks.
    reward.align = Label::Align::Right;
    reward.pivot = {1, 0.5f};
    menukit::FitIn(reward, 460, 70);
    Art(Node("Coin", root.transform(), {120, -300}), "ui/coin.svg", {90, 90}, 420);
    // A fixed text for display; no payment is made here, so a change of the reward has to be
    // repeated in this string.
    Text(Node("Amount", root.transform(), {240, -300}), "500", 54, Color::FromHex("#E8A400"), 420, 0, true);
    GameObject& collect = Node("Collect", root.transform(), {0, -500});
    Art(collect, "UI/Pop/btn_primary.svg", {560, 170}, 420);
    Term(Node("Caption", collect.transform(), {0, 8}), "PopUps/btn_Recoger", 56, Color::white(), 421, true);
    Tappable(collect, {560, 170}, notif, "ClosePop");
}

}  // namespace

// The builder is private to this file; the registration is how other code gets at it, by the name
// in kLevelUpPrefab.
BIX_REGISTER_PREFAB(kLevelUpPrefab, BuildLevelUpNotice);

}  // namespace bix::ScreenServices
