#include "core/save/OfflineSqlScript.h"

#include <filesystem>

#include "core/save/DeadlineText.h"
#include "core/save/TimeController.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace bix {
namespace {
constexpr const char* kAccountKey = "cuenta_id";
constexpr const char* kAliasKey = "cuenta_alias";

OffUserClass ReadUser(const Row& r) {
    OffUserClass u;
    u.Id = r.Get<int64_t>("Id");
    u.idServer = r.Get<int>("idServer");
    u.alias = r.Get<std::string>("alias");
    u.vidas = r.Get<int>("vidas");
    u.escudo = r.Get<std::optional<std::string>>("escudo");
    u.tiempoRest = r.Get<std::optional<std::string>>("tiempoRest");
    return u;
}
CheatsOfflineClass ReadCheats(const Row& r) {
    CheatsOfflineClass c;
    c.idServer = r.Get<int>("idServer");
    c.vidas = r.Get<int>("vidas");
    c.tiempoReset = r.Get<std::optional<std::string>>("tiempoReset");
    return c;
}
// "No lives pending" must be read on the clock the deadlines are measured on.
std::string NowText() {
    return DeadlineText::Format(TimeController::NowTicks());
}

int ProfileMax() {
    const auto& f = OfflineSqlScript::profile.maxLives;
    return f ? f() : 3;
}
int ProfileVidas() {
    const auto& f = OfflineSqlScript::profile.lives;
    return f ? f() : 3;
}
int ProfileId() {
    const auto& f = OfflineSqlScript::profile.accountId;
    return f ? f() : -1;
}
}  // namespace

const std::vector<SchemaStep>& OfflineSqlScript::Schema() {
    // The mirror row exists from the start: it is only ever updated. "0" is the earliest moment,
    // a lives deadline long past.
    static const std::vector<SchemaStep> schema = {
        {1,
         "CREATE TABLE User (Id INTEGER PRIMARY KEY, idServer INTEGER NOT NULL DEFAULT -1, alias TEXT NOT "
         "NULL "
         "DEFAULT 'vacio', vidas INTEGER NOT NULL DEFAULT 0, escudo TEXT, tiempoRest TEXT);"
         "CREATE TABLE Cheats (idServer INTEGER PRIMARY KEY, vidas INTEGER NOT NULL DEFAULT 0, tiempoReset "
         "TEXT);"
         "INSERT INTO Cheats (idServer, vidas, tiempoReset) VALUES (-1, 3, '0');"},
        // The writes waiting for the data service (core/backend/Outbox), in the order they were made.
        {2,
         "CREATE TABLE Outbox (seq INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL, path TEXT NOT "
         "NULL, "
         "form TEXT NOT NULL, refusals INTEGER NOT NULL DEFAULT 0, created REAL NOT NULL);"},
    };
    return schema;
}

OfflineSqlScript::OfflineSqlScript(bool reset_, std::string path) : reset(reset_), path_(std::move(path)) {}

void OfflineSqlScript::Awake() {
    if (!ClaimSingleton(_OfflineSave)) return;
    DontDestroyOnLoad(gameObject());
    if (path_.empty()) path_ = Paths::Data() + "/" + kFileName;
    if (auto s = Open(); !s) LogError("Error en la base de datos local: " + s.message());
    if (reset && ShouldWipeOnFirstStart()) {
        BORRARDB();
        MarkFirstStartWiped();
    }
}

// Why an existing file cannot be used as the save, or empty when it can. A busy or newer file is
// not damage: it is left alone and reported as an error.
std::string OfflineSqlScript::Damage(bool existed, const SqlResult<Database>& db) {
    if (!db) {
        return existed && db.status().damaged() ? db.error() : std::string();
    }
    if (!existed) return {};
    Database& open = const_cast<Database&>(*db);
    auto check =
        open.QueryFirst<std::string>("PRAGMA integrity_check", {}, [](const Row& r) { return r.Text(0); });
    if (!check) return check.status().damaged() ? check.error() : std::string();
    if (check->value_or("") != "ok") return "integrity check: " + check->value_or("no answer");
    auto row =
        open.QueryFirst<int64_t>("SELECT COUNT(*) FROM User", {}, [](const Row& r) { return r.Int64(0); });
    if (!row) return row.error();
    return {};
}

