/*
 * Shows one game's record on an island button and opens the shared info window for it. GetData
 * stores the record and draws it; INFO_PRESS later passes that stored record to the window, moves
 * the pointer over and slides the back button away. INFO_CLOSE undoes this and puts the island's
 * name back in the title.
 */
#include "game/islands/GameBtn.h"

#include "core/ui/MenuFeedback.h"
#include "game/islands/GameInfoWindow.h"
#include "game/islands/MapCTRL.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Grid.h"

namespace bix {

std::string GameBtn::IntelIcon(const std::string& code) {
    return HasIntel(code) ? "Menu/Intel/" + code + ".svg" : std::string();
}

void GameBtn::Awake() {
    GetData(GameMenuData{});
}

void GameBtn::Relayout() {
    // A button without a parent, or whose parent has no Grid, needs no new layout.
    if (Transform* row = transform().parent())
        if (auto* grid = row->gameObject().GetComponent<Grid>()) grid->repositionNow = true;
}

void GameBtn::GetData(const GameMenuData& record) {
    data = record;
    if (name_label) name_label->set_text(data.name);
    if (icon) {
        const std::string path = IntelIcon(data.prim_intel_1);
        icon->set_path(path);
        // An empty code or the text "NULL" yields an empty path, which hides the icon.
        icon->gameObject().SetActive(!path.empty());
    }
}

void GameBtn::INFO_PRESS() {
    // While the whole map shows, the buttons are out of sight and a stray tap means nothing.
    if (!MapCTRL::_map || MapCTRL::_map->overworld) return;
    if (game_title_label) game_title_label->set_text(data.name);
    if (window_pop) {
        window_pop->SetActive(true);
        if (auto* info = window_pop->GetComponent<GameInfoWindow>()) info->Show(data);
        // The window's pop may sit on a panel inside it, so the pointer beside it keeps its own scale.
        if (auto* pop = window_pop->GetComponentInChildren<TweenScale>()) {
            // Rewound first, so the pop plays from its start each time the window opens.
            pop->ResetToBeginning();
            pop->PlayForward();
        }
    }
    if (window_pin) {
        const Vector3 at = window_pin->transform().position();
        // Only x follows the button: one at x = 2 with the pointer at y = -1 puts it at (2, -1,
        // 0).
        window_pin->transform().set_position({transform().position().x, at.y, 0});
    }
    if (Switch_btn) {
        // Clears the 0.1 that INFO_CLOSE leaves in the delay, so the slide away starts at once.
        Switch_btn->delay = 0;
        Switch_btn->PlayReverse();
    }
    if (!open_clip.empty()) MenuFeedback::PlayClip(open_clip);
}

void GameBtn::INFO_CLOSE() {
    if (game_title_label) game_title_label->set_text(data.island);
    if (window_pop) window_pop->SetActive(false);
    if (Switch_btn) {
        Switch_btn->delay = 0.1f;
        Switch_btn->PlayForward();
    }
}

const MethodTable& GameBtn::Methods() const {
    static const MethodTable table = MethodTable::Of<GameBtn>(
        {{"INFO_PRESS", &GameBtn::INFO_PRESS}, {"INFO_CLOSE", &GameBtn::INFO_CLOSE}});
    return table;
}

}  // namespace bix
