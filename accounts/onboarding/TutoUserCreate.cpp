/*
 * Takes the player from the caged mascot to a named account. A tap on the cage schedules the swap
 * to the free mascot and the name panel; typing then keeps the ready button and the error text in
 * step with the name check. Accepting a name starts one of two requests, creating an account or
 * naming the existing one, and both end by asking the tutorial controller for the mini intro. A
 * failed request shows an error and leaves the panel open for another try.
 */
#include "accounts/onboarding/TutoUserCreate.h"

#include "accounts/AccountChecks.h"
#include "accounts/AccountForms.h"
#include "accounts/onboarding/IGTutoController.h"
#include "core/backend/DataService.h"
#include "core/profile/Bix.h"
#include "core/save/DeadlineText.h"
#include "core/save/OfflineSqlScript.h"
#include "core/ui/AudioController.h"
#include "core/ui/LookRig.h"
#include "core/ui/Screenshake.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/Device.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LocalizedLabel.h"

namespace bix {

namespace {
// Lets the methods below switch objects without testing each reference, as an unset one is
// skipped.
void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
// Only spaces are cut: " Ana " gives b = 1 and e = 3, so three characters are kept. A text of
// nothing but spaces becomes empty.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string{} : s.substr(b, e - b + 1);
}
std::string StampNow() {
    return DeadlineText::Format(DeadlineText::FromUnixSeconds(Time::UtcNow()));
}
}  // namespace

const MethodTable& TutoUserCreate::Methods() const {
    static const auto table = MethodTable::Of<TutoUserCreate>({
        {"PokePrison", &TutoUserCreate::PokePrison},
        {"DoBixChange", &TutoUserCreate::DoBixChange},
        {"NameDown", &TutoUserCreate::NameDown},
        {"AcceptName", &TutoUserCreate::AcceptName},
        {"isNameReady", &TutoUserCreate::isNameReady},
    });
    return table;
}

void TutoUserCreate::Start() {
    stop = false;
    SetActive(cage, true);
    SetActive(falsaBix, true);
    SetActive(realBix, false);
    SetActive(obtain_a_bix, false);
    SetActive(btn_load, false);
    if (ErrorLog) ErrorLog->gameObject().SetActive(false);
    if (InputField* f = name_label.get()) {
        Ref<TutoUserCreate> self(this);
        // The reference is tested on each call, so the callback does nothing once it no longer
        // points to this component.
        f->onChange.SubscribeFor(*this, [self](const std::string&) {
            if (self) self->isNameReady();
        });
        f->onSubmit.SubscribeFor(*this, [self](const std::string&) {
            if (self) self->AcceptName();
        });
    }
    // Sets the button and the error text from whatever the field holds at the start, before the
    // first change arrives.
    isNameReady();
}

bool TutoUserCreate::renaming() const {
    return Bix::_bix && Bix::_bix->get_exist();
}

void TutoUserCreate::PokePrison() {
    // Only the first tap counts: stop is raised at the end of this method, so the two delayed
    // calls are scheduled once. Start lowers it again.
    if (stop) return;
    smashes += 1;
    for (auto& s : shards)
        if (TweenPosition* t = s.get()) {
            t->gameObject().SetActive(true);
            t->ResetToBeginning();
            t->PlayForward();
        }
    if (Screenshake* s = Screenshake::_screenshake.get()) s->Set(0.022f, 0.19f);
    if (AudioController* a = AudioController::_AudioControl.get()) a->ShootThis("audio/onboarding/cage.ogg");
    SetActive(hint, false);
    // The later call is scheduled first: NameDown is due at 0.25 s and DoBixChange at 0.3 s, so
    // the sound and the welcome animation are asked for just before the cage is swapped out.
    Invoke("DoBixChange", 0.3f);
    Invoke("NameDown", 0.25f);
    stop = true;
}

void TutoUserCreate::DoBixChange() {
    SetActive(cage, false);
    SetActive(falsaBix, false);
    SetActive(realBix, true);
    SetActive(obtain_a_bix, true);
    if (TweenPosition* t = name_tween.get()) {
        t->ResetToBeginning();
        t->PlayForward();
    }
    if (IGTutoController* c = IGTutoController::_TutoController.get()) c->ChangeBix();
}

void TutoUserCreate::NameDown() {
    if (AudioController* a = AudioController::_AudioControl.get()) a->ShootThis("audio/onboarding/free.ogg");
    if (GameObject* b = realBix.get())
        if (auto* rig = b->GetComponentInChildren<LookRig>(true)) rig->GoAnim("WELCOME");
    if (TweenScale* j = bix_jump.get()) {
        j->ResetToBeginning();
        j->PlayForward();
    }
}

// Unlike isNameReady, this reports an error for an empty field too, because here the player has
// tried to submit it.
bool TutoUserCreate::CheckName() {
    const std::string typed = name_label ? name_label->value() : std::string{};
    const std::string error = AccountChecks::Name(typed);
    if (!error.empty()) ShowError(error);
    return error.empty();
}

