/*
 * Builds the home page of the menu as a tree of nodes and hands the pieces to HomeController,
 * BeanPot, Notifications and GameOfTheDayButton through their fields. These components own the
 * behaviour; the code here sets positions, art, drawing order and tweens, and wires taps to
 * methods by name. Many nodes are made hidden, for their component to show when needed.
 * HomePage::Build makes the page itself, HomePage::Panels fills the news panel of an existing
 * pop-up layer, and the functions registered at the end build three pop-ups on demand.
 */
#include "scenes/HomePage.h"

#include <array>
#include <string>

#include "core/profile/Bix.h"
#include "core/ui/LookRig.h"
#include "core/ui/SoonNotice.h"
#include "core/ui/pop.h"
#include "home/beans/BeanPot.h"
#include "home/beans/BeanRules.h"
#include "home/homepage/BlogPop.h"
#include "home/homepage/GiftPop.h"
#include "home/homepage/HomeController.h"
#include "home/homepage/Notifications.h"
#include "home/menu/BottomButts.h"
#include "home/menu/GameOfTheDayButton.h"
#include "home/menu/MenuController.h"
#include "home/menu/MenuRules.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenRotation.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/SceneManager.h"
#include "scenes/MenuKit.h"
#include "scenes/MenuPager.h"
#include "scenes/StatsPage.h"

