/*
 * Decides what the home page's bubble, mood button and gift box show, and opens what they
 * announce. Start works out the gift box, and 1.4 seconds later CheckNotif picks, in this order,
 * the bubble, the mood question or one profile query to the server. Taps go from InMouseDown to
 * Shoot or the achievements list, and from InGiftDown through ShootGift to the ClaimGift
 * coroutine. Pop-ups are handed to the `pop` layer together with the name CheckNotif.
 * `Bix::popup_block` turns bubble and gift taps away while above 0, and a stored `Notif_<id>` of 0
 * or less means unseen.
 */
#include "home/homepage/Notifications.h"

#include "core/backend/DataService.h"
#include "core/profile/AvatarItem.h"
#include "core/profile/Bix.h"
#include "core/profile/ProfileRemote.h"
#include "core/save/TimeController.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/ObjExplosion.h"
#include "core/ui/SoonNotice.h"
#include "core/ui/TopUI.h"
#include "core/ui/pop.h"
#include "home/homepage/BubbleSchedule.h"
#include "home/homepage/GiftPop.h"
#include "home/homepage/HomeController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/device/TrustedClock.h"

namespace bix {

namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
std::string Key(int id) {
    return "Notif_" + std::to_string(id);
}
}  // namespace

const MethodTable& Notifications::Methods() const {
    // Invoke and OpenPop name their method as text, so a rename has to change the key here and the
    // strings at the calls together.
    static const auto table = MethodTable::Of<Notifications>({
        {"CheckNotif", &Notifications::CheckNotif},
        {"InMouseDown", &Notifications::InMouseDown},
        {"EmotionalIN", &Notifications::EmotionalIN},
        {"InGiftDown", &Notifications::InGiftDown},
        {"HideGiftError", &Notifications::HideGiftError},
    });
    return table;
}

void Notifications::Awake() {
    _n = *this;
}
void Notifications::OnDestroy() {
    // A newer instance may have taken `_n` in its Awake; only the current holder clears it.
    if (_n.get() == this) _n.reset();
}

void Notifications::Start() {
    // A missing key reads as 1, so a notice counts as new only once 0 or less has been stored
    // under its key. Shoot stores 1 when the notice opens.
    for (auto& n : notifs) n.isNew = n.shotout && Prefs::GetInt(Key(n.id), 1) <= 0;
    current_notif = 0;
    SetActive(notif_bubble, false);
    SetActive(notif_emo, false);
    GiftCheck();
    Invoke("CheckNotif", 1.4f);
}

// An item missing from the stock gives the same false as an owned one. With a stock of 3 (owned)
// and 7 (not owned), asking for 7 gives true, and asking for 3 or 9 gives false.
bool Notifications::pop_gift(const std::vector<AvatarItem>& stock, int idx_to_check) {
    for (const AvatarItem& item : stock)
        if (item.idx == idx_to_check && !item.owned) return true;
    return false;
}

namespace {
BubbleSchedule::Gift Rules(const localservice::Gift& g) {
    return {g.market_type, g.market_type2, g.market_idx, g.market_idx2, g.start, g.end};
}
}  // namespace

void Notifications::GiftCheck() {
    const double now = TrustedClock::UtcNow();
    // A gift that is already set is kept; the catalogue is asked only when there is none.
    if (!gift)
        if (const localservice::Gift* g = localservice::GiftCatalogue::Stock().Current(now)) gift = *g;
    Bix* bix = Bix::_bix.get();
    bool shows = false;
    // Both the level and the owned items come from the profile, so without one the box stays
    // hidden.
    if (gift && bix) {
        const bool holds =
            BubbleSchedule::GiftHoldsUnowned(Rules(*gift), [bix](const std::string& word, int idx) {
                const std::vector<AvatarItem>* stock = bix->StockByProduct(word);
                // A product word with no stock list reports no unowned item, so it cannot be the
                // reason the box shows.
                return stock && pop_gift(*stock, idx);
            });
        shows = BubbleSchedule::GiftBoxShows(bix->get_level(), now, Rules(*gift), holds);
    }
    SetActive(gift_box, shows);
    // This only hides: when the box does not show, `game_of_day` keeps whatever state it had.
    if (shows) SetActive(game_of_day, false);
}

void Notifications::HideGiftError() {
    SetActive(gift_error, false);
}

void Notifications::InGiftDown() {
    if (Bix::_bix && Bix::_bix->popup_block > 0) return;
    ShootGift();
}

// A direct call skips the `popup_block` test of InGiftDown. `claiming_` goes up before the request
// starts, so a second tap while the reply is pending sends nothing.
void Notifications::ShootGift() {
    if (!gift || claiming_) return;
    claiming_ = true;
    SetActive(gift_error, false);
    MenuFeedback::Effect(0);
    // ClaimGift takes the gift by value, so it goes on describing the same gift even if `gift`
    // changes while it waits.
    StartCoroutine(ClaimGift(*gift));
}

