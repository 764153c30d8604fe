/*
 * Runs the two-step sign-up form. PASO1_REGISTRO checks name, mail, password and consent, then
 * creates an account or upgrades the existing one; NextStep shows the profile questions and starts
 * the link to the game backend beside them. PASO2_REGISTRO sends the answers, or SkipRegistro2
 * passes over them. Finish waits for both the profile and the link, or for a timer of 8 seconds,
 * and acts once. The requests are coroutines, so the Bix pointer is fetched again after a wait
 * before it is used.
 */
#include "accounts/signup/Registro.h"

#include <ctime>
#include <memory>

#include "accounts/AccountChecks.h"
#include "accounts/AccountForms.h"
#include "core/backend/DataService.h"
#include "core/backend/PlayFabController.h"
#include "core/profile/Bix.h"
#include "core/save/DeadlineText.h"
#include "core/startup/Restart.h"
#include "core/ui/ListOfStrings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LocalizedLabel.h"

namespace bix {

namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
std::string Value(const Ref<InputField>& f) {
    return f ? f->value() : std::string{};
}
void Enable(const Ref<InputField>& f, bool on) {
    if (InputField* x = f.get()) x->set_enabled(on);
}
std::string StampNow() {
    return DeadlineText::Format(DeadlineText::FromUnixSeconds(Time::UtcNow()));
}
// The fallback keys count from zero: Range(3) gives "0", "1" and "2".
std::vector<std::string> Range(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(std::to_string(i));
    return out;
}
int CurrentYear() {
    std::time_t t = static_cast<std::time_t>(Time::UtcNow());
    std::tm tm{};
    gmtime_r(&t, &tm);
    // tm_year counts from 1900, so 124 means 2024. The year is taken in UTC.
    return tm.tm_year + 1900;
}
}  // namespace

const MethodTable& Registro::Methods() const {
    static const auto table = MethodTable::Of<Registro>({
        {"PASO1_REGISTRO", &Registro::PASO1_REGISTRO},
        {"PASO2_REGISTRO", &Registro::PASO2_REGISTRO},
        {"SkipRegistro2", &Registro::SkipRegistro2},
        {"CheckUncheck_LOPD", &Registro::CheckUncheck_LOPD},
        {"CheckUncheck_MAIL", &Registro::CheckUncheck_MAIL},
        {"OpenPais", &Registro::OpenPais},
        {"OpenJob", &Registro::OpenJob},
        {"OpenEstudios", &Registro::OpenEstudios},
        {"CloseAll", &Registro::CloseAll},
        {"Close", &Registro::Close},
        {"FetchLists", &Registro::FetchLists},
        {"Finish", &Registro::Finish},
    });
    return table;
}

// The last year offered is the current one less 19, itself included: in 2024 the list runs from
// 1900 to 2005. Before 1919 it would be empty.
std::vector<int> Registro::YearsOffered(int currentYear) {
    std::vector<int> out;
    for (int y = 1900; y <= currentYear - 19; ++y) out.push_back(y);
    return out;
}

void Registro::Start() {
    for (auto* l : {&name_errorLog, &mail_errorLog, &pass_errorLog, &step1_errorLog, &gender_errorLog,
                    &date_errorLog, &pais_errorLog, &job_errorLog, &estudios_errorLog, &step2_errorLog})
        if (*l) (*l)->gameObject().SetActive(false);
    SetActive(tick_LOPD, acepta_LOPD);
    SetActive(tick_MAIL, acepta_Mail);
    SetActive(AccountLoad, false);
    SetActive(RegisterLoad, false);
    SetActive(paso2, false);
    SetActive(pickerPanel, false);
    if (Bix* bix = Bix::_bix.get()) {
        // An alias already in use is offered as the name, but the placeholder names are not, so
        // the player does not sign up with one by accident.
        const std::string& a = bix->alias_name;
        if (name_input && !a.empty() && a != "vacio" && a != "Anonymous" && a != "Anónimo")
            name_input->set_value(a);
    }
    if (picker) {
        // The picker keeps this handler, so it holds a Ref and gives up if the form is gone when a
        // choice arrives.
        Ref<Registro> self(this);
        picker->onChoose = [self](const std::string& category, const std::string& key) {
            Registro* me = self.get();
            if (!me) return;
            // An empty category means the plain numbers of OpenDate, and datePart_ tells which
            // part of the date was open. Any other category is a list of terms, whose key goes to
            // SendInput.
            if (category.empty()) {
                const int n = std::atoi(key.c_str());
                if (me->datePart_ == 0) me->set_day(n);
                if (me->datePart_ == 1) me->set_month(n);
                if (me->datePart_ == 2) me->set_year(n);
                me->CheckDate();
            } else {
                me->SendInput(category, key);
            }
            // The picker stays up for 0.35 seconds after a choice. A second choice within that
            // time drops the first timer, so the delay starts afresh.
            me->CancelInvoke();
            me->Invoke("CloseAll", 0.35f);
        };
    }
    StartCoroutine(FetchLists());
}

