#pragma once
#include <cstdint>
#include <string_view>

#include "platform/sql/Database.h"

namespace bix::localservice {

// The one way the service gives a wardrobe item without payment: a prize or a code the service itself
// decided. The item is owned at once (price 0 in the inventory); nothing a client sends can reach
// this path, so a zero price on the purchase request is never a free pass.
struct ItemGrants {
    enum class Result { Granted, AlreadyOwned, Unknown, Failed };

    // `source` says why, for the log ("code", "bean", ...). Unknown: no such category or entry.
    static Result Grant(Database& db, int64_t player, int tipo, int objeto, std::string_view source,
                        double now);
};

}  // namespace bix::localservice
