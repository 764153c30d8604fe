/*
 * Shows whether a game can be opened from its button and opens its card when tapped. Outside the
 * tutorial Refresh sets the level badge; during it, Refresh ticks and disables games already
 * played. pop_game_info checks the lock, the level and the tutorial before it opens panel 3.
 */
#include "game/catalogue/BtnGame.h"

#include "core/achievements/Logros.h"
#include "core/catalogue/GamesCatalogue.h"
#include "core/profile/Bix.h"
#include "core/ui/pop.h"
#include "game/catalogue/GameFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"
#include "platform/text/NumberFormat.h"

namespace bix {

namespace {
// Whether the achievement that counts a game's hits has any: in the tutorial, a game already played.
bool Played(int logroId) {
    if (!Logros::_o) return false;
    const Logro* l = Logros::_o->Find(logroId);
    return l && l->interacciones >= 1;
}
}  // namespace

const MethodTable& BtnGame::Methods() const {
    static const auto table = MethodTable::Of<BtnGame>({{"pop_game_info", &BtnGame::pop_game_info}});
    return table;
}

void BtnGame::Refresh() {
    Bix* bix = Bix::_bix.get();
    if (!bix) return;
    if (!bix->tuto) {
        // The badge's own number says from which level the game opens.
        if (Label* lvl = txt_lvl.get())
            if (Transform* badge = lvl->transform().parent()) {
                // With 5 on the badge it shows at level 4 and hides at 5; text that is not a
                // number hides it.
                auto need = NumberFormat::ParseInt(lvl->text());
                badge->gameObject().SetActive(need && bix->get_level() < *need);
            }
        return;
    }
    // This stored mark only shows the tick; the tap is left alone unless the achievement has a
    // hit.
    if (tutoCheck && Prefs::GetInt("j" + std::to_string(game_id)) == 1) tutoCheck->SetActive(true);
    if (Played(id_Logro)) {
        if (tap) tap->set_enabled(false);
        if (tutoCheck) tutoCheck->SetActive(true);
    }
}

void BtnGame::pop_game_info() {
    Bix* bix = Bix::_bix.get();
    if (!bix || bix->popup_block > 0) return;
    const BixGame* rec = GamesCatalogue::Find(bix->tha_games, game_id);
    if (!rec) return;
    pop* layer = pop::_pop.get();
    if (!layer) return;
    if (bix->get_level() < rec->unlockLevel) {
        layer->OpenNoLevel(rec->unlockLevel);
        return;
    }
    if (bix->tuto && Played(rec->logro_id)) return;
    // Checked before the lock is taken, so this return leaves popup_block as it was.
    if (layer->pops.size() <= 3 || !layer->pops[3]) return;
    bix->popup_block = 1;
    // The card learns its game before OpenPop activates it.
    if (auto* card = layer->pops[3]->GetComponent<GameFile>()) card->game_id = rec->id;
    layer->OpenPop(3, {game_list});
}

}  // namespace bix
