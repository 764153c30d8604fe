/*
 * Turns a button's number into a language name, hands it to LanguageChoice, and loads the boot
 * scene shortly after through a delayed call to Reset.
 */
#include "accounts/onboarding/CambioIdiomaInicial.h"

#include "core/startup/LanguageChoice.h"
#include "core/startup/SceneNames.h"
#include "core/ui/AudioController.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace bix {

const MethodTable& CambioIdiomaInicial::Methods() const {
    static const auto table = MethodTable::Of<CambioIdiomaInicial>({{"Reset", &CambioIdiomaInicial::Reset}});
    return table;
}

const char* CambioIdiomaInicial::LanguageOf(int code) {
    switch (code) {
        case 0:
            return "Spanish";
        case 2:
            return "Polski";
        case 3:
            return "Italiano";
        // Code 1 has no case of its own, so it gives English here, as do 4 or -1.
        default:
            return "English";
    }
}

void CambioIdiomaInicial::CambiaIdioma(int code) {
    Log("Envio de mensaje: Llamando funcion CambiaIdioma(" + std::to_string(code) + ")");
    LanguageChoice::Choose(LanguageOf(code));
    if (AudioController* a = AudioController::_AudioControl.get()) a->ShootThis(5);
    // Reset is found by this name in Methods, so renaming it means changing both strings.
    Invoke("Reset", 0.2f);
}

void CambioIdiomaInicial::Reset() {
    SceneManager::LoadScene(kBootScene);
}

}  // namespace bix
