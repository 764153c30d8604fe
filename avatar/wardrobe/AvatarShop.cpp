/*
 * Runs the wardrobe screen: it lists a category as a grid of tiles, tries a tapped item on the
 * mascot, wears it when owned and otherwise offers to buy it. A category is opened through Open,
 * which clears the last try-on with Unload and lets Fill build or show the tiles. A tap goes from
 * AvatarDeal::Click to Equip, and the tile kept in `equip` is the one BuyEquipItem, ConfirmBuy and
 * Call_Buy work on. The profile's popup_block is the lock they share: it is set while the purchase
 * panel is open, and taps on tiles, tabs and the dock do nothing then.
 */
#include "avatar/wardrobe/AvatarShop.h"

#include <random>

#include "avatar/renderer/BixAvatar.h"
#include "core/achievements/Logros.h"
#include "core/backend/DataService.h"
#include "core/backend/PurchaseReply.h"
#include "core/profile/AvatarCategory.h"
#include "core/profile/Bix.h"
#include "core/ui/AudioController.h"
#include "core/ui/IslandBackdrop.h"
#include "core/ui/LookRig.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/ScreenHooks.h"
#include "core/ui/Screenshake.h"
#include "core/ui/TopUI.h"
#include "core/ui/UnusedAssets.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/AnalyticsService2.h"
#include "platform/input/TapArea.h"
#include "platform/render/Drawable.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"
#include "platform/ui/ScrollView.h"

namespace bix {

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
Bix* Profile() {
    return Bix::_bix.get();
}
// Without a profile the balance counts as 0, so any price above 0 reads as too dear.
int Balance() {
    return Profile() ? Profile()->get_zanuis() : 0;
}
const Color kRedText(1, 0.247f, 0.247f);
const Color kCodeStrip(0.99f, 0.086f, 0.6f);
const Color kPriceStrip(0, 0.86f, 0.8f);
const Color kShortStrip = Color::FromHex("#2B2350");  // the red price stays readable
}  // namespace

// ------------------------------------------------------------------------------------------ a tile

const MethodTable& AvatarDeal::Methods() const {
    static const auto table = MethodTable::Of<AvatarDeal>({{"Click", &AvatarDeal::Click}});
    return table;
}

AvatarDeal& AvatarDeal::SetDeal(int idx_, const std::string& type_, int price_, bool owned_, bool isNew) {
    idx = idx_;
    type = type_;
    price = price_;
    // A price of 0 or below makes the item owned, except the code-only price, which is negative
    // too: 0 gives owned, -100 does not.
    owned = owned_ || (price_ <= 0 && price_ != WardrobePrices::kPromoOnly);
    WardrobeRules::Tile t;
    t.price = price;
    t.owned = owned;
    const WardrobeRules::Tag tag = WardrobeRules::TagOf(t, Balance());
    Show(NEW_tag, isNew && !owned);
    // DESELECT reads this flag to tell whether the wear mark comes back, so it has to follow
    // `owned` on each call.
    tagShown_ = !owned;
    Show(PRICE_tag, tagShown_);
    Show(EQUIP_btn, owned);
    Show(code_icon, tag == WardrobeRules::Tag::Code);
    Show(coin_icon, tag != WardrobeRules::Tag::Code);
    if (Label* l = price_label.get()) {
        l->color = tag == WardrobeRules::Tag::TooDear ? kRedText : Color::white();
        l->set_text(tag == WardrobeRules::Tag::Code
                        ? Localization::Get("Armario/codigo")
                        : WardrobeRules::PriceText(price, Localization::CurrentLanguage()));
    }
    if (Sprite* s = strip.get())
        s->color = tag == WardrobeRules::Tag::Code      ? kCodeStrip
                   : tag == WardrobeRules::Tag::TooDear ? kShortStrip
                                                        : kPriceStrip;
    return *this;
}