// The picker lists come from the service once, as the form opens; a failure falls back to the
// numbered keys of each list.
Routine Registro::FetchLists() {
    struct Source {
        const char* media;
        int count;
        std::vector<std::string>* into;
    };
    // The lists are asked for one after the other, and each failure is handled alone: if only the
    // second request fails, the professions become "0" to "52" and the other two keep the
    // service's keys.
    for (Source s : {Source{"pais", 60, &paises}, Source{"profesion", 53, &profesiones},
                     Source{"estudios", 8, &estudios}}) {
        const std::string reply =
            co_await DataService::Post("/Globales/criba", AccountForms::Criba(s.media), *this);
        auto keys = AccountForms::ParseCriba(reply);
        if (!keys || keys->empty()) {
            Log("Error en el servidor, going default");
            *s.into = Range(s.count);
        } else {
            *s.into = *keys;
        }
    }
}

// An empty error hides the label and any other text is the term to show. One call thus both raises
// a new error and clears an old one, which is why the checks call it on success too.
void Registro::Mark(const Ref<LocalizedLabel>& l, const std::string& error) {
    LocalizedLabel* x = l.get();
    if (!x) return;
    x->gameObject().SetActive(!error.empty());
    if (!error.empty()) x->set_term(error);
}

bool Registro::CheckName() {
    const std::string e = AccountChecks::Name(Value(name_input));
    Mark(name_errorLog, e);
    return e.empty();
}
bool Registro::CheckMail() {
    const std::string e = AccountChecks::Mail(Value(mail_input));
    Mark(mail_errorLog, e);
    return e.empty();
}
bool Registro::CheckPass() {
    const std::string e = AccountChecks::Password(Value(pass_input));
    Mark(pass_errorLog, e);
    return e.empty();
}
// Unlike the other checks this one raises its error but does not clear it, because step1_errorLog
// also carries the service's errors. PASO1_REGISTRO hides the label before calling it.
bool Registro::Check_LOPD() {
    if (!acepta_LOPD) Mark(step1_errorLog, "Welcome/error016");
    return acepta_LOPD;
}
void Registro::CheckUncheck_LOPD() {
    acepta_LOPD = !acepta_LOPD;
    SetActive(tick_LOPD, acepta_LOPD);
    // Ticking the box clears the error at once; unticking raises none until the form is sent.
    if (acepta_LOPD && step1_errorLog) step1_errorLog->gameObject().SetActive(false);
}
void Registro::CheckUncheck_MAIL() {
    acepta_Mail = !acepta_Mail;
    SetActive(tick_MAIL, acepta_Mail);
}

// Locks or frees the whole first step together: the flag, the three fields, the close button and
// the send button, which gives way to a spinner.
void Registro::Step1Busy(bool on) {
    paso1_lock_ = on;
    Enable(name_input, !on);
    Enable(mail_input, !on);
    Enable(pass_input, !on);
    SetActive(closeBtn, !on);
    SetActive(AccountBtn, !on);
    SetActive(AccountLoad, on);
}

void Registro::PASO1_REGISTRO() {
    if (busy()) return;
    // Each check runs into its own variable, so all wrong fields are marked in one go; joining the
    // calls with && would stop at the first.
    const bool name = CheckName(), mail = CheckMail(), pass = CheckPass();
    if (step1_errorLog) step1_errorLog->gameObject().SetActive(false);
    const bool lopd = Check_LOPD();
    if (!name || !mail || !pass || !lopd) return;
    Step1Busy(true);
    // Kept as members because the backend link and the profile request still need them after this
    // step is over.
    mail_ = Value(mail_input);
    pass_ = Value(pass_input);
    Bix* bix = Bix::_bix.get();
    // A player with an account (anonymous or not) upgrades it: signing up never leaves a second one.
    StartCoroutine(bix && bix->get_exist() ? SubmitInfo_2() : SubmitInfo());
}

