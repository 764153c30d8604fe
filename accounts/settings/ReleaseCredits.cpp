/*
 * Runs the settings pop-up: it shows the buttons that fit the player, plays the credits on a timer
 * and replaces itself with other pop-ups. Every way out goes through Close, which does its work
 * once, puts the menu back and reports whether a language change is restarting the app. The
 * entries that open something else must respect that result and open nothing when it is true. The
 * menu is reached through ScreenHooks, whose hooks may be unset, so Call tests each one.
 */
#include "accounts/settings/ReleaseCredits.h"

#include "accounts/login/SignOut.h"
#include "accounts/settings/SettingsRules.h"
#include "core/profile/Bix.h"
#include "core/startup/Restart.h"
#include "core/startup/StatusCheck.h"
#include "core/ui/AudioController.h"
#include "core/ui/ScreenHooks.h"
#include "core/ui/TopUI.h"
#include "core/ui/pop.h"
#include "platform/anim/TweenPosition.h"
#include "platform/app/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"

namespace bix {

namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
void TopBar(bool in) {
    if (TopUI* ui = TopUI::_ui.get(); ui && ui->this_tween) {
        if (in)
            ui->this_tween->PlayForward();
        else
            ui->this_tween->PlayReverse();
    }
}
void Call(const std::function<void()>& hook) {
    if (hook) hook();
}
// A missing profile counts as not registered, so the sign-up button is the one shown.
bool Registered() {
    return Bix::_bix && Bix::_bix->get_register();
}
}  // namespace

const MethodTable& ReleaseCredits::Methods() const {
    static const auto table = MethodTable::Of<ReleaseCredits>({
        {"CLICK", &ReleaseCredits::CLICK},
        {"StopBG", &ReleaseCredits::StopBG},
        {"EXIT", &ReleaseCredits::EXIT},
        {"ClosePop", &ReleaseCredits::ClosePop},
        {"ActivarRegistro", &ReleaseCredits::ActivarRegistro},
        {"ActivarUpdate", &ReleaseCredits::ActivarUpdate},
        {"Desconectar", &ReleaseCredits::Desconectar},
        {"Developer", &ReleaseCredits::Developer},
        {"PlaySoundLight", &ReleaseCredits::PlaySoundLight},
        {"CloseCredits", &ReleaseCredits::CloseCredits},
    });
    return table;
}

bool ReleaseCredits::DeveloperOption() {
    return Settings::Get("developer") == "1";
}

void ReleaseCredits::Start() {
    const bool registered = Registered();
    SetActive(btn_TuCuenta, registered);
    SetActive(btn_Registrar, !registered);
    SetActive(btn_Desconectar, true);
    SetActive(btn_Developer, DeveloperOption() && Prefabs::Exists(kDeveloperPrefab));
    SetActive(credits_exit, false);
    ShowVersion();
    // The language button switches the texts at once; the version's word follows them.
    Ref<ReleaseCredits> self(this);
    // The handler holds a Ref instead of a bare pointer, so a language change that arrives after
    // the pop-up is gone finds nothing and does nothing.
    languageSub_ = Localization::LanguageChanged().Subscribe([self] {
        if (ReleaseCredits* me = self.get()) me->ShowVersion();
    });
}

void ReleaseCredits::ShowVersion() {
    if (Label* v = versioning.get())
        v->set_text(SettingsRules::VersionLabel(Localization::CurrentLanguage(), StatusCheck::kAppVersion));
}

void ReleaseCredits::CLICK() {
    // A press while the credits exist is ignored; otherwise a second copy and a second pair of
    // timers would start.
    if (credits) return;
    SetActive(settings, false);
    SetActive(settings_exit, false);
    SetActive(credits_exit, true);
    if (GameObject* c = Prefabs::Instantiate(kCreditsPrefab, &transform())) credits = *c;
    if (Bix* bix = Bix::_bix.get()) bix->popup_block = 1;
    TopBar(false);
    Call(ScreenHooks::Get().menuHideDock);
    if (AudioController* audio = AudioController::_AudioControl.get()) audio->DoFadeTo(credits_music);
    // The music fades out at 55 seconds and the credits close at 90, so the last 35 seconds run
    // without it.
    Invoke("StopBG", kMusicFor);
    Invoke("CloseCredits", kCreditsFor);
}

