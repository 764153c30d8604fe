/*
 * Puts a wardrobe item into a player's inventory without charging for it. The catalogue is asked
 * first, then the inventory, and a row is written only when both allow it, so a repeated grant
 * leaves the stored row as it was.
 */
#include "localservice/ItemGrants.h"

#include <string>

#include "localservice/WardrobeStock.h"
#include "platform/core/Log.h"

namespace bix::localservice {

ItemGrants::Result ItemGrants::Grant(Database& db, int64_t player, int tipo, int objeto,
                                     std::string_view source, double now) {
    if (WardrobeCatalogue::Stock().Find(tipo, objeto).sale == WardrobeCatalogue::Sale::Unknown)
        return Result::Unknown;
    auto owned = db.QueryFirst<int64_t>(
        "SELECT 1 FROM inventory WHERE player = ? AND tipo = ? AND objeto = ?",
        {player, int64_t{tipo}, int64_t{objeto}}, [](const Row& r) { return r.Int64(0); });
    // A failed query is told apart from an empty one here, so a database error is not taken for
    // "not owned yet".
    if (!owned) return Result::Failed;
    if (owned->has_value()) return Result::AlreadyOwned;
    if (!db.Execute("INSERT INTO inventory(player, tipo, objeto, precio, at) VALUES(?,?,?,0,?)",
                    {player, int64_t{tipo}, int64_t{objeto}, now}))
        return Result::Failed;
    Log("vestuario: " + std::string(source) + " da " + std::to_string(tipo) + "/" + std::to_string(objeto) +
        " al jugador " + std::to_string(player));
    return Result::Granted;
}

}  // namespace bix::localservice
