/*
 * Loads a registered player's stored profile into the inherited sign-up form, lets it be edited
 * and sends it back. Start hides the form and runs GimmeInfo, and only a successful Fill sets
 * loaded_, without which neither saving nor the password mail starts. UPDATE_DATA checks the
 * answers, locks the form and runs UpdateTheAccount, which unlocks it on every outcome and leaves
 * for the menu after a save. The e-mail and token from the load are kept in m and p and go back
 * with each save.
 */
#include "accounts/settings/UpdateAccount.h"

#include "accounts/AccountChecks.h"
#include "accounts/settings/OverMenuForm.h"
#include "core/backend/DataService.h"
#include "core/profile/Bix.h"
#include "core/save/DeadlineText.h"
#include "core/save/TimeController.h"
#include "core/ui/ScreenHooks.h"
#include "core/ui/TopUI.h"
#include "core/ui/pop.h"
#include "platform/anim/TweenPosition.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LocalizedLabel.h"

namespace bix {

namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
void Hide(const Ref<LocalizedLabel>& l) {
    if (LocalizedLabel* x = l.get()) x->gameObject().SetActive(false);
}
// Events are dropped without a word when there is no profile or no remote, so reporting cannot
// hold up the form.
void Report(const char* value) {
    if (Bix* bix = Bix::_bix.get(); bix && bix->remote()) bix->remote()->Event("Cuenta", {{"Event", value}});
}
}  // namespace

// The base table is passed as the parent, so inherited names still resolve; the picker's delayed
// Invoke("CloseAll") depends on that. The qualified call fetches Registro's own table instead of
// coming back into this override.
const MethodTable& UpdateAccount::Methods() const {
    static const auto table = MethodTable::Of<UpdateAccount>(
        {
            {"ClickUpdateAccount", &UpdateAccount::ClickUpdateAccount},
            {"UPDATE_DATA", &UpdateAccount::UPDATE_DATA},
            {"BackToMenu", &UpdateAccount::BackToMenu},
            {"ChangePassword", &UpdateAccount::ChangePassword},
        },
        &Registro::Methods());
    return table;
}

void UpdateAccount::Start() {
    Registro::Start();
    // The inherited checks count "null" as no answer. A field that Fill leaves alone is therefore
    // marked as an error on saving until the player chooses something.
    gender_input = pais_input = job_input = estudios_input = "null";
    SetActive(server_error, false);
    Hide(save_refused);
    Hide(change_pass_label);
    SetActive(content, false);
    // The close button is hidden while the load runs; both GimmeInfo and LoadFailed show it again,
    // so a failed load does not trap the player.
    SetActive(closeBtn, false);
    SetActive(Cargando, true);
    StartCoroutine(GimmeInfo());
}

bool UpdateAccount::CheckName() {
    const std::string e = AccountChecks::EditorName(name_input ? name_input->value() : "");
    Mark(name_errorLog, e);
    return e.empty();
}

Routine UpdateAccount::GimmeInfo() {
    Bix* bix = Bix::_bix.get();
    // Without a profile the id is -1.
    const int id = bix ? bix->get_id() : -1;
    const HttpFields form = {{"idUser", std::to_string(id)}};
    const std::string reply = co_await DataService::Post("/UserData/getForm", form, *this);
    auto stored = AccountForms::ParseForm(reply);
    // A form of another account is no form of this one.
    if (!stored || stored->id != id) {
        LoadFailed();
        co_return;
    }
    Fill(*stored);
    // Set after Fill, so m, n and p hold the loaded values by the time saving or a password mail
    // is allowed.
    loaded_ = true;
    SetActive(Cargando, false);
    SetActive(content, true);
    SetActive(closeBtn, true);
}

void UpdateAccount::LoadFailed() {
    Log("Error en el servidor");
    SetActive(Cargando, false);
    SetActive(content, false);
    SetActive(closeBtn, true);
    SetActive(server_error, true);
}

// Copies the stored answers into the fields through the same setters the player's taps use, so the
// marks and the date label follow. Answers the service does not have are skipped and stay open.
void UpdateAccount::Fill(const AccountForms::StoredProfile& s) {
    if (s.sexo == "Mujer")
        set_gender(1);
    else if (s.sexo == "Hombre")
        set_gender(-1);
    else if (s.sexo == "Otro")
        set_gender(0);
    else
        gender_input = AccountForms::kPlaceholder;
    // A day of 0 or less means the stored date gave nothing usable; day, month and year are then
    // left as they were.
    if (s.day > 0) {
        set_day(s.day);
        set_month(s.month);
        set_year(s.year);
    } else {
        Log("Incorrect date format");
    }
    // Keeps the raw key for sending and shows its translation: key "7" of the countries is stored
    // as "7" and displayed through the term "Nacionalidad/7".
    auto choose = [](const std::string& value, std::string& input, const Ref<Label>& label,
                     const char* category) {
        if (value == AccountForms::kNoChoice) return;
        input = value;
        if (Label* l = label.get()) l->set_text(Localization::Get(category + value));
    };
    choose(s.pais, pais_input, pais_label, "Nacionalidad/");
    choose(s.profesion, job_input, job_label, "Profesion/");
    choose(s.estudios, estudios_input, estudios_label, "Estudios/");
    m = s.mail;
    p = s.token;
    n = s.nombre;
    if (InputField* f = name_input.get()) f->set_value(n);
    CheckName();
}

