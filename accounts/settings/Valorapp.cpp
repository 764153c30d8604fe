/*
 * Handles the three answers to the rating request and reports each one, as well as the opening, as
 * an event. Rating and refusing both store the mark that ends the asking, while postponing stores
 * nothing; all three then close the pop-up layer.
 */
#include "accounts/settings/Valorapp.h"

#include "core/profile/Bix.h"
#include "core/ui/pop.h"
#include "platform/app/Settings.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/device/Device.h"

namespace bix {

namespace {
void Report(const char* value) {
    if (Bix* bix = Bix::_bix.get(); bix && bix->remote())
        bix->remote()->Event("Valorapp", {{"Event", value}});
}
void Close() {
    if (pop* layer = pop::_pop.get()) layer->ClosePop();
}
}  // namespace

const MethodTable& Valorapp::Methods() const {
    static const auto table = MethodTable::Of<Valorapp>({
        {"RATE", &Valorapp::RATE},
        {"LATER", &Valorapp::LATER},
        {"NEVER", &Valorapp::NEVER},
    });
    return table;
}

void Valorapp::Start() {
    Report("Abrir");
}

void Valorapp::RATE() {
    Report("Valorar");
    const std::string store = Settings::Get(Settings::kStorePage);
    // An empty address is caught first, so OpenURL is not called with it. Either failure is just
    // logged: the mark is still stored and the pop-up still closes.
    if (store.empty() || !Device::OpenURL(store)) LogWarning("no se pudo abrir la tienda");
    Prefs::SetInt("ValorAPP", 1);
    Prefs::Save();
    Close();
}

void Valorapp::LATER() {
    Report("MasTarde");
    Close();
}

void Valorapp::NEVER() {
    Report("Nunca");
    Prefs::SetInt("ValorAPP", 1);
    Prefs::Save();
    Close();
}

}  // namespace bix
