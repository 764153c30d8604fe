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

    // Lower-cased ASCII e-mail: accounts are found by address whatever its letter case.
    static std::string MailKey(std::string_view mail);

    static constexpr const char* kPlaceholder = "vacio";
};

}  // namespace bix::localservice
