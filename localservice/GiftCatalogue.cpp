/*
 * Reads the dated gifts from JSON and answers which gift has a given name or is open at a given
 * time. Parse keeps the good entries and collects a message for each one it drops, so one bad gift
 * doesn't cost the others. Stock runs it once on the resource file and shares the result for the
 * rest of the process.
 */
#include "localservice/GiftCatalogue.h"

#include <array>
#include <nlohmann/json.hpp>

#include "platform/app/StartClock.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace bix::localservice {

// The pointer leads into the gifts vector, so it holds only while that vector is unchanged. Dates
// are not looked at here; a caller that gives the gift must check them.
const Gift* GiftCatalogue::Find(std::string_view name) const {
    for (const Gift& g : gifts)
        if (g.name == name) return &g;
    return nullptr;
}

const Gift* GiftCatalogue::Current(double now) const {
    // Where two gifts overlap, the one listed earlier in the file wins.
    for (const Gift& g : gifts)
        if (g.start <= now && now <= g.end) return &g;
    return nullptr;
}

std::optional<int> GiftCatalogue::CategoryCode(std::string_view word) {
    // The position is the code: "Color_cuerpo" is 0 and "Isla" is 8. Reordering the words would
    // make gifts point at other categories. An empty word matches none, which is how a gift leaves
    // an item slot unused.
    static constexpr std::array<std::string_view, 9> kWords{"Color_cuerpo", "Color_mancha1", "Color_mancha2",
                                                            "Pelo",         "Ropa",          "Cabeza",
                                                            "Disfraz",      "Item",          "Isla"};
    for (size_t i = 0; i < kWords.size(); ++i)
        if (kWords[i] == word) return static_cast<int>(i);
    return std::nullopt;
}

GiftCatalogue GiftCatalogue::Parse(std::string_view json, std::string* errors) {
    GiftCatalogue out;
    auto note = [&](const std::string& e) {
        if (errors) *errors += e + "\n";
    };
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_array()) {
        note("los regalos no son una lista");
        return out;
    }
    for (const auto& j : doc) {
        if (!j.is_object()) {
            note("un regalo no es un objeto");
            continue;
        }
        Gift g;
        g.name = j.value("name", std::string());
        g.notif_path = j.value("notif_path", std::string());
        g.market_type = j.value("market_type", std::string());
        g.market_idx = j.value("market_idx", 0);
        g.market_type2 = j.value("market_type2", std::string());
        g.market_idx2 = j.value("market_idx2", 0);
        // A negative amount becomes 0, so a gift can't take currency or shield time away.
        g.zanuis = std::max(0, j.value("zanuis", 0));
        g.escudos = std::max(0, j.value("escudos", 0));
        auto start = ParseStartClock(j.value("start", std::string()));
        auto end = ParseStartClock(j.value("end", std::string()));
        if (g.name.empty() || !start || !end || *end < *start) {
            note("regalo sin nombre o con fechas que no se leen: " + g.name);
            continue;
        }
        g.start = *start;
        g.end = *end;
        out.gifts.push_back(std::move(g));
    }
    return out;
}

// The static is set up on the first call, and the language guarantees that happens once even with
// several threads. A failed read therefore leaves an empty catalogue until the process restarts.
const GiftCatalogue& GiftCatalogue::Stock() {
    static const GiftCatalogue catalogue = [] {
        auto text = AtomicFile::Read(Paths::Resource("data/gifts.json"));
        if (!text) {
            LogError("no se pudo leer data/gifts.json: sin regalos");
            return GiftCatalogue{};
        }
        std::string errors;
        GiftCatalogue c = Parse(*text, &errors);
        if (!errors.empty()) LogError("data/gifts.json: " + errors);
        return c;
    }();
    return catalogue;
}

}  // namespace bix::localservice
