/*
 * Turns a JSON list of capacities into records and answers which of them holds a given
 * sub-capacity. Load fetches the text and hands it to Parse, which keeps the list's order and
 * drops an entry without an integer id instead of rejecting the whole list.
 */
#include "game/catalogue/Capacidad.h"

#include <nlohmann/json.hpp>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace bix {

std::vector<Capacidad> Capacidad::Load(const std::string& resourcePath) {
    auto text = AtomicFile::Read(Paths::Resource(resourcePath));
    if (!text) {
        LogError("no se pudieron leer las capacidades " + resourcePath);
        return {};
    }
    return Parse(*text, resourcePath);
}

std::vector<Capacidad> Capacidad::Parse(const std::string& json, const std::string& origin) {
    std::vector<Capacidad> out;
    // With exceptions off, malformed text gives a discarded value; that is no array, so it ends in
    // the logged, empty result below.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_array()) {
        LogError(origin + ": las capacidades no son una lista");
        return out;
    }
    for (const auto& j : doc) {
        if (!j.is_object() || !j.contains("id") || !j["id"].is_number_integer()) {
            LogError(origin + ": capacidad sin id");
            continue;
        }
        Capacidad c;
        c.id = j["id"].get<int>();
        c.name = j.value("name", std::string());
        c.average = j.value("average", 0);
        if (j.contains("color") && j["color"].is_string())
            c.color = Color::FromHex(j["color"].get<std::string>(), c.color);
        if (j.contains("subcapacidades") && j["subcapacidades"].is_array())
            for (const auto& s : j["subcapacidades"])
                if (s.is_number_integer()) c.subcapacidades.push_back(s.get<int>());
        out.push_back(std::move(c));
    }
    return out;
}

const Capacidad* Capacidad::Holding(const std::vector<Capacidad>& caps, int subcapacidad) {
    // The pointer aims into the caller's vector, so it lasts only while that vector is left
    // unchanged. If two capacities list the same id, the earlier one wins.
    for (const auto& c : caps)
        for (int s : c.subcapacidades)
            if (s == subcapacidad) return &c;
    return nullptr;
}

}  // namespace bix