void UpdateAccount::UPDATE_DATA() {
    // One save at a time: paso2_lock_ is set by Step2Busy(true) below and released when the answer
    // is in.
    if (!loaded_ || paso2_lock_) return;
    // Every check runs, so every wrong answer shows at once.
    const bool name = CheckName(), g = CheckGender(), d = CheckDate(), c = CheckPais(), j = CheckJob(),
               e = CheckEstudios();
    if (!name || !g || !d || !c || !j || !e) return;
    CloseAll();
    // Step2Busy swaps only the send button and its spinner, so the close button and the name field
    // are locked here and released by hand in UpdateTheAccount.
    SetActive(closeBtn, false);
    Hide(step2_errorLog);
    Hide(save_refused);
    SetActive(server_error, false);
    Step2Busy(true);
    if (InputField* f = name_input.get()) f->set_enabled(false);
    StartCoroutine(UpdateTheAccount());
}

Routine UpdateAccount::UpdateTheAccount() {
    Bix* bix = Bix::_bix.get();
    const int id = bix ? bix->get_id() : -1;
    // Taken before the wait, so the name kept locally afterwards is the one that was sent.
    const std::string name = AccountForms::StripName(name_input ? name_input->value() : "");
    AccountForms::ProfileData data{day, month, year, pais_input, gender_input, estudios_input, job_input};
    const std::string reply = co_await DataService::Post("/UserData/updateloging",
                                                         AccountForms::Profile(id, data, name, m, p), *this);
    const auto saved = AccountForms::ParseProfileSave(reply);
    // Unlocking comes before the outcome is looked at, so every failure leaves an editable form.
    // The successful path needs it too, since BackToMenu returns at once while paso2_lock_ is set.
    Step2Busy(false);
    if (InputField* f = name_input.get()) f->set_enabled(true);
    SetActive(closeBtn, true);
    if (saved == AccountForms::Saved::Failed) {
        SetActive(server_error, true);
        Report("ServerError");
        co_return;
    }
    if (saved != AccountForms::Saved::Yes) {
        // The service answered and kept what it had: the form stays as typed, nothing changes here.
        if (LocalizedLabel* l = save_refused.get()) {
            l->set_term("Settings/save_refused");
            l->gameObject().SetActive(true);
        }
        Report("Refused");
        co_return;
    }
    // Looked up again, because the profile object may have gone while the request was under way.
    bix = Bix::_bix.get();
    if (bix) {
        // The name as it was sent, and kept only now that the service has it. The shield that runs
        // goes on running: a profile change must not end it.
        const TimeController* clock = TimeController::_TimeController.get();
        // With no clock to ask, the current time stands in as the shield's end.
        const int64_t shield = clock ? clock->escudos : DeadlineText::FromUnixSeconds(Time::UtcNow());
        bix->register_id(id, name, DeadlineText::Format(shield));
    }
    // A pending mark of 2 or more is reported as a finished second sign-up step; 0 or 1 is an
    // ordinary update. The mark is read here because the next line clears it.
    Report(Prefs::GetInt(kStep2Pending, 0) >= 2 ? "Registro2" : "Actualizar");
    Prefs::SetInt(kStep2Pending, 0);
    Prefs::Save();
    BackToMenu();
}

void UpdateAccount::BackToMenu() {
    if (paso2_lock_) return;
    OverMenuForm::Back();
}

void UpdateAccount::ChangePassword() {
    // The mail request needs the loaded address in m, and asking_ keeps repeated taps from sending
    // several requests at once.
    if (!loaded_ || asking_) return;
    asking_ = true;
    StartCoroutine(GetPass());
}

Routine UpdateAccount::GetPass() {
    const std::string reply = co_await DataService::Post(
        "/Soporte/needpass", AccountForms::NeedPass(m, Localization::CurrentLanguage()), *this);
    // Released before the answer is judged, so the player can ask again after any outcome.
    asking_ = false;
    const char* term = "Welcome/mandadasInstrucciones";
    switch (AccountForms::ParseNeedPass(reply)) {
        case AccountForms::Outcome::Failed:
            Log("Error en el servidor");
            term = "Welcome/errorPassServer";
            break;
        case AccountForms::Outcome::NoUser:
            Log("NO HAY USUARIO");
            term = "Welcome/noUsuario";
            break;
        // Any outcome other than Failed or NoUser keeps the term set above, the one saying the
        // instructions were sent.
        default:
            Log("Te hemos mandado las instrucciones a tu mail");
    }
    if (LocalizedLabel* l = change_pass_label.get()) {
        l->set_term(term);
        l->gameObject().SetActive(true);
    }
}

}  // namespace bix
