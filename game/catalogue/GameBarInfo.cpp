#include "game/catalogue/GameBarInfo.h"

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/render/UIRoot.h"

namespace bix {

float GameBarInfo::Height() const {
    const float y = transform().position().y;
    // Under the UI root positions are UI pixels of a 1920-high screen; elsewhere world units, where
    // half the screen is one unit.
    return gameObject().GetComponentInParent<UIRoot>() ? y / (Screen::kUIHeight * 0.5f) : y;
}

void GameBarInfo::Update() {
    const float y = Height();
    if (!up && y >= kTop) {
        for (auto& s : svgs)
            if (GameObject* g = s.get()) g->SetActive(false);
        up = true;
    } else if (up && y < kTop) {
        for (auto& s : svgs)
            if (GameObject* g = s.get()) g->SetActive(true);
        up = false;
    }
}

}  // namespace bix
