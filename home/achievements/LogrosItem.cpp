/*
 * Draws one achievement row and collects its reward in two requests. Collect starts Confirm, which
 * compares the service's tier with the one held here; if the service is not ahead, CollectL works
 * out the reward and Pay stores the new tier before crediting the player. busy_ is set while a
 * request runs and turns away a second Collect. SetLogro redraws the row from the record, so the
 * record and busy_ must be up to date before it is called.
 */
#include "home/achievements/LogrosItem.h"

#include "core/achievements/Logros.h"
#include "core/backend/AchievementReply.h"
#include "core/backend/DataService.h"
#include "core/profile/Bix.h"
#include "core/profile/ProfileRemote.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/ObjExplosion.h"
#include "core/ui/pop.h"
#include "home/achievements/LogrosPop.h"
#include "home/achievements/LogrosRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"

namespace bix {

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
std::string PlayerId() {
    // Without a profile the requests carry -1 as the player's id.
    return std::to_string(Bix::_bix ? Bix::_bix->get_id() : -1);
}
}  // namespace

const MethodTable& LogrosItem::Methods() const {
    static const auto table = MethodTable::Of<LogrosItem>({{"Collect", &LogrosItem::Collect}});
    return table;
}

// Finds the record by id on each use instead of keeping a pointer; null when the list or the id is
// not there.
Logro* LogrosItem::Record() const {
    return Logros::_o ? Logros::_o->Find(id) : nullptr;
}

void LogrosItem::SetLogro(int logro_id) {
    id = logro_id;
    const Logro* l = Record();
    if (!l) return;  // nothing of that id: the row stays as it is
    if (title) title->set_text(l->title.empty() ? l->name : Localization::Get(l->title));
    const int t = LogrosRules::Threshold(*l);
    // The threshold serves twice, as the count for the plural form and as the text put in place of
    // [INT].
    if (desc) desc->set_text(Localization::GetPlural(l->desc, t, {{"[INT]", std::to_string(t)}}));
    if (progress_txt) progress_txt->set_text(LogrosRules::ProgressText(*l));
    // Trophies are only ever switched on here: a tier once reached stays lit.
    const auto lit = LogrosRules::Trophies(*l);
    if (lit[0]) Show(trophy1, true);
    if (lit[1]) Show(trophy2, true);
    if (lit[2]) Show(trophy3, true);
    // The third trophy completes the row: at 2 it still shows progress, at 3 the reward, button
    // and bar are no longer updated.
    const bool done = l->trophy > 2;
    Show(Completed, done);
    Show(InProgress, !done);
    if (!done) {
        const LogrosRules::Reward r = LogrosRules::Pending(*l);
        if (zanuis_txt) zanuis_txt->set_text(std::to_string(r.zanuis));
        if (exp_txt) exp_txt->set_text(std::to_string(r.exp));
        const bool ready = l->isReady();
        // The button also depends on busy_, so a redraw in the middle of a request does not bring
        // it back.
        Show(CollectBtn, ready && !busy_);
        Show(ProgressBar, !ready);
        if (!ready && progress_bar) {
            Vector3 s = progress_bar->transform().localScale;
            progress_bar->transform().localScale =
                Vector3(LogrosRules::ProgressScale(*l, progress_maxscale), s.y, 1);
        }
    }
    // Collect and CollectL show load_obj; a redraw takes it away only once no request is running.
    if (!busy_) Show(load_obj, false);
}

void LogrosItem::Collect() {
    if (busy_ || !Record()) return;
    // Set before the coroutine starts, so a second tap during the wait returns at the check above.
    busy_ = true;
    Show(CollectBtn, false);
    Show(load_obj, true);
    if (error_txt) error_txt->gameObject().SetActive(false);
    StartCoroutine(Confirm());
}

