/*
 * Keeps a player's key-value data, items and currency balance in SQL tables and answers requests
 * with a JSON object or a BackendError. The request handlers check the body first and open the
 * database afterwards, so a malformed request costs no query. The two client writes run in a
 * transaction whose lambda hands results back through captured locals, which are read once it has
 * finished. The data version in bk_accounts ties writing to reading: UpdateUserData raises it, and
 * GetUserData compares it with the version the client already holds.
 */
#include "localservice/BackendPlayerData.h"

#include <algorithm>
#include <climits>
#include <set>

#include "platform/crypto/SecureRandom.h"

namespace bix::localservice {
namespace {

// Gives clients the same generic 500 whichever statement failed; the SqlStatus text is not passed
// on to them.
BackendError DbError() {
    return BackendError::Named("InternalServerError", 1110, "Database error", 500);
}

// Strips blanks, tabs and line ends from both ends. The npos test must come before the
// subtraction: a string of nothing but blanks has no first or last position, and yields an empty
// string. For "  ab " b is 2 and e is 3, so two characters are kept.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? std::string{} : s.substr(b, e - b + 1);
}

}  // namespace

// Applies sets and deletions as one unit: the body is turned into a list of writes, the list is
// run in a transaction, and the account's total size is measured before it may commit.
BackendOutcome BackendPlayerData::UpdateUserData(const BackendCaller& caller, const nlohmann::json& body) {
    // BK_READ declares the variable and returns from this method at once if the field has the
    // wrong type.
    BK_READ(String, permission, body, "Permission");
    // The permission goes onto each key written by this call, so updating a public key without
    // sending Permission turns it private.
    std::string perm = permission.value_or("Private");
    if (perm != "Private" && perm != "Public")
        return BackendError::InvalidParams("Permission", "Permission must be Private or Public.");

    // Validate everything before writing anything: a bad key leaves the data as it was.
    std::vector<std::pair<std::string, std::optional<std::string>>> writes;
    // An absent or null Data is accepted and adds no writes, which lets a request carry removals
    // alone.
    if (auto it = body.find("Data"); it != body.end() && !it->is_null()) {
        if (!it->is_object()) return BackendError::InvalidParams("Data", "Data must be an object.");
        for (auto& [rawKey, value] : it->items()) {
            // Keys are trimmed before the checks, so a key of blanks counts as empty and the
            // length limit applies to the stored form, in bytes.
            std::string key = Trim(rawKey);
            if (key.empty() || key[0] == '!' || key.size() > kMaxKey)
                return BackendError::InvalidParams("Data", "Invalid key: " + key.substr(0, kMaxKey));
            // A null value means delete: nullopt in the write list later selects the DELETE
            // statement.
            if (value.is_null()) {
                writes.emplace_back(key, std::nullopt);
            } else if (value.is_string() && value.get_ref<const std::string&>().size() <= kMaxValue) {
                writes.emplace_back(key, value.get<std::string>());
            } else {
                return BackendError::InvalidParams("Data", "Values must be strings of at most 300000 bytes.");
            }
        }
    }
    // Removals are appended after the Data writes and run in list order, so a key named in both
    // places ends up deleted. Removing a key that is not stored matches no row and is no error.
    if (auto it = body.find("KeysToRemove"); it != body.end() && !it->is_null()) {
        if (!it->is_array())
            return BackendError::InvalidParams("KeysToRemove", "KeysToRemove must be an array.");
        for (const auto& k : *it) {
            if (!k.is_string()) return BackendError::InvalidParams("KeysToRemove", "Keys must be strings.");
            writes.emplace_back(Trim(k.get<std::string>()), std::nullopt);
        }
    }

    Database& db = ctx_.db();
    double now = ctx_.Now();
    int64_t version = 0;
    bool tooMuch = false;
    // The lambda returns a failed status to abandon the transaction. Since that status can't say
    // why in terms of the reply, tooMuch is captured by reference to tell an oversized account
    // from a database fault.
    auto s = db.InTransaction([&]() -> SqlStatus {
        for (const auto& [key, value] : writes) {
            SqlStatus e = value
                              ? db.Execute(
                                    "INSERT INTO bk_userdata(playfab_id, key, value, permission, updated_at) "
                                    "VALUES(?,?,?,?,?) ON CONFLICT(playfab_id, key) DO UPDATE SET "
                                    "value = excluded.value, permission = excluded.permission, "
                                    "updated_at = excluded.updated_at",
                                    {caller.playfabId, key, *value, perm, now})
                              : db.Execute("DELETE FROM bk_userdata WHERE playfab_id = ? AND key = ?",
                                           {caller.playfabId, key});
            if (!e) return e;
        }
        // One account stores at most kMaxBytes: a write past it changes nothing.
        auto bytes = db.QueryFirst<int64_t>(
            "SELECT COALESCE(SUM(LENGTH(CAST(key AS BLOB)) + LENGTH(CAST(value AS BLOB))), 0) FROM "
            "bk_userdata "
            "WHERE playfab_id = ?",
            {caller.playfabId}, [](const Row& r) { return r.Int64(0); });
        if (!bytes) return bytes.status();
        // A total of exactly 1000000 bytes still passes.
        if ((tooMuch = bytes->value_or(0) > kMaxBytes)) return SqlStatus::Fail(-1, "too much data");
        // The version rises by one per successful call, not per key, and does so even when the
        // write list is empty. Being in the same transaction, it can't move without the data.
        if (auto e = db.Execute("UPDATE bk_accounts SET data_version = data_version + 1 WHERE playfab_id = ?",
                                {caller.playfabId});
            !e)
            return e;
        auto v = db.QueryFirst<int64_t>("SELECT data_version FROM bk_accounts WHERE playfab_id = ?",
                                        {caller.playfabId}, [](const Row& r) { return r.Int64(0); });
        if (!v) return v.status();
        version = v->value_or(0);
        return SqlStatus::Ok();
    });
    // Must be tested before the status: an oversized write also leaves s failed, and would
    // otherwise be reported as a 500.
    if (tooMuch) return BackendError::InvalidParams("Data", "The player's data would pass 1000000 bytes.");
    if (!s) return DbError();
    return nlohmann::json{{"DataVersion", version}};
}

