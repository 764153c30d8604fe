#include "game/gameplay/GameServices.h"

#include "core/ui/BGcolorCamera.h"
#include "core/ui/Screenshake.h"
#include "platform/app/Settings.h"
#include "platform/core/World.h"

namespace bix {

bool GameServices::HasProfile() { return false; }
bool GameServices::CanPlay() { return false; }
std::string GameServices::GameHit() { return ""; }
bool GameServices::ShieldLeft() { return false; }
int GameServices::Lives() { return 0; }
float GameServices::NextLifeSeconds() { return 0; }
bool GameServices::Tutorial() { return false; }
int GameServices::PlayerLevel() { return 0; }
std::string GameServices::PlayerId() { return "-1"; }
int GameServices::Zanuis() { return 0; }
int& GameServices::PopupBlock() {
    static int none = 0;
    return none;
}
void GameServices::AddZanuis(int, int) {}
BixGame* GameServices::FindGame(int) { return nullptr; }
void GameServices::UpdateGameData(int) {}
void GameServices::ComprobarMonedero() {}

void GameServices::Vibrate() {}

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
void GameServices::MusicSpeedUp(float) {}

void GameServices::CameraColor(float r, float g, float b, float a) {
    if (auto* c = World::Get().FindObjectOfType<BGcolorCamera>()) c->SetBGcolor(r, g, b, a);
}

void GameServices::CountPlay(int, int, const void*) {}
void GameServices::AddAchievement(int, int) {}
void GameServices::Analytics(const std::string&, const Pairs&) {}

bool GameServices::IsExcludedAccount(const std::string& id) {
    std::string excluded = Settings::Get("excluded-account");
    return !excluded.empty() && excluded == id;
}

}  // namespace bix
