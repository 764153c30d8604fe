/*
 * Handles taps on the buttons that change scene. SceneButtonRules picks the page and scene numbers
 * without touching anything, and the handlers play the sound, store the choice in Prefs where
 * there is one, and load the scene. The keys are written before LoadScene so that the scene being
 * opened can read them.
 */
#include "home/dates/SceneButtons.h"

#include "core/profile/Bix.h"
#include "core/startup/SceneNames.h"
#include "core/ui/AudioController.h"
#include "core/ui/UnusedAssets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace bix {
namespace {
bool TutorialRunning() {
    return Bix::_bix && Bix::_bix->tuto;
}
void TapSound() {
    if (AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(0);
}
}  // namespace

int SceneButtonRules::GoToMenuGoTo(bool tutorialExit, int activeScene) {
    // The active scene matters only for a button that leaves a game: the event game scene gives 4,
    // another scene 3.
    if (!tutorialExit) return 2;
    return activeScene == kEventGameScene ? 4 : 3;
}
int SceneButtonRules::GoToScene(bool tutorialRunning) {
    return tutorialRunning ? kTutorialMenuScene : kMenuScene;
}
int SceneButtonRules::ChangeSceneMenu(int id) {
    return id < 0 ? 2 : id;
}
int SceneButtonRules::ChangeSceneTarget(bool tutorialRunning) {
    return tutorialRunning ? kMenuScene : kTutorialMenuScene;
}

void GoTo::OnEnable() {
    // The tutorial keeps the player in its game; its own road leads out.
    if (tutorial_exit && TutorialRunning()) gameObject().SetActive(false);
}

void GoTo::OnPointerDown(const PointerEvent&) {
    TapSound();
    // The time scale is global, so a paused or slowed game would otherwise carry its pace into the
    // menu.
    Time::set_timeScale(1);
    Prefs::SetInt("MENU", 2);
    Prefs::SetInt("MenuGoTo", SceneButtonRules::GoToMenuGoTo(tutorial_exit, SceneManager::activeIndex()));
    UnusedAssets::Release();
    SceneManager::LoadScene(SceneButtonRules::GoToScene(TutorialRunning()));
}

void ChangeScene::OnPointerDown(const PointerEvent&) {
    TapSound();
    Prefs::SetInt("MENU", SceneButtonRules::ChangeSceneMenu(id));
    UnusedAssets::Release();
    // Read before tuto is cleared: the target below depends on whether the tutorial was running at
    // the tap.
    const bool tutorial = TutorialRunning();
    if (tutorial) Bix::_bix->tuto = false;
    SceneManager::LoadScene(SceneButtonRules::ChangeSceneTarget(tutorial));
}

void SimleChangeScene::OnPointerDown(const PointerEvent&) {
    TapSound();
    SceneManager::LoadScene(scene);
}

void GoToSceneDrovvingOne::OnPointerDown(const PointerEvent&) {
    TapSound();
    Prefs::SetInt("ToGamesMenu", 0);
    SceneManager::LoadScene(kTutorialMenuScene);
}

}  // namespace bix
