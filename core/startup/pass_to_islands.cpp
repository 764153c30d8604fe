#include "core/startup/pass_to_islands.h"

#include "core/profile/Bix.h"
#include "core/profile/ProfileRemote.h"
#include "core/profile/SeasonalEvents.h"
#include "core/save/OfflineSqlScript.h"
#include "core/startup/ServiceEndpoints.h"
#include "core/startup/StatusCheck.h"
#include "core/ui/AudioController.h"
#include "core/ui/BGcolorCamera.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/AnalyticsService1.h"
#include "platform/net/Http.h"
#include "platform/render/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Terms.h"

namespace bix {

namespace {
void SetActive(const Ref<GameObject>& g, bool on) {
    if (GameObject* p = g.get()) p->SetActive(on);
}
}  // namespace

const MethodTable& pass_to_islands::Methods() const {
    static const auto table =
        MethodTable::Of<pass_to_islands>({{"SlowLoad", &pass_to_islands::SlowLoad},
                                          {"CheckServerError", &pass_to_islands::CheckServerError},
                                          {"SlowLoadCheck", &pass_to_islands::SlowLoadCheck}});
    return table;
}

void pass_to_islands::Start() {
    if (Bix* bix = Bix::_bix.get()) bix->MarkExpUnread();
    StartCoroutine(StatusRoutine());
    if (Animator* anim = seleccionAnimacionSplash.get()) {
        if (GameObject* vore = Bix::_bix ? &Bix::_bix->gameObject() : nullptr)
            if (auto* seasons = vore->GetComponent<SeasonalEvents>())
                if (const SeasonalDates* ev = seasons->getCurrentEvent(); ev && ev->indice == 1) {
                    anim->SetInteger("Seasonal", 1);
                    if (!ev->audioClip.empty()) Splash_snd = ev->audioClip;
                    if (BGcolorCamera* cam = eventCamera.get()) cam->SetBGcolor(ev->color);
                }
    }
    if (!Splash_snd.empty() && AudioController::_AudioControl)
        AudioController::_AudioControl->DoFadeIn(Splash_snd);
    CheckServerError();
    SetActive(SlowLoad_warning, false);
    if (slowLoadSeconds > 0) Invoke("SlowLoadCheck", slowLoadSeconds);
}

void pass_to_islands::SlowLoad() {
    SetActive(SlowLoad_warning, true);
}

void pass_to_islands::SlowLoadCheck() {
    // Only while the loading screen still waits; a pop-up already tells the player what is wrong.
    if (Bix::_bix && Bix::_bix->status == "not_init" && Loading && Loading->activeSelf()) SlowLoad();
}

void pass_to_islands::ShowPopUp(const std::string& title, int colour, const std::string& sub,
                                const std::string& body, const std::string& caption,
                                const std::string& method, Ref<GameObject> content) {
    auto label = [&](size_t i) -> Label* { return i < L_Textos.size() ? L_Textos[i].get() : nullptr; };
    if (Label* t = label(0)) {
        t->set_text(title);
        if (colour < static_cast<int>(L_Colores.size())) t->color = L_Colores[colour];
    }
    for (size_t i : {size_t(1), size_t(2)}) {
        if (Label* t = label(i)) {
            const std::string& text = i == 1 ? sub : body;
            t->gameObject().SetActive(!text.empty());
            t->set_text(text);
        }
    }
    if (Label* c = txt_boton.get()) {
        c->set_text(caption);
        if (Transform* parent = c->transform().parent())
            if (auto* button = parent->gameObject().GetComponent<Button>();
                button && !button->onClick.empty())
                button->onClick.front().method = method;
    }
    SetActive(popUp, true);
    SetActive(content, true);
    SetActive(SlowLoad_warning, false);
}

Routine pass_to_islands::StatusRoutine() {
    const std::string url = ServiceEndpoints::DataServiceUrl("/AppStatus/vm2");
    std::optional<std::string> text;
    bool answered = false;  // something answered, even with an error
    if (!url.empty()) {
        HttpReply reply = co_await Http::Get(url, this);
        if (reply.ok()) text = reply.text;
        answered = reply.status > 0;
    }
    Bix* bix = Bix::_bix.get();
    AppStatusVerdict verdict = StatusCheck::Judge(text);
    if (verdict == AppStatusVerdict::NoInternet && answered) verdict = AppStatusVerdict::Garbled;
    switch (verdict) {
        case AppStatusVerdict::NoInternet:
            if (url.empty() && !ServiceEndpoints::EmbeddedError().empty()) {
                // No network is missing: this device's own service did not start; say so.
                ShowPopUp("ERROR", 0, "OOPS!", Terms::Get("PopUps/ServiceDown"),
                          Terms::Get("PopUps/btn_Intentar"), "FOO", NoInternet);
                if (bix) bix->status = "no_internet";
                co_return;
            }
            Log("No hay internet");
            ShowPopUp(Terms::Get("PopUps/NoWifi_Title"), 0, "", "", Terms::Get("PopUps/btn_Intentar"), "FOO",
                      NoInternet);
            if (bix) bix->status = "no_internet";
            co_return;
        case AppStatusVerdict::Garbled:
            Log("Respuesta de estado ilegible");
            ShowPopUp("ERROR", 0, "OOPS!", Terms::Get("PopUps/ServerGarbled"),
                      Terms::Get("PopUps/btn_Intentar"), "FOO", ErrorServer);
            if (bix) bix->status = "servererror";
            co_return;
        case AppStatusVerdict::Maintenance:
            ShowPopUp(Terms::Get("PopUps/Mantenimiento_Title"), 0, Terms::Get("PopUps/Mantenimiento_Sub"),
                      Terms::Get("PopUps/Mantenimiento"), Terms::Get("PopUps/btn_Intentar"), "FOO",
                      Mantenimiento);
            if (bix) bix->status = "mantenimiento";
            co_return;
        case AppStatusVerdict::Update:
            ShowPopUp(Terms::Get("PopUps/Actualizar_Title"), 1, "", "", Terms::Get("PopUps/btn_Actualizar"),
                      "UPDATE_GAME", Actualizacion);
            if (bix) bix->status = "actualizacion";
            co_return;
        case AppStatusVerdict::Run:
            break;
    }
    // A new world on this device's own service is told first: what the old one held is gone.
    if (ServiceEndpoints::TakeEmbeddedRebuilt()) {
        if (auto* save = OfflineSqlScript::_OfflineSave.get()) save->ForgetWorld();
        co_await ShowNotice(Terms::Get("PopUps/ServiceRebuilt_Title"), Terms::Get("PopUps/ServiceRebuilt"));
    }
    // A damaged save is told before the profile loads, so the player knows what came back.
    if (auto* save = OfflineSqlScript::_OfflineSave.get(); save && save->damage()) {
        const SaveDamage d = *save->damage();
        const char* body = !d.accountRecovered ? "PopUps/SaveLost"
                           : d.livesRecovered  ? "PopUps/SaveRecovered"
                                               : "PopUps/SaveRecoveredNoLives";
        co_await ShowNotice(Terms::Get("PopUps/SaveDamaged_Title"), Terms::Get(body));
        if ((save = OfflineSqlScript::_OfflineSave.get())) save->DamageShown();
    }
    co_await WaitForSeconds(4.5f);
    if ((bix = Bix::_bix.get())) bix->LoadData();
    // Straight to the engine's analytics service, as the boot always did.
    AnalyticsService1::CustomEvent("Splash", {});
    SetActive(Loading, true);
}

Routine pass_to_islands::ShowNotice(const std::string& title, const std::string& body) {
    continued_ = false;
    ShowPopUp(title, 0, "", body, Terms::Get("PopUps/btn_Continuar"), "SEGUIR", ErrorServer);
    while (!continued_) co_await NextFrame{};
    SetActive(popUp, false);
    SetActive(ErrorServer, false);
}

void pass_to_islands::Continue() {
    continued_ = true;
}

void pass_to_islands::CheckServerError() {
    Bix* bix = Bix::_bix.get();
    if (!bix || bix->status != "servererror") {
        Invoke("CheckServerError", 0.5f);
        return;
    }
    ShowPopUp("ERROR", 0, "OOPS!", Terms::Get("PopUps/ServerError"), Terms::Get("PopUps/btn_Intentar"), "FOO",
              ErrorServer);
    if (bix->remote()) bix->remote()->Event("ErrorServer", {});
    SetActive(Loading, false);
}

}  // namespace bix
