#include "game/gameplay/Tutorial_StartGame.h"

#include "game/gameplay/GO321.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace bix {

void Tutorial_StartGame::OnPointerClick(const PointerEvent&) {
    if (auto* a = GetComponent<AudioSource>()) a->Play();
    // The count-in is the object named "321", wherever it sits in the scene.
    for (GO321* go : World::Get().FindObjectsOfType<GO321>(true)) {
        if (go->gameObject().name != "321") continue;
        go->Init();
        if (go->cam && Camera::main()) go->cam->backgroundColor = Camera::main()->backgroundColor;
        break;
    }
    if (Tutorial) Destroy(*Tutorial);
}

}  // namespace bix
