#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/save/CheatsOfflineClass.h"
#include "core/save/OffUserClass.h"
#include "platform/core/Component.h"
#include "platform/sql/Database.h"

namespace bix {

// What a start found wrong with the save file, and what it could bring back.
struct SaveDamage {
    std::string reason;     // what was wrong, for the log
    std::string keptAs;     // where the damaged file was set aside; empty when it was missing
    bool accountRecovered;  // the account is known again; its progress comes from the data service
    bool livesRecovered;    // the lives deadline could be read from the damaged file
};

// What the save reads of the profile, which sits above it: filled by the profile while it lives;
// an empty entry gives the value a save without a profile uses.
struct SaveProfileView {
    std::function<int()> maxLives;   // 3 without a profile
    std::function<int()> lives;      // 3 without a profile
    std::function<int()> accountId;  // -1 without a profile
    std::function<void()> reload;    // the profile reads the save again (after a new account row)
    std::function<void(const std::string&)> aliasChanged;
};

// The local save: the User row and the Cheats mirror in a small SQLite file in the data folder.
// Every write is its own transaction; a failure is logged and reported, never thrown.
class OfflineSqlScript : public Component {
public:
    static constexpr const char* kFileName = "bix_save.db";
    static inline Ref<OfflineSqlScript> _OfflineSave;
    static inline SaveProfileView profile;

    explicit OfflineSqlScript(bool reset_ = false, std::string path = {});

    bool reset = false;  // wipe the save when this wakes on a first start
    Database dbManager;

    void Awake() override;

    SqlStatus BORRARDB();
    // The service's world was made anew, so the account it knew is gone: this device starts as a new
    // player (the preferences, the account row, its cheats and its waiting writes all go).
    SqlStatus ForgetWorld();
    SqlStatus GuardarData(int thyid, const std::string& thyalias, const std::string& escudo);
    SqlStatus ActualizarData(int thyid, const std::string& thyalias, const std::string& escudo);
    // The row, none for an empty table, or the database's failure.
    SqlResult<std::optional<OffUserClass>> GetData();
    SqlStatus ActualizarEscudo(const std::string& tiempo);
    SqlStatus ActualizarVidas(const std::string& tiempo);
    SqlStatus ActualizarTotalVidas(int total);
    SqlStatus GuardarCheats(const std::string& tiempo);
    SqlResult<std::optional<CheatsOfflineClass>> GetCheats();

    // Runs several writes as one transaction: they land together or not at all, with one sync.
    SqlStatus Together(const char* what, const std::function<void()>& writes);

    bool isOpen() const { return dbManager.isOpen(); }
    // The damage found when the save was opened, until the player has been told.
    const std::optional<SaveDamage>& damage() const { return damage_; }
    void DamageShown() { damage_.reset(); }
    // The account this device plays as, also kept in the preferences: a save that is lost or
    // damaged later can still be brought back from the data service.
    static void RememberAccount(int id, const std::string& alias);
    const std::string& path() const { return path_; }

    // The first-start wipe belongs to a true first start only: this run created the save file, no
    // account has been stored in it yet and no earlier account is known. A lost or garbled
    // preferences file never makes a start look like a first one. Once wiped, never again this run.
    bool ShouldWipeOnFirstStart();
    void MarkFirstStartWiped() { firstStart_ = false; }

    static const std::vector<SchemaStep>& Schema();

private:
    SqlStatus Open();
    std::string Damage(bool existed, const SqlResult<Database>& db);
    void Recover(std::string reason, bool existed);
    SqlStatus Write(const char* what, const std::function<SqlStatus()>& body);
    std::string path_;
    bool firstStart_ = false;  // this run made the file
    std::optional<SaveDamage> damage_;
    std::optional<std::string> salvagedLives_;  // the lives deadline read from a damaged file
};

}  // namespace bix