void AvatarDeal::SELECT() {
    if (Sprite* s = square.get()) s->color = square_on;
    selected = true;
    // The selected tile is told by its square's colour instead of the wear mark. DESELECT puts the
    // mark back on an owned tile, where tagShown_ is false.
    Show(EQUIP_btn, false);
    if (auto* t = GetComponent<TweenScale>()) t->PlayForward();
}

void AvatarDeal::DESELECT() {
    if (Sprite* s = square.get()) s->color = square_off;
    selected = false;
    Show(EQUIP_btn, !tagShown_);
    if (auto* t = GetComponent<TweenScale>()) t->PlayReverse();
}

void AvatarDeal::Click() {
    if (AvatarShop* s = shop.get()) s->Equip(*this);
}

// ------------------------------------------------------------------------------------ the wardrobe

const MethodTable& AvatarShop::Methods() const {
    // This class also names RigStep and SparkleOut by string in Invoke and CancelInvoke, so a
    // rename has to be made there as well as here.
    static const auto table = MethodTable::Of<AvatarShop>({
        {"Load_Color_Cuerpo", &AvatarShop::Load_Color_Cuerpo},
        {"Load_Color_Manchas1", &AvatarShop::Load_Color_Manchas1},
        {"Load_Color_Manchas2", &AvatarShop::Load_Color_Manchas2},
        {"Load_Pelo", &AvatarShop::Load_Pelo},
        {"Load_Cabezas", &AvatarShop::Load_Cabezas},
        {"Load_Disfraz", &AvatarShop::Load_Disfraz},
        {"Load_Islas", &AvatarShop::Load_Islas},
        {"BuyEquipItem", &AvatarShop::BuyEquipItem},
        {"ConfirmBuy", &AvatarShop::ConfirmBuy},
        {"CloseConfirm", &AvatarShop::CloseConfirm},
        {"Remove", &AvatarShop::Remove},
        {"UnEquip", &AvatarShop::UnEquip},
        {"ExitMenu", &AvatarShop::ExitMenu},
        {"RigStep", &AvatarShop::RigStep},
        {"SparkleOut", &AvatarShop::SparkleOut},
        {"Dock0", &AvatarShop::Dock0},
        {"Dock1", &AvatarShop::Dock1},
        {"Dock2", &AvatarShop::Dock2},
        {"Dock3", &AvatarShop::Dock3},
    });
    return table;
}

void AvatarShop::Awake() {
    _shop = *this;
}

void AvatarShop::OnDestroy() {
    // The shared reference is cleared only if it still points here, as another wardrobe's Awake
    // may have taken it over.
    if (_shop.get() == this) _shop.reset();
}

void AvatarShop::Start() {
    Bix* b = Profile();
    tutorial = b && b->tuto;
    // The body is the one category Remove refuses to empty, so its slot must hold an entry from
    // the start.
    if (b && b->av_color_cuerpo < 0) b->av_color_cuerpo = 0;
    // A rig already set is kept; the home page is asked for its own only when there is none, and
    // either step may come up empty.
    if (!bix)
        if (auto& rig = ScreenHooks::Get().homeTryOnRig)
            if (LookRig* r = rig()) bix = *r;
    Show(Buy_Now, false);
    Show(Btn_Code, false);
    Show(confirm, false);
    Show(Load_buy, false);
    // The first dock button is marked directly, since Dock(0) would also play the tap effect.
    MarkDock(0);
    Load_Color_Cuerpo();
    Counter();
}

void AvatarShop::OnDisable() {
    // A purchase on its way when the wardrobe goes is dropped with its step; the lock it held goes too.
    actualDeal.reset();
    if (buying_) {
        buying_ = false;
        if (Bix* b = Profile()) b->popup_block = 0;
    }
    if (Profile()) SaveLook();
    UnusedAssets::Release();
}

bool AvatarShop::Locked() const {
    // Without a profile there is no lock to hold, so nothing counts as locked.
    return Profile() && Profile()->popup_block > 0;
}

