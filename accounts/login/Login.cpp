#include "accounts/login/Login.h"

#include <algorithm>

#include "accounts/AccountChecks.h"
#include "accounts/AccountForms.h"
#include "accounts/AccountWipe.h"
#include "core/backend/DataService.h"
#include "core/backend/PlayFabController.h"
#include "core/profile/Bix.h"
#include "core/profile/TutorialProgress.h"
#include "core/save/OfflineSqlScript.h"
#include "core/startup/SceneNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/text/Localization.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LocalizedLabel.h"

namespace bix {

namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
void SetTerm(const Ref<LocalizedLabel>& l, const std::string& term) {
    if (LocalizedLabel* x = l.get()) {
        x->set_term(term);
        x->gameObject().SetActive(true);
    }
}
void Hide(const Ref<LocalizedLabel>& l) {
    if (LocalizedLabel* x = l.get()) x->gameObject().SetActive(false);
}
std::string Value(const Ref<InputField>& f) {
    return f ? f->value() : std::string{};
}
}  // namespace

const MethodTable& Login::Methods() const {
    static const auto table = MethodTable::Of<Login>({
        {"LogIn", &Login::LogIn},
        {"ForgotPassword_in", &Login::ForgotPassword_in},
        {"ForgotPassword_send", &Login::ForgotPassword_send},
        {"BackToLogin", &Login::BackToLogin},
        {"ReiniciarJuego", &Login::ReiniciarJuego},
    });
    return table;
}

void Login::OnEnable() {
    if (busy_) return;
    BackToLogin();
    Hide(ErrorLog);
    Hide(ErrorLog2);
}

void Login::ShowField(const std::string& term) {
    SetTerm(ErrorLog, term);
}

void Login::ShowRequest(const std::string& term) {
    Hide(ErrorLog);
    SetTerm(ErrorLog2, term);
}

bool Login::CheckMail() {
    std::string e = AccountChecks::Mail(Value(mail_input));
    if (e == "Welcome/error015") e.clear();  // the login looks the address up; the service decides
    if (!e.empty()) ShowField(e);
    return e.empty();
}

bool Login::CheckPass() {
    const std::string e = AccountChecks::Password(Value(pass_input));
    if (!e.empty()) ShowField(e);
    return e.empty();
}

void Login::Busy(bool on) {
    busy_ = on;
    SetActive(load_svg, on);
    SetActive(forgot ? send_btn : login_btn, !on);
    SetActive(back_btn, !on);
    if (forgot) SetActive(to_login, !on);
    if (!forgot) SetActive(forgot_link, !on);
    if (InputField* f = mail_input.get()) f->set_enabled(!on);
    if (InputField* f = pass_input.get()) f->set_enabled(!on);
}

void Login::LogIn() {
    if (busy_ || restarting_) return;
    Hide(ErrorLog);
    const bool mail = CheckMail();
    const bool pass = CheckPass();
    if (!mail || !pass) return;
    Hide(ErrorLog2);
    Busy(true);
    StartCoroutine(SubmitInfo());
}

Routine Login::SubmitInfo() {
    const std::string mail = Value(mail_input), pass = Value(pass_input);
    const std::string reply = co_await DataService::Post(
        "/UserData/login", AccountForms::Login(mail, AccountForms::PasswordDigest(pass), Device::Fields()),
        *this);
    const auto in = AccountForms::ParseLogin(reply);
    Bix* bix = Bix::_bix.get();
    if (in.outcome != AccountForms::Outcome::Ok || !bix) {
        // Nothing was wiped: the form comes back with what was typed.
        Busy(false);
        ShowRequest(in.outcome == AccountForms::Outcome::NoUser ? "Welcome/error012" : "Welcome/error013");
        co_return;
    }
    const int lives = AccountWipe::LoginLifes();
    AccountWipe::Wipe();
    bix->reset_id();
    bix->register_id(in.id, in.alias, in.shield);
    bix->set_register();
    Prefs::SetInt("Init", 1);
    Prefs::SetInt("idiomaEstablecido", 1);
    Prefs::SetInt("NameSet", in.alias != AccountForms::kPlaceholder ? 1 : 0);
    // An account that logs in has been through the first run elsewhere.
    TutorialProgress::Finish();
    Prefs::Save();
    bix->reset = false;
    bix->tuto = false;
    bix->remote()->Event("Cuenta", {{"Event", "Login"}});
    KeepLives(*bix, lives);
    Log("Login realizado en el servicio de datos");
    Backend(AccountForms::NormaliseMail(mail), AccountForms::BackendPassword(pass));
}

// The lives mirror outlives the wipe: its count and countdown go into the adopted account's row, and
// the lives come back from there. Of those and the lives kept at the last sign-out, the fewer stand:
// signing out and in again never refills them, and a countdown the mirror carries is not counted twice.
void Login::KeepLives(Bix& bix, int signedOutWith) {
    if (auto* save = OfflineSqlScript::_OfflineSave.get()) {
        auto mirror = save->GetCheats();
        if (mirror && mirror->has_value()) {
            save->ActualizarTotalVidas((*mirror)->vidas);
            if ((*mirror)->tiempoReset) save->ActualizarVidas(*(*mirror)->tiempoReset);
        }
    }
    bix.ReloadLives();
    const int keep = std::clamp(signedOutWith, 0, 3);
    for (int i = 0; i < 5 && bix.get_vidas() > keep; ++i) bix.one_down();
}

