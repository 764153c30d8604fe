/*
 * Signs players in by device id or by e-mail and password, and turns the credentials it hands out
 * back into a caller. Both logins end in IssueLogin, which stores the hashes of a new session
 * ticket and entity token and returns the plain values in its reply. FromTicket and
 * FromEntityToken hash what a client presents and look it up, giving the kind of BackendCaller
 * that AddUsernamePassword and UnlinkDevice work on. The state lives in three tables: accounts,
 * device links and tokens with their expiry.
 */
#include "localservice/BackendAccounts.h"

#include <algorithm>
#include <cctype>

#include "localservice/Players.h"
#include "localservice/SecretHash.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/SecureRandom.h"

namespace bix::localservice {
namespace {

// These values are stored in the kind column of bk_tokens, so changing one makes the tokens
// already issued under it unfindable.
constexpr int kTicket = 0;
constexpr int kEntityToken = 1;

// The cast to unsigned char matters: std::toupper is undefined for the negative values a plain
// char can hold.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool PlausibleEmail(std::string_view e) {
    size_t at = e.find('@');
    if (at == 0 || at == std::string_view::npos || e.find('@', at + 1) != std::string_view::npos)
        return false;
    size_t dot = e.rfind('.');
    if (dot == std::string_view::npos || dot < at + 2 || dot + 1 >= e.size()) return false;
    return std::none_of(e.begin(), e.end(),
                        [](char c) { return std::isspace(static_cast<unsigned char>(c)) || c == ','; });
}

}  // namespace

// An empty token from the random source stays empty here, and LoginWithDevice tests for that
// before it writes any row.
std::string BackendAccounts::NewId() {
    std::string hex = SecureRandom::HexToken(8);
    return Upper(hex);
}

// Returns nullopt when the request may go on. The field must be a non-empty string even when no
// title is configured; with one configured, the two are compared without regard to case.
std::optional<BackendError> BackendAccounts::CheckTitle(const nlohmann::json& body) const {
    auto it = body.find("TitleId");
    if (it == body.end() || !it->is_string() || it->get<std::string>().empty())
        return BackendError::InvalidParams("TitleId", "The TitleId field is required.");
    const std::string& title = ctx_.options().titleId;
    if (!title.empty() && Upper(it->get<std::string>()) != Upper(title))
        return BackendError::Named("InvalidTitleId", 1004, "Invalid title id");
    return std::nullopt;
}

// idField is the JSON key that holds the device id, so the same login can serve requests that name
// it differently, and errors quote the right field.
BackendOutcome BackendAccounts::LoginWithDevice(const nlohmann::json& body, const char* idField) {
    if (auto e = CheckTitle(body)) return *e;
    BK_READ(String, device, body, idField);
    BK_READ(Bool, create, body, "CreateAccount");
    if (!device || device->empty() || device->size() > 256)
        return BackendError::InvalidParams(idField, std::string(idField) + " is required.");
    Database& db = ctx_.db();
    auto linked = db.QueryFirst<std::string>("SELECT playfab_id FROM bk_devices WHERE device_id = ?",
                                             {*device}, [](const Row& r) { return r.Text(0); });
    // The result has two layers: a false outer one is a failed query, an empty inner one means no
    // account is linked to this device.
    if (!linked) return BackendError::Named("InternalServerError", 1110, "Database error", 500);
    if (linked->has_value()) return IssueLogin(**linked, false, *device);
    // A missing CreateAccount counts as false, so an unknown device gets an account just when the
    // client asks for one.
    if (!create.value_or(false)) return BackendError::Named("AccountNotFound", 1001, "User not found");

    std::string playfabId = NewId(), entityId = NewId();
    if (playfabId.empty() || entityId.empty())
        return BackendError::Named("InternalServerError", 1110, "No entropy for new ids", 500);
    // Account and device link are written together; an account left without its link could not be
    // found by the next login from this device.
    auto s = db.InTransaction([&]() -> SqlStatus {
        if (auto e = db.Execute("INSERT INTO bk_accounts(playfab_id, entity_id, created_at) VALUES(?,?,?)",
                                {playfabId, entityId, ctx_.Now()});
            !e)
            return e;
        return db.Execute("INSERT INTO bk_devices(device_id, playfab_id) VALUES(?,?)", {*device, playfabId});
    });
    if (!s) return BackendError::Named("InternalServerError", 1110, "Database error", 500);
    return IssueLogin(playfabId, true, *device);
}

