#include "core/save/OfflineSqlScript.h"

#include <filesystem>

#include "core/profile/Bix.h"
#include "core/save/DeadlineText.h"
#include "core/save/TimeController.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace bix {
namespace {
constexpr int kNotADatabase = 26;  // the engine's code for a file that is no database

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
    return Bix::_bix ? Bix::_bix->get_max() : 3;
}
int ProfileVidas() {
    return Bix::_bix ? Bix::_bix->get_vidas() : 3;
}
int ProfileId() {
    return Bix::_bix ? Bix::_bix->get_id() : -1;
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

SqlStatus OfflineSqlScript::Open() {
    std::error_code ec;
    firstStart_ = !std::filesystem::exists(path_, ec) || std::filesystem::file_size(path_, ec) == 0;
    auto db = Database::Open(path_, Schema());
    if (!db && (db.status().code() & 0xff) == kNotADatabase) {
        // Not a database at all: keep the file aside for inspection and start a fresh save.
        std::error_code ec;
        std::string aside = path_ + ".bad";
        std::filesystem::rename(path_, aside, ec);
        LogError("la base de datos local no es válida; guardada como " + aside);
        db = Database::Open(path_, Schema());
    }
    if (!db) return db.status();
    dbManager = std::move(db).value();
    // A killed process must leave the last committed state whole.
    return dbManager.Execute("PRAGMA synchronous = FULL");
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
    if (s && Bix::_bix) Bix::_bix->LoadData();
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
    if (Bix::_bix) Bix::_bix->alias_name = thyalias;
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
