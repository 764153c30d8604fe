#include "core/ui/NewShare.h"

#include "platform/core/Log.h"
#include "platform/device/ShareSheet.h"

namespace bix {

const MethodTable& NewShare::Methods() const {
    static const auto table = MethodTable::Of<NewShare>(
        {{"Compartir", &NewShare::Compartir}, {"TakeSSAndShare", &NewShare::TakeSSAndShare}});
    return table;
}

void NewShare::Compartir() {
    StartCoroutine(TakeSSAndShare());
}

Routine NewShare::TakeSSAndShare() {
    co_await EndOfFrame{};  // everything drawn, pop-ups included
    std::string path = ShareSheet::ScreenshotPath();
    std::string error;
    if (!ShareSheet::CaptureScreen(path, &error)) {
        // Nothing to share; the caller's own event does not depend on it.
        LogWarning("No se pudo capturar la pantalla: " + error);
        co_return;
    }
    ShareSheet::Share(path, "", "");
}

}  // namespace bix