// The lists arrive one by one after the menu shows: the counter stays hidden until all are in rather
// than showing a part of them, and follows the counts from then on.
void AvatarShop::Counter() {
    Label* l = items_gotten.get();
    Bix* b = Profile();
    if (!l || !b) return;
    const bool known = b->ItemsKnown();
    // Update calls this each frame, so the label's state and text are compared first and written
    // only when they differ.
    if (l->gameObject().activeSelf() != known) l->gameObject().SetActive(known);
    if (!known) return;
    std::string text = std::to_string(b->items_owned) + "/" + std::to_string(b->items_total);
    if (l->text() != text) l->set_text(std::move(text));
}

void AvatarShop::Update() {
    Counter();
}

void AvatarShop::SaveLook() {
    if (Bix* b = Profile()) b->ActualizarAvatar();
}

// ------------------------------------------------------------------------------------ categories

void AvatarShop::Load_Color_Cuerpo() {
    // The arguments are the category, the tab group, the highlighted tab and whether the remove
    // button shows. A body colour can only be replaced, so the button is hidden here.
    Open(AvatarCategory::kBody, 0, 0, false);
}
void AvatarShop::Load_Color_Manchas1() {
    Open(AvatarCategory::kPatch1, 0, 1, true);
}
void AvatarShop::Load_Color_Manchas2() {
    Open(AvatarCategory::kPatch2, 0, 2, true);
}
void AvatarShop::Load_Pelo() {
    Open(AvatarCategory::kHair, 1, 3, true);
}
void AvatarShop::Load_Cabezas() {
    Open(AvatarCategory::kFace, 1, 4, true);
}
void AvatarShop::Load_Disfraz() {
    // Costumes have no tabs. Group 2 matches neither of the two tab groups, so both are hidden,
    // and tab -1 leaves every tab in its off colour.
    Open(AvatarCategory::kCostume, 2, -1, true);
}
void AvatarShop::Load_Islas() {
    Open(AvatarCategory::kIsland, 2, -1, true);
}

void AvatarShop::Dock(int i) {
    // An index outside the dock list is dropped before anything is marked, so with four buttons
    // only 3 reaches the default branch below.
    if (Locked() || i < 0 || i >= static_cast<int>(dock.size())) return;
    MarkDock(i);
    MenuFeedback::Effect(kTapEffect);
    switch (i) {
        case 0:
            Load_Color_Cuerpo();
            break;
        case 1:
            Load_Pelo();
            break;
        case 2:
            Load_Disfraz();
            break;
        default:
            Load_Islas();
            break;
    }
}

void AvatarShop::MarkDock(int i) {
    for (size_t k = 0; k < dock.size(); ++k) {
        GameObject* d = dock[k].get();
        if (!d) continue;
        if (Sprite* s = d->GetComponent<Sprite>()) s->color = static_cast<int>(k) == i ? dock_on : dock_off;
        if (auto* t = d->GetComponent<TweenScale>()) {
            // The tween runs backwards on every button but the chosen one, so the button marked
            // before needs no remembering.
            if (static_cast<int>(k) == i)
                t->PlayForward();
            else
                t->PlayReverse();
        }
    }
}

void AvatarShop::Open(int code, int group, int tab, bool removable) {
    if (Locked()) return;
    // Unload hides the tiles of all categories, this one's included, so it has to run before Fill
    // shows them again.
    Unload();
    for (size_t g = 0; g < tab_groups.size(); ++g) Show(tab_groups[g], static_cast<int>(g) == group);
    for (size_t t = 0; t < tabs.size(); ++t)
        if (GameObject* go = tabs[t].get())
            if (Sprite* s = go->GetComponent<Sprite>())
                s->color = static_cast<int>(t) == tab ? tab_on : tab_off;
    Show(Remove_deal, removable);
    // Remove turns this word back into a category code to find the slot it empties.
    position = std::string(AvatarCategory::Word(code));
    open_ = code;
    Fill(code);
}

// Tiles are hidden and not destroyed, because Fill builds a category once and shows the same tiles
// on later visits. An entry whose tile is gone is skipped.
void AvatarShop::Unload() {
    UnEquip();
    for (auto& list : lists_)
        for (auto& t : list) Show(t ? Ref<GameObject>(t->gameObject()) : Ref<GameObject>{}, false);
}