SqlStatus OfflineSqlScript::Open() {
    std::error_code ec;
    const bool existed = std::filesystem::exists(path_, ec) && std::filesystem::file_size(path_, ec) > 0;
    auto db = Database::Open(path_, Schema());
    std::string damage = Damage(existed, db);
    if (!damage.empty() || (!existed && Prefs::HasKey(kAccountKey))) {
        if (db) db->Close();
        Recover(damage.empty() ? "the save file was missing" : damage, existed);
        db = Database::Open(path_, Schema());
    }
    firstStart_ = !existed && !damage_;
    if (!db) return db.status();
    dbManager = std::move(db).value();
    // A killed process must leave the last committed state whole.
    SqlStatus s = dbManager.Execute("PRAGMA synchronous = FULL");
    if (s && damage_ && damage_->accountRecovered) {
        // The account comes back with what the damaged file still told; the rest is the service's.
        s = dbManager.Execute(
            "INSERT INTO User (idServer, alias, vidas, escudo, tiempoRest) VALUES (?, ?, ?, ?, ?)",
            {Prefs::GetInt(kAccountKey, -1), Prefs::GetString(kAliasKey, "vacio"), ProfileMax(), NowText(),
             salvagedLives_.value_or(NowText())});
    }
    return s;
}

// Sets the damaged file aside (never over an earlier one), reads what it can from it, and decides
// what the fresh save starts from: the account of the damaged file, else the remembered one.
void OfflineSqlScript::Recover(std::string reason, bool existed) {
    SaveDamage d{std::move(reason), {}, false, false};
    if (existed) {
        const std::string aside = Database::KeepAside(path_);
        d.keptAs = aside;
        // Damaged pages often spare the small account table: take what still reads.
        if (auto bad = aside.empty() ? SqlResult<Database>(SqlStatus::Fail(-1, "not kept"))
                                     : Database::Open(aside)) {
            auto row = bad->QueryFirst<OffUserClass>("SELECT * FROM User ORDER BY Id", {}, ReadUser);
            if (row && row->has_value() && (*row)->idServer > 0) {
                RememberAccount((*row)->idServer, (*row)->alias);
                if ((*row)->tiempoRest && DeadlineText::Parse(*(*row)->tiempoRest)) {
                    salvagedLives_ = *(*row)->tiempoRest;
                    d.livesRecovered = true;
                }
            }
        }
    }
    d.accountRecovered = Prefs::GetInt(kAccountKey, -1) > 0;
    LogError("la partida guardada no se puede usar (" + d.reason + ")" +
             (d.keptAs.empty() ? std::string() : "; guardada como " + d.keptAs) +
             (d.accountRecovered ? "; se recupera la cuenta " + std::to_string(Prefs::GetInt(kAccountKey))
                                 : "; no se conoce la cuenta"));
    damage_ = d;
}

void OfflineSqlScript::RememberAccount(int id, const std::string& alias) {
    if (id <= 0) return;
    if (Prefs::GetInt(kAccountKey, -1) == id && Prefs::GetString(kAliasKey) == alias) return;
    Prefs::SetInt(kAccountKey, id);
    Prefs::SetString(kAliasKey, alias);
    Prefs::Save();
}

SqlStatus OfflineSqlScript::Write(const char* what, const std::function<SqlStatus()>& body) {
    if (!dbManager.isOpen()) {
        SqlStatus s = SqlStatus::Fail(-1, "database is not open");
        LogError(std::string("Error en la base de datos local (") + what + "): " + s.message());
        return s;
    }
    SqlStatus s = dbManager.InTransaction(body);
    if (!s) LogError(std::string("Error en la base de datos local (") + what + "): " + s.message());
    return s;
}

SqlStatus OfflineSqlScript::Together(const char* what, const std::function<void()>& writes) {
    return Write(what, [&] {
        writes();  // each write inside becomes a savepoint of this transaction
        return SqlStatus::Ok();
    });
}

bool OfflineSqlScript::ShouldWipeOnFirstStart() {
    if (!firstStart_ || !dbManager.isOpen()) return false;
    auto n = dbManager.QueryFirst<int64_t>("SELECT COUNT(*) FROM User", {},
                                           [](const Row& r) { return r.Int64(0); });
    if (!n || n->value_or(0) > 0) firstStart_ = false;  // an account arrived first: nothing to wipe
    return firstStart_;
}

SqlStatus OfflineSqlScript::BORRARDB() {
    Prefs::DeleteAll();
    Prefs::Save();
    return Write("BORRARDB", [&] { return dbManager.Execute("DELETE FROM User"); });
}

