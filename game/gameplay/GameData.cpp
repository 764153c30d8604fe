/*
 * Reads a game's tunable values from a JSON resource and turns them into typed settings. Load
 * yields the parsed document or a null value, and the readers accept that null: each checks the
 * JSON's type first and falls back to defaults, the caller's colour or an empty list. A caller can
 * therefore pass Load's result straight on without testing it.
 */
#include "game/gameplay/GameData.h"

#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace bix {

nlohmann::json GameData::Load(const std::string& relativePath) {
    std::ifstream in(Paths::Resource(relativePath));
    if (!in) {
        LogError("No se encuentra " + relativePath);
        return nullptr;
    }
    // The false argument turns parse exceptions off, so broken text comes back as a discarded
    // value to test for.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        LogError("Datos de juego ilegibles: " + relativePath);
        return nullptr;
    }
    return j;
}

GameSetup GameData::ReadSetup(const nlohmann::json& j) {
    GameSetup s;
    if (!j.is_object()) return s;
    s.GameID = j.value("GameID", 0);
    s.GameName = j.value("GameName", "");
    s.intPrin = j.value("intPrin", "NULL");
    s.intPrin2 = j.value("intPrin2", "NULL");
    s.intSec = j.value("intSec", "NULL");
    s.intSec2 = j.value("intSec2", "NULL");
    s.inDev = j.value("inDev", false);
    // Without a "growth" object the increments stay 0, so levels past the table repeat its last
    // row.
    if (auto g = j.find("growth"); g != j.end() && g->is_object()) {
        s.growth.proAciertosNecesarios = g->value("proAciertosNecesarios", 0);
        s.growth.proTiempoAcierto = g->value("proTiempoAcierto", 0.0f);
        s.growth.proTiempoError = g->value("proTiempoError", 0.0f);
        s.growth.minProAcierto = g->value("minProAcierto", 0.0f);
    }
    s.deltaPunto = j.value("deltaPunto", 1.0f);
    s.tiempoRestante = j.value("tiempoRestante", GameRules::kStartTime);
    // Ranks are taken only as a full set of five; an entry that is not an integer keeps its own
    // default.
    if (auto r = j.find("zanui_ranks"); r != j.end() && r->is_array() && r->size() == 5)
        for (int i = 0; i < 5; ++i)
            s.zanui_ranks[i] = (*r)[i].is_number_integer() ? (*r)[i].get<int>() : s.zanui_ranks[i];
    s.lvl_to_sound_speedup = j.value("lvl_to_sound_speedup", 10);
    s.pitch_add = j.value("pitch_add", 0.01f);
    s.pitch_max = j.value("pitch_max", 1.05f);
    s.music = j.value("music", "");
    return s;
}

Color GameData::ReadColor(const nlohmann::json& j, const char* key, Color fallback) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return fallback;
    return Color::FromHex(it->get<std::string>(), fallback);
}

std::vector<std::string> GameData::ReadStrings(const nlohmann::json& j, const char* key) {
    std::vector<std::string> out;
    // contains must come before j[key], because indexing a const object needs the key to exist.
    if (j.is_object() && j.contains(key) && j[key].is_array())
        for (auto& v : j[key])
            if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

}  // namespace bix