Routine LogrosItem::Confirm() {
    const HttpFields fields{{"idUser", PlayerId()}, {"idLogro", std::to_string(id)}};
    const std::string reply = co_await DataService::Post("/Logros/get", fields, *this);
    auto parsed = AchievementReply::Parse(reply);
    // Looked up after the wait, as the list may have changed meanwhile; a missing record is
    // handled like an unreadable reply.
    Logro* l = Record();
    if (!parsed || !l) {
        Log("Error en el servidor");
        Failed();
        co_return;
    }
    if (l->trophy < parsed->trophy) {
        // Those tiers were collected already (another device): adopt them, pay nothing.
        l->trophy = parsed->trophy;
        l->update();
        busy_ = false;
        // If a tier above the adopted one is ready, this redraw brings the button back and the
        // player can collect it with a new tap.
        SetLogro(id);
        co_return;
    }
    // Released before CollectL, which may find nothing ready and only redraw; with busy_ still
    // set, that redraw would leave load_obj showing.
    busy_ = false;
    CollectL();
}

void LogrosItem::CollectL() {
    Logro* l = Record();
    // Checked again here because the record may have changed while Confirm waited, and because
    // CollectL can also be called directly.
    if (!l || !l->isReady()) {
        SetLogro(id);
        return;
    }
    // Reward and tier are taken together, before the wait in Pay, so the amount paid matches the
    // tier that is sent even if progress goes on meanwhile.
    const LogrosRules::Reward reward = LogrosRules::Pending(*l);
    const int newTrophy = LogrosRules::TierReached(*l);
    busy_ = true;
    Show(CollectBtn, false);
    Show(load_obj, true);
    StartCoroutine(Pay(newTrophy, reward.zanuis, reward.exp));
}

Routine LogrosItem::Pay(int newTrophy, int zanuis, int exp) {
    Logro* l = Record();
    if (!l) co_return;
    const HttpFields fields{{"idUser", PlayerId()},
                            {"idLogro", std::to_string(id)},
                            {"guardados", std::to_string(newTrophy)},
                            {"interacciones", std::to_string(l->interacciones)}};
    const std::string reply = co_await DataService::Post("/Logros/set", fields, *this);
    l = Record();
    if (!l) co_return;
    // Only an empty reply counts as a failure; unlike in Confirm, the text is not parsed.
    if (reply.empty()) {
        // Not stored: the tiers stay uncollected and nothing is paid, so a later try pays them once.
        Log("Error en el servidor");
        Failed();
        co_return;
    }
    // Raised only after the service has answered, and before SetLogro, so that the redraw no
    // longer offers the tiers just paid.
    l->trophy = newTrophy;
    if (ObjExplosion::_obj) {
        const Vector3 at = ObjExplosion::WorldPointOf(gameObject().transform());
        // The burst takes only its height from the row, slightly below it; x stays at 0 for every
        // row.
        ObjExplosion::_obj->SetExplosion(Vector3(0, at.y - 0.1f, 0), 10, 1);
    }
    MenuFeedback::Effect(kCollectEffect);
    if (pop::_pop) pop::_pop->boop();
    if (Bix::_bix) Bix::_bix->add_zanuis(zanuis, exp);
    busy_ = false;
    SetLogro(id);
    if (auto* list = gameObject().GetComponentInParent<LogrosPop>()) list->Caption();
    MenuFeedback::Event("Logro", {{"idLogro", std::to_string(id)}, {"Trofeo", std::to_string(newTrophy)}});
    // Sends the whole list of achievements, not just this record.
    if (Bix::_bix && Bix::_bix->remote() && Logros::_o)
        Bix::_bix->remote()->ActualizaLogros(Logros::_o->logros);
}

void LogrosItem::Failed() {
    // Must come before SetLogro below, which keeps the collect button hidden while busy_ is set.
    busy_ = false;
    Show(load_obj, false);
    if (error_txt) {
        error_txt->set_text(Localization::Get("Logros/error_cobrar"));
        // SetLogro does not touch this text, so the message stays until the next Collect hides it.
        error_txt->gameObject().SetActive(true);
    }
    SetLogro(id);  // the collect button comes back
}

}  // namespace bix