void ReleaseCredits::StopBG() {
    if (AudioController* audio = AudioController::_AudioControl.get()) audio->DoFadeOut();
}

void ReleaseCredits::CloseCredits() {
    // Drops a StopBG that is still pending. If the credits are closed at 20 seconds, that timer
    // would otherwise fade out the home music 35 seconds later.
    CancelInvoke();
    StopBG();
    Call(ScreenHooks::Get().homePlayMusic);
    ClosePop();
}

void ReleaseCredits::EXIT() {
    ClosePop();
}

void ReleaseCredits::ClosePop() {
    Close();
}

bool ReleaseCredits::Close() {
    // A repeated call changes nothing but still gives the first call's answer, so a caller cannot
    // open a new pop-up during a restart.
    if (closed_) return restarting_;
    closed_ = true;
    CancelInvoke();
    Call(ScreenHooks::Get().menuShowDock);
    TopBar(true);
    if (pop* layer = pop::_pop.get()) layer->ClosePop();
    // A language changed here shows everywhere once the app has started again.
    if (Prefs::GetInt("idioma", 0) == 1) {
        // The mark is cleared and saved before the restart, so the next time the settings close
        // they do not restart the app again.
        Prefs::SetInt("idioma", 0);
        Prefs::Save();
        TopBar(false);
        restarting_ = true;
        Restart::Now();
    }
    return restarting_;
}

void ReleaseCredits::OpenOverMenu(const char* prefab) {
    pop* layer = pop::_pop.get();
    // The template is looked up before Close, so a missing one leaves the settings open and
    // usable.
    if (!layer || !Prefabs::Exists(prefab)) {
        LogError(std::string("no pop-up template ") + prefab);
        return;
    }
    // Close has just brought the dock and the top bar back, so both are sent away again for the
    // form, which covers the whole menu.
    if (Close()) return;
    TopBar(false);
    Call(ScreenHooks::Get().menuStepAside);
    GameObject* form = Prefabs::Instantiate(prefab, &layer->transform());
    if (!form) return;
    layer->Adopt(*form);
    layer->OpenPop(*form, -1);
}

void ReleaseCredits::ActivarRegistro() {
    OpenOverMenu(kSignupPrefab);
}

void ReleaseCredits::ActivarUpdate() {
    OpenOverMenu(kEditorPrefab);
}

void ReleaseCredits::Desconectar() {
    if (Registered()) {
        // Straight to the confirmation panel.
        if (!Close()) SignOut::Confirm();
        return;
    }
    pop* layer = pop::_pop.get();
    // The order of these tests matters: Close runs only once the layer and the template are known
    // to exist, and its true result stops the warning from opening during a restart.
    if (!layer || !Prefabs::Exists(kWarningPrefab) || Close()) return;
    if (GameObject* warning = Prefabs::Instantiate(kWarningPrefab, &layer->transform())) {
        layer->Adopt(*warning);
        layer->OpenPop(*warning, 0);
    }
}

void ReleaseCredits::Developer() {
    if (!DeveloperOption()) return;
    pop* layer = pop::_pop.get();
    if (!layer || !Prefabs::Exists(kDeveloperPrefab) || Close()) return;
    if (GameObject* tools = Prefabs::Instantiate(kDeveloperPrefab, &layer->transform())) {
        layer->Adopt(*tools);
        layer->OpenPop(*tools, 2);
    }
}

void ReleaseCredits::PlaySoundLight() {
    if (AudioController* audio = AudioController::_AudioControl.get()) audio->ShootThis(1);
}

}  // namespace bix