void AvatarShop::Fill(int code) {
    Bix* b = Profile();
    // The code indexes both arrays without a check, so it must lie between 0 and 8.
    auto& list = lists_[static_cast<size_t>(code)];
    // The category is marked as built only when the profile, the tile maker and the grid are all
    // there. If one is absent, a later visit tries again.
    if (!built_[static_cast<size_t>(code)] && b && makeTile && Grid) {
        built_[static_cast<size_t>(code)] = true;
        std::vector<WardrobeRules::Tile> tiles =
            WardrobeRules::Tiles(*AvatarCategory::Stock(*b, code), code, prices);
        WardrobeRules::Sort(tiles);
        for (const WardrobeRules::Tile& t : tiles)
            if (AvatarDeal* d = makeTile(*this, Grid->transform(), t)) {
                d->shop = *this;
                d->code = code;
                d->SetDeal(t.idx, std::string(AvatarCategory::Word(code, t.idx)), t.price, t.owned, t.isNew);
                // The place comes from the number of tiles already kept, so a null from makeTile
                // leaves no gap. Columns are 240 apart and rows 255: the sixth tile has k = 5,
                // column 1 and row 1, and stands at (-120, -125).
                const int k = static_cast<int>(list.size());
                d->transform().localPosition = Vector3(-360.0f + 240.0f * static_cast<float>(k % kColumns),
                                                       130.0f - 255.0f * static_cast<float>(k / kColumns), 0);
                list.emplace_back(*d);
            }
    }
    // -1 means nothing is worn and matches no tile, as tile numbers start at 0.
    const int worn = b ? *AvatarCategory::Slot(*b, code) : -1;
    for (auto& t : list) {
        if (!t) continue;
        t->gameObject().SetActive(true);
        if (t->idx == worn) {
            t->SELECT();
            // The worn tile becomes the current choice. When none is worn, `equip` stays empty, as
            // the UnEquip inside Unload left it.
            equip = t;
        } else {
            t->DESELECT();
        }
    }
    if (ScrollView* s = scroll.get()) s->ResetPosition();
    Show(Load_SVG, false);
}

// ------------------------------------------------------------------------------------ try-on

void AvatarShop::Equip(AvatarDeal& tile) {
    actualDeal = tile;
    if (Locked()) return;
    MenuFeedback::Effect(kTapEffect);
    // Every tile is deselected, the tapped one included, so that the SELECT at the end leaves it
    // as the only one marked.
    for (auto& list : lists_)
        for (auto& t : list)
            if (t) t->DESELECT();
    equip = tile;
    // Ownership is tested before the price, so a code-only item the player already has is worn and
    // not offered for a code. Only this branch changes the profile; the other two just dress the
    // rig and show a button.
    if (tile.owned) {
        if (Bix* b = Profile()) {
            AvatarCategory::Wear(*b, tile.code, tile.idx);
            SaveLook();  // at once: a kill right after must not lose it
        }
        Show(Buy_Now, false);
        Show(Btn_Code, false);
    } else if (tile.price == WardrobePrices::kPromoOnly) {
        Show(Buy_Now, false);
        Show(Btn_Code, true);
    } else {
        Show(Btn_Code, false);
        Show(Buy_Now, true);
        if (Label* l = price_tag.get()) {
            l->set_text(WardrobeRules::PriceText(tile.price, Localization::CurrentLanguage()));
            // A price above the balance only turns red here, and the button stays; the refusal
            // comes in ConfirmBuy.
            l->color = Balance() < tile.price ? Color(1, 1.0f / 3, 1.0f / 3) : Color::white();
        }
    }
    DressRig(tile);
    tile.SELECT();
}