void TutoUserCreate::isNameReady() {
    const std::string typed = name_label ? name_label->value() : std::string{};
    const bool ok = AccountChecks::Name(typed).empty();
    SetActive(rdy_button, ok);
    if (ErrorLog) {
        // An empty field is not an error yet; a forbidden word or symbol says so as it is typed.
        const bool show = !typed.empty() && !ok;
        ErrorLog->gameObject().SetActive(show);
        if (show) ErrorLog->set_term(AccountChecks::Name(typed));
    }
}

void TutoUserCreate::ShowError(const std::string& term) {
    if (!ErrorLog) return;
    ErrorLog->set_term(term);
    ErrorLog->gameObject().SetActive(true);
}

// The visible loading mark is also the flag AcceptName reads to refuse a second request. Each way
// out of the two request routines therefore has to call Busy(false), or the field stays disabled
// and no further name is accepted.
void TutoUserCreate::Busy(bool on) {
    SetActive(btn_load, on);
    SetActive(rdy_button, !on);
    if (InputField* f = name_label.get()) f->set_enabled(!on);
}

void TutoUserCreate::AcceptName() {
    if (btn_load && btn_load->activeSelf()) return;  // one request at a time
    // Submitting from the field comes here without the ready button, so the name has to be checked
    // again.
    if (!CheckName()) return;
    Busy(true);
    if (ErrorLog) ErrorLog->gameObject().SetActive(false);
    // The choice is made at each accept: a profile that already exists gets its name updated,
    // otherwise an account is created.
    StartCoroutine(renaming() ? NameUpdate() : EmptyUser());
}

Routine TutoUserCreate::EmptyUser() {
    const std::string name = Trim(AccountForms::StripName(name_label->value()));
    std::string key = Prefs::GetString(kCreationKey);
    if (key.empty()) {
        key = SecureRandom::HexToken(16);
        // The key is stored before the request goes out, so a retry, even after a restart, sends
        // the same key. It is deleted only once the account is in the profile.
        Prefs::SetString(kCreationKey, key);
        Prefs::Save();
    }
    const std::string reply = co_await DataService::Post(
        "/UserData/create", AccountForms::AnonymousCreate(name, Device::Fields(), key), *this);
    auto created = AccountForms::ParseCreate(reply);
    // The profile is looked up after the wait, since it may have gone while the request was
    // running.
    Bix* bix = Bix::_bix.get();
    if (created.outcome != AccountForms::Outcome::Ok || !bix) {
        Log("Error en el servidor al crear la cuenta");
        Busy(false);
        ShowError("Welcome/error013");
        if (bix) bix->remote()->Event("Cuenta", {{"Event", "ServerError"}});
        co_return;
    }
    // The old registration is cleared first, then the new account is registered with the id from
    // the service and the cleaned name.
    bix->unregister();
    bix->register_id(created.id, name, StampNow());
    // Success is judged by reading the id back: if it differs from the one just registered, the
    // account was not taken.
    if (bix->get_id() != created.id) {
        // The local save refused the account: keep the key, so the next try finds the same one.
        Busy(false);
        ShowError("Welcome/error013");
        co_return;
    }
    bix->remote()->Event("Cuenta", {{"Event", "Anon"}});
    // The name mark and the removal of the key go into the same Save, after the account has been
    // confirmed.
    Prefs::SetInt("NameSet", 1);
    Prefs::DeleteKey(kCreationKey);
    Prefs::Save();
    Busy(false);
    SetActive(obtain_a_bix, false);
    if (IGTutoController* c = IGTutoController::_TutoController.get()) c->ShowMinituto();
}

// The account has no name yet: only the name is sent, and it is kept only once the service took it.
Routine TutoUserCreate::NameUpdate() {
    Bix* bix = Bix::_bix.get();
    const std::string name = Trim(AccountForms::StripName(name_label->value()));
    const int id = bix ? bix->get_id() : -1;
    const std::string reply =
        co_await DataService::Post("/UserData/updateloging", AccountForms::Rename(id, name), *this);
    // Looked up again because the pointer taken before the wait may no longer be valid.
    bix = Bix::_bix.get();
    // Nothing local has changed at this point, so after a failure the player still has an unnamed
    // account and can try again.
    if (reply.empty() || !bix) {
        Busy(false);
        ShowError("Welcome/error013");
        if (bix) bix->remote()->Event("Cuenta", {{"Event", "ServerError"}});
        co_return;
    }
    bix->alias_name = name;
    // The offline save gets the same id and name with a fresh time stamp; without a save object
    // only the profile in memory takes the name.
    if (auto* save = OfflineSqlScript::_OfflineSave.get()) save->ActualizarData(id, name, StampNow());
    Prefs::SetInt("NameSet", 1);
    Prefs::Save();
    Busy(false);
    SetActive(obtain_a_bix, false);
    if (IGTutoController* c = IGTutoController::_TutoController.get()) c->ShowMinituto();
}

}  // namespace bix
