#include "game/gameplay/GameServices.h"

#include "core/achievements/Logros.h"
#include "core/analytics/BixAlerts.h"
#include "core/backend/PlayFabController.h"
#include "core/profile/Bix.h"
#include "core/ui/AudioController.h"
#include "core/ui/BGcolorCamera.h"
#include "core/ui/NewShare.h"
#include "core/ui/ObjExplosion.h"
#include "core/ui/Screenshake.h"
#include "core/ui/TopUI.h"
#include "platform/anim/TweenPosition.h"
#include "platform/app/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/input/TapArea.h"

namespace bix {

namespace {
// Fetched anew on each call rather than cached, so the wrappers notice when a profile appears or
// goes away.
Bix* Profile() {
    return Bix::_bix.get();
}
AudioController* Audio() {
    return AudioController::_AudioControl.get();
}
}  // namespace

bool GameServices::HasProfile() {
    return Profile() != nullptr;
}
bool GameServices::CanPlay() {
    return Profile() && Profile()->CanPlay();
}
std::string GameServices::GameHit() {
    return Profile() ? Profile()->GameHit() : "";
}
bool GameServices::ShieldLeft() {
    return Profile() && Profile()->get_shield() > 0;
}
int GameServices::Lives() {
    return Profile() ? Profile()->get_vidas() : 0;
}
float GameServices::NextLifeSeconds() {
    return Profile() ? Profile()->get_next_life() : 0;
}
bool GameServices::Tutorial() {
    return Profile() && Profile()->tuto;
}
int GameServices::PlayerLevel() {
    return Profile() ? Profile()->get_level() : 0;
}
std::string GameServices::PlayerId() {
    // Without a profile the id is "-1", so the text is never empty.
    return std::to_string(Profile() ? Profile()->get_id() : -1);
}
int GameServices::Zanuis() {
    return Profile() ? Profile()->get_zanuis() : 0;
}

// Returns a reference so that callers can change the profile's counter in place. Without a profile
// they share one static int, which keeps whatever is written to it. Don't hold the reference
// beyond the call site, since it points into the profile.
int& GameServices::PopupBlock() {
    static int none = 0;
    return Profile() ? Profile()->popup_block : none;
}

void GameServices::AddZanuis(int zanuis, int exp) {
    if (Profile()) Profile()->add_zanuis(zanuis, exp);
}

// The pointer leads to the profile's own record, not a copy, so changes made through it are
// changes to the profile. It is null without a profile or a matching id.
BixGame* GameServices::FindGame(int id) {
    if (!Profile()) return nullptr;
    for (auto& g : Profile()->tha_games)
        if (g.id == id) return &g;
    return nullptr;
}

void GameServices::UpdateGameData(int id) {
    if (Profile()) Profile()->UpdateGameData(id);
}

void GameServices::ComprobarMonedero() {
    if (Profile()) Profile()->ComprobarMonedero();
}

void GameServices::Vibrate() {
    // Also needs the profile's vib flag, so without a profile the device never vibrates.
    if (Profile() && Profile()->vib) Device::Vibrate();
}

void GameServices::Shake(float amplitude, float seconds) {
    if (Screenshake::_screenshake) Screenshake::_screenshake->Set(amplitude, seconds);
}

void GameServices::ShakeFor(float seconds) {
    if (Screenshake::_screenshake) Screenshake::_screenshake->Set(seconds);
}

void GameServices::PlayEffect(int index, float volume) {
    if (Audio()) Audio()->ShootThis(index, volume);
}

void GameServices::PlayClip(const std::string& path, float volume) {
    if (Audio()) Audio()->ShootThis(path, volume);
}

void GameServices::StopEffects() {
    if (Audio()) Audio()->StopAll();
}

void GameServices::MusicTo(const std::string& clip) {
    // An empty name, which is what ReadSetup gives when "music" is missing, leaves the current
    // track playing.
    if (Audio() && !clip.empty()) Audio()->DoFadeTo(clip);
}

void GameServices::MusicFadeOut() {
    if (Audio()) Audio()->DoFadeOut();
}

float GameServices::MusicPitch() {
    return Audio() ? Audio()->GetPitch() : 1;
}

void GameServices::SetMusic(float pitch, float volume) {
    if (!Audio()) return;
    Audio()->SpeedUp(pitch);
    Audio()->SetVolume(volume);
}

void GameServices::SetMusicVolume(float volume) {
    if (Audio()) Audio()->SetVolume(volume);
}

void GameServices::MusicSpeedUp(float pitch) {
    if (Audio()) Audio()->SpeedUp(pitch);
}

void GameServices::CameraColor(float r, float g, float b, float a) {
    if (auto* c = World::Get().FindObjectOfType<BGcolorCamera>()) c->SetBGcolor(r, g, b, a);
}

void GameServices::CoinBurst(int coins, Vector3 worldFrom) {
    if (ObjExplosion::_obj && coins > 0) ObjExplosion::_obj->SetExplosion(worldFrom, coins, 1);
}

void GameServices::TopBarIn() {
    if (TopUI::_ui && TopUI::_ui->this_tween) TopUI::_ui->this_tween->PlayForward();
}

void GameServices::TopBarOut(bool atOnce) {
    if (!TopUI::_ui || !TopUI::_ui->this_tween) return;
    TweenPosition& t = *TopUI::_ui->this_tween;
    if (atOnce) {
        // Factor 0 is the hidden end, as TopBarIn plays the same tween forward. Disabling the
        // tween keeps it from moving on from there.
        t.set_tweenFactor(0);
        t.set_enabled(false);
    } else {
        t.ResetToBeginning();
        t.PlayReverse();
    }
}

// Only the tap areas are switched; the objects themselves stay active. A shortcut that is not
// found is skipped.
void GameServices::TopBarButtons(bool on) {
    if (!TopUI::_ui) return;
    // The currency and experience shortcuts would leave the score screen behind.
    for (const char* path : {"Bar/Carrots", "Bar/Exp"})
        if (Transform* t = TopUI::_ui->transform().Find(path))
            if (auto* a = t->gameObject().GetComponent<TapArea>()) a->set_enabled(on);
}
void GameServices::Share(const std::string& from) {
    // The event is reported even when the profile has no NewShare component to open.
    if (BixAlerts::_alerts) BixAlerts::_alerts->StandardEvent("share", {{"content_type", from}});
    if (NewShare* share = Profile() ? Profile()->GetComponent<NewShare>() : nullptr) share->Compartir();
}

void GameServices::CountPlay(int gameId, int score, BackendHandler onCount, BackendHandler onRanking) {
    PlayFabController* pf = Profile() ? Profile()->GetComponent<PlayFabController>() : nullptr;
    // Without the client nothing is sent and neither handler is called, so callers must not wait
    // for an answer.
    if (!pf) return;
    // Each answer is heard once, then its subscription ends from inside its own handler.
    static Subscription countSub, rankingSub;
    // Subscribed before the request goes out, so that even an immediate answer is heard. The
    // subscriptions are static because the handlers run after this function may have returned and
    // still need to cancel them; a further call assigns over the same two.
    countSub = PlayFabController::OnActualizarNumPartidas.Subscribe([onCount](bool ok, std::string msg) {
        countSub.Cancel();
        if (onCount) onCount(ok, msg);
    });
    pf->IncrementaNumeroPartidas(std::to_string(gameId));
    rankingSub = PlayFabController::OnActualizaRanking.Subscribe([onRanking](bool ok, std::string msg) {
        rankingSub.Cancel();
        if (onRanking) onRanking(ok, msg);
    });
    pf->ActualizaRankingAzure(gameId, score);
}
void GameServices::AddAchievement(int id, int amount) {
    if (Logros::_o) Logros::_o->add_interacciones(id, amount);
}
// The alerts service takes precedence, and the profile's remote is used only when it is absent, so
// an event is not sent through both.
void GameServices::Analytics(const std::string& name, const Pairs& pairs) {
    if (BixAlerts::_alerts) {
        std::vector<CustomEvent_data> data;
        for (const auto& [k, v] : pairs) data.emplace_back(k, v);
        BixAlerts::_alerts->Event(name, data);
    } else if (Profile() && Profile()->remote()) {
        Profile()->remote()->Event(name, pairs);
    }
}

std::string GameServices::StoredText(const std::string& key) {
    // Marks "no number stored", which lets a real 0 or -1 through. A stored 7 becomes "7"; a key
    // without a number falls through to GetString, and a number equal to this marker would too.
    constexpr int kNone = -2147483647;
    int v = Prefs::GetInt(key, kNone);
    if (v != kNone) return std::to_string(v);
    return Prefs::GetString(key);
}

bool GameServices::IsExcludedAccount(const std::string& id) {
    std::string excluded = Settings::Get(Bix::kExcludedAccount);
    // The empty check keeps an unset setting from matching an empty id.
    return !excluded.empty() && excluded == id;
}

}  // namespace bix
