/*
 * Keeps the simulated ad flow in one shared state and logs its steps. Initialize must come before
 * a preload, and one preload allows one show, because showing clears the ready flag. A missing key
 * changes only the log text.
 */
#include "platform/device/AdsSdk.h"

#include "platform/core/Log.h"

namespace bix {
namespace {
struct State {
    std::string key;
    bool init = false, ready = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void AdsSdk::SetKey(std::string_view key) {
    S().key = std::string(key);
    Log("ads: key set (" + std::to_string(key.size()) + " characters)");
}
bool AdsSdk::hasKey() {
    return !S().key.empty();
}

void AdsSdk::Initialize() {
    if (S().init) return;
    S().init = true;
    Log(std::string("ads: initialised") + (hasKey() ? "" : " without a key"));
}
bool AdsSdk::initialized() {
    return S().init;
}

void AdsSdk::PreloadInterstitial() {
    if (!S().init) {
        LogWarning("ads: preload before initialise ignored");
        return;
    }
    // Nothing else sets this flag, so ShowInterstitial returns false until a preload has
    // succeeded.
    S().ready = true;
    Log("ads: interstitial preloaded");
}
bool AdsSdk::IsInterstitialReady() {
    return S().ready;
}

bool AdsSdk::ShowInterstitial() {
    if (!S().ready) return false;
    S().ready = false;
    Log("ads: interstitial shown");
    return true;
}

void AdsSdk::ResetForTests() {
    S() = State{};
}

}  // namespace bix
