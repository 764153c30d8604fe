#include "game/gameplay/GameServices.h"

#include "core/profile/Bix.h"
#include "core/ui/BGcolorCamera.h"
#include "core/ui/Screenshake.h"
#include "platform/app/Settings.h"
#include "home/achievements/Logros.h"
#include "platform/core/World.h"

namespace bix {

namespace {
Bix* Profile() { return Bix::_bix.get(); }
}  // namespace

bool GameServices::HasProfile() { return Profile() != nullptr; }
bool GameServices::CanPlay() { return Profile() && Profile()->CanPlay(); }
std::string GameServices::GameHit() { return Profile() ? Profile()->GameHit() : ""; }
bool GameServices::ShieldLeft() { return Profile() && Profile()->get_shield() > 0; }
int GameServices::Lives() { return Profile() ? Profile()->get_vidas() : 0; }
float GameServices::NextLifeSeconds() { return Profile() ? Profile()->get_next_life() : 0; }
bool GameServices::Tutorial() { return Profile() && Profile()->tuto; }
int GameServices::PlayerLevel() { return Profile() ? Profile()->get_level() : 0; }
std::string GameServices::PlayerId() { return std::to_string(Profile() ? Profile()->get_id() : -1); }
int GameServices::Zanuis() { return Profile() ? Profile()->get_zanuis() : 0; }

int& GameServices::PopupBlock() {
    static int none = 0;
    return Profile() ? Profile()->popup_block : none;
}

void GameServices::AddZanuis(int zanuis, int exp) {
    if (Profile()) Profile()->add_zanuis(zanuis, exp);
}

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
    if (!Profile() || !Profile()->vib) return;
}

void GameServices::Shake(float amplitude, float seconds) {
    if (Screenshake::_screenshake) Screenshake::_screenshake->Set(amplitude, seconds);
}

void GameServices::ShakeFor(float seconds) {
    if (Screenshake::_screenshake) Screenshake::_screenshake->Set(seconds);
}

void GameServices::PlayEffect(int, float) {}
void GameServices::StopEffects() {}
void GameServices::MusicTo(const std::string&) {}
void GameServices::MusicFadeOut() {}
float GameServices::MusicPitch() { return 1; }
void GameServices::SetMusic(float, float) {}
void GameServices::SetMusicVolume(float) {}
void GameServices::MusicSpeedUp(float) {}

void GameServices::CameraColor(float r, float g, float b, float a) {
    if (auto* c = World::Get().FindObjectOfType<BGcolorCamera>()) c->SetBGcolor(r, g, b, a);
}

void GameServices::CoinBurst(int, Vector3) {}
void GameServices::TopBarIn() {}
void GameServices::TopBarButtons(bool) {}
void GameServices::Share(const std::string&) {}

void GameServices::CountPlay(int, int, const void*) {}
void GameServices::AddAchievement(int id, int amount) {
    if (Logros::_o) Logros::_o->add_interacciones(id, amount);
}
void GameServices::Analytics(const std::string&, const Pairs&) {}

bool GameServices::IsExcludedAccount(const std::string& id) {
    std::string excluded = Settings::Get("excluded-account");
    return !excluded.empty() && excluded == id;
}

}  // namespace bix
