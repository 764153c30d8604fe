#include "localservice/Players.h"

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

}  // namespace bix::localservice
