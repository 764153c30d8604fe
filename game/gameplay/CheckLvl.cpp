/*
 * Writes the game's level into a label on the same object through a repeating call; a missing
 * label or game just skips that update.
 */
#include "game/gameplay/CheckLvl.h"

#include "game/gameplay/GameControllerClass.h"
#include "platform/render/Label.h"

namespace bix {

void CheckLvl::Start() {
    InvokeRepeating("Show", 1, 1);
}

void CheckLvl::Show() {
    if (auto* l = GetComponent<Label>(); l && thy_game) l->set_text(std::to_string(thy_game->nivel));
}

const MethodTable& CheckLvl::Methods() const {
    static const MethodTable table = MethodTable::Of<CheckLvl>({{"Show", &CheckLvl::Show}});
    return table;
}

}  // namespace bix
