/*
 * Loads the seasonal periods from JSON and finds the one that holds a given date. Parse keeps the
 * file's order, and that order settles overlaps in EventOn. Queries about today read the wall
 * clock on each call, so a running app notices a change of day.
 */
#include "core/profile/SeasonalEvents.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"

namespace bix {
namespace {
std::tm Today() {
    std::time_t t = static_cast<std::time_t>(Time::WallNow());
    std::tm local{};
    // Fills the caller's struct instead of the shared buffer localtime uses.
    localtime_r(&t, &local);
    return local;
}
}  // namespace

const SeasonalDates* SeasonalEvents::EventOn(int year, int month, int day) const {
    // The first match wins. The pointer refers into eventosEstacionales, so changing that list can
    // leave it dangling.
    for (const auto& p : eventosEstacionales)
        if (p.Contains(year, month, day)) return &p;
    return nullptr;
}

const SeasonalDates* SeasonalEvents::getCurrentEvent() const {
    std::tm d = Today();
    // tm counts years from 1900 and months from 0, while periods use full years and months 1 to
    // 12.
    return EventOn(d.tm_year + 1900, d.tm_mon + 1, d.tm_mday);
}

bool SeasonalEvents::DentroFechas(const SeasonalDates* evento) {
    if (!evento) return false;
    std::tm d = Today();
    return evento->Contains(d.tm_year + 1900, d.tm_mon + 1, d.tm_mday);
}

std::vector<SeasonalDates> SeasonalEvents::Load(const std::string& resourcePath) {
    auto text = AtomicFile::Read(Paths::Resource(resourcePath));
    if (!text) {
        LogError("no se pudo leer los periodos estacionales " + resourcePath);
        return {};
    }
    return Parse(*text, resourcePath);
}

std::vector<SeasonalDates> SeasonalEvents::Parse(const std::string& json, const std::string& origin) {
    std::vector<SeasonalDates> out;
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_array()) {
        LogError(origin + ": los periodos no son una lista");
        return out;
    }
    for (const auto& j : doc) {
        // The try sits inside the loop so that a bad entry is logged and skipped while the others
        // still load.
        try {
            SeasonalDates p;
            p.nombre = j.value("nombre", p.nombre);
            p.indice = j.value("indice", p.indice);
            // The four date fields are required: at throws when one is missing, whereas value
            // above falls back to the default.
            p.mesInicio = j.at("mesInicio").get<int>();
            p.diaInicio = j.at("diaInicio").get<int>();
            p.mesFin = j.at("mesFin").get<int>();
            p.diaFin = j.at("diaFin").get<int>();
            p.audioClip = j.value("audioClip", p.audioClip);
            if (j.contains("color")) p.color = Color::FromHex(j.at("color").get<std::string>(), p.color);
            // Only months are checked, as a day outside its month is clamped when dates are
            // compared.
            if (p.mesInicio < 1 || p.mesInicio > 12 || p.mesFin < 1 || p.mesFin > 12)
                throw std::invalid_argument("mes fuera de 1..12");
            out.push_back(std::move(p));
        } catch (const std::exception& e) {
            LogError(origin + ": periodo inválido: " + e.what());
        }
    }
    return out;
}

}  // namespace bix
