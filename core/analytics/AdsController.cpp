#include "core/analytics/AdsController.h"

#include "platform/app/Settings.h"
#include "platform/device/AdsSdk.h"

namespace bix {

void AdsController::Start() {
    _ads = Ref<AdsController>(this);
    // The key is a setting, never in the code; an Android build takes it from its own SDK config.
#if !defined(__ANDROID__)
    AdsSdk::SetKey(Settings::Get(Settings::kAdsKey));
#endif
    AdsSdk::Initialize();
    Precargar();
}

void AdsController::Precargar() {
    AdsSdk::PreloadInterstitial();
}

bool AdsController::Lanzar() {
    if (AdsSdk::IsInterstitialReady()) return AdsSdk::ShowInterstitial();
    AdsSdk::PreloadInterstitial();
    return false;
}

}  // namespace bix
