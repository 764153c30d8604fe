/*
 * Loads the games list from a JSON resource and looks games up by id. Load reads the text and
 * hands it to Parse, which builds the records one by one, so a fault in one record costs only that
 * record. Find then scans the resulting vector in order.
 */
#include "core/catalogue/GamesCatalogue.h"

#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace bix {

std::vector<BixGame> GamesCatalogue::Load(const std::string& resourcePath) {
    auto text = AtomicFile::Read(Paths::Resource(resourcePath));
    if (!text) {
        LogError("no se pudo leer el catálogo de juegos " + resourcePath);
        return {};
    }
    return Parse(*text, resourcePath);
}

std::vector<BixGame> GamesCatalogue::Parse(const std::string& json, const std::string& origin) {
    std::vector<BixGame> out;
    // With exceptions turned off, broken text yields a discarded value, which is not an array and
    // so takes the error path below.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_array()) {
        LogError(origin + ": el catálogo no es una lista");
        return out;
    }
    // An id is entered only after its record's fields have been read, so a record that throws does
    // not block a later one with the same id.
    std::set<int> ids;
    for (const auto& j : doc) {
        try {
            BixGame g;
            // The id is the one required field: at() throws when it is absent, and the catch below
            // drops the record.
            g.id = j.at("id").get<int>();
            // An absent key keeps the default from BixGame, but a key holding the wrong type
            // throws and loses the whole record.
            g.name = j.value("name", g.name);
            g.tag = j.value("tag", g.tag);
            g.PriIntel = j.value("PriIntel", g.PriIntel);
            g.PriIntel2 = j.value("PriIntel2", g.PriIntel2);
            g.SecIntel = j.value("SecIntel", g.SecIntel);
            g.SecIntel2 = j.value("SecIntel2", g.SecIntel2);
            g.SecIntel3 = j.value("SecIntel3", g.SecIntel3);
            g.SecIntel4 = j.value("SecIntel4", g.SecIntel4);
            g.capacidad1 = j.value("capacidad1", g.capacidad1);
            g.capacidad2 = j.value("capacidad2", g.capacidad2);
            g.capacidad3 = j.value("capacidad3", g.capacidad3);
            g.thumbnail = j.value("thumbnail", g.thumbnail);
            g.mini_thumbnail = j.value("mini_thumbnail", g.mini_thumbnail);
            if (j.contains("BG_color"))
                g.BG_color = Color::FromHex(j.at("BG_color").get<std::string>(), g.BG_color);
            g.isNew = j.value("isNew", g.isNew);
            g.inDev = j.value("inDev", g.inDev);
            g.hidden = j.value("hidden", g.hidden);
            g.unlockLevel = j.value("unlockLevel", g.unlockLevel);
            g.isFree = j.value("isFree", g.isFree);
            g.logro_id = j.value("logro_id", g.logro_id);
            // Look-ups take the first record of an id, so a repeat could never be reached.
            if (!ids.insert(g.id).second) {
                LogError(origin + ": id de juego repetido " + std::to_string(g.id));
                continue;
            }
            out.push_back(std::move(g));
        } catch (const std::exception& e) {
            LogError(origin + ": registro de juego inválido: " + e.what());
        }
    }
    return out;
}

// The pointer refers into the caller's vector, so it goes stale once that vector reallocates or is
// destroyed.
BixGame* GamesCatalogue::Find(std::vector<BixGame>& games, int id) {
    for (auto& g : games)
        if (g.id == id) return &g;
    return nullptr;
}

const BixGame* GamesCatalogue::Find(const std::vector<BixGame>& games, int id) {
    for (auto& g : games)
        if (g.id == id) return &g;
    return nullptr;
}

}  // namespace bix