SqlStatus OfflineSqlScript::ForgetWorld() {
    Prefs::DeleteAll();
    Prefs::Save();
    return Write("ForgetWorld", [&] {
        for (const char* sql : {"DELETE FROM User", "DELETE FROM Cheats", "DELETE FROM Outbox"})
            if (SqlStatus s = dbManager.Execute(sql); !s) return s;
        return SqlStatus::Ok();
    });
}

SqlStatus OfflineSqlScript::GuardarData(int thyid, const std::string& thyalias, const std::string& escudo) {
    SqlStatus s = Write("GuardarData", [&]() -> SqlStatus {
        // The table holds one account; an existing row is never replaced behind the player's back.
        auto n = dbManager.QueryFirst<int64_t>("SELECT COUNT(*) FROM User", {},
                                               [](const Row& r) { return r.Int64(0); });
        if (!n) return n.status();
        if (n->value_or(0) > 0) {
            LogError("ERROR - ya existe un usuario local; no se crea otro");
            return SqlStatus::Ok();
        }
        return dbManager.Execute(
            "INSERT INTO User (idServer, alias, vidas, escudo, tiempoRest) VALUES (?, ?, ?, ?, ?)",
            {thyid, thyalias, ProfileMax(), escudo, NowText()});
    });
    // Reload from what is stored now: the new row, or the account that was already there.
    if (s && profile.reload)
        profile.reload();
    else if (s)
        RememberAccount(thyid, thyalias);
    return s;
}

SqlStatus OfflineSqlScript::ActualizarData(int thyid, const std::string& thyalias,
                                           const std::string& escudo) {
    // Keep the lives deadline the clocks hold rather than "now", which would refill the lives if the
    // app died before the next pause.
    std::string lives = NowText();
    if (TimeController::_TimeController) lives = DeadlineText::Format(TimeController::_TimeController->vidas);
    SqlStatus s = Write("ActualizarData", [&] {
        return dbManager.Execute(
            "UPDATE User SET idServer = ?, alias = ?, vidas = ?, escudo = ?, tiempoRest = ? WHERE idServer = "
            "?",
            {thyid, thyalias, ProfileVidas(), escudo, lives, thyid});
    });
    if (profile.aliasChanged) profile.aliasChanged(thyalias);
    return s;
}

SqlResult<std::optional<OffUserClass>> OfflineSqlScript::GetData() {
    SqlResult<std::optional<OffUserClass>> r =
        dbManager.isOpen()
            ? dbManager.QueryFirst<OffUserClass>("SELECT * FROM User ORDER BY Id", {}, ReadUser)
            : SqlResult<std::optional<OffUserClass>>(SqlStatus::Fail(-1, "database is not open"));
    if (!r) LogError("Error en la base de datos local (GetData): " + r.error());
    return r;
}

SqlStatus OfflineSqlScript::ActualizarEscudo(const std::string& tiempo) {
    return Write("ActualizarEscudo",
                 [&] { return dbManager.Execute("UPDATE User SET escudo = ? WHERE Id = 1", {tiempo}); });
}

SqlStatus OfflineSqlScript::ActualizarVidas(const std::string& tiempo) {
    return Write("ActualizarVidas",
                 [&] { return dbManager.Execute("UPDATE User SET tiempoRest = ? WHERE Id = 1", {tiempo}); });
}

SqlStatus OfflineSqlScript::ActualizarTotalVidas(int total) {
    return Write("ActualizarTotalVidas",
                 [&] { return dbManager.Execute("UPDATE User SET vidas = ? WHERE Id = 1", {total}); });
}

SqlStatus OfflineSqlScript::GuardarCheats(const std::string& tiempo) {
    return Write("GuardarCheats", [&] {
        return dbManager.Execute("UPDATE Cheats SET idServer = ?, vidas = ?, tiempoReset = ?",
                                 {ProfileId(), ProfileVidas(), tiempo});
    });
}

SqlResult<std::optional<CheatsOfflineClass>> OfflineSqlScript::GetCheats() {
    SqlResult<std::optional<CheatsOfflineClass>> r =
        dbManager.isOpen()
            ? dbManager.QueryFirst<CheatsOfflineClass>("SELECT * FROM Cheats", {}, ReadCheats)
            : SqlResult<std::optional<CheatsOfflineClass>>(SqlStatus::Fail(-1, "database is not open"));
    if (!r) LogError("Error en la base de datos local (GetCheats): " + r.error());
    return r;
}

}  // namespace bix
