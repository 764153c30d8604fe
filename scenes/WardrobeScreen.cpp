// The wardrobe's templates "AvatarShop" and its first-run form "AvatarShop 1": opened by the home page
// over its profile view, with the mascot standing higher over the wardrobe (docs/wardrobe.md).
#include <string>

#include "avatar/codes/CodesScreen.h"
#include "avatar/renderer/BixAvatar.h"
#include "avatar/renderer/BixAvatarRig.h"
#include "avatar/wardrobe/AvatarShop.h"
#include "core/profile/AvatarCategory.h"
#include "core/profile/Bix.h"
#include "home/homepage/HomeController.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/SceneManager.h"
#include "scenes/MenuKit.h"
#include "scenes/MenuPager.h"
#include "scenes/MenuScroll.h"

namespace bix {
namespace {
using namespace menukit;

const Color kInk = Color::FromHex("#2B2350");
const Color kCream = Color::FromHex("#FFF6E5");
constexpr int L = MenuPager::kLayer;
// Orders used directly below run from 100 to 150 (the sparkle), and the purchase panel starts at
// 298 with its dim. An addition to the wardrobe must stay under 298, or it would show over the
// dim.
constexpr int kBase = 100;   // the wardrobe's drawings, over the home page's
constexpr int kPanel = 300;  // the purchase panel, over the wardrobe

// Answers the code button of a code-only item: the promo codes screen, over the wardrobe.
class CodeEntry : public Component {
public:
    void Open() { CodesScreen::Open(); }
    const MethodTable& Methods() const override {
        // Clickable binds by method name, so "Open" must stay the same here and in the call in
        // BuildWardrobe. The table is built once, on the first call.
        static const auto table = MethodTable::Of<CodeEntry>({{"Open", &CodeEntry::Open}});
        return table;
    }
};

// Fixes the layer to L, so callers give only the order. Inside this namespace the plain name finds
// this form and hides the kit's, which is why the call below is qualified.
Sprite& Pill(GameObject& go, Vector2 size, const char* tint, int order) {
    return menukit::Pill(go, size, tint, order, L);
}

// The drawing of one item: the mascot wearing it (the player's look, costume off, with the item), or
// the island itself.
void ItemIcon(Transform& tile, const WardrobeRules::Tile& t, int order) {
    // An island is not worn, so its tile shows the island's own picture and returns before a
    // mascot is built.
    if (t.code == AvatarCategory::kIsland) {
        Art(Node("Icon", tile, {0, 14}), HomeController::IslandPath(t.idx), {200, 112}, order, L);
        return;
    }
    // The costume and island are cleared before TryOn puts the item on. In the other order, a
    // costume's own tile would lose the costume it is meant to show.
    AvatarLook look = AvatarLook::OfProfile(Bix::_bix.get());
    look.av_costume = -1;
    look.av_island = -1;
    look = WardrobeRules::TryOn(look, t.code, t.idx);
    GameObject& stand = Node("Icon", tile, {0, -78});
    LookRigOptions o;
    o.height = 168;
    o.base_order = order;
    o.sortingLayer = L;
    o.ownLook = false;
    o.idle = false;
    BixAvatar& rig = BixAvatarRig::Create(stand.transform(), o);
    rig.SetLook(look);
    rig.Swag();
}

// Builds one cell of the grid and hands its parts to the AvatarDeal that drives it. The cell is
// made at (0, 0), so placing it in the grid is left to the caller; the offsets of the parts are
// from the cell's centre. The returned component belongs to the cell's game object.
AvatarDeal* MakeTile(AvatarShop& shop, Transform& grid, const WardrobeRules::Tile& t) {
    GameObject& go =
        Node(std::string(AvatarCategory::Word(t.code, t.idx)) + "_" + std::to_string(t.idx), grid, {0, 0});
    Transform& tr = go.transform();
    auto& deal = go.Add<AvatarDeal>();
    deal.square = Art(Node("Square", tr, {0, 0}), "Avatar/Wardrobe/tile.svg", {220, 220}, kBase + 10, L);
    ItemIcon(tr, t, kBase + 12);
    const PriceLook look{{196, 64}, "#00DBCC", 52, {-66, 0}, {18, 3}, 32, true, {120, 44}};
    PricePillParts tag = PricePill(tr, "Price", {0, -104}, look, kBase + 24, L, "Text");
    deal.strip = tag.pill;
    // The coin and the ticket are both built here at (-66, 0) and neither is hidden, so the deal
    // has to choose which one shows.
    deal.coin_icon = tag.coin.gameObject();
    // A code-only item shows the code's ticket in the coin's place.
    deal.code_icon = Art(Node("CodeIcon", tag.root.transform(), {-66, 0}), "Avatar/Wardrobe/code.svg",
                         {58, 58}, kBase + 25, L)
                         .gameObject();
    deal.price_label = tag.amount;
    deal.PRICE_tag = tag.root;
    deal.EQUIP_btn =
        Art(Node("Worn", tr, {76, 76}), "Avatar/Wardrobe/worn.svg", {70, 70}, kBase + 26, L).gameObject();
    // Inside the cell (its left edge is at -110): the first column's tag would be cut by the list's edge.
    GameObject& fresh = Node("New", tr, {-34, 92});
    // At 150 wide around x = -34 the tag runs from -109 to 41. That keeps it one unit inside the
    // cell and ends it where the worn mark begins (76 - 35 = 41), so both can show at once.
    Pill(fresh, {150, 50}, "#FF5C8A", kBase + 26);
    Label& n = Shadowed(Term(Node("Text", fresh.transform(), {0, 2}), "Armario/nuevo", 30, Color::white(),
                             kBase + 27, L, true));
    FitIn(n, 116, 36);
    deal.NEW_tag = fresh;
    auto& grow = go.Add<TweenScale>();
    grow.from = Vector3::one();
    grow.to = Vector3(1.08f, 1.08f, 1);
    grow.duration = 0.15f;
    // Left disabled so that the tile does not swell as soon as it is built.
    grow.set_enabled(false);
    // One tap area lies over the whole tile, above its drawings, and calls the deal rather than
    // the shop, so each tile answers for its own item.
    Clickable(go, {220, 240}, kBase + 30, L, deal, "Click");
    (void)shop;
    return &deal;
}

// Builds one sub-tab and appends it to shop.tabs. The index of a tab there is simply the order of
// the calls in BuildWardrobe: Body 0, Patch1 1, Patch2 2, Hair 3, Face 4. Moving a call renumbers
// the tabs. `method` must be a name the shop's method table knows.
GameObject& TabButton(Transform& parent, const char* name, Vector2 pos, float width, const char* term,
                      AvatarShop& shop, const char* method) {
    GameObject& go = Node(name, parent, pos);
    Pill(go, {width, 92}, "#9AA3B5", kBase + 4);
    Label& cap =
        Shadowed(Term(Node("Caption", go.transform(), {0, 4}), term, 34, Color::white(), kBase + 5, L, true));
    FitIn(cap, width - 30, 50);
    Clickable(go, {width, 100}, kBase + 6, L, shop, method);
    shop.tabs.emplace_back(go);
    return go;
}

// Builds one of the dock's squares. The number `i` sets its name, its place and the shop method it
// calls, while its index in shop.dock comes from the order of the calls, so they must be made from
// 0 upwards for the two to agree.
GameObject& DockButton(Transform& parent, int i, const char* icon, Vector2 iconSize, const char* term,
                       AvatarShop& shop) {
    // For i = 2, x is -390 + 520 = 130 and the tap calls "Dock2". The step of 260 leaves 20
    // between squares 240 wide.
    GameObject& go = Node("Dock" + std::to_string(i), parent, {-390.0f + 260.0f * static_cast<float>(i), 0});
    Sprite& sq = Art(go, "Menu/Dock/square.svg", {240, 170}, kBase + 40, L);
    sq.preserveAspect = false;
    sq.color = shop.dock_off;
    Art(Node("Icon", go.transform(), {0, 22}), icon, iconSize, kBase + 41, L);
    Label& cap = Shadowed(
        Term(Node("Caption", go.transform(), {0, -52}), term, 30, Color::white(), kBase + 41, L, true));
    FitIn(cap, 220, 40);
    auto& lift = go.Add<TweenScale>();
    lift.from = Vector3::one();
    lift.to = Vector3(1.06f, 1.06f, 1);
    lift.duration = 0.15f;
    lift.set_enabled(false);
    Clickable(go, {240, 170}, kBase + 42, L, shop, "Dock" + std::to_string(i));
    shop.dock.emplace_back(go);
    return go;
}

// Builds the purchase panel hidden and stores in the shop the parts it changes later: preview,
// price, message, buy button and loading wheel. The buttons' tap areas have higher orders than the
// dim's, so they still get their taps.
void PurchasePanel(Transform& root, AvatarShop& shop) {
    GameObject& panel = Node("Confirm", root, {0, -430});
    Transform& p = panel.transform();
    // The panel's node is at y = -430, so the dim is moved up by 430 to be centred on the root
    // again.
    Sprite& dim = Art(Node("Dim", p, {0, 430}), "UI/Pop/dim.svg", {4000, 4000}, kPanel - 2, L);
    dim.preserveAspect = false;
    dim.color = Color(1, 1, 1, 0.4f);
    Tap(dim.gameObject(), {4000, 4000}, kPanel - 2, L);  // the dim takes the taps meant for the wardrobe
    Sprite& frame = Art(Node("Frame", p, {0, 0}), "UI/Pop/frame_medium.svg", {900, 760}, kPanel, L);
    frame.preserveAspect = false;
    Label& title =
        Term(Node("Title", p, {0, 300}), "Armario/confirmar_titulo", 52, kInk, kPanel + 1, L, true);
    FitIn(title, 700, 70);
    GameObject& preview = Node("Preview", p, {0, 130});
    preview.transform().localScale = Vector3(0.9f, 0.9f, 1);
    // An empty holder at 0.9 scale: whatever is put under it for the preview shrinks with it.
    shop.confirm_preview = preview;
    shop.confirm_price = PricePill(p, "PricePill", {0, -50},
                                   {{380, 100}, "#2B2350", 76, {-130, 0}, {30, 4}, 50}, kPanel + 1, L)
                             .amount;
    Label& msg = Text(Node("Message", p, {0, -145}), "", 34, Color::FromHex("#D6336C"), kPanel + 2, L, true);
    FitIn(msg, 780, 90);
    msg.gameObject().SetActive(false);
    shop.message = msg;
    GameObject& ok = Node("ConfirmBtn", p, {0, -265});
    Pill(ok, {440, 124}, "#4CC35A", kPanel + 1);
    Shadowed(Term(Node("Caption", ok.transform(), {0, 6}), "Tienda/btn_comprar", 50, Color::white(),
                  kPanel + 2, L, true));
    Clickable(ok, {440, 124}, kPanel + 3, L, shop, "ConfirmBuy");
    shop.confirm_btn = ok;
    // The wheel has the same place as the buy button, so it can stand in for it while a purchase
    // runs. It starts hidden.
    GameObject& spin = Node("Loading", p, {0, -265});
    LoadingWheel(spin, 110, kPanel + 3, L);
    spin.SetActive(false);
    shop.Load_buy = spin;
    CloseCross(p, {400, 340}, kPanel + 4, kPanel + 5, L, shop, "CloseConfirm", 120);
    panel.SetActive(false);
    shop.confirm = panel;
}

// Builds the whole wardrobe under `root` and wires it to one AvatarShop. The component is added
// first because the helpers below write their parts into it and name its methods as tap targets.
void BuildWardrobe(GameObject& root) {
    root.name = "AvatarShop";
    auto& shop = root.Add<AvatarShop>();
    // The shop gets its tiles through this function, so their look is decided here and their
    // number and contents by the shop.
    shop.makeTile = MakeTile;
    Transform& t = root.transform();

    // The counter of owned items and the close button, under the top bar.
    GameObject& counter = Node("Counter", t, {-370, 680});
    Pill(counter, {280, 96}, "#2B2350", kBase + 2);
    Art(Node("Icon", counter.transform(), {-90, 4}), "Menu/Home/wardrobe.svg", {76, 76}, kBase + 3, L);
    Label& owned =
        Text(Node("Text", counter.transform(), {30, 4}), "", 40, Color::white(), kBase + 3, L, true);
    FitIn(owned, 160, 50);
    shop.items_gotten = owned;
    shop.CloseBtn = CloseCross(t, {430, 680}, kBase + 3, kBase + 4, L, shop, "ExitMenu", 120).gameObject();

    // Over the mascot's island: take off, buy, or the code button of a code-only item.
    GameObject& remove = Node("Remove", t, {-410, -100});
    Art(remove, "Avatar/Wardrobe/remove.svg", {120, 120}, kBase + 3, L);
    Clickable(remove, {130, 130}, kBase + 4, L, shop, "Remove");
    shop.Remove_deal = remove;
    const PriceLook buyLook{{420, 120}, "#FF8A1F", 76, {-140, 2}, {20, 6}, 50, true, {220, 64}};
    PricePillParts buyPill = PricePill(t, "Buy", {0, -100}, buyLook, kBase + 3, L);
    GameObject& buy = buyPill.root;
    shop.price_tag = buyPill.amount;
    Clickable(buy, {420, 120}, kBase + 5, L, shop, "BuyEquipItem");
    // Buy and Code have the same place and size, (0, -100) and 420 by 120. Both start hidden, and
    // showing both at once would stack them.
    buy.SetActive(false);
    shop.Buy_Now = buy;
    GameObject& code = Node("Code", t, {0, -100});
    Pill(code, {420, 120}, "#FF5C8A", kBase + 3);
    Art(Node("Ticket", code.transform(), {-150, 2}), "Avatar/Wardrobe/code.svg", {80, 80}, kBase + 4, L);
    Label& codeCap = Shadowed(Term(Node("Caption", code.transform(), {24, 6}), "Armario/usar_codigo", 40,
                                   Color::white(), kBase + 4, L, true));
    FitIn(codeCap, 260, 60);
    // The tap goes to the CodeEntry added to this button, not to the shop as with the buttons
    // around it.
    Clickable(code, {420, 120}, kBase + 5, L, code.Add<CodeEntry>(), "Open");
    code.SetActive(false);
    shop.Btn_Code = code;

    // The panel: the sub-tabs, the grid and the dock.
    Sprite& face = Art(Node("Panel", t, {0, -575}), "Avatar/Wardrobe/panel.svg", {1060, 800}, kBase, L);
    face.preserveAspect = false;
    // The face is stretched to 1060 by 800; the 80-unit border keeps its corners from being
    // stretched along with it.
    face.sliceBorder = 80;
    face.color = kCream;
    Tap(face.gameObject(), {1060, 800}, kBase + 1, L);  // taps on the panel stay off the page below
    GameObject& colours = Node("ColourTabs", t, {0, -240});
    TabButton(colours.transform(), "Body", {-330, 0}, 310, "Armario/cuerpo", shop, "Load_Color_Cuerpo");
    TabButton(colours.transform(), "Patch1", {0, 0}, 310, "Armario/mancha1", shop, "Load_Color_Manchas1");
    TabButton(colours.transform(), "Patch2", {330, 0}, 310, "Armario/mancha2", shop, "Load_Color_Manchas2");
    GameObject& heads = Node("HeadTabs", t, {0, -240});
    TabButton(heads.transform(), "Hair", {-240, 0}, 440, "Armario/pelo", shop, "Load_Pelo");
    TabButton(heads.transform(), "Face", {240, 0}, 440, "Armario/cara", shop, "Load_Cabezas");
    // Both groups stand at y = -240, so they are meant to take turns. Colours are group 0 and
    // heads group 1; costumes and islands have no sub-tabs.
    shop.tab_groups = {colours, heads};

    // The window spans y from -815 to -295, just under the tabs, which end at -286. The dock's top
    // edge is at -793, so tiles scroll beneath it; its orders (from kBase + 40) must stay above
    // those of the tiles.
    GameObject& window = Node("Scroll", t, {0, -555});
    ScrollView& view = ClippedScroll(window, {1000, 520}, kBase + 2, L);
    GameObject& grid = Node("Grid", window.transform(), {0, 0});
    // The scroll view moves the same node that the shop fills with tiles. If the two differed, the
    // tiles would not scroll.
    view.content = grid;
    shop.Grid = grid;
    shop.scroll = view;

    GameObject& dock = Node("Dock", t, {0, -878});
    DockButton(dock.transform(), 0, "Avatar/Wardrobe/palette.svg", {110, 96}, "Armario/dock_colores", shop);
    DockButton(dock.transform(), 1, "Avatar/Hat/hat_11.svg", {116, 100}, "Armario/dock_pelo", shop);
    DockButton(dock.transform(), 2, "Avatar/Disfraz/panda/panda_head.svg", {100, 108},
               "Armario/dock_disfraces", shop);
    DockButton(dock.transform(), 3, "Avatar/Islas/isla_0.svg", {150, 84}, "Armario/dock_islas", shop);

    // The purchase's sparkle over the mascot, and the purchase panel.
    GameObject& sparkle = Node("Sparkle", t, {0, 420});
    Art(sparkle, "Avatar/Wardrobe/sparkle.svg", {600, 600}, kBase + 50, L);
    EaseScale(sparkle, 0.3f, 1.1f, 0.6f);
    sparkle.SetActive(false);
    shop.star_explosion = sparkle;
    PurchasePanel(t, shop);
}

}  // namespace

// Both names build the same tree, and nothing in BuildWardrobe tells which one was asked for, so a
// change there reaches the first-run form too.
BIX_REGISTER_PREFAB(HomeController::kWardrobe, BuildWardrobe);
BIX_REGISTER_PREFAB(HomeController::kWardrobeTuto, BuildWardrobe);

}  // namespace bix
