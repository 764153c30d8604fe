#pragma once
#include <string>
#include <string_view>

namespace bix {

// The advertising SDK stand-in: takes its key, initialises and preloads interstitials, and logs each
// step. The desktop shows no ads; a preloaded interstitial "shows" by being logged and used up.
class AdsSdk {
public:
    static void SetKey(std::string_view key);  // the key itself is never logged
    static bool hasKey();
    static void Initialize();
    static bool initialized();
    static void PreloadInterstitial();
    static bool IsInterstitialReady();
    static bool ShowInterstitial();  // false when none is preloaded
    static void ResetForTests();
};

}  // namespace bix
