/*
 * Assembles a game scene in code: a camera set back to z -10, the loader, a UI root holding the
 * time bar, and the score screen as a separate top-level object, each driven by the component
 * added to it.
 */
#include "game/gameplay/GameSceneBuilder.h"

#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameLoader.h"
#include "game/gameplay/NScoreScreen.h"
#include "game/gameplay/NTimeBar.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/UIRoot.h"

namespace bix {

void GameSceneBuilder::Build(Scene& scene) {
    GameObject& cam = scene.Create("Main Camera");
    cam.transform().localPosition = {0, 0, -10};
    cam.Add<Camera>();
    scene.Create("GameLoader").Add<GameLoader>();
    GameObject& ui = scene.Create("UI Root");
    ui.Add<UIRoot>();
    GameObject& bar = BuildKit::Node(&ui.transform(), "TimeBar");
    bar.Add<NTimeBar>();
    GameObject& score = scene.Create("ScoreScreen");
    score.Add<NScoreScreen>();
}

}  // namespace bix
