#include "game/gameplay/NScoreScreen.h"

#include "game/gameplay/GameControllerClass.h"
#include "game/gameplay/NTimeBar.h"
#include "game/gameplay/NumberAnim.h"
#include "game/gameplay/ScoreRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "scenes/SceneNames.h"

namespace bix {

void NScoreScreen::Start() {
    _score = Ref<NScoreScreen>(this);
    gameObject().SetActive(false);
    if (double_reward) double_reward->SetActive(Random::Range(0.0f, 100.0f) <= 35.0f);
}

void NScoreScreen::OnEnd(int game_index, int zanahuis, int precision, float speed, int total_time,
                         GameObject* THEbg, bool haveRecord, const std::string& game_name,
                         GameControllerClass* game) {
    if (END) return;
    int z = zanahuis;
    int s = game ? game->aciertos_totales : 0;
    bool event = SceneManager::activeIndex() == kEventGameScene;
    titulo_ = ScoreRules::TitleTerm(z);
    highscore_met = false;

    transform().set_position(Vector3::zero());
    game_id = game_index;
    gameObject().SetActive(true);
    trigger_ = event ? "TORNEO" : "GAME";
    score_ = std::to_string(s);

    ScoreGrant grant = ScoreRules::Grant(z, 1, false);
    z = grant.zanuis;
    exp_ = grant.exp > 0 ? "+1" : "+0";
    reward_ = std::to_string(z);
    confeti_yes = ScoreRules::Confetti(z);
    zanuis_cache = z;
    gameTitle_ = game_name;
    caption_ = "Juego/Score_" + std::to_string(game_id);
    if (game) Destroy(game->gameObject());
    if (NTimeBar::_bar) NTimeBar::_bar->SlideOut();
    if (THEbg) BG = Ref<GameObject>(THEbg);
    END = true;
    time_cache = static_cast<float>(total_time);
    speed_cache = speed;
    if (event)
        highscore_cache = ScoreRules::EventTimeLeft(Prefs::GetFloat("trestante"), total_time);
    precision_cache = static_cast<float>(precision);
    Invoke("BringThyTopBar", 1.15f);
}

void NScoreScreen::Update() {
    if (!recalcularTiempo) return;
    // The event's time left keeps running while the screen shows, and stops at zero.
    highscore_cache = std::max(0.0f, highscore_cache - Time::deltaTime());
    highscoreText_ = ScoreRules::EventTimeText(highscore_cache);
    Prefs::SetFloat("trestante", highscore_cache);
    if (highscore_cache <= 0) recalcularTiempo = false;
}

void NScoreScreen::HIGHSCORE_TEXT() {
    if (SceneManager::activeIndex() == kEventGameScene) {
        highscoreText_ = ScoreRules::EventTimeText(highscore_cache);
        recalcularTiempo = highscore_cache > 0;
    } else if (highscore_na) {
        highscore_na->target = highscore_cache;
        highscore_na->GoAnimate();
    }
}

void NScoreScreen::SPEED_TEXT() {
    if (!speed_na) return;
    speed_na->target = speed_cache;
    speed_na->GoAnimate();
}

void NScoreScreen::PRECISION_TEXT() {
    if (!precision_na) return;
    precision_na->target = SceneManager::activeIndex() == kEventGameScene
                               ? static_cast<float>(Prefs::GetInt("intentos"))
                               : precision_cache;
    precision_na->GoAnimate();
}

void NScoreScreen::TIME_TEXT() {
    if (!time_na) return;
    time_na->target = time_cache;
    time_na->GoAnimate();
}

void NScoreScreen::ThrowConfetti() {
    if (confeti_yes && confetti) confetti->SetActive(true);
}

void NScoreScreen::ThrowZanuis() {
    if (zanuis_cache != 0) coins_ += ScoreRules::CoinBurst(zanuis_cache);
}

void NScoreScreen::SmallExplosionDelay() { coins_ += 10; }

void NScoreScreen::BringThyTopBar() {}

void NScoreScreen::GoHome() {
    if (NTimeBar::_bar) NTimeBar::_bar->Exit();
}

void NScoreScreen::GoRetry() {
    if (NTimeBar::_bar) NTimeBar::_bar->Retry();
}

void NScoreScreen::GoSocial() {}

void NScoreScreen::DOUBLE_REWARD() {
    if (double_reward) double_reward->SetActive(false);
}

void NScoreScreen::OnDestroy() {
    if (BG) Destroy(*BG);
}

const MethodTable& NScoreScreen::Methods() const {
    static const MethodTable table = MethodTable::Of<NScoreScreen>({
        {"GoHome", &NScoreScreen::GoHome},
        {"GoRetry", &NScoreScreen::GoRetry},
        {"GoSocial", &NScoreScreen::GoSocial},
        {"DOUBLE_REWARD", &NScoreScreen::DOUBLE_REWARD},
        {"HIGHSCORE_TEXT", &NScoreScreen::HIGHSCORE_TEXT},
        {"SPEED_TEXT", &NScoreScreen::SPEED_TEXT},
        {"PRECISION_TEXT", &NScoreScreen::PRECISION_TEXT},
        {"TIME_TEXT", &NScoreScreen::TIME_TEXT},
        {"ThrowConfetti", &NScoreScreen::ThrowConfetti},
        {"ThrowZanuis", &NScoreScreen::ThrowZanuis},
        {"SmallExplosionDelay", &NScoreScreen::SmallExplosionDelay},
        {"BringThyTopBar", &NScoreScreen::BringThyTopBar},
    });
    return table;
}

}  // namespace bix
