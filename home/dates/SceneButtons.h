#pragma once
#include "platform/core/Component.h"

namespace bix {

// The menu keys and scenes the scene buttons pick, apart from the buttons so tables can check them.
struct SceneButtonRules {
    // "MenuGoTo" written by the back-to-menu button: the events page from the event game scene, the
    // games page from any other scene when the button leaves a game, the home page otherwise.
    static int GoToMenuGoTo(bool tutorialExit, int activeScene);
    static int GoToScene(bool tutorialRunning);  // the tutorial's menu while it runs
    static int ChangeSceneMenu(int id);          // a negative page means home
    static int ChangeSceneTarget(bool tutorialRunning);
};

// The back-to-menu button of the game scenes: writes the menu keys so the menu opens on the right page.
class GoTo : public Component {
public:
    bool tutorial_exit = false;
    void OnEnable() override;
    void OnPointerDown(const PointerEvent&) override;
};

// Moves the menu strip to page `id` and leaves the tutorial's menu.
class ChangeScene : public Component {
public:
    int id = 0;
    void OnPointerDown(const PointerEvent&) override;
};

// Loads the scene with build index `scene`.
class SimleChangeScene : public Component {
public:
    int scene = 0;
    void OnPointerDown(const PointerEvent&) override;
};

// Back to the tutorial's menu.
class GoToSceneDrovvingOne : public Component {
public:
    void OnPointerDown(const PointerEvent&) override;
};

}  // namespace bix
