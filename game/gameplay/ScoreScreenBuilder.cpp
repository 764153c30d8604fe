#include "game/gameplay/ScoreScreenBuilder.h"

#include "game/gameplay/NScoreScreen.h"
#include "platform/core/SceneManager.h"

namespace bix {

void ScoreScreenBuilder::Build(Scene& scene) {
    GameObject& score = scene.Create("ScoreScreen");
    score.Add<NScoreScreen>();
}

}  // namespace bix