BackendOutcome BackendAccounts::LoginWithEmail(const nlohmann::json& body) {
    if (auto e = CheckTitle(body)) return *e;
    BK_READ(String, email, body, "Email");
    BK_READ(String, password, body, "Password");
    if (!email || email->empty()) return BackendError::InvalidParams("Email", "The Email field is required.");
    // Length is counted in UTF-8 characters, not bytes, with the same 6 to 100 range
    // AddUsernamePassword applies.
    if (!password || BackendFields::Utf8Length(*password) < 6 || BackendFields::Utf8Length(*password) > 100)
        return BackendError::InvalidParams("Password", "Password must be between 6 and 100 characters.");
    struct Cred {
        std::string id, hash;
    };
    // The address is looked up by its MailKey form, the same form AddUsernamePassword stores in
    // email_key; the two must stay in step or stored accounts stop matching.
    auto cred =
        ctx_.db().QueryFirst<Cred>("SELECT playfab_id, pass_hash FROM bk_accounts WHERE email_key = ?",
                                   {Players::MailKey(*email)}, [](const Row& r) {
                                       return Cred{r.Text(0), r.Text(1)};
                                   });
    if (!cred) return BackendError::Named("InternalServerError", 1110, "Database error", 500);
    // One answer for an unknown address and a wrong password: the reply does not tell which.
    const bool match = SecretHash::Verify(
        *password, cred->has_value() ? (*cred)->hash : SecretHash::Decoy(ctx_.options().passwordIterations));
    // The verification has already run by now, against a decoy hash for an unknown address, so
    // that case does not skip the work either.
    if (!cred->has_value() || !match)
        return BackendError::Named("InvalidEmailOrPassword", 1142, "Invalid email address or password");
    // The empty device tells IssueLogin to leave the account's last_device as it is.
    return IssueLogin((*cred)->id, false, "");
}

// Issues a fresh ticket and entity token for an existing account and builds the login reply.
// Earlier tokens of the account stay valid until they expire, so several sessions can run side by
// side.
BackendOutcome BackendAccounts::IssueLogin(const std::string& playfabId, bool created,
                                           const std::string& device) {
    Database& db = ctx_.db();
    struct Acc {
        std::string entity;
        std::optional<double> last;
    };
    // last_login is read before the update below overwrites it, so the reply reports the previous
    // login and not this one.
    auto acc = db.QueryFirst<Acc>("SELECT entity_id, last_login FROM bk_accounts WHERE playfab_id = ?",
                                  {playfabId}, [](const Row& r) {
                                      return Acc{r.Text(0), r.Get<std::optional<double>>(1)};
                                  });
    if (!acc || !acc->has_value())
        return BackendError::Named("InternalServerError", 1110, "Database error", 500);
    std::string ticket = playfabId + "-" + SecureRandom::HexToken(24);
    std::string token = SecureRandom::HexToken(32);
    // The ticket holds the id and a dash even when no random part came back, so testing it for
    // empty would not do. With a 16-character id, a length of 17 means the random part is missing.
    if (ticket.size() <= playfabId.size() + 1 || token.empty())
        return BackendError::Named("InternalServerError", 1110, "No entropy for credentials", 500);
    double now = ctx_.Now(), expires = now + ctx_.options().sessionLifetime;
    auto s = db.InTransaction([&]() -> SqlStatus {
        // Each login clears out the expired tokens of all accounts, which keeps the table from
        // growing without end. The bound matches Lookup, where a token expiring exactly now is
        // expired too.
        if (auto e = db.Execute("DELETE FROM bk_tokens WHERE expires_at <= ?", {now}); !e) return e;
        // Just the hash is stored, so the plain ticket cannot be read back from the database; the
        // reply below is where the client gets it.
        if (auto e =
                db.Execute("INSERT INTO bk_tokens(token_hash, kind, playfab_id, expires_at) VALUES(?,?,?,?)",
                           {Digest::Sha256Hex(ticket), kTicket, playfabId, expires});
            !e)
            return e;
        if (auto e =
                db.Execute("INSERT INTO bk_tokens(token_hash, kind, playfab_id, expires_at) VALUES(?,?,?,?)",
                           {Digest::Sha256Hex(token), kEntityToken, playfabId, expires});
            !e)
            return e;
        // NULLIF turns an empty device into NULL and COALESCE then keeps the old value: after a
        // login from "A1", an e-mail login leaves last_device at "A1". UnlinkDevice falls back on
        // this column.
        return db.Execute(
            "UPDATE bk_accounts SET last_login = ?, last_device = COALESCE(NULLIF(?, ''), last_device) "
            "WHERE playfab_id = ?",
            {now, device, playfabId});
    });
    if (!s) return BackendError::Named("InternalServerError", 1110, "Database error", 500);
    const Acc& a = **acc;
    // ticket and token go out in plain form here, and both share one expiry. An account with no
    // earlier login reports kMinTime as its last one.
    return nlohmann::json{
        {"SessionTicket", ticket},
        {"PlayFabId", playfabId},
        {"NewlyCreated", created},
        {"LastLoginTime", a.last ? BackendReply::IsoTime(*a.last) : BackendReply::kMinTime},
        {"EntityToken",
         {{"EntityToken", token},
          {"TokenExpiration", BackendReply::IsoTime(expires)},
          {"Entity", {{"Id", a.entity}, {"Type", kEntityType}, {"TypeString", kEntityType}}}}},
        {"SettingsForUser",
         {{"NeedsAttribution", false}, {"GatherDeviceInfo", true}, {"GatherFocusInfo", true}}},
        {"TreatmentAssignment",
         {{"Variants", nlohmann::json::array()}, {"Variables", nlohmann::json::array()}}}};
}