// Reads the caller's own data or, through PlayFabId, the public part of another player's. The
// version is fetched first because it proves the account exists and decides whether the rows need
// loading.
BackendOutcome BackendPlayerData::GetUserData(const BackendCaller& caller, const nlohmann::json& body) {
    BK_READ(String, other, body, "PlayFabId");
    BK_READ(Int, ifChanged, body, "IfChangedFromDataVersion");
    // Absent and empty differ here: without Keys there is no filter, while an empty array makes an
    // empty set that lets no key through.
    std::optional<std::set<std::string>> keys;
    if (auto it = body.find("Keys"); it != body.end() && !it->is_null()) {
        if (!it->is_array()) return BackendError::InvalidParams("Keys", "Keys must be an array.");
        keys.emplace();
        for (const auto& k : *it) {
            if (!k.is_string()) return BackendError::InvalidParams("Keys", "Keys must be strings.");
            keys->insert(Trim(k.get<std::string>()));
        }
    }
    // An empty PlayFabId is treated like a missing one and means the caller.
    std::string target = other && !other->empty() ? *other : caller.playfabId;
    bool own = target == caller.playfabId;

    Database& db = ctx_.db();
    auto version = db.QueryFirst<int64_t>("SELECT data_version FROM bk_accounts WHERE playfab_id = ?",
                                          {target}, [](const Row& r) { return r.Int64(0); });
    // Two layers are checked: the outer one is a failed query, the inner optional is a query that
    // worked but found no account.
    if (!version) return DbError();
    if (!version->has_value()) return BackendError::Named("AccountNotFound", 1001, "User not found");
    nlohmann::json data = nlohmann::json::object();
    // A client holding version 7 gets empty Data while the account is at 7, and the full selection
    // once it reaches 8. DataVersion is returned in both cases.
    if (!ifChanged || **version > *ifChanged) {
        struct Rec {
            std::string key, value, permission;
            double at;
        };
        auto rows = db.Query<Rec>(
            "SELECT key, value, permission, updated_at FROM bk_userdata WHERE playfab_id = ? ORDER BY key",
            {target}, [](const Row& r) {
                return Rec{r.Text(0), r.Text(1), r.Text(2), r.Double(3)};
            });
        if (!rows) return DbError();
        for (const auto& r : *rows) {
            // Trimmed like the keys in UpdateUserData, so the requested names match the stored
            // ones.
            if (keys && !keys->count(r.key)) continue;
            if (!own && r.permission != "Public") continue;  // another player sees only public keys
            data[r.key] = {{"Value", r.value},
                           {"LastUpdated", BackendReply::IsoTime(r.at)},
                           {"Permission", r.permission}};
        }
    }
    return nlohmann::json{{"Data", data}, {"DataVersion", **version}};
}