// The service gives the gift, or not; the player sees only what it says it gave, once it has.
Routine Notifications::ClaimGift(localservice::Gift g) {
    const HttpFields fields = {{"idUser", std::to_string(Bix::_bix ? Bix::_bix->get_id() : -1)},
                               {"regalo", g.name}};
    const std::string text = co_await DataService::Post("/Presents/regalo", fields, *this);
    // Lowered before the reply is examined, so a failed claim can be tried again from the box,
    // which stays visible in that case.
    claiming_ = false;
    const BubbleSchedule::GiftReply reply = BubbleSchedule::ParseGiftReply(text);
    Bix* bix = Bix::_bix.get();
    if (reply.kind == BubbleSchedule::GiftReply::Kind::Failed || !bix) {
        Log("Error en el servidor al abrir el regalo");
        SetActive(gift_error, true);
        MenuFeedback::Effect(7);
        // Drops the timer of an earlier failure. Without this, failures at 0 and 3 seconds would
        // hide the second message at 4 seconds, after only one second on screen.
        CancelInvoke("HideGiftError");
        Invoke("HideGiftError", 4);
        co_return;
    }
    if (reply.kind == BubbleSchedule::GiftReply::Kind::Refused) {
        // Given already (on another device, or before a lost reply) or over: nothing more to open.
        Log("El regalo ya no se puede abrir");
        SetActive(gift_box, false);
        co_return;
    }
    std::string itemArt;
    const std::pair<bool, std::pair<const std::string*, int>> items[2] = {
        {reply.item1, {&g.market_type, g.market_idx}}, {reply.item2, {&g.market_type2, g.market_idx2}}};
    // An item whose category has no code is skipped. The first item that is granted supplies the
    // picture for the pop-up: the island drawing for code 8, the wardrobe picture otherwise.
    for (const auto& [given, item] : items) {
        if (!given) continue;
        auto code = localservice::GiftCatalogue::CategoryCode(*item.first);
        if (!code) continue;
        bix->OwnGrantedItem(*code, item.second);
        if (itemArt.empty())
            itemArt = *code == 8 ? HomeController::IslandPath(item.second) : "Menu/Home/wardrobe.svg";
    }
    // The service stored the balance and the shield: the device takes them as they are there.
    const int added = reply.balance - bix->get_zanuis();
    // `added` must be taken before this line overwrites the old balance. With 120 on the device
    // and 170 in the reply, 50 goes to the remote profile; with 200 on the device the difference
    // is -30, so the balance becomes 170 and the remote gets nothing.
    bix->set_zanuis(reply.balance);
    if (added > 0)
        if (ProfileRemote* remote = bix->remote()) remote->AddZanuis(added);
    if (reply.escudos > 0) {
        bix->add_shield(static_cast<float>(reply.escudos));
        if (TimeController* t = TimeController::_TimeController.get())
            t->McFly("escudos", static_cast<float>(reply.escudos));
    }
    if (TopUI* bar = TopUI::_ui.get()) bar->UpdateUI();
    if (ObjExplosion* burst = ObjExplosion::_obj.get()) {
        if (g.zanuis > 0) burst->SetExplosion(10, 1);
        if (reply.escudos > 0) burst->SetExplosion(10, 0);
    }
    SetActive(gift_box, false);
    if (!open_gift_sound.empty()) MenuFeedback::PlayClip(open_gift_sound);
    pop* layer = pop::_pop.get();
    // Everything has been credited by now, so a missing layer or template costs only the
    // announcement.
    if (!layer || !Prefabs::Exists(g.notif_path)) co_return;
    GameObject* instance = Prefabs::Instantiate(g.notif_path, &layer->transform());
    if (!instance) co_return;
    if (auto* shown = instance->GetComponent<GiftPop>()) shown->Fill(itemArt, g.zanuis, reply.escudos);
    layer->Adopt(*instance);
    layer->OpenPop(*instance, *this, "CheckNotif", 1);
}

