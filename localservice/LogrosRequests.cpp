/*
 * Answers the two form routes that read and store a player's achievement progress, kept as one row
 * per player and achievement. Both handlers check the form's numbers before touching that row, and
 * answer with an empty string when a check or the database fails.
 */
#include "localservice/LogrosRequests.h"

#include <cstdint>

#include "localservice/CommaWriter.h"
#include "localservice/Players.h"

namespace bix::localservice {

// The routes capture this object's pointer, so it must outlive the router's use of them.
void LogrosRequests::Register(FormRouter& router) {
    router.Add("/Logros/get", [this](const FormFields& f) { return Get(f); });
    router.Add("/Logros/set", [this](const FormFields& f) { return Set(f); });
}

std::string LogrosRequests::Get(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "idUser");
    auto logro = form.Int("idLogro");
    if (!id || !logro || *logro < 0) return {};
    struct Progress {
        int64_t tier = 0, progreso = 0;
    };
    auto row = db.QueryFirst<Progress>("SELECT tier, progreso FROM logros WHERE player = ? AND logro = ?",
                                       {*id, *logro}, [](const Row& r) {
                                           return Progress{r.Int64(0), r.Int64(1)};
                                       });
    // Only a failed query ends here; a missing row goes on as zeros.
    if (!row) return {};
    Progress p = row->value_or(Progress{});
    return CommaWriter().Int(p.tier).Int(p.progreso).str();
}

std::string LogrosRequests::Set(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "idUser");
    auto logro = form.Int("idLogro");
    auto tier = form.Int("guardados");
    auto progreso = form.Int("interacciones");
    // Tier and counter must fit 32 bits, so 2147483647 is stored and 2147483648 refused. Negative
    // values pass for these two, but not for the achievement number.
    if (!id || !logro || *logro < 0 || !tier || *tier < INT32_MIN || *tier > INT32_MAX || !progreso ||
        *progreso < INT32_MIN || *progreso > INT32_MAX)
        return {};
    // The newest write wins: a lower tier or counter replaces a higher one.
    auto s = db.Execute(
        "INSERT INTO logros(player, logro, tier, progreso) VALUES(?,?,?,?) "
        "ON CONFLICT(player, logro) DO UPDATE SET tier = excluded.tier, progreso = excluded.progreso",
        {*id, *logro, *tier, *progreso});
    return s ? "correcto" : "";
}

}  // namespace bix::localservice