Routine Registro::SubmitInfo() {
    const std::string name = AccountForms::StripName(Value(name_input));
    const std::string reply = co_await DataService::Post(
        "/UserData/create",
        AccountForms::MailCreate(name, mail_, AccountForms::PasswordDigest(pass_), Device::Fields()), *this);
    const auto created = AccountForms::ParseCreate(reply);
    Bix* bix = Bix::_bix.get();
    // A missing profile object is treated like a failed request, since there is nowhere to keep
    // the new account.
    if (created.outcome != AccountForms::Outcome::Ok || !bix) {
        Step1Busy(false);
        Mark(step1_errorLog,
             created.outcome == AccountForms::Outcome::MailTaken ? "Welcome/error014" : "Welcome/error013");
        if (bix) bix->remote()->Event("Cuenta", {{"Event", "ServerError"}});
        co_return;
    }
    // The old identity is cleared before the new id and name are written; the other way round,
    // unregister would act on the new account.
    bix->unregister();
    bix->register_id(created.id, name, StampNow());
    bix->set_register();
    Prefs::SetInt("NameSet", 1);
    co_await Notices(created.id, mail_);
    bix = Bix::_bix.get();
    if (bix) bix->remote()->Event("Cuenta", {{"Event", "Registro1"}});
    NextStep();
}

Routine Registro::SubmitInfo_2() {
    Bix* bix = Bix::_bix.get();
    // The id is read before the request and used for everything after it, so the answer is applied
    // to the account that was asked about.
    const int id = bix ? bix->get_id() : -1;
    const std::string name = AccountForms::StripName(Value(name_input));
    const std::string reply = co_await DataService::Post(
        "/UserData/updateloging", AccountForms::Upgrade(id, name, mail_, AccountForms::PasswordDigest(pass_)),
        *this);
    bix = Bix::_bix.get();
    const auto outcome = AccountForms::ParseUpgrade(reply);
    if (outcome != AccountForms::Outcome::Ok || !bix) {
        // Any other answer than "correcto" is a failure: the form comes back with what was typed.
        Step1Busy(false);
        // A taken address is marked beside the mail field here, while SubmitInfo shows it in the
        // general label of the step.
        if (outcome == AccountForms::Outcome::MailTaken)
            Mark(mail_errorLog, "Welcome/error014");
        else
            Mark(step1_errorLog, "Welcome/error013");
        if (bix) bix->remote()->Event("Cuenta", {{"Event", "ServerError"}});
        co_return;
    }
    bix->register_id(id, name, StampNow());
    bix->set_register();
    Prefs::SetInt("NameSet", 1);
    co_await Notices(id, mail_);
    bix = Bix::_bix.get();
    if (bix) bix->remote()->Event("Cuenta", {{"Event", "RegistroAnon"}});
    NextStep();
}

// The new-account mail and the consent; their answers are not read and a failure stops nothing.
Routine Registro::Notices(int id, const std::string& mail) {
    co_await DataService::Post("/Com/mail", AccountForms::Mail(id, mail, Localization::CurrentLanguage()),
                               *this);
    co_await DataService::Post("/Com/aceptarmail", AccountForms::AceptarMail(id, acepta_Mail), *this);
}

void Registro::NextStep() {
    // Only the flag is released, not the fields: they stay disabled, so the name that UpdateInfo
    // reads later is still the one submitted here.
    paso1_lock_ = false;
    // Marks the profile questions as still open. A saved profile or a skip sets it back to 0.
    Prefs::SetInt(kStep2Pending, 1);
    Prefs::Save();
    SetActive(closeBtn, false);
    SetActive(paso1, false);
    SetActive(paso2, true);
    // The backend link starts now, beside the profile questions, so it is done before any restart.
    LinkBackend(linkTries);
}