// Builds the inventory from two independent queries. The instance id in the ordering keeps items
// with the same purchase date in a stable order.
BackendOutcome BackendPlayerData::GetUserInventory(const BackendCaller& caller, const nlohmann::json&) {
    Database& db = ctx_.db();
    struct Item {
        std::string instance, item, cls;
        double at;
    };
    auto items = db.Query<Item>(
        "SELECT instance_id, item_id, item_class, purchase_date FROM bk_items WHERE playfab_id = ? "
        "ORDER BY purchase_date, instance_id",
        {caller.playfabId}, [](const Row& r) {
            return Item{r.Text(0), r.Text(1), r.Text(2), r.Double(3)};
        });
    auto balances = db.Query<std::pair<std::string, int64_t>>(
        "SELECT code, balance FROM bk_currency WHERE playfab_id = ?", {caller.playfabId},
        [](const Row& r) { return std::make_pair(r.Text(0), r.Int64(1)); });
    if (!items || !balances) return DbError();
    nlohmann::json inventory = nlohmann::json::array();
    for (const auto& i : *items)
        inventory.push_back({{"ItemId", i.item},
                             {"ItemInstanceId", i.instance},
                             {"ItemClass", i.cls},
                             {"CatalogVersion", "Bixstyle"},
                             {"PurchaseDate", BackendReply::IsoTime(i.at)},
                             {"UnitCurrency", kCurrency},
                             {"UnitPrice", 0}});
    // Starts the currency at 0 so a player without a balance row still sees it; a stored row then
    // overwrites the entry.
    nlohmann::json currency = {{kCurrency, 0}};
    for (const auto& [code, balance] : *balances) currency[code] = balance;
    return nlohmann::json{{"Inventory", inventory},
                          {"VirtualCurrency", currency},
                          {"VirtualCurrencyRechargeTimes", nlohmann::json::object()}};
}

// Serves both adding and subtracting, with the direction taken from add. The option is checked
// before the body, so with client changes switched off even a malformed request gets the 403.
BackendOutcome BackendPlayerData::ModifyCurrency(const BackendCaller& caller, const nlohmann::json& body,
                                                 bool add) {
    if (!ctx_.options().clientCurrencyChanges)
        return BackendError::Named("APINotEnabledForGameClientAccess", 1082,
                                   "This API is not enabled for game client access", 403);
    BK_READ(String, code, body, "VirtualCurrency");
    BK_READ(Int, amount, body, "Amount");
    if (!code)
        return BackendError::InvalidParams("VirtualCurrency", "The VirtualCurrency field is required.");
    if (!amount) return BackendError::InvalidParams("Amount", "The Amount field is required.");
    // Negative amounts are refused because they would reverse the direction that add stands for.
    // Zero is accepted and leaves an in-range balance unchanged.
    if (*amount < 0 || *amount > INT32_MAX)
        return BackendError::InvalidParams("Amount", "Amount must be a non-negative int32.");
    if (*code != kCurrency)
        return BackendError::Named("InvalidVirtualCurrency", 1051, "Invalid virtual currency");

    Database& db = ctx_.db();
    int64_t before = 0, after = 0;
    // The read and the write share a transaction because the new balance is computed here and not
    // in SQL; a change between the two would be overwritten.
    auto s = db.InTransaction([&]() -> SqlStatus {
        auto cur = db.QueryFirst<int64_t>("SELECT balance FROM bk_currency WHERE playfab_id = ? AND code = ?",
                                          {caller.playfabId, *code}, [](const Row& r) { return r.Int64(0); });
        if (!cur) return cur.status();
        // No row yet counts as a balance of 0, and the upsert below then creates it.
        before = cur->value_or(0);
        // Balances stop at the int32 limits; the excess is dropped. Negative balances are allowed.
        after = std::clamp<int64_t>(add ? before + *amount : before - *amount, INT32_MIN, INT32_MAX);
        return db.Execute(
            "INSERT INTO bk_currency(playfab_id, code, balance) VALUES(?,?,?) "
            "ON CONFLICT(playfab_id, code) DO UPDATE SET balance = excluded.balance",
            {caller.playfabId, *code, after});
    });
    if (!s) return DbError();
    // BalanceChange is what really happened, not the requested amount: adding 1000 to 2147483000
    // stops at 2147483647 and reports 647.
    return nlohmann::json{{"PlayFabId", caller.playfabId},
                          {"VirtualCurrency", *code},
                          {"BalanceChange", after - before},
                          {"Balance", after}};
}

// Adds a new instance with its own random id and does not look whether the player has the item
// already; OwnsItem answers that.
SqlStatus BackendPlayerData::GrantItem(const std::string& playfabId, const std::string& itemId,
                                       const std::string& itemClass) {
    std::string instance = SecureRandom::HexToken(8);
    // An empty token means no random bytes were available, and an insert would then use an empty
    // instance id.
    if (instance.empty()) return SqlStatus::Fail(-1, "no entropy");
    return ctx_.db().Execute(
        "INSERT INTO bk_items(instance_id, playfab_id, item_id, item_class, purchase_date) VALUES(?,?,?,?,?)",
        {instance, playfabId, itemId, itemClass, ctx_.Now()});
}

// Selects a constant because just the presence of a row matters. A failed query also gives false,
// so the answer does not tell it from an item that is not owned.
bool BackendPlayerData::OwnsItem(const std::string& playfabId, const std::string& itemId) {
    auto r = ctx_.db().QueryFirst<int64_t>("SELECT 1 FROM bk_items WHERE playfab_id = ? AND item_id = ?",
                                           {playfabId, itemId}, [](const Row& row) { return row.Int64(0); });
    return r && r->has_value();
}

}  // namespace bix::localservice
