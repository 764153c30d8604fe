/*
 * Finds the player a form names, stores device details and recognises a write that was sent twice.
 * The text helpers touch no database: they bring mail addresses, blank values and client ids to a
 * form that can be compared. Nothing is kept between calls, so the caller passes in the database,
 * and the time where it is needed.
 */
#include "localservice/Players.h"

#include <algorithm>
#include <cctype>

namespace bix::localservice {

bool Players::Exists(Database& db, int64_t id) {
    auto r = db.QueryFirst<int64_t>("SELECT id FROM players WHERE id = ?", {id},
                                    [](const Row& row) { return row.Int64(0); });
    return r && r->has_value();
}

std::optional<int64_t> Players::FromForm(Database& db, const FormFields& form, std::string_view field) {
    auto id = form.Int(field);
    if (!id || !Exists(db, *id)) return std::nullopt;
    return id;
}

// The device type decides: without it nothing is written and the result is still Ok. With it, any
// of the other four fields that is absent is stored as empty text over the old value.
SqlStatus Players::UpdateDevice(Database& db, int64_t id, const FormFields& form) {
    auto tipo = form.Get("tipoDispositivo");
    if (!tipo) return SqlStatus::Ok();
    return db.Execute(
        "UPDATE players SET tipo_dispositivo = ?, os = ?, modelo = ?, nombre_dispositivo = ?, serial = ? "
        "WHERE id = ?",
        {*tipo, form.Get("os").value_or(""), form.Get("modelo").value_or(""),
         form.Get("nombreDispositivo").value_or(""), form.Get("serial").value_or(""), id});
}

std::string Players::MailKey(std::string_view mail) {
    std::string k;
    for (char c : mail) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        k += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return k;
}

bool Players::IsPlaceholder(std::string_view value) {
    return value.empty() || value == kPlaceholder || value == "-1" || value == "1/1/1753";
}

std::optional<std::string> Players::ClientId(const FormFields& form) {
    auto id = form.Get("idCliente");
    if (!id) return std::nullopt;
    // Accepts 1 to 64 letters, digits or hyphens, so "a-1" is returned as it is and "a_1" as empty
    // text.
    bool plain = !id->empty() && id->size() <= 64 && std::all_of(id->begin(), id->end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-';
    });
    return plain ? *id : std::string();
}

SqlResult<bool> Players::SeenClientWrite(Database& db, int64_t player, const std::string& clientId,
                                         double now) {
    auto seen = db.QueryFirst<int64_t>("SELECT 1 FROM client_writes WHERE player = ? AND client_id = ?",
                                       {player, clientId}, [](const Row& r) { return r.Int64(0); });
    // Errors return a status, never false, so a failure cannot pass for a first write.
    if (!seen) return seen.status();
    if (seen->has_value()) return true;
    if (auto s = db.Execute("INSERT INTO client_writes(player, client_id, at) VALUES(?,?,?)",
                            {player, clientId, now});
        !s)
        return s;
    // Equal times are ordered by rowid, so the later insert stays. An id trimmed here would count
    // as new if it came again.
    auto trim = db.Execute(
        "DELETE FROM client_writes WHERE player = ? AND rowid NOT IN (SELECT rowid FROM client_writes WHERE "
        "player = ? ORDER BY at DESC, rowid DESC LIMIT ?)",
        {player, player, kMaxClientWrites});
    if (!trim) return trim;
    return false;
}

}  // namespace bix::localservice
