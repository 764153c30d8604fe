/*
 * Adds a page counter and a start action to the slides that NTutorial runs. Start and Update let
 * the base work first and then redraw the counter from its slide number. PLAY settles the payment,
 * reports it, wakes the loaded game and removes the slides.
 */
#include "game/gameplay/Tutorial.h"

#include "core/startup/SceneNames.h"
#include "game/gameplay/GameControllerClass.h"
#include "game/gameplay/GameLoader.h"
#include "game/gameplay/GameServices.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/render/Label.h"

namespace bix {

void Tutorial::OnEnable() {
    reset_other_trigger = false;
    // When toDelete is this very object its animator stays; only one on a separate object is
    // removed.
    if (toDelete && toDelete.get() != &gameObject())
        if (auto* a = toDelete->GetComponent<Animator>()) Destroy(*a);
    if (close_btn && SceneManager::activeIndex() <= kGameScene) close_btn->SetActive(false);
}

void Tutorial::Start() {
    NTutorial::Start();
    ShowProgress();
    if (GameControllerClass* g = GameControllerClass::_game.get())
        GameServices::Analytics("Juego", {{"Juego", g->GameName}, {"Event", "Tutorial"}});
}

void Tutorial::Update() {
    NTutorial::Update();
    ShowProgress();
}

// current_slide counts from zero, so the first of four slides shows "1/4".
void Tutorial::ShowProgress() {
    if (progress_text)
        progress_text->set_text(std::to_string(current_slide + 1) + "/" + std::to_string(num_of_slides));
}

void Tutorial::PLAY() {
    // A second tap must not call GameHit or report the spending again.
    if (only_play_once) return;
    only_play_once = true;
    const bool event = SceneManager::activeIndex() == kEventGameScene;
    std::string payment = event ? "Torneo" : GameServices::GameHit();
    if (GameControllerClass* g = GameControllerClass::_game.get())
        GameServices::Analytics("Juego", {{"Juego", g->GameName}, {"Event", "Tutorial_jugar"}});
    GameServices::Analytics("Partidas_gasto", {{"Gasto", payment}});
    // The game is woken before toDelete goes, since that may be the object this method runs on.
    if (GameLoader::_gl && GameLoader::_gl->current_game) GameLoader::_gl->current_game->SetActive(true);
    if (toDelete) Destroy(*toDelete);
}

const MethodTable& Tutorial::Methods() const {
    static const MethodTable table =
        MethodTable::Of<Tutorial>({{"PLAY", &Tutorial::PLAY}}, &NTutorial::Methods());
    return table;
}

}  // namespace bix