// Resolves a presented secret by its hash and kind. out is written on Ok alone, so a caller must
// check the result before using it.
BackendAccounts::Check BackendAccounts::Lookup(std::string_view secret, int kind, BackendCaller& out) {
    if (secret.empty()) return Check::Missing;
    // Overlong input is turned away before any hashing or query is spent on it.
    if (secret.size() > 512) return Check::Invalid;
    struct Tok {
        std::string id, entity;
        double expires;
    };
    auto tok = ctx_.db().QueryFirst<Tok>(
        "SELECT t.playfab_id, a.entity_id, t.expires_at FROM bk_tokens t JOIN bk_accounts a "
        "ON a.playfab_id = t.playfab_id WHERE t.token_hash = ? AND t.kind = ?",
        {Digest::Sha256Hex(secret), kind}, [](const Row& r) {
            return Tok{r.Text(0), r.Text(1), r.Double(2)};
        });
    // A failed query gives the same answer as an unknown token, so a database error refuses the
    // request instead of letting it through.
    if (!tok || !tok->has_value()) return Check::Invalid;
    if ((*tok)->expires <= ctx_.Now()) return Check::Expired;
    out = {(*tok)->id, (*tok)->entity};
    return Check::Ok;
}

// The kind is part of the lookup, so an entity token presented as a ticket comes back Invalid, and
// the other way round.
BackendAccounts::Check BackendAccounts::FromTicket(std::string_view ticket, BackendCaller& out) {
    return Lookup(ticket, kTicket, out);
}

BackendAccounts::Check BackendAccounts::FromEntityToken(std::string_view token, BackendCaller& out) {
    return Lookup(token, kEntityToken, out);
}

