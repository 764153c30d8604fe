#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;

// The settings pop-up that the home page opens: the sound, reminder, vibration, language and quality
// switches, the version, the credits, and the account entries. A registered player gets the profile
// editor and the sign-out; an anonymous one the sign-up form, and a sign-out that first asks
// (RegistroWarning), since an anonymous account cannot be got back. Whether the player is registered
// is read from the profile alone. A language changed here takes effect through a restart on close.
class ReleaseCredits : public Component {
public:
    static constexpr const char* kCreditsPrefab = "ScrollingCredits";
    static constexpr const char* kSignupPrefab = "Registrate";
    static constexpr const char* kEditorPrefab = "UpdateAccount";
    static constexpr const char* kWarningPrefab = "RegistroWarning";
    static constexpr const char* kDeveloperPrefab = "DevTools";
    static constexpr float kMusicFor = 55, kCreditsFor = 90;  // seconds

    Ref<GameObject> settings, settings_exit, credits_exit, credits;
    Ref<GameObject> btn_TuCuenta, btn_Desconectar, btn_Registrar, btn_Developer;
    Ref<Label> versioning;
    std::string credits_music = "audio/settings/credits.ogg";

    void Start() override;
    void CLICK();
    void StopBG();
    void EXIT();
    void ClosePop();
    void ActivarRegistro();
    void ActivarUpdate();
    void Desconectar();  // sign-out, asked first for an anonymous player
    void Developer();
    void PlaySoundLight();
    void CloseCredits();
    // The developer option: the developer tools are reachable only with it set ("--developer 1").
    static bool DeveloperOption();
    const MethodTable& Methods() const override;

private:
    void ShowVersion();
    void OpenOverMenu(const char* prefab);
    bool Close();  // true when the app is starting again
    bool closed_ = false, restarting_ = false;
    Subscription languageSub_;
};

}  // namespace bix