void AvatarShop::DressRig(const AvatarDeal& tile) {
    LookRig* rig = bix.get();
    if (!rig) return;
    // The item is laid over the look the rig has, so the other slots keep theirs unless TryOn
    // clears one, as hair does with the costume.
    rig->SetLook(WardrobeRules::TryOn(rig->Look(), tile.code, tile.idx));
    rig->Swag();
    if (auto* full = dynamic_cast<BixAvatar*>(rig)) {
        full->ResetAnim();
        full->CancelInvoke();
    }
    // The earlier timer is cancelled first, so several quick taps leave a single RigStep, five
    // seconds after the last of them.
    CancelInvoke("RigStep");
    Invoke("RigStep", 5.0f);
    // The generator is static and so seeded once. Of the draws 0 to 9, 5 to 9 pick SHOP_TRY and 0
    // to 4 SHOP_TRY2, which makes the two equally likely.
    static std::minstd_rand pick(std::random_device{}());
    rig->GoAnim(std::uniform_int_distribution<int>(0, 9)(pick) >= 5 ? "SHOP_TRY" : "SHOP_TRY2");
}

void AvatarShop::RigStep() {
    // The cast gives null for another kind of rig or for none, and the timer then ends without
    // effect.
    if (auto* full = dynamic_cast<BixAvatar*>(bix.get())) full->Step();
}

void AvatarShop::SparkleOut() {
    Show(star_explosion, false);
}

void AvatarShop::UnEquip() {
    // The tile is deselected before `equip` is dropped, since that reference is what tells which
    // tile it was. An empty choice is fine: Unload calls this on each opening.
    if (AvatarDeal* t = equip.get()) t->DESELECT();
    Show(Buy_Now, false);
    Show(Btn_Code, false);
    equip.reset();
    if (LookRig* rig = bix.get()) {
        rig->pasteVorEData();
        rig->Swag();
    }
}

void AvatarShop::Remove() {
    if (Locked()) return;
    Bix* b = Profile();
    const auto code = AvatarCategory::OfWord(position);
    // An unknown word and the body colour change no slot; only the sound and the rig's Swag call
    // below still happen. For the rest, -1 empties the slot, and it is written before the look is
    // saved.
    if (b && code && *code != AvatarCategory::kBody) {
        *AvatarCategory::Slot(*b, *code) = -1;
        UnEquip();
        SaveLook();
        // The island also stands on the home page's backdrop, which has to be told separately from
        // the rig.
        if (*code == AvatarCategory::kIsland && IslandBackdrop::_home) IslandBackdrop::_home->RemoveIsland();
    }
    if (AudioController* a = AudioController::_AudioControl.get()) a->ShootThis(kRemoveSound);
    if (LookRig* rig = bix.get()) rig->Swag();
}

void AvatarShop::ExitMenu() {
    // The lock keeps the player from leaving with the purchase panel open. The look is saved
    // before the exit hook takes over.
    if (Locked()) return;
    MenuFeedback::Effect(kTapEffect);
    SaveLook();
    if (auto& exit = ScreenHooks::Get().homeExitWardrobe) exit();
}

// ------------------------------------------------------------------------------------ purchase

