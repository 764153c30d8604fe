/*
 * Builds the shop page in one pass and wires it to the ShopController it adds to the page. The
 * confirmation panel is made before the deal cards, because the loop over the loaded deals
 * dereferences shop.confirm_me. The builders hand their nodes, labels and tap areas to the
 * controller, which is how it can later show, hide or fill them. Clicks are bound by method name:
 * a card calls Click on its own Shop_deal, while the panel's buttons call ConfirmShown and Popdown
 * on the controller.
 */
#include "scenes/ShopPage.h"

#include "avatar/shield/ShopController.h"
#include "avatar/shield/ShopRules.h"
#include "avatar/shield/Shop_confirmation.h"
#include "avatar/shield/Shop_deal.h"
#include "game/gameplay/BuildKit.h"
#include "localservice/ShieldDeals.h"
#include "platform/anim/TweenPosition.h"
#include "platform/core/GameObject.h"
#include "platform/input/TapArea.h"
#include "platform/render/Clip.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/ScrollView.h"
#include "scenes/MenuKit.h"
#include "scenes/ScreenServices.h"

namespace bix {
namespace {

using K = BuildKit;
const Color kInkC = Color::FromHex(ScreenServices::kInk);
constexpr int kPage = 20;    // the page's drawings, under the top bar
constexpr int kPanel = 460;  // the confirmation panel, over the dock

// The label is made with an empty text, and the LocalizedLabel added beside it carries the term.
// The label is returned so the caller can still change its alignment, pivot or shadow.
Label& Term(Transform* parent, const char* name, const char* term, float px, Vector3 pos, int order, Color c,
            bool bold = true) {
    Label& l = K::MakeLabel(parent, name, "", px, pos, order, c);
    if (bold) l.style = FontStyle::Bold;
    l.gameObject().Add<LocalizedLabel>(term);
    return l;
}

// Turns off the order taken from a drawing and sets it by hand, so that where areas overlap the
// order given here decides between them.
TapArea& Tap(GameObject& go, Vector2 size, int order) {
    auto& a = go.Add<TapArea>(TapArea::Shape::Box, size);
    a.useDrawableOrder = false;
    a.sortingOrder = order;
    return a;
}

// A deal card: the shield with its hours, and the price on an orange pill.
void Deal(Transform* parent, ShopController& shop, Shop_confirmation& panel, const ShieldDeal& d,
          Vector3 at) {
    GameObject& card = K::Node(parent, ("Deal_" + std::to_string(d.hours)).c_str(), at);
    Transform* t = &card.transform();
    K::MakeSprite(t, "Back", "Shop/deal.svg", {460, 420}, {0, 0, 0}, kPage);
    // PackFor's result indexes this array with no check, so it must stay within 0 to 2.
    const char* packs[3] = {"Shop/pack_24.svg", "Shop/pack_48.svg", "Shop/pack_72.svg"};
    const char* pack = packs[ShopRules::PackFor(d.hours)];
    K::MakeSprite(t, "Pack", pack, {230, 230}, {0, 60, 0}, kPage + 1);
    // The number ends at x -20 and the unit starts at x -8, so the gap between them stays 12 wide
    // however many digits the hours have.
    Label& hours = K::MakeLabel(t, "Hours", std::to_string(d.hours), 64, {-20, -80, 0}, kPage + 2, kInkC);
    hours.style = FontStyle::Bold;
    hours.align = Label::Align::Right;
    hours.pivot = {1, 0.5f};
    Label& unit = Term(t, "Unit", ShopRules::HoursTerm(d.hours), 40, {-8, -84, 0}, kPage + 2, kInkC);
    unit.align = Label::Align::Left;
    unit.pivot = {0, 0.5f};
    const menukit::PriceLook look{{320, 96}, "#FF8A1F", 70, {-110, 0}, {20, 4}, 46, true};
    auto& deal = card.Add<Shop_deal>();
    deal.amount = d.hours;
    deal.price = d.price;
    deal.price_label = menukit::PricePill(*t, "PricePill", {0, -160}, look, kPage + 1, 0).amount;
    // Order 23 puts the card's area over the list window's, which is at 20. A card adds one entry
    // here and one to shop.deals, so the same index in both means the same card.
    shop.colliders.emplace_back(Tap(card, {440, 400}, kPage + 3));
    auto& b = card.Add<Button>();
    b.AddOnClick(deal, "Click");
    shop.deals.emplace_back(deal);
    (void)panel;
}

// The tutorial's guide hand, in the list with the deals so it scrolls with them, pointing down at the
// shield of the deal to buy. Only a pointer: a tap on it reaches the deal under it.
void TutoHand(Transform* content, ShopController& shop) {
    GameObject& root = K::Node(content, "DealHand", {0, 0, 0});
    // The bobbing runs on this inner node, so the root can be placed on a deal without the tween
    // writing over its position.
    GameObject& hand = K::Node(&root.transform(), "Hand", {0, 0, 0});
    K::MakeSprite(&hand.transform(), "Art", "Onboarding/guide_hand.svg", {180, 248}, {0, 0, 0}, kPage + 6);
    auto& bob = hand.Add<TweenPosition>();
    bob.from = Vector3(0, 0, 0);
    bob.to = Vector3(0, -30, 0);
    bob.duration = 0.6f;
    bob.style = TweenStyle::PingPong;
    bob.curve = AnimationCurve::EaseInOut();
    bob.PlayForward();
    root.SetActive(false);
    shop.tutoHand = root;
    // The fingertip (low, right of the middle of the drawing) on the lower right of the deal's shield.
    shop.tutoHandOffset = Vector3(44, 104, 0);
}

// Makes the dim and the pop-up as two siblings, both hidden at the end of their building, so each
// is shown and hidden on its own. The dim at 458 lies over the page's drawings, which stay below
// 30, and under the panel's, which start at 460.
void Panel(Transform* page, ShopController& shop) {
    GameObject& blackout = K::Node(page, "Blackout", {0, 0, 0});
    Sprite& dim =
        K::MakeSprite(&blackout.transform(), "Dim", "UI/Pop/dim.svg", {4000, 4000}, {0, 0, 0}, kPanel - 2);
    dim.preserveAspect = false;
    dim.color = Color(1, 1, 1, 0.62f);
    Tap(blackout, {4000, 4000}, kPanel - 2);  // the dim takes the taps meant for the page
    blackout.SetActive(false);
    shop.blackout = blackout;

    GameObject& popup = K::Node(page, "Confirm", {0, 20, 0});
    Transform* p = &popup.transform();
    auto& panel = popup.Add<Shop_confirmation>();
    shop.confirm_me = panel;
    Sprite& frame = K::MakeSprite(p, "Frame", "UI/Pop/frame_medium.svg", {880, 1000}, {0, 0, 0}, kPanel);
    frame.preserveAspect = false;
    Term(p, "Title", "Tienda/confirmar_titulo", 58, {0, 400, 0}, kPanel + 1, kInkC);
    // Pairs the panel's three references with the drawings, in the same order as the packs in
    // Deal. The drawings share one place and start hidden, so two shown together would overlap.
    Ref<GameObject>* packs[3] = {&panel.lifepack0, &panel.lifepack1, &panel.lifepack2};
    const char* art[3] = {"Shop/pack_24.svg", "Shop/pack_48.svg", "Shop/pack_72.svg"};
    for (int i = 0; i < 3; ++i) {
        Sprite& s = K::MakeSprite(p, ("Pack" + std::to_string(i)).c_str(), art[i], {340, 340}, {0, 170, 0},
                                  kPanel + 1);
        s.gameObject().SetActive(false);
        *packs[i] = s.gameObject();
    }
    K::MakeSprite(p, "Shield", "ui/shield.svg", {110, 110}, {-200, -40, 0}, kPanel + 1);
    Label& amount = K::MakeLabel(p, "Amount", "", 84, {-20, -36, 0}, kPanel + 1, kInkC);
    amount.style = FontStyle::Bold;
    amount.align = Label::Align::Right;
    amount.pivot = {1, 0.5f};
    panel.label_amount = amount;
    // The term here is just the starting one. The panel keeps the LocalizedLabel, not the Label,
    // so the unit can be changed by its term; the dereference holds because Term has just added
    // that component.
    Label& unit = Term(p, "Unit", "Tienda/horas", 48, {0, -44, 0}, kPanel + 1, kInkC);
    unit.align = Label::Align::Left;
    unit.pivot = {0, 0.5f};
    panel.label_unit = *unit.gameObject().GetComponent<LocalizedLabel>();

    const menukit::PriceLook look{{420, 110}, "#2B2350", 84, {-140, 0}, {30, 4}, 56};
    panel.label_price = menukit::PricePill(*p, "PricePill", {0, -170}, look, kPanel + 1, 0).amount;

    // The tap area and the button sit on this parent node, so hiding it takes the pill, the
    // caption and the click away together. The click passes no deal, so the controller has to know
    // which one is shown.
    GameObject& confirm = K::Node(p, "ConfirmBtn", {0, -330, 0});
    menukit::Pill(K::Node(&confirm.transform(), "Pill"), {440, 130}, "#4CC35A", kPanel + 1, 0);
    Label& cap = Term(&confirm.transform(), "Caption", "Tienda/btn_comprar", 52, {0, 6, 0}, kPanel + 2,
                      Color::white());
    cap.shadowColor = Color(0, 0, 0, 0.25f);
    Tap(confirm, {440, 130}, kPanel + 3);
    confirm.Add<Button>().AddOnClick(shop, "ConfirmShown");
    shop.confirm_btn = confirm;

    // Stands at the same place as the confirm button and starts hidden, so that it can take the
    // button's place.
    GameObject& spin = K::Node(p, "Loading", {0, -330, 0});
    menukit::LoadingWheel(spin, 110, kPanel + 3, 0);
    spin.SetActive(false);
    shop.bix_ldn = spin;

    // Starts empty and hidden. The width limit of 760 keeps a long message inside the 880 wide
    // frame.
    Label& msg = K::MakeLabel(p, "Message", "", 36, {0, -250, 0}, kPanel + 2, Color::FromHex("#D6336C"));
    msg.style = FontStyle::Bold;
    msg.maxWidth = 760;
    msg.gameObject().SetActive(false);
    shop.message = msg;

    GameObject& close =
        K::MakeSprite(p, "Close", "UI/Pop/btn_close.svg", {130, 130}, {390, 440, 0}, kPanel + 4).gameObject();
    Tap(close, {130, 130}, kPanel + 5);
    close.Add<Button>().AddOnClick(shop, "Popdown");
    popup.SetActive(false);
    shop.Confirm_popup = popup;
}

}  // namespace

// The controller has to be added before the rest, as Panel, Deal and TutoHand write their
// references into it.
void ShopPage::Build(GameObject& page) {
    Transform* t = &page.transform();
    auto& shop = page.Add<ShopController>();
    GameObject& ribbon =
        K::MakeSprite(t, "Ribbon", "UI/Pop/ribbon.svg", {760, 176}, {0, 640, 0}, kPage).gameObject();
    Label& title =
        Term(&ribbon.transform(), "Title", "Tienda/titulo", 58, {0, 14, 0}, kPage + 1, Color::white());
    title.shadowColor = Color(0, 0, 0, 0.3f);
    K::MakeSprite(t, "ShieldIcon", "ui/shield.svg", {90, 90}, {-340, 500, 0}, kPage);
    Label& section = Term(t, "Section", "Tienda/escudos", 50, {-280, 506, 0}, kPage, Color::white());
    section.align = Label::Align::Left;
    section.pivot = {0, 0.5f};
    section.shadowColor = Color(0, 0, 0, 0.25f);
    Label& desc =
        Term(t, "Desc", "Tienda/escudos_desc", 36, {0, 420, 0}, kPage, Color::FromHex("#FFF6E5"), false);
    desc.maxWidth = 900;

    GameObject& window = K::Node(t, "Scroll", {0, -180, 0});
    // The window is 1140 high around y -180, so it shows the page from 390 down to -750, just
    // under the description. Its tap area has the same size and lies below the cards' areas, so it
    // also takes touches in the gaps between cards.
    window.Add<Clip>().size = {1000, 1140};
    auto& scroll = window.Add<ScrollView>();
    Tap(window, {1000, 1140}, kPage);
    GameObject& content = K::Node(&window.transform(), "Deals", {0, 0, 0});
    scroll.content = content;
    shop.spring = scroll;
    Panel(t, shop);
    const std::vector<ShieldDeal> deals = ShieldDeal::Load();
    for (size_t i = 0; i < deals.size(); ++i) {
        // Two columns, filled left then right, with rows 450 apart. For i = 3, x is 240 and y is
        // 345 - 450 = -105. Cards are 460 by 420, which leaves 20 between the columns and 30
        // between the rows, and the first row's top edge, at 555, is 15 below the window's top at
        // 570.
        const float x = i % 2 == 0 ? -240.0f : 240.0f;
        const float y = 345.0f - static_cast<float>(i / 2) * 450.0f;
        Deal(&content.transform(), shop, *shop.confirm_me, deals[i], {x, y, 0});
    }
    TutoHand(&content.transform(), shop);
}

}  // namespace bix