// Gives an account that has no username its name, e-mail and password in one go. The checks run
// from cheap to costly: field shapes, then queries, then the password derivation, and nothing is
// written until all have passed.
BackendOutcome BackendAccounts::AddUsernamePassword(const BackendCaller& caller, const nlohmann::json& body) {
    BK_READ(String, username, body, "Username");
    BK_READ(String, email, body, "Email");
    BK_READ(String, password, body, "Password");
    if (!username) return BackendError::InvalidParams("Username", "The Username field is required.");
    if (!email) return BackendError::InvalidParams("Email", "The Email field is required.");
    if (!password) return BackendError::InvalidParams("Password", "The Password field is required.");
    size_t ulen = BackendFields::Utf8Length(*username);
    if (ulen < 3 || ulen > 20)
        return BackendError::Named("InvalidUsername", 1007, "Username must be between 3 and 20 characters.");
    // The e-mail limit counts bytes, unlike the username and password limits, which count UTF-8
    // characters.
    if (!PlausibleEmail(*email) || email->size() > 254)
        return BackendError::Named("InvalidEmailAddress", 1005, "Invalid email address");
    size_t plen = BackendFields::Utf8Length(*password);
    if (plen < 6 || plen > 100)
        return BackendError::Named("InvalidPassword", 1008, "Password must be between 6 and 100 characters.");

    Database& db = ctx_.db();
    auto current = db.QueryFirst<std::optional<std::string>>(
        "SELECT username FROM bk_accounts WHERE playfab_id = ?", {caller.playfabId},
        [](const Row& r) { return r.Get<std::optional<std::string>>(0); });
    // Three cases are nested here: the query failed, the account row is missing, or the row exists
    // and its username may be NULL. The first two are errors; a NULL username is the one state
    // that may go on.
    if (!current || !current->has_value())
        return BackendError::Named("InternalServerError", 1110, "Database error", 500);
    if (current->value())
        return BackendError::Named("AccountAlreadyLinked", 1011, "Account already has a username");
    // Tells whether a row with this value exists. A failed query counts as used, so a database
    // error ends in a refusal and not in a possible duplicate.
    auto used = [&](const char* sql, const std::string& v) {
        auto r = db.QueryFirst<int64_t>(sql, {v}, [](const Row& row) { return row.Int64(0); });
        return !r || r->has_value();
    };
    if (used("SELECT 1 FROM bk_accounts WHERE username = ?", *username))
        return BackendError::Named("UsernameNotAvailable", 1009, "Username not available");
    // Uniqueness is judged on the normalised key, while the address as typed is kept beside it in
    // the email column.
    std::string key = Players::MailKey(*email);
    if (used("SELECT 1 FROM bk_accounts WHERE email_key = ?", key))
        return BackendError::Named("EmailAddressNotAvailable", 1006, "Email address not available");
    // The derivation is slow by design, so it waits until the name and address are known to be
    // free.
    std::string hash = SecretHash::Make(*password, ctx_.options().passwordIterations);
    if (hash.empty()) return BackendError::Named("InternalServerError", 1110, "No entropy for the salt", 500);
    // One statement sets all four columns, so no account is left with an e-mail key but no
    // password hash for LoginWithEmail to check.
    if (!db.Execute("UPDATE bk_accounts SET username = ?, email = ?, email_key = ?, pass_hash = ? WHERE "
                    "playfab_id = ?",
                    {*username, *email, key, hash, caller.playfabId}))
        return BackendError::Named("InternalServerError", 1110, "Database error", 500);
    return nlohmann::json{{"Username", *username}};
}

// Removes one device link of the caller. Tokens are not touched, so a session that is already open
// goes on until it expires.
BackendOutcome BackendAccounts::UnlinkDevice(const BackendCaller& caller, const nlohmann::json& body) {
    BK_READ(String, device, body, "AndroidDeviceId");
    Database& db = ctx_.db();
    if (!device) {
        // Without a device in the request, the one last used to log in is taken. The join demands
        // that it is still linked to this account, so repeating the call after a successful unlink
        // finds no row and answers AccountNotLinked.
        auto last = db.QueryFirst<std::string>(
            "SELECT d.device_id FROM bk_accounts a JOIN bk_devices d ON d.device_id = a.last_device "
            "AND d.playfab_id = a.playfab_id WHERE a.playfab_id = ?",
            {caller.playfabId}, [](const Row& r) { return r.Text(0); });
        if (!last) return BackendError::Named("InternalServerError", 1110, "Database error", 500);
        if (!last->has_value())
            return BackendError::Named("AccountNotLinked", 1014, "No device linked to this account");
        device = **last;
    }
    // Matching on the account as well as the device keeps a caller from removing a link that
    // belongs to another account.
    if (!db.Execute("DELETE FROM bk_devices WHERE device_id = ? AND playfab_id = ?",
                    {*device, caller.playfabId}))
        return BackendError::Named("InternalServerError", 1110, "Database error", 500);
    // changes() refers to the latest statement, so it has to be read right after the delete. Zero
    // means the device is unknown or linked elsewhere, and the reply does not say which.
    if (db.changes() == 0)
        return BackendError::Named("DeviceNotLinked", 1120, "This device is not linked to the account");
    return nlohmann::json::object();
}

}  // namespace bix::localservice