// Asks the game backend to attach the mail and password, and tries again on failure. The count
// includes the current attempt: a call with 3 makes up to three, passing 3, 2 and 1. linkDone_
// means the link is settled, not that it worked, so a final failure does not hold the player back.
void Registro::LinkBackend(int triesLeft) {
    Bix* bix = Bix::_bix.get();
    PlayFabController* pf = bix ? bix->GetComponent<PlayFabController>() : nullptr;
    // Without the backend component there is nothing to wait for, so the link counts as settled.
    if (!pf) {
        linkDone_ = true;
        return;
    }
    Ref<Registro> self(this);
    // The handler has to cancel its own subscription, which exists only once Subscribe has
    // returned. The shared holder is captured first and filled afterwards.
    auto sub = std::make_shared<Subscription>();
    *sub = PlayFabController::OnAddUserMailPass.Subscribe(
        this, [self, sub, triesLeft](bool ok, std::string msg) {
            // Cancelled before any retry; otherwise the old handler would also hear the next
            // attempt's answer and start a further retry of its own.
            sub->Cancel();
            Registro* me = self.get();
            if (!me) return;
            Bix* b = Bix::_bix.get();
            PlayFabController* p = b ? b->GetComponent<PlayFabController>() : nullptr;
            if (ok) {
                if (p) p->SetRegistradoPlayFab();
            } else if (triesLeft > 1) {
                Log("El enlace con el servidor de juego falló, otra vez");
                me->LinkBackend(triesLeft - 1);
                return;
            } else {
                // The menu's registration check offers the link again later.
                Log("El enlace con el servidor de juego no se pudo hacer");
            }
            me->linkDone_ = true;
            // If the profile was finished first, the form was waiting for this answer, so the last
            // step is taken from here.
            if (me->profileDone_) me->Finish();
        });
    // Called after subscribing, so an answer that comes at once is not missed.
    pf->AddMailPass(AccountForms::NormaliseMail(mail_), AccountForms::BackendPassword(pass_));
}

// Takes 1, -1 or 0 for the three answers and lights mark 0, 1 or 2. Any other value stores "vacio"
// with mark 3: CheckGender accepts that as an answer, but Answered is not told.
void Registro::set_gender(int type) {
    if (paso2_lock_) return;
    for (auto& m : gender_marks) SetActive(m, false);
    size_t mark = 3;
    if (type == 1)
        gender_input = "Mujer", mark = 0;
    else if (type == -1)
        gender_input = "Hombre", mark = 1;
    else if (type == 0)
        gender_input = "Otro", mark = 2;
    else
        gender_input = "vacio";
    if (mark < gender_marks.size()) SetActive(gender_marks[mark], true);
    if (gender_errorLog) gender_errorLog->gameObject().SetActive(false);
    if (mark < 3) Answered(0);
}

// Also redraws the whole date, which is why the month and year setters end by calling it with the
// unchanged day. Parts not yet chosen show as dashes: day 5 alone reads "5 / -- / ----".
void Registro::set_day(int n) {
    day = n;
    if (date_label)
        date_label->set_text((day > 0 ? std::to_string(day) : "--") + " / " +
                             (month > 0 ? std::to_string(month) : "--") + " / " +
                             (year > 0 ? std::to_string(year) : "----"));
}
void Registro::set_month(int n) {
    month = n;
    set_day(day);
}
void Registro::set_year(int n) {
    year = n;
    set_day(day);
}

// Routes a picked key by its category, which must match the text OpenPais, OpenJob or OpenEstudios
// passed; an unknown one is ignored. Running the field's check at once clears its error and
// reports the answer.
void Registro::SendInput(const std::string& category, const std::string& key) {
    if (category == "Profesion/") {
        job_input = key;
        CheckJob();
    } else if (category == "Nacionalidad/") {
        pais_input = key;
        CheckPais();
    } else if (category == "Estudios/") {
        estudios_input = key;
        CheckEstudios();
    }
}

// The slot for gender is reported by set_gender, so this check, unlike the four below, does not
// call Answered.
bool Registro::CheckGender() {
    const bool ok = !gender_input.empty() && gender_input != "null";
    Mark(gender_errorLog, ok ? "" : "Welcome/error001");
    return ok;
}
bool Registro::CheckDate() {
    const std::string e = AccountChecks::BirthDate(day, month, year);
    Mark(date_errorLog, e);
    if (e.empty()) Answered(1);
    return e.empty();
}
bool Registro::CheckPais() {
    const bool ok = !pais_input.empty() && pais_input != "null";
    Mark(pais_errorLog, ok ? "" : "Welcome/error001");
    if (ok) Answered(2);
    return ok;
}
bool Registro::CheckJob() {
    const bool ok = !job_input.empty() && job_input != "null";
    Mark(job_errorLog, ok ? "" : "Welcome/error001");
    if (ok) Answered(3);
    return ok;
}
bool Registro::CheckEstudios() {
    const bool ok = !estudios_input.empty() && estudios_input != "null";
    Mark(estudios_errorLog, ok ? "" : "Welcome/error001");
    if (ok) Answered(4);
    return ok;
}

void Registro::Step2Busy(bool on) {
    paso2_lock_ = on;
    SetActive(RegisterBtn, !on);
    SetActive(RegisterLoad, on);
}