void AvatarShop::BuyEquipItem() {
    AvatarDeal* tile = equip.get();
    // The panel opens only for an item that is not owned and has a price in zanuis; a code-only
    // item cannot be paid for here.
    if (Locked() || !tile || tile->owned || tile->price == WardrobePrices::kPromoOnly) return;
    Show(confirm, true);
    // A completed purchase leaves this button hidden, so each opening has to show it again.
    Show(confirm_btn, true);
    Show(Load_buy, false);
    if (message) message->gameObject().SetActive(false);
    if (Label* l = confirm_price.get()) {
        l->set_text(WardrobeRules::PriceText(tile->price, Localization::CurrentLanguage()));
        l->color = Balance() < tile->price ? Color::FromHex("#FF5C8A") : Color::white();
    }
    if (GameObject* preview = confirm_preview.get()) {
        Transform* holder = &preview->transform();
        // The last item's preview is cleared from the end, so the indices still to come hold even
        // if a child leaves the holder at once.
        for (int i = holder->childCount() - 1; i >= 0; --i) Destroy(holder->GetChild(i)->gameObject());
        if (makeTile) {
            WardrobeRules::Tile t;
            t.idx = tile->idx;
            t.code = tile->code;
            t.price = tile->price;
            // The copy is not added to lists_, so Fill, Unload and the deselecting in Equip never
            // touch it.
            if (AvatarDeal* copy = makeTile(*this, *holder, t)) {
                copy->SetDeal(t.idx, tile->type, t.price, false, false);
                copy->SELECT();
                // The panel shows the price in its own label, so the copy's tag would only repeat
                // it.
                if (GameObject* tag = copy->PRICE_tag.get()) tag->SetActive(false);
                copy->set_enabled(false);  // a picture, not a button
                std::vector<Drawable*> drawn;
                copy->gameObject().GetComponentsInChildren(drawn, true);
                // The lift is added to each drawing's own order, which keeps the parts in order
                // among themselves: with a lift of 200, 3 and 5 become 203 and 205.
                for (Drawable* d : drawn) d->sortingOrder += previewLift;
                std::vector<TapArea*> taps;
                copy->gameObject().GetComponentsInChildren(taps, true);
                for (TapArea* a : taps) a->set_enabled(false);
            }
        }
    }
    MenuFeedback::Effect(kTapEffect);
    // From here Locked is true, and Equip, Dock, Open, Remove and ExitMenu return early until
    // CloseConfirm or an accepted purchase clears it.
    if (Bix* b = Profile()) b->popup_block = 1;
}

void AvatarShop::CloseConfirm() {
    if (buying_) return;  // the panel stays until the service answered
    Show(confirm, false);
    MenuFeedback::Effect(kTapEffect);
    if (Bix* b = Profile()) b->popup_block = 0;
}

// `term` is a localisation key, not finished text. The panel is left open with the message in it.
void AvatarShop::Refused(const std::string& term) {
    if (message) {
        message->set_text(Localization::Get(term));
        message->gameObject().SetActive(true);
    }
    MenuFeedback::Effect(kErrorEffect);
}

void AvatarShop::ConfirmBuy() {
    AvatarDeal* tile = equip.get();
    if (buying_ || !tile || tile->owned) return;
    // An exact balance is enough: 500 zanuis buy an item at 500, 499 do not. Nothing has been sent
    // at this point, so the refusal has only a message to show.
    if (Balance() < tile->price) {
        if (Screenshake::_screenshake) Screenshake::_screenshake->Set();
        Refused("Armario/sin_zanuis");
        return;
    }
    const int code = tile->code;
    // The flag goes up before the request starts, so a second tap returns early and CloseConfirm
    // leaves the panel open.
    buying_ = true;
    Show(confirm_btn, false);
    Show(CloseBtn, false);
    Show(Buy_Now, false);
    Show(Load_buy, true);
    if (message) message->gameObject().SetActive(false);
    if (Bix* b = Profile()) b->popup_block = 1;
    // The item goes along as plain values, because the coroutine runs on after this call and the
    // tile may be gone when the answer comes.
    StartCoroutine(Call_Buy(code, tile->idx, tile->price, std::string(AvatarCategory::Product(code))));
}