void Notifications::CheckNotif() {
    // The very first check just leaves its mark and ends, so the bubble and mood button stay
    // hidden as Start left them.
    if (!Prefs::HasKey("tuto_visto")) {
        Prefs::SetInt("tuto_visto", 1);
        return;
    }
    const double now = TrustedClock::UtcNow();
    std::vector<BubbleSchedule::Notice> windows;
    for (const auto& n : notifs) windows.push_back({n.id, n.shotout, n.startTime, n.endTime});
    current_notif = BubbleSchedule::CurrentNotice(
        windows, [](int id) { return Prefs::GetInt(Key(id), 1) <= 0; }, now);
    // Only ids above 0 light the bubble through `current_notif`; ids 0 and -1 do not, and
    // `newTrophy` lights it by itself.
    const bool bubble = current_notif > 0 || newTrophy;
    SetActive(notif_bubble, bubble);
    // Today's mood question, on the trusted clock's date; only once its pop-up is in this version.
    const BubbleSchedule::Date last{Prefs::GetInt("Emo_lastyear"), Prefs::GetInt("Emo_lastmonth"),
                                    Prefs::GetInt("Emo_lastday")};
    const bool mood = !bubble && Prefabs::Exists(HomeController::kEmotional) &&
                      !BubbleSchedule::AnsweredToday(last, BubbleSchedule::LocalDate(now));
    SetActive(notif_emo, mood);
    if (!gameObject().activeInHierarchy() || bubble || mood) return;
    const auto row =
        BubbleSchedule::NextQuery([](const char* flag) { return Prefs::GetInt(flag); },
                                  [](const char* stamp) { return Prefs::GetString(stamp); }, now);
    if (!row) return;
    const auto& q = BubbleSchedule::ProfileQueries()[*row];
    // Stamped before the request goes out, because NextQuery reads the stamps to choose the next
    // question and a lost reply must count as an attempt too.
    Prefs::SetString(q.stamp, BubbleSchedule::StampText(now));
    StartCoroutine(ConsultarDato(q.query));
}

Routine Notifications::ConsultarDato(std::string query) {
    const HttpFields fields = DataService::WithDeviceFields(
        {{"idUser", std::to_string(Bix::_bix ? Bix::_bix->get_id() : -1)}, {"query", query}});
    const std::string reply = co_await DataService::Post("/Bubbles/datos", fields, *this);
    // A failed request answers nothing, which never counts as filled: the stamp makes the next try wait.
    if (!BubbleSchedule::ReplyFilled(query, reply)) co_return;
    // NextQuery reads this flag through its first callback.
    for (const auto& q : BubbleSchedule::ProfileQueries())
        if (query == q.query) Prefs::SetInt(q.flag, 1);
}

// Opens the notice with this id, which must be in `notifs`, or nothing happens. If two entries
// share an id, the later one is used.
void Notifications::Shoot(int notif_id) {
    Log("Hago shoot para la id " + std::to_string(notif_id));
    NotificationHolder* notice = nullptr;
    for (auto& n : notifs)
        if (n.id == notif_id) notice = &n;
    if (!notice) return;
    pop* layer = pop::_pop.get();
    if (!layer) return;
    // This notice uses a panel the layer opens by number, so it needs no template and its
    // `notif_path` is not read.
    if (notif_id == 1218) {
        SetActive(notif_bubble, false);
        SetActive(notif_emo, false);
        layer->OpenPop_med(8);
    } else {
        // A notice whose screen this version does not have says so rather than opening nothing.
        if (!Prefabs::Exists(notice->notif_path)) {
            SoonNotice::Open(notif_id == -1 ? "Home/logros" : "Home/soon_title");
            return;
        }
        GameObject* instance = Prefabs::Instantiate(notice->notif_path, &layer->transform());
        if (!instance) return;
        layer->Adopt(*instance);
        SetActive(notif_bubble, false);
        SetActive(notif_emo, false);
        if (Bix::_bix) Bix::_bix->popup_block = 1;
        layer->OpenPop(*instance, *this, "CheckNotif", notice->pop_size);
    }
    MenuFeedback::Effect(1);
    // Reached only after something was opened. The early returns above leave the stored value
    // alone, so CheckNotif can still offer the notice within its dates.
    notice->isNew = false;
    Prefs::SetInt(Key(notif_id), 1);
}

void Notifications::InMouseDown() {
    if (Bix::_bix && Bix::_bix->popup_block > 0) return;
    // A new trophy goes ahead of any pending notice, which keeps its unseen mark.
    if (!newTrophy) {
        Shoot(current_notif);
        return;
    }
    if (HomeController* home = HomeController::_home.get()) home->LogrosPop();
    // The same key that Key(-1) builds; any value above 0 reads as seen.
    Prefs::SetInt("Notif_-1", 5);
    SetActive(notif_bubble, false);
}

// The `Emo_last*` dates are not written here, so the next CheckNotif decides from whatever is
// stored in them by then.
void Notifications::EmotionalIN() {
    pop* layer = pop::_pop.get();
    if (!layer || !Prefabs::Exists(HomeController::kEmotional)) return;
    GameObject* instance = Prefabs::Instantiate(HomeController::kEmotional, &layer->transform());
    if (!instance) return;
    if (Bix::_bix) Bix::_bix->popup_block = 1;
    layer->Adopt(*instance);
    layer->OpenPop(*instance, *this, "CheckNotif", -1);
    MenuFeedback::Effect(1);
    SetActive(notif_bubble, false);
    SetActive(notif_emo, false);
}

}  // namespace bix
