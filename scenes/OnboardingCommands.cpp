// Scenario commands of the first run: typing into a field, a kill (the process ends at once, with
// nothing saved on the way out) and a look at the accounts the embedded data service holds.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/script/ScriptRunner.h"
#include "platform/sql/Database.h"
#include "platform/ui/InputField.h"

namespace bix {
namespace {

// type PATH TEXT: the text goes into the field as if typed, and its change event runs.
bool TypeCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 3) return why = "type PATH TEXT", false;
    GameObject* go = World::Get().Find(a[1]);
    if (!go || !go->activeInHierarchy()) return why = "no active object " + a[1], false;
    auto* field = go->GetComponent<InputField>();
    if (!field || !field->enabled()) return why = "no enabled text field on " + a[1], false;
    field->set_value(a[2]);
    return true;
}

// kill: ends the process on the spot, as the system would; what was not yet written is lost.
bool KillCommand(const std::vector<std::string>&, std::string&) {
    std::fprintf(stderr, "bix: killed\n");
    std::fflush(stderr);
    std::_Exit(0);
}

// expect-accounts N [NAME]: the embedded data service holds N accounts (named NAME, when given).
bool ExpectAccountsCommand(const std::vector<std::string>& a, std::string& why) {
    if (a.size() < 2 || a.size() > 3) return why = "expect-accounts N [NAME]", false;
    auto db = Database::Open(Paths::Data() + "/localservice.db");
    if (!db) return why = "no embedded data service database: " + db.error(), false;
    // The players this game made: the service also holds a seeded population.
    std::string sql = "SELECT COUNT(*) FROM players WHERE seeded = 0";
    std::vector<SqlValue> params;
    if (a.size() == 3) {
        sql += " AND nombre = ?";
        params.emplace_back(a[2]);
    }
    auto n = db->QueryFirst<int64_t>(sql, params, [](const Row& r) { return r.Int64(0); });
    if (!n || !n->has_value()) return why = "count failed", false;
    if (std::to_string(**n) != a[1]) return why = "accounts: " + std::to_string(**n), false;
    return true;
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("type", TypeCommand);
    ScriptRunner::RegisterCommand("kill", KillCommand);
    ScriptRunner::RegisterCommand("expect-accounts", ExpectAccountsCommand);
    return true;
}();

}  // namespace
}  // namespace bix