// `producto` is taken by value: the argument is a temporary, and a reference to it would dangle
// once the coroutine is suspended.
Routine AvatarShop::Call_Buy(int tipo, int idx, int zanuis, std::string producto) {
    Bix* b = Profile();
    const HttpFields fields = {{"idUser", std::to_string(b ? b->get_id() : -1)},
                               {"tipo", std::to_string(tipo)},
                               {"objeto", std::to_string(idx)},
                               {"zanuis", std::to_string(zanuis)}};
    const std::string reply = co_await DataService::Post("/Bixstyle/compravatar", fields, *this);
    Log("La consulta de compra me devuelve " + reply);
    // The flag and the lock are dropped for either outcome; the failure branch below sets the lock
    // again.
    buying_ = false;
    Show(CloseBtn, true);
    Show(Load_buy, false);
    // The profile is fetched again, as it may have gone during the wait.
    b = Profile();
    if (b) b->popup_block = 0;
    // A balance in the reply is what marks the purchase as accepted. Without one, or without a
    // profile, nothing is booked.
    const std::optional<int> balance = PurchaseBalance(reply);
    AvatarDeal* tile = equip.get();
    if (!balance || !b) {
        // Refused or no answer: nothing changes; the item stays on the rig for another try.
        Log(ParsePurchaseReply(reply) == PurchaseReply::Refused ? "if de algo normal"
                                                                : "Error en el servidor");
        Show(confirm_btn, true);
        // The buy button returns only if the choice is still the item that was sent. Both numbers
        // are compared because idx counts within one category.
        if (tile && tile->idx == idx && tile->code == tipo) Show(Buy_Now, true);
        if (b) b->popup_block = 1;  // the panel is still open
        Refused(ParsePurchaseReply(reply) == PurchaseReply::Refused ? "Armario/compra_rechazada"
                                                                    : "Armario/error_compra");
        co_return;
    }
    // The service took it: now the profile follows, with the service's balance.
    AvatarCategory::Wear(*b, tipo, idx);
    // Experience follows the price paid, so 1500 zanuis give 4; a purchase in the tutorial gives
    // none.
    if (!b->tuto) b->add_exp(WardrobeRules::ExpForPrice(zanuis));
    if (Logros::_o) {
        Logros::_o->add_interacciones(11, zanuis);
        Logros::_o->add_interacciones(16, 1);
    }
    b->items_owned += 1;
    Counter();
    MenuFeedback::Effect(kDoneEffect);
    if (std::vector<AvatarItem>* stock = AvatarCategory::Stock(*b, tipo))
        for (AvatarItem& it : *stock)
            if (it.idx == idx) {
                it.owned = true;
                break;
            }
    b->set_zanuis(*balance);
    SaveLook();
    if (TopUI::_ui) TopUI::_ui->UpdateUI();
    for (auto& t : lists_[static_cast<size_t>(tipo)])
        if (t && t->idx == idx) {
            // SetDeal shows the wear mark of an item now owned and SELECT hides it again, so the
            // two have to stay in this order.
            t->SetDeal(t->idx, t->type, t->price, true, false);
            t->SELECT();
        }
    // With the choice empty, BuyEquipItem and ConfirmBuy do nothing until a tile is chosen again.
    equip.reset();
    Show(Buy_Now, false);
    Show(confirm, false);
    // Switching it off first gives a fresh activation even when the last purchase's explosion is
    // still showing.
    Show(star_explosion, false);
    Show(star_explosion, true);
    if (GameObject* sparkle = star_explosion.get())
        if (auto* t = sparkle->GetComponent<TweenScale>()) t->Restart();
    // A timer left from an earlier purchase would hide the new explosion too soon.
    CancelInvoke("SparkleOut");
    Invoke("SparkleOut", 1.2f);
    if (LookRig* rig = bix.get()) {
        if (auto* full = dynamic_cast<BixAvatar*>(rig)) {
            full->ResetAnim();
            full->CancelInvoke();
        }
        // The five seconds start afresh, so the timer left by the try-on cannot step the rig early
        // in the new animation.
        CancelInvoke("RigStep");
        Invoke("RigStep", 5.0f);
        rig->GoAnim("WELCOME");
    }
    // Spending is reported only here, after the booking, so refused purchases are not counted.
    MenuFeedback::Event("Zanuis_gasto", {{"Producto", producto}, {"Cantidad", std::to_string(zanuis)}});
    MenuFeedback::StandardEvent(std::string(AnalyticsService2::kEventSpendVirtualCurrency),
                                {{std::string(AnalyticsService2::kParamItemName), producto},
                                 {std::string(AnalyticsService2::kParamVirtualCurrencyName), "zanuis"},
                                 {std::string(AnalyticsService2::kParamValue), std::to_string(zanuis)}});
}

}  // namespace bix
