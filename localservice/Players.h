#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "localservice/FormFields.h"
#include "platform/sql/Database.h"

namespace bix::localservice {

// The data service's player rows, shared by every request area.
class Players {
public:
    static bool Exists(Database& db, int64_t id);
    // The id a form names in `field`, when it is a known player.
    static std::optional<int64_t> FromForm(Database& db, const FormFields& form, std::string_view field);
    // Stores the five device fields when the form carries them.
    static SqlStatus UpdateDevice(Database& db, int64_t id, const FormFields& form);

    // The one form of an address, the client's too: blanks anywhere removed, ASCII lower-cased. Accounts
    // are found and stored by it, so a space or a capital typed on one screen is the same account.
    static std::string MailKey(std::string_view mail);
    // The "no value" of a text, choice or birth-date field: an update that sends it keeps what is stored.
    static bool IsPlaceholder(std::string_view value);

    static constexpr const char* kPlaceholder = "vacio";
    // The optional "idCliente" of a write: none when absent, "" when malformed (the write is refused).
    static std::optional<std::string> ClientId(const FormFields& form);
    // Whether that write of the player was already taken; records it when not (the cap keeps the
    // newest kMaxClientWrites per player).
    static SqlResult<bool> SeenClientWrite(Database& db, int64_t player, const std::string& clientId,
                                           double now);
    static constexpr int kMaxClientWrites = 500;
};

}  // namespace bix::localservice