void Registro::PASO2_REGISTRO() {
    if (busy()) return;
    const bool g = CheckGender(), d = CheckDate(), p = CheckPais(), j = CheckJob(), e = CheckEstudios();
    if (!g || !d || !p || !j || !e) {
        if (Bix* bix = Bix::_bix.get()) bix->remote()->Event("Cuenta", {{"Event", "BloqueoFormulario"}});
        return;
    }
    // Hides the picker and redraws the date before the form locks.
    CloseAll();
    if (step2_errorLog) step2_errorLog->gameObject().SetActive(false);
    Step2Busy(true);
    StartCoroutine(UpdateInfo());
}

Routine Registro::UpdateInfo() {
    Bix* bix = Bix::_bix.get();
    const int id = bix ? bix->get_id() : -1;
    AccountForms::ProfileData p{day, month, year, pais_input, gender_input, estudios_input, job_input};
    const std::string reply = co_await DataService::Post(
        "/UserData/updateloging",
        AccountForms::Profile(id, p, Value(name_input), mail_, AccountForms::PasswordDigest(pass_)), *this);
    bix = Bix::_bix.get();
    if (reply.empty() || !bix) {
        Step2Busy(false);
        Mark(step2_errorLog, "Welcome/error013");
        if (bix) bix->remote()->Event("Cuenta", {{"Event", "ServerError"}});
        co_return;
    }
    Log("la vuelta del update " + reply);
    Prefs::SetInt(kStep2Pending, 0);
    Prefs::Save();
    bix->remote()->Event("Cuenta", {{"Event", "Registro2"}});
    // The lock taken in PASO2_REGISTRO is not released on success, so the pickers and the gender
    // buttons stay closed until Finish.
    profileDone_ = true;
    // Finish may run here and again from the timer below, or from the link's handler; its
    // finished_ flag lets only the first one through.
    if (linkDone_) Finish();
    Invoke("Finish", 8.0f);  // a backend that never answers does not hold the player here
}

// The profile is saved and the backend link has answered: the app starts again into the account.
void Registro::Finish() {
    if (finished_) return;
    finished_ = true;
    // A set onDone takes the place of the restart, so its owner decides what follows.
    if (onDone) {
        onDone();
        return;
    }
    Restart::Now();
}

void Registro::Answered(int slot) {
    if (onAnswer) onAnswer(slot);
}

void Registro::SkipRegistro2() {
    if (busy()) return;
    Prefs::SetInt(kStep2Pending, 0);
    Prefs::Save();
    if (Bix* bix = Bix::_bix.get()) bix->remote()->Event("Cuenta", {{"Event", "SkipRegistro2"}});
    // Skipping counts as being done with the profile, but the link may still be running, so the
    // same wait of up to 8 seconds applies.
    profileDone_ = true;
    if (linkDone_) Finish();
    Invoke("Finish", 8.0f);
}

// Part 0 is the day, 1 the month and anything else the year. Days run to 31 whatever the month,
// and the date as a whole is judged by CheckDate after each choice. Each year is inserted at the
// front, so the newest comes first: in 2024 the list starts at 2005.
void Registro::OpenDate(int part) {
    if (paso2_lock_ || !picker) return;
    datePart_ = part;
    std::vector<std::string> texts;
    if (part == 0)
        for (int d = 1; d <= 31; ++d) texts.push_back(std::to_string(d));
    else if (part == 1)
        for (int m = 1; m <= 12; ++m) texts.push_back(std::to_string(m));
    else
        for (int y : YearsOffered(CurrentYear())) texts.insert(texts.begin(), std::to_string(y));
    picker->target = date_label;
    picker->SetList(texts);
    SetActive(pickerPanel, true);
}
// Opens the shared picker on one list. The target label is set before the list, and the category
// comes back with the choice, so SendInput knows which field it belongs to.
void Registro::OpenTerms(const std::string& category, const std::vector<std::string>& keys,
                         const Ref<Label>& label) {
    if (paso2_lock_ || !picker) return;
    picker->target = label;
    picker->SetListOfTerms(category, keys);
    SetActive(pickerPanel, true);
}
void Registro::OpenPais() {
    OpenTerms("Nacionalidad/", paises, pais_label);
}
void Registro::OpenJob() {
    OpenTerms("Profesion/", profesiones, job_label);
}
void Registro::OpenEstudios() {
    OpenTerms("Estudios/", estudios, estudios_label);
}
void Registro::CloseAll() {
    SetActive(pickerPanel, false);
    // The date picker writes its own label: the whole date is shown again.
    set_day(day);
}

void Registro::Close() {
    // A request in progress keeps the form open, since its answer still has to be shown and stored
    // here.
    if (busy()) return;
    gameObject().SetActive(false);
}

}  // namespace bix