namespace bix {
namespace {
using namespace menukit;

const Color kInk = Color::FromHex("#2B2350");
const Color kCream = Color::FromHex("#FFF6E5");

// Camera colours: no island, then one per island (meadow, beach, snow, desert, sweets, moon).
const std::array<const char*, HomePage::kIslands + 1> kIslandColours{
    "#2E8CCC", "#3A9E5F", "#2E8CCC", "#5B7FC7", "#E8743B", "#C55DB0", "#3B3470"};

// Shifts by one because slot 0 means no island: -1 gives slot 0 and island 2 gives slot 3,
// "#5B7FC7". A number outside the table also falls back to slot 0, so a bad stored value cannot
// index past the end. Build uses it to colour the home and games pages for the current player.
Color IslandColour(int island) {
    const int i = island + 1;
    return Color::FromHex(kIslandColours[static_cast<size_t>(i >= 0 && i <= HomePage::kIslands ? i : 0)]);
}

// A round button with its icon and a caption under it.
GameObject& RoundButton(Transform& parent, const char* name, Vector2 pos, const char* icon, const char* tint,
                        const char* caption, HomeController& home, const char* method) {
    // The page's parts share the pager's sorting layer and are ordered within it: here 60 for the
    // disc, 61 for icon and caption, 66 for the tap area.
    const int L = MenuPager::kLayer;
    GameObject& go = Node(name, parent, pos);
    Sprite& disc = Art(go, "ui/button_round.svg", {150, 150}, 60, L);
    disc.color = Color::FromHex(tint);
    Art(Node("Icon", go.transform(), {0, 4}), std::string("Menu/Home/") + icon + ".svg", {104, 104}, 61, L);
    Label& cap =
        Shadowed(Term(Node("Caption", go.transform(), {0, -104}), caption, 32, Color::white(), 61, L, true));
    // Captions are translated, so their width is not known here; this keeps long ones within 220
    // by 44.
    FitIn(cap, 220, 44);
    // Larger than the disc of 150, so a near miss and a tap on the upper part of the caption count
    // too.
    Clickable(go, {170, 200}, 66, L, home, method);
    return go;
}

GameObject& BeanButton(Transform& parent, const char* name, const char* art, HomeController& home,
                       const char* method) {
    const int L = MenuPager::kLayer;
    GameObject& go = Node(name, parent, {0, 0});
    Art(go, std::string("Menu/Home/") + art + ".svg", {230, 230}, 62, L);
    // With a null method the node is a picture without a tap area.
    if (method) Clickable(go, {240, 240}, 66, L, home, method);
    return go;
}

// The growing bean: the pot by stage, the bean's badge, the countdown, the ripe badge and the tooltip.
GameObject& BeanCorner(Transform& parent, HomeController& home) {
    // Everything is made here and stored in BeanPot, which then picks what to show. The tap is the
    // exception: it goes to HomeController's SurpriseIn.
    const int L = MenuPager::kLayer;
    GameObject& go = Node("Surprise", parent, {0, 0});
    auto& pot = go.Add<BeanPot>();
    GameObject& plant = Node("Plant", go.transform(), {0, 0});
    // Stages are pushed in order, so an index into pot.stages is also the number in the picture's
    // name: stages[2] shows pot_2.svg. They all stand in the same place.
    for (int i = 0; i < BeanRules::kStages; ++i) {
        GameObject& stage = Node("Stage" + std::to_string(i), plant.transform(), {0, 10});
        Art(stage, "Menu/Home/Beans/pot_" + std::to_string(i) + ".svg", {232, 290}, 62, L);
        pot.stages.push_back(stage);
    }
    // The lowest tier's art to begin with. The dereference needs BeanRules to have a tier 0.
    pot.bean_art = Art(Node("Bean", go.transform(), {-80, 90}), BeanRules::TierOf(0)->art, {70, 70}, 64, L);
    GameObject& count = Node("Countdown", go.transform(), {0, -125});
    Sprite& pill = Art(count, "ui/button.svg", {190, 64}, 63, L);
    pill.preserveAspect = false;
    pill.sliceBorder = 30;
    pill.color = Color::FromHex("#8E5BD9");
    pot.label =
        FitIn(Shadowed(Text(Node("Label", count.transform(), {0, 3}), "", 32, Color::white(), 64, L, true)),
              170, 44);
    pot.countdown_obj = count;
    // In the same place as the countdown, so just one of the two should be active at a time; this
    // one starts hidden.
    GameObject& open = Node("Open", go.transform(), {0, -125});
    Sprite& openPill = Art(open, "ui/button.svg", {210, 64}, 63, L);
    openPill.preserveAspect = false;
    openPill.sliceBorder = 30;
    openPill.color = Color::FromHex("#FF5C8A");
    FitIn(Shadowed(Term(Node("Label", open.transform(), {0, 3}), "Beans/open_me", 32, Color::white(), 64, L,
                        true)),
          190, 44);
    // A child of Open, so it appears and vanishes with the pill. Its offset of (80, 190) from
    // there comes to (80, 65) in the corner, up beside the plant.
    Art(Node("Badge", open.transform(), {80, 190}), "Menu/Home/Beans/ripe_badge.svg", {64, 64}, 65, L);
    open.SetActive(false);
    pot.open_obj = open;
    // Scales the whole corner, while add_anim below scales the plant alone. On separate nodes the
    // two can run together without writing the same scale.
    auto& wobble = go.Add<TweenScale>();
    wobble.from = Vector3::one();
    wobble.to = Vector3(1.06f, 1.06f, 1);
    wobble.duration = 0.5f;
    wobble.style = TweenStyle::PingPong;
    wobble.curve = AnimationCurve::EaseInOut();
    // Off until something enables it through pot.wobble.
    wobble.set_enabled(false);
    pot.wobble = wobble;
    GameObject& tip = Node("Tip", go.transform(), {-150, 200});
    Art(tip, "Menu/Home/Beans/tip.svg", {420, 150}, 68, L);
    // Both the text and the tip start empty or hidden; BeanPot holds a Ref to each.
    pot.tooltip_txt = FitIn(Text(Node("Text", tip.transform(), {0, 12}), "", 30, kInk, 69, L, true), 370, 80);
    tip.SetActive(false);
    pot.tooltip = tip;
    auto& add = plant.Add<TweenScale>();
    add.from = Vector3(0.6f, 0.6f, 1);
    add.to = Vector3::one();
    add.duration = 0.4f;
    add.curve = AnimationCurve::EaseOut();
    pot.add_anim = add;
    Clickable(go, {240, 300}, 66, L, home, "SurpriseIn");
    return go;
}

// The notice bubble beside the mascot: the notice bubble and the mood bubble, one shown at a time.
GameObject& Bubble(Transform& parent) {
    // The two bubbles share one spot and both start hidden. Their taps go to the Notifications
    // component on this node and not to HomeController, as those of the round buttons do.
    const int L = MenuPager::kLayer;
    GameObject& go = Node("Notifs", parent, {300, 190});
    auto& n = go.Add<Notifications>();
    NotificationHolder logros;
    logros.name = "Logros";
    logros.id = -1;
    logros.notif_path = HomeController::kLogros;
    logros.shotout = true;
    logros.pop_size = 2;
    // Above 2147483647, so it does not fit a signed 32-bit field.
    logros.endTime = 4102444800;  // 2100: the list is always there
    n.notifs.push_back(logros);
    GameObject& notice = Node("Notice", go.transform(), {0, 0});
    Art(notice, "Menu/Home/bubble.svg", {150, 150}, 62, L);
    Clickable(notice, {160, 160}, 67, L, n, "InMouseDown");
    notice.SetActive(false);
    n.notif_bubble = notice;
    GameObject& mood = Node("Mood", go.transform(), {0, 0});
    Art(mood, "Menu/Home/Mood/bubble.svg", {150, 150}, 62, L);
    Clickable(mood, {160, 160}, 67, L, n, "EmotionalIN");
    mood.SetActive(false);
    n.notif_emo = mood;
    return go;
}

}  // namespace

// The menu's bottom buttons should be in place before this runs: the event button and the colours
// of the home and games pages are set on them, and a slot that is absent or empty is skipped.
// Children are created in a deliberate order, Profile before Rankings.
GameObject& HomePage::Build(Transform& page, MenuController& menu) {
    const int L = MenuPager::kLayer;
    GameObject& root = Node("HomePage", page, {0, 0});
    auto& home = root.Add<HomeController>();
    // Keeps the table's order, so in L_ColoresIsla too the entry 0 is for no island and island n
    // is at n + 1. The next line relies on the list being filled.
    for (const char* hex : kIslandColours) home.L_ColoresIsla.push_back(Color::FromHex(hex));
    home.Home_bg_color = home.L_ColoresIsla[0];
    home.spin_lvl_unlock = kBeansLevel;
    home.shop_lvl_unlock = kWardrobeLevel;

    // The profile view: the first child, the one the wardrobe opens in.
    GameObject& profile = Node("Profile", root.transform(), {0, 0});
    home.profile = profile;

    // In the same place as the island and one order below it, as a stand for a player without one.
    GameObject& cloud = Node("NoIsland", profile.transform(), {0, -170});
    Art(cloud, "Menu/Home/no_island.svg", {880, 493}, 31, L);
    cloud.SetActive(false);
    home.desenfoqueNoIsla = cloud;
    GameObject& island = Node("Island", profile.transform(), {0, -170});
    // Starts with island 0's picture; home.isla keeps the sprite so that it can be changed.
    home.isla = Art(island, HomeController::IslandPath(0), {880, 493}, 32, L);

    // The mascot stands on the island's top, its feet where the top's middle line is drawn.
    GameObject& stand = Node("Bix", profile.transform(), {0, -182});
    LookRigOptions o;
    o.height = 560;
    // Starts the mascot above the island's 32 and leaves room below the buttons, which begin at
    // 60.
    o.base_order = 40;
    o.sortingLayer = L;
    o.petting = true;
    o.drivesIsland = true;
    // Create can return null; then home.bix stays unset and the rest of the page is still built.
    if (LookRig* rig = LookRig::Create(stand.transform(), o)) home.bix = *rig;

    // The alias on its plate.
    GameObject& plate = Node("Name", profile.transform(), {0, 452});
    Sprite& pill = Art(plate, "ui/button.svg", {560, 120}, 60, L);
    pill.preserveAspect = false;
    pill.sliceBorder = 60;
    pill.color = kCream;
    Label& alias = Text(Node("Alias", plate.transform(), {0, 6}), "", 54, kInk, 61, L, true);
    // Names vary in length, so the text is fitted to 500, which leaves 30 of the plate free on
    // both sides.
    FitIn(alias, 500, 70);
    home.name_label = alias;
    // Set up but not played here; home.name_tween is the handle for starting it.
    auto& grow = plate.Add<TweenScale>();
    grow.from = Vector3::one();
    grow.to = Vector3(1.15f, 1.15f, 1);
    grow.duration = 0.3f;
    grow.curve = AnimationCurve::EaseOut();
    home.name_tween = grow;

    // The logo the photo share puts over the page.
    GameObject& logo = Node("Logo", profile.transform(), {0, 640});
    // Order 70 is above the other art placed on this page, whose highest is 69.
    Art(logo, "UI/Splash/logo.svg", {560, 260}, 70, L);
    auto& pop = logo.Add<TweenScale>();
    pop.from = Vector3(0.2f, 0.2f, 1);
    pop.to = Vector3::one();
    pop.duration = 0.25f;
    pop.curve = AnimationCurve::EaseOut();
    logo.SetActive(false);
    home.bixLogo = pop;

    // The buttons around the mascot.
    Transform& p = profile.transform();
    // Two columns at x = -400 and 400, with 240 between the rows, enough for the disc and the
    // caption under it.
    home.Ranking_btn =
        RoundButton(p, "Ranking", {-400, 620}, "ranking", "#4DABF7", "Home/rankings", home, "RankingsIn");
    home.Logros_btn =
        RoundButton(p, "Logros", {-400, 380}, "logros", "#8E5BD9", "Home/logros", home, "LogrosPop");
    home.Settings_btn =
        RoundButton(p, "Settings", {400, 620}, "settings", "#5C577A", "Home/settings", home, "SettingsIn");
    home.Blog_btn = RoundButton(p, "Blog", {400, 380}, "blog", "#4CC35A", "Home/blog", home, "BlogIn");
    home.notifis = Bubble(p);

    // The wardrobe: locked until its level.
    GameObject& shop = Node("Shop", p, {-360, -610});
    Sprite& shopPill = Art(shop, "ui/button.svg", {300, 130}, 60, L);
    shopPill.preserveAspect = false;
    shopPill.sliceBorder = 64;
    shopPill.color = Color::FromHex("#FF5C8A");
    Art(Node("Icon", shop.transform(), {-96, 8}), "Menu/Home/wardrobe.svg", {96, 96}, 61, L);
    Label& shopCap = Shadowed(
        Term(Node("Caption", shop.transform(), {40, 8}), "Home/wardrobe", 38, Color::white(), 61, L, true));
    FitIn(shopCap, 180, 60);
    Clickable(shop, {300, 130}, 66, L, home, "GoAvatarShop");
    // The lock and the badge below take nearly the same corner of the button, and both start
    // hidden. If both were shown, the badge at order 64 would cover the lock at 63.
    GameObject& lock = Node("Lock", shop.transform(), {130, 50});
    Art(lock, "Menu/Dock/lock.svg", {66, 74}, 63, L);
    lock.SetActive(false);
    home.shop_lock_svg = lock;
    GameObject& badge = Node("Badge", shop.transform(), {136, 56});
    Art(badge, "Menu/Dock/badge.svg", {58, 58}, 64, L);
    badge.SetActive(false);
    home.push_svg = badge;
    home.Shop_btn = shop;

    // The bean corner: the roulette, the flower pot, the growing bean and the first-spin invitation.
    GameObject& beans = Node("SpinBix", p, {370, -590});
    // Both fields point at the same node, so hiding it through one hides it for the other.
    home.SpinBix_btns = beans;
    home.spinbix_btns = beans;
    // The flower pot lives in the growing bean's corner (BeanPot); this node only keeps its place.
    home.flower_pot = Node("Pot", beans.transform(), {0, -10});
    // The roulette, the bean corner and the first spin are stacked in about the same spot. Bean
    // corner and first spin start hidden, so the roulette is what shows first once the group
    // itself is turned on.
    home.roulette_btn = BeanButton(beans.transform(), "Roulette", "roulette", home, "BringThyRoulette");
    home.roulette_btn->transform().localPosition = Vector3(0, 10, 0);
    home.surprise_btn = BeanCorner(beans.transform(), home);
    home.surprise_btn->SetActive(false);
    // Leads to the same method as the roulette button; what differs is the art and the beckoning
    // tween.
    home.firstSpin = BeanButton(beans.transform(), "FirstSpin", "first_spin", home, "BringThyRoulette");
    auto& beckon = home.firstSpin->Add<TweenScale>();
    beckon.from = Vector3::one();
    beckon.to = Vector3(1.08f, 1.08f, 1);
    beckon.duration = 0.6f;
    beckon.style = TweenStyle::PingPong;
    beckon.curve = AnimationCurve::EaseInOut();
    beckon.PlayForward();
    home.firstSpin->SetActive(false);
    // Hides the group as a whole, on top of the state of each child.
    beans.SetActive(false);

    // The game of a running event, shown when the events check names it.
    GameObject& gotd = Node("GameOfTheDay", p, {0, -572});
    Sprite& frame = Art(gotd, "Menu/Home/gotd_frame.svg", {220, 250}, 60, L);
    frame.color = Color::FromHex("#FFC928");
    auto& day = gotd.Add<GameOfTheDayButton>();
    // Picture and name start empty and are reached through the button component's fields.
    day.thumbnail = Art(Node("Thumb", gotd.transform(), {0, 22}), "", {168, 168}, 61, L);
    Label& dayName = Text(Node("Name", gotd.transform(), {0, -88}), "", 30, kInk, 61, L, true);
    FitIn(dayName, 196, 40);
    day.game_name = dayName;
    Clickable(gotd, {220, 250}, 66, L, day, "PLAY_GAME_OF_THE_DAY");
    gotd.SetActive(false);
    // The size must be above kEvents for the index to be valid, and the slot may still hold
    // nothing. The link to the events button is made just when both checks pass.
    if (menu.botbutts.size() > MenuRules::kEvents && menu.botbutts[MenuRules::kEvents])
        menu.botbutts[MenuRules::kEvents]->btnJuegoDia = day;

    // The dated gift's box, where the game of the day stands (which hides while it shows).
    if (auto* n = home.notifis ? home.notifis->GetComponent<Notifications>() : nullptr) {
        // Needs home.notifis from the Bubble call above, because the gift's taps and Refs belong
        // to that Notifications component. Without it no gift nodes are made. It also has to
        // follow the game of the day, whose node is stored below.
        GameObject& box = Node("Gift", p, {0, -560});
        Art(box, "Menu/Home/gift_box.svg", {230, 230}, 62, L);
        Clickable(box, {240, 240}, 66, L, *n, "InGiftDown");
        auto& wobble = box.Add<TweenRotation>();
        // Rocks the box 6 degrees to either side of upright.
        wobble.from = Vector3(0, 0, -6);
        wobble.to = Vector3(0, 0, 6);
        wobble.duration = 0.5f;
        wobble.style = TweenStyle::PingPong;
        wobble.curve = AnimationCurve::EaseInOut();
        wobble.PlayForward();
        box.SetActive(false);
        n->gift_box = box;
        // Sits above the box and, at orders 68 and 69, over the buttons' art.
        GameObject& error = Node("GiftError", p, {0, -400});
        Sprite& errorPlate = Art(error, "ui/button.svg", {700, 110}, 68, L);
        errorPlate.preserveAspect = false;
        errorPlate.sliceBorder = 55;
        errorPlate.color = kCream;
        FitIn(Term(Node("Text", error.transform(), {0, 4}), "Home/gift_error", 32, kInk, 69, L, true), 640,
              90);
        error.SetActive(false);
        n->gift_error = error;
        n->game_of_day = gotd;
        n->open_gift_sound = "audio/seasonal/gift_open.ogg";
    }

    // The rankings view: the statistics page's per-game rankings, with its way back to the profile view.
    GameObject& ranks = Node("Rankings", root.transform(), {0, 0});
    // The callback is kept by the rankings view, so it holds a Ref and tests it instead of relying
    // on the controller still being there.
    Ref<HomeController> self(home);
    StatsPage::HomeRankings(ranks, [self] {
        if (self) self->RankingsOut();
    });
    ranks.SetActive(false);
    home.rankings = ranks;

    // What hides while a pop-up is open: the page's buttons, so a dim over them shows no taps.
    home.deactivate_on_popup = {home.Ranking_btn, home.Logros_btn, home.Settings_btn, home.Blog_btn};

    // The home and games pages take the player's island colour from the start, before the page shows.
    if (Bix::_bix)
        for (int island_page : {MenuRules::kHome, MenuRules::kGames})
            if (menu.botbutts.size() > static_cast<size_t>(island_page) && menu.botbutts[island_page])
                menu.botbutts[island_page]->bg_col = IslandColour(Bix::_bix->av_isla);
    return root;
}

// ------------------------------------------------------------------------------------------ pop-ups

namespace {

// Draws on layer 0 at orders from 420, the range the pop-ups here share, and not on the pager's
// layer as the page does. The title is a fixed term.
Label& Ribbon(Transform& root, const char* term) {
    GameObject& ribbon = Node("Ribbon", root, {0, 400});
    Art(ribbon, "UI/Pop/ribbon.svg", {820, 190}, 420, 0);
    Label& title =
        Shadowed(Term(Node("Title", ribbon.transform(), {0, 16}), term, 58, Color::white(), 421, 0, true));
    FitIn(title, 700, 80);
    return title;
}

// Makes its own ribbon instead of calling Ribbon, because the title starts empty and is filled
// through n.title.
void BuildSoonNotice(GameObject& root) {
    root.name = "NotInVersion";
    auto& n = root.Add<SoonNotice>();
    GameObject& ribbon = Node("Ribbon", root.transform(), {0, 400});
    Art(ribbon, "UI/Pop/ribbon.svg", {820, 190}, 420, 0);
    Label& title =
        Shadowed(Text(Node("Title", ribbon.transform(), {0, 16}), "", 58, Color::white(), 421, 0, true));
    FitIn(title, 700, 80);
    n.title = title;
    Art(Node("Icon", root.transform(), {0, 150}), "Menu/Home/soon.svg", {240, 240}, 420, 0);
    Label& msg = Term(Node("Message", root.transform(), {0, -90}), "Home/soon_desc", 46, kInk, 420, 0, true);
    FitIn(msg, 760, 220);
    PanelButton(root.transform(), "Accept", {0, -360}, "PopUps/btn_Aceptar", "#4CC35A", n, "CloseThePop",
                400);
}

// An opened gift: what the service gave (the item, the zanuis, the shield), each row only when given.
void BuildGiftPop(GameObject& root) {
    root.name = "Regalo";
    auto& g = root.Add<GiftPop>();
    Ribbon(root.transform(), "Home/gift_title");
    Art(Node("Open", root.transform(), {0, 190}), "Menu/Home/gift_open.svg", {260, 260}, 420, 0);
    Term(Node("Desc", root.transform(), {0, 20}), "Home/gift_desc", 44, kInk, 420, 0, true);
    GameObject& rows = Node("Rows", root.transform(), {0, -130});
    GameObject& item = Node("Item", rows.transform(), {-270, 0});
    // No picture yet: GiftPop has the sprite, and the given size is the box the item's art goes
    // in.
    g.item_art = Art(item, "", {200, 112}, 421, 0);
    g.item_row = item;
    GameObject& coins = Node("Zanuis", rows.transform(), {-90, 0});
    Art(Node("Icon", coins.transform(), {0, 0}), "ui/coin.svg", {84, 84}, 421, 0);
    // The icon reaches 42 to the right of its centre, so a left-aligned amount at 52 starts 10
    // after it.
    Label& z = Text(Node("Amount", coins.transform(), {52, 0}), "", 44, kInk, 421, 0, true);
    z.align = Label::Align::Left;
    z.pivot = {0, 0.5f};
    // From -90 + 52 = -38, a width of 140 ends at 102, just short of the shield's icon, which
    // begins at 150 - 42 = 108. A wider limit would let a large sum run into it.
    FitIn(z, 140, 60);
    g.zanuis_row = coins;
    g.zanuis_label = z;
    GameObject& shield = Node("Shield", rows.transform(), {150, 0});
    Art(Node("Icon", shield.transform(), {0, 0}), "ui/shield.svg", {84, 84}, 421, 0);
    Label& sh = Text(Node("Amount", shield.transform(), {52, 0}), "", 40, kInk, 421, 0, true);
    sh.align = Label::Align::Left;
    sh.pivot = {0, 0.5f};
    FitIn(sh, 200, 60);
    g.shield_row = shield;
    g.shield_label = sh;
    PanelButton(root.transform(), "Accept", {0, -360}, "Home/gift_btn", "#4CC35A", g, "CloseThePop", 400);
}

// The message starts empty and is reached through blog.message. Its close method is spelled
// CLOSE_POP, where the gift and the notice use CloseThePop; the strings have to follow each class.
void BuildBlogPop(GameObject& root) {
    root.name = "BlogPop";
    auto& blog = root.Add<BlogPop>();
    Ribbon(root.transform(), "Home/blog");
    Art(Node("Icon", root.transform(), {0, 150}), "Menu/Home/blog.svg", {220, 220}, 420, 0);
    Label& msg = Text(Node("Message", root.transform(), {0, -90}), "", 44, kInk, 420, 0, true);
    FitIn(msg, 760, 220);
    blog.message = msg;
    PanelButton(root.transform(), "Reload", {-220, -360}, "Home/blog_more", "#4DABF7", blog, "Reload", 400);
    PanelButton(root.transform(), "Close", {220, -360}, "PopUps/btn_Aceptar", "#4CC35A", blog, "CLOSE_POP",
                400);
}

}  // namespace

// Fills a panel that must already exist: it needs the node "Pop" with a pop component and a
// "NewsPanel" under it, and does nothing if either is lacking. Call it once, as it adds new nodes
// on each run. The Accept button closes through the pop manager, since the panel has no component
// of its own here.
void HomePage::Panels(Transform& uiRoot) {
    Transform* layerT = uiRoot.Find("Pop");
    pop* manager = layerT ? layerT->gameObject().GetComponent<pop>() : nullptr;
    Transform* news = uiRoot.Find("Pop/NewsPanel");
    if (!manager || !news) return;
    Ribbon(*news, "Home/news_title");
    Art(Node("Icon", *news, {0, 160}), "Menu/Home/bubble.svg", {220, 220}, 420, 0);
    Label& d = Term(Node("Message", *news, {0, -90}), "Home/news_desc", 42, kInk, 420, 0, true);
    FitIn(d, 760, 260);
    PanelButton(*news, "Accept", {0, -360}, "PopUps/btn_Aceptar", "#4CC35A", *manager, "ClosePop", 400);
}

// The names come from constants in the classes, so whoever opens a pop-up by the same constant
// stays in step with its registration.
BIX_REGISTER_PREFAB(SoonNotice::kPrefab, BuildSoonNotice);
BIX_REGISTER_PREFAB(HomeController::kBlog, BuildBlogPop);
BIX_REGISTER_PREFAB(GiftPop::kPrefab, BuildGiftPop);

}  // namespace bix
