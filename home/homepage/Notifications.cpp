#include "home/homepage/Notifications.h"

#include "core/backend/DataService.h"
#include "core/profile/Bix.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/SoonNotice.h"
#include "core/ui/pop.h"
#include "home/homepage/BubbleSchedule.h"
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
    static const auto table = MethodTable::Of<Notifications>({
        {"CheckNotif", &Notifications::CheckNotif},
        {"InMouseDown", &Notifications::InMouseDown},
        {"EmotionalIN", &Notifications::EmotionalIN},
    });
    return table;
}

void Notifications::Awake() {
    _n = *this;
}
void Notifications::OnDestroy() {
    if (_n.get() == this) _n.reset();
}

void Notifications::Start() {
    for (auto& n : notifs) n.isNew = n.shotout && Prefs::GetInt(Key(n.id), 1) <= 0;
    current_notif = 0;
    SetActive(notif_bubble, false);
    SetActive(notif_emo, false);
    Invoke("CheckNotif", 1.4f);
}

void Notifications::CheckNotif() {
    if (!Prefs::HasKey("tuto_visto")) {
        Prefs::SetInt("tuto_visto", 1);
        return;
    }
    const double now = TrustedClock::UtcNow();
    std::vector<BubbleSchedule::Notice> windows;
    for (const auto& n : notifs) windows.push_back({n.id, n.shotout, n.startTime, n.endTime});
    current_notif = BubbleSchedule::CurrentNotice(
        windows, [](int id) { return Prefs::GetInt(Key(id), 1) <= 0; }, now);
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
    Prefs::SetString(q.stamp, BubbleSchedule::StampText(now));
    StartCoroutine(ConsultarDato(q.query));
}

Routine Notifications::ConsultarDato(std::string query) {
    const HttpFields fields = DataService::WithDeviceFields(
        {{"idUser", std::to_string(Bix::_bix ? Bix::_bix->get_id() : -1)}, {"query", query}});
    const std::string reply = co_await DataService::Post("/Bubbles/datos", fields, *this);
    // A failed request answers nothing, which never counts as filled: the stamp makes the next try wait.
    if (!BubbleSchedule::ReplyFilled(query, reply)) co_return;
    for (const auto& q : BubbleSchedule::ProfileQueries())
        if (query == q.query) Prefs::SetInt(q.flag, 1);
}

void Notifications::Shoot(int notif_id) {
    Log("Hago shoot para la id " + std::to_string(notif_id));
    NotificationHolder* notice = nullptr;
    for (auto& n : notifs)
        if (n.id == notif_id) notice = &n;
    if (!notice) return;
    pop* layer = pop::_pop.get();
    if (!layer) return;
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
    notice->isNew = false;
    Prefs::SetInt(Key(notif_id), 1);
}

void Notifications::InMouseDown() {
    if (Bix::_bix && Bix::_bix->popup_block > 0) return;
    if (!newTrophy) {
        Shoot(current_notif);
        return;
    }
    if (HomeController* home = HomeController::_home.get()) home->LogrosPop();
    Prefs::SetInt("Notif_-1", 5);
    SetActive(notif_bubble, false);
}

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
