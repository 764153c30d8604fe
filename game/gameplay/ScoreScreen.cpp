/*
 * Ends a game by showing its score and then removing the game. OnEnd matches its camera to the
 * game's background, reads the score and compares it with the stored best, and only then destroys
 * the controller and the time bar.
 */
#include "game/gameplay/ScoreScreen.h"

#include "game/gameplay/GameControllerClass.h"
#include "game/gameplay/ScoreRules.h"
#include "game/gameplay/TimeBar.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"

namespace bix {

void ScoreScreen::OnEnable() {
    _score = Ref<ScoreScreen>(this);
}

void ScoreScreen::OnDestroy() {
    // Another screen may have been enabled since, and its reference must survive.
    if (_score.get() == this) _score = {};
}

void ScoreScreen::OnEnd() {
    if (cam) {
        GameObject* main = World::Get().Find("Main Camera", true);
        Camera* from = main ? main->GetComponent<Camera>() : Camera::main();
        Camera* to = cam->GetComponent<Camera>();
        if (from) {
            Color c = from->backgroundColor;
            if (to) to->backgroundColor = c;
            // The text is drawn in the background's colour, so it is made fully opaque; the camera
            // has already received the original alpha.
            c.a = 1;
            if (score_text) score_text->color = c;
        }
        cam->SetActive(true);
    }
    transform().set_position(Vector3::zero());
    if (auto* tween = GetComponent<TweenScale>()) tween->Restart();
    GameControllerClass* g = GameControllerClass::_game.get();
    const int score = g ? g->aciertos_totales : 0;
    if (score_text) score_text->set_text(std::to_string(score));
    // Tournament games skip the highscore line and its confetti. For gameID 7 the key is
    // "highscore_bix7", which is only read here, not written.
    if (!torneo) {
        const std::string key = "highscore_bix" + std::to_string(Prefs::GetInt("gameID"));
        HighscoreLine line = ScoreRules::Highscore(score, Prefs::GetInt(key));
        if (highscore_text) highscore_text->set_text(line.text);
        if (confetti && line.confetti) confetti->SetActive(true);
    }
    // Has to come after the score was read from the controller.
    if (g) Destroy(g->gameObject());
    if (TimeBar::_bar) Destroy(TimeBar::_bar->gameObject());
}

const MethodTable& ScoreScreen::Methods() const {
    static const MethodTable table = MethodTable::Of<ScoreScreen>({{"OnEnd", &ScoreScreen::OnEnd}});
    return table;
}

}  // namespace bix