// The game backend: link the e-mail to this device's backend account when it still needs it, else log
// in with it. Whatever it answers (or if it never does) the app starts again into the adopted account.
void Login::Backend(const std::string& mail, const std::string& pass) {
    Invoke("ReiniciarJuego", backendWait);
    Bix* bix = Bix::_bix.get();
    PlayFabController* pf = bix ? bix->GetComponent<PlayFabController>() : nullptr;
    if (!pf) {
        ResetGame();
        return;
    }
    Ref<Login> self(this);
    auto check = std::make_shared<Subscription>();
    *check = PlayFabController::OnCheckRegistroPlayFab.Subscribe(
        this, [self, check, mail, pass](bool needed, std::string) {
            check->Cancel();
            Login* me = self.get();
            Bix* b = Bix::_bix.get();
            PlayFabController* p = b ? b->GetComponent<PlayFabController>() : nullptr;
            if (!me || !p) return;
            if (needed) {
                auto add = std::make_shared<Subscription>();
                *add = PlayFabController::OnAddUserMailPass.Subscribe(me, [self, add](bool ok, std::string) {
                    add->Cancel();
                    Login* m = self.get();
                    Bix* bb = Bix::_bix.get();
                    PlayFabController* pc = bb ? bb->GetComponent<PlayFabController>() : nullptr;
                    if (!ok || !m || !pc) {
                        if (m) m->ResetGame();
                        return;
                    }
                    // The backend marks the account linked, so the menu stops asking for the link;
                    // whatever it answers, the menu after the restart says the account is linked.
                    auto mark = std::make_shared<Subscription>();
                    *mark = PlayFabController::OnSetRegistrado.Subscribe(m, [self, mark](bool, std::string) {
                        mark->Cancel();
                        if (Bix* b2 = Bix::_bix.get()) b2->estadoRegistroPF = EstadoRegistroPF::reiniciando;
                        if (Login* m2 = self.get()) m2->ResetGame();
                    });
                    pc->SetRegistradoPlayFab();
                });
                p->AddMailPass(mail, pass);
                return;
            }
            auto login = std::make_shared<Subscription>();
            *login = PlayFabController::OnLoginWithMailPass.Subscribe(
                me, [self, login](bool ok, std::string error) {
                    login->Cancel();
                    Login* m = self.get();
                    if (!m) return;
                    if (!ok) {
                        Log("Error en el servidor de juego al iniciar sesión");
                        m->ShowRequest("Welcome/errorPassServer");
                    }
                    m->ResetGame();
                });
            p->LoginWithMailAddress(mail, pass);
        });
    pf->checkRegistroPlayFab();
}

void Login::ResetGame() {
    if (restarting_) return;
    restarting_ = true;
    CancelInvoke("ReiniciarJuego");
    Invoke("ReiniciarJuego", 2.0f);
}

void Login::ReiniciarJuego() {
    restarting_ = true;
    // The boot again with the profile kept: it already holds the adopted account, and it carries the
    // news of a fresh link to the menu, which then says the account is linked.
    SceneManager::LoadScene(kBootScene);
}

void Login::ForgotPassword_in() {
    if (busy_) return;
    forgot = true;
    soporte = false;
    SetTerm(Title, "Welcome/recuperar_pass_title");
    SetTerm(SubTitle, "Welcome/recuperar_pass_subtitle");
    SetActive(pass_row, false);
    SetActive(login_btn, false);
    SetActive(forgot_link, false);
    SetActive(send_btn, true);
    SetActive(to_login, true);
    Hide(ErrorLog);
    Hide(ErrorLog2);
}

void Login::BackToLogin() {
    if (busy_) return;
    forgot = false;
    soporte = false;
    SetTerm(Title, "Welcome/LogIn");
    SetTerm(SubTitle, "Welcome/IntroduceDatos");
    SetActive(pass_row, true);
    SetActive(login_btn, true);
    SetActive(forgot_link, true);
    SetActive(send_btn, false);
    SetActive(to_login, false);
    Hide(ErrorLog);
    Hide(ErrorLog2);
}

void Login::ForgotPassword_send() {
    if (busy_) return;
    Hide(ErrorLog);
    Hide(ErrorLog2);
    if (!CheckMail()) {
        // An address that cannot be one: the face offers to recover the account through support.
        soporte = true;
        SetTerm(Title, "Welcome/recuperar_cuenta_title");
        SetTerm(SubTitle, "Welcome/recuperar_cuenta_subtitle");
        return;
    }
    Busy(true);
    StartCoroutine(GetPass());
}

Routine Login::GetPass() {
    const std::string reply = co_await DataService::Post(
        "/Soporte/needpass", AccountForms::NeedPass(Value(mail_input), Localization::CurrentLanguage()),
        *this);
    Busy(false);
    switch (AccountForms::ParseNeedPass(reply)) {
        case AccountForms::Outcome::Ok:
            Hide(ErrorLog2);
            ShowField("Welcome/mandadasInstrucciones");
            break;
        case AccountForms::Outcome::NoUser:
            ShowRequest("Welcome/noUsuario");
            break;
        default:
            Log("Error en el servidor al pedir la contraseña");
            ShowRequest("Welcome/errorPassServer");
    }
}

}  // namespace bix
