/*
 * Shows the result of a finished game and pays out its reward. OnEnd does the work once: it picks
 * the title, activates the screen, grants zanuis and experience, and stores the figures in cache
 * fields. The *_TEXT and Throw* methods later read those caches to reveal each figure or effect,
 * so they depend on OnEnd having run. In the event scene the highscore and precision fields carry
 * the time left and the attempts instead, and Update counts that time down. GoHome and GoRetry
 * hand over to the time bar.
 */
#include "game/gameplay/NScoreScreen.h"

#include "core/catalogue/BixGame.h"
#include "core/startup/SceneNames.h"
#include "game/gameplay/GameResult.h"
#include "game/gameplay/GameServices.h"
#include "game/gameplay/NTimeBar.h"
#include "game/gameplay/NumberAnim.h"
#include "game/gameplay/ScoreRules.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/ui/LocalizedLabel.h"

namespace bix {

namespace {
bool InEventScene() {
    return SceneManager::activeIndex() == kEventGameScene;
}
void SetText(const Ref<Label>& l, const std::string& text) {
    if (l) l->set_text(text);
}
}  // namespace

void NScoreScreen::Start() {
    // Published before the screen hides itself, so the end of a game can still reach it.
    _score = Ref<NScoreScreen>(this);
    // Filled and shown by the end of a game; a screen shown before that stays as it is.
    if (!END) gameObject().SetActive(false);
}

void NScoreScreen::OnEnd(const GameResult& result, GameObject* THEbg, const BixGame* game) {
    // The shortcuts would leave the screen behind; Home and Retry switch them on again.
    GameServices::TopBarButtons(false);
    // Guards the payout: a second call would grant the reward again.
    if (END) return;
    int z = result.reward;
    const int s = result.score;
    const bool event = InEventScene();
    // Whole seconds, rounded down: 59.8 becomes 59, both on screen and in the event's time left.
    const int total_time = static_cast<int>(result.time);

    highscore_met = result.record;
    // Uses the ladder reward, as z is replaced by the granted amount only further down. A new best
    // overrides that title.
    titulo_ = highscore_met ? "Global/gameOver_highscore" : ScoreRules::TitleTerm(z);
    if (titulo) titulo->set_term(titulo_);
    GameServices::MusicFadeOut();

    transform().set_position(Vector3::zero());
    game_id = result.game;
    // Must be set before the object is activated, because Start hides the screen while END is
    // false.
    END = true;
    gameObject().SetActive(true);
    // The event scene wins over a running tutorial.
    trigger_ = event ? "TORNEO" : GameServices::Tutorial() ? "TUTO" : "GAME";
    if (event) SetText(txt_intentos, std::to_string(Prefs::GetInt("intentos")));
    if (anim) anim->SetTrigger(trigger_);

    GameServices::StopEffects();
    GameServices::PlayEffect(3, 0.72f);
    SetText(score_text, std::to_string(s));

    if (GameServices::HasProfile()) {
        ScoreGrant grant = ScoreRules::Grant(z, GameServices::PlayerLevel(), GameServices::Tutorial());
        // From here on the reward text, confetti and coins follow what was really granted. Without
        // a profile nothing is granted and z remains the ladder reward.
        z = grant.zanuis;
        GameServices::AddZanuis(grant.zanuis, grant.exp);
        SetText(exp_text, grant.exp > 0 ? "+1" : "+0");
    }
    SetText(reward_text, "+" + std::to_string(z));
    confeti_yes = ScoreRules::Confetti(z);
    zanuis_cache = z;
    SetText(game_title, result.name);
    if (cobayas_salvadas) cobayas_salvadas->set_term("Juego/Score_" + std::to_string(game_id));

    if (NTimeBar::_bar) NTimeBar::_bar->SlideOut();
    // The screen takes over the background and destroys it in OnDestroy.
    if (THEbg) BG = Ref<GameObject>(THEbg);
    time_cache = static_cast<float>(total_time);
    speed_cache = result.speed;
    if (event) {
        // The stored time and the seconds just played give the time left, which takes the
        // highscore's place. Captions and icons change to match, and the suffix goes because
        // attempts are not a percentage.
        highscore_cache = ScoreRules::EventTimeLeft(Prefs::GetFloat("trestante"), total_time);
        precision_cache = static_cast<float>(Prefs::GetInt("intentos"));
        if (highscore_caption) highscore_caption->set_term("Global/Score_TimeLeft");
        if (precision_caption) precision_caption->set_term("Global/Score_Attempts");
        if (highscore_icon) highscore_icon->set_path("UI/Game/icon_hourglass.svg");
        if (precision_icon) precision_icon->set_path("UI/Game/icon_attempts.svg");
        if (precision_na) precision_na->sufix.clear();
    } else {
        // Shows the best from the catalogue record, or this game's score if no record was passed.
        highscore_cache = game ? static_cast<float>(game->highscore) : static_cast<float>(s);
        precision_cache = static_cast<float>(result.precision);
    }
    Invoke("BringThyTopBar", 1.15f);
}

void NScoreScreen::ShowEventClock() {
    std::string text = ScoreRules::EventTimeText(highscore_cache);
    SetText(highscore_text, text);
}

void NScoreScreen::Update() {
    // HIGHSCORE_TEXT sets this flag, in the event scene only, so the clock stands still until the
    // figure has been revealed.
    if (!recalcularTiempo) return;
    // The event's clock keeps running while the screen shows; it stops at zero.
    highscore_cache = std::max(0.0f, highscore_cache - Time::deltaTime());
    ShowEventClock();
    // Saved on every running frame, so the remaining time is up to date whenever the player
    // leaves.
    Prefs::SetFloat("trestante", highscore_cache);
    if (highscore_cache <= 0) recalcularTiempo = false;
}

void NScoreScreen::HIGHSCORE_TEXT() {
    if (InEventScene()) {
        if (highscore_na) highscore_na->set_enabled(false);  // the clock text replaces the count
        ShowEventClock();
        // With no time left the countdown never starts and the text stays at its zero form.
        recalcularTiempo = highscore_cache > 0;
        Prefs::SetFloat("trestante", highscore_cache);
    } else if (highscore_na) {
        highscore_na->target = highscore_cache;
        highscore_na->GoAnimate();
    }
}

void NScoreScreen::SPEED_TEXT() {
    if (!speed_na) return;
    // The target is set first, since GoAnimate starts the count towards it.
    speed_na->target = speed_cache;
    speed_na->GoAnimate();
}

void NScoreScreen::PRECISION_TEXT() {
    if (!precision_na) return;
    precision_na->target = precision_cache;
    precision_na->GoAnimate();
}

void NScoreScreen::TIME_TEXT() {
    if (!time_na) return;
    time_na->target = time_cache;
    time_na->GoAnimate();
}

void NScoreScreen::ThrowConfetti() {
    // confeti_yes was decided in OnEnd from the granted amount.
    if (confeti_yes && confetti) confetti->SetActive(true);
}

void NScoreScreen::ThrowZanuis() {
    // A grant of zero throws no coins; otherwise ScoreRules turns the amount into a coin count,
    // and coins_ adds up what has been thrown.
    if (zanuis_cache == 0) return;
    int n = ScoreRules::CoinBurst(zanuis_cache);
    coins_ += n;
    GameServices::CoinBurst(n, {0, -0.4f, 0});
}

void NScoreScreen::SmallExplosionDelay() {
    // A fixed burst of ten, whatever the reward.
    coins_ += 10;
    GameServices::CoinBurst(10, {0, 0, 0});
}

void NScoreScreen::BringThyTopBar() {
    GameServices::TopBarIn();
}

void NScoreScreen::GoHome() {
    // Undoes the switch-off in OnEnd before leaving; without it the shortcuts would stay dead on
    // the top bar.
    GameServices::TopBarButtons(true);
    if (NTimeBar::_bar) NTimeBar::_bar->Exit();
}

void NScoreScreen::GoRetry() {
    GameServices::TopBarButtons(true);
    if (NTimeBar::_bar) NTimeBar::_bar->Retry();
}

void NScoreScreen::GoSocial() {
    GameServices::Analytics("Social", {{"Compartido_desde", "Scorescreen"}});
    GameServices::Share("Scorescreen");
}

void NScoreScreen::OnDestroy() {
    // Runs only after a new best, and only once the screen goes away.
    if (highscore_met) GameServices::ComprobarMonedero();
    if (BG) Destroy(*BG);
}

const MethodTable& NScoreScreen::Methods() const {
    // Pairs names with methods. OnEnd passes "BringThyTopBar" to Invoke as text, so a renamed
    // method needs its strings changed in both places.
    static const MethodTable table = MethodTable::Of<NScoreScreen>({
        {"GoHome", &NScoreScreen::GoHome},
        {"GoRetry", &NScoreScreen::GoRetry},
        {"GoSocial", &NScoreScreen::GoSocial},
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
