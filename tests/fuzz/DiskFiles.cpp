// The files of the data folder as a damaged disk or an interrupted write leaves them: the first byte
// picks the file, the rest is its contents. Each reader must start from whatever it finds without a
// crash, a hang or a runaway allocation, and what it writes back must read back the same.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "accounts/login/PendingLink.h"
#include "core/profile/AvatarItem.h"
#include "core/save/DeadlineText.h"
#include "core/save/OfflineSqlScript.h"
#include "localservice/WardrobeStock.h"
#include "platform/app/Settings.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Color.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Prefs.h"
#include "platform/core/World.h"
#include "platform/data/RecordFile.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/TrustedClock.h"
#include "platform/render/RasterDiskCache.h"
#include "platform/sql/Database.h"

namespace {
using namespace bix;
namespace fs = std::filesystem;

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

struct Folder {
    std::string dir;
    Folder() {
        dir = (fs::temp_directory_path() / ("bix-fuzz-disk-" + std::to_string(::getpid()))).string();
        fs::create_directories(dir);
        Paths::SetData(dir);
        Logger::SetMinimum(LogLevel::Error);
        Logger::SetSink([](LogLevel, std::string_view) {});  // a damaged file logs on every run
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string Put(const std::string& name, std::string_view bytes) const {
        const std::string path = dir + "/" + name;
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    void Empty() const {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir, ec)) fs::remove_all(e.path(), ec);
    }
};

// prefs.json: what is read is what the next save writes, and that save reads back the same.
void PrefsFile(const Folder& f, std::string_view bytes) {
    const std::string path = f.Put("prefs.json", bytes);
    Prefs::Open(path);
    (void)Prefs::GetInt("Init");
    (void)Prefs::GetString("cuenta_alias");
    Prefs::SetInt("fuzz", 1);  // something to save even when nothing read
    Check(Prefs::Save());
    const auto first = AtomicFile::Read(path);
    Prefs::Open(path);
    Check(Prefs::Save());
    Check(first && AtomicFile::Read(path) == first);
    Prefs::Close();
}

// auxData.dat, the pending link: only the one record counts, and taking it removes it.
void PendingLinkFile(const Folder& f, std::string_view bytes) {
    f.Put("auxData.dat", bytes);
    const bool pending = PendingLink::Pending();
    if (auto r = RecordFile::Decode(bytes)) {
        Check(r.contents->payload.size() <= RecordFile::kMaxPayload);
        // What is written again decodes to the same record.
        auto again = RecordFile::Decode(RecordFile::Encode(r.contents->version, r.contents->payload));
        Check(again && again.contents->version == r.contents->version &&
              again.contents->payload == r.contents->payload);
    } else {
        Check(!pending);
    }
    Check(PendingLink::Take() == pending);
    Check(!PendingLink::Pending());
}

// A drawing of the disk cache: the pixels it gives are whole, and encode back to the same file.
void RasterFile(const Folder& f, std::string_view bytes) {
    RasterDiskCache cache(f.dir + "/raster", 1 << 20);
    const RasterDiskCache::Key key{0x5eedc0ffee, 8, 8, 0x16362004};
    const std::string file(bytes);
    if (auto r = RasterDiskCache::Decode(key, file)) {
        Check(r->w > 0 && r->h > 0);
        Check(r->px.size() == static_cast<size_t>(r->w) * static_cast<size_t>(r->h));
        Check(RasterDiskCache::Encode(key, *r) == file);
    }
    // Through the folder: a file that does not decode is a miss and is removed.
    f.Put("raster/" + fs::path(cache.PathFor(key)).filename().string(), bytes);
    if (!cache.Read(key)) Check(!fs::exists(cache.PathFor(key)));
}

// bix_save.db: a start over any file ends with a save that opens and reads; a damaged one is set
// aside, a newer one left alone.
void SaveFile(const Folder& f, std::string_view bytes) {
    Prefs::Open(f.dir + "/prefs.json");
    const std::string path = f.Put(OfflineSqlScript::kFileName, bytes);
    auto& save = World::Get().Create("DB Manager").Add<OfflineSqlScript>(false, path);
    if (!save.isOpen()) {
        // Only a file this build must not touch (a newer schema, a busy file) stays unopened, and
        // then it is left exactly as it was.
        Check(AtomicFile::Read(path) == std::string(bytes));
        World::Get().DestroyAll();
        Prefs::Close();
        return;
    }
    auto row = save.GetData();
    Check(static_cast<bool>(row));
    if (row && *row) (void)DeadlineText::Parse((*row)->tiempoRest.value_or(""));
    Check(static_cast<bool>(save.GetCheats()));
    World::Get().DestroyAll();
    Prefs::Close();
}

// notifications.json: the schedule read is in order.
void NotificationsFile(const Folder& f, std::string_view bytes) {
    f.Put("notifications.json", bytes);
    LocalNotifications::Open();
    const auto scheduled = LocalNotifications::Scheduled();
    for (size_t i = 1; i < scheduled.size(); ++i) Check(scheduled[i - 1].fireAt <= scheduled[i].fireAt);
    (void)LocalNotifications::Delivered();
    LocalNotifications::Close();
}

// The trusted clock's anchor: any file gives a finite moment.
void ClockFile(const Folder& f, std::string_view bytes) {
    f.Put(fs::path(TrustedClock::path()).filename().string(), bytes);
    TrustedClock::Forget();
    Check(std::isfinite(TrustedClock::UtcNow()));
    TrustedClock::Forget();
}

// settings.json: every setting reads as a text.
void SettingsFile(const Folder& f, std::string_view bytes) {
    f.Put("settings.json", bytes);
    Settings::Reload();
    for (auto name : Settings::Names()) (void)Settings::Get(name);
}

// A wardrobe stock list and the price tiers: an entry that does not read keeps its place.
void StockList(std::string_view bytes) {
    auto entries = WardrobeStock::Parse(bytes, "fuzz");
    auto items = AvatarStock::Parse(std::string(bytes), "fuzz");
    Check(items.size() == entries.size());
    for (size_t i = 0; i < items.size(); ++i)
        Check(items[i].idx == static_cast<int>(i));  // place is identity
    const WardrobePrices prices = WardrobePrices::Parse(bytes);
    for (int tier = 1; tier <= WardrobePrices::kTiers; ++tier) (void)prices.Zanuis(tier);
}

// BIX_FUZZ_SEEDS=<dir> writes one seed per file, made by the game's own writers, and exits.
void WriteSeeds(const Folder& f, const std::string& out) {
    fs::create_directories(out);
    auto seed = [&](const char* name, char kind, const std::string& path) {
        auto bytes = AtomicFile::Read(path);
        if (!bytes) return;
        std::ofstream(out + "/" + name, std::ios::binary) << kind << *bytes;
    };
    Prefs::Open(f.dir + "/prefs.json");
    Prefs::SetInt("Init", 1);
    Prefs::SetFloat("volumen", 0.75f);
    Prefs::SetString("cuenta_alias", "Bixi");
    Prefs::Close();
    seed("prefs", 0, f.dir + "/prefs.json");
    PendingLink::Write();
    seed("pending_link", 1, PendingLink::Path());
    {
        RasterDiskCache cache(f.dir + "/raster", 1 << 20);
        const RasterDiskCache::Key key{0x5eedc0ffee, 8, 8, 0x16362004};
        RasterDiskCache::Raster r{8, 6, std::vector<uint32_t>(48, 0)};
        for (size_t i = 20; i < 30; ++i) r.px[i] = 0xff8e5bd9u + static_cast<uint32_t>(i % 3);
        cache.Write(key, r);
        seed("raster", 2, cache.PathFor(key));
    }
    {
        Prefs::Open(f.dir + "/prefs.json");
        const std::string path = f.dir + "/" + OfflineSqlScript::kFileName;
        auto& save = World::Get().Create("DB Manager").Add<OfflineSqlScript>(false, path);
        save.GuardarData(42, "Bixi", DeadlineText::Format(DeadlineText::kUnixEpochTicks));
        save.ActualizarVidas(
            DeadlineText::Format(DeadlineText::kUnixEpochTicks + 600 * DeadlineText::kTicksPerSecond));
        World::Get().DestroyAll();
        Prefs::Close();
        // Small pages keep the whole file within what one fuzz input holds.
        auto db = Database::Open(path);
        if (db) {
            db->Execute("PRAGMA page_size = 512");
            db->Execute("VACUUM");
            db->Close();
        }
        seed("save", 3, path);
    }
    LocalNotifications::Open();
    LocalNotifications::Send(3, 60000, "Bix", "Tus vidas", Color::FromHex("#8E5BD9"), true, false, false, "");
    LocalNotifications::Send(1, 5000, "Bix", "Un regalo", Color::FromHex("#8E5BD9"), true, true, false, "");
    LocalNotifications::Save();
    LocalNotifications::Close();
    seed("notifications", 4, LocalNotifications::path());
    TrustedClock::Forget();
    (void)TrustedClock::UtcNow();
    TrustedClock::Save();
    seed("trusted_clock", 5, TrustedClock::path());
    Settings::Set(Settings::kTitleId, "bixlocal");
    Settings::Set(Settings::kDataService, "embedded");
    seed("settings", 6, Settings::path());
    seed("stock_pelo", 7, Paths::Resource("data/stock/pelo.json"));
    seed("wardrobe_prices", 7, Paths::Resource("data/wardrobe.json"));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Folder folder;
    if (const char* out = std::getenv("BIX_FUZZ_SEEDS")) {
        WriteSeeds(folder, out);
        std::exit(0);
    }
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    folder.Empty();
    switch (data[0] % 8) {
        case 0:
            PrefsFile(folder, bytes);
            break;
        case 1:
            PendingLinkFile(folder, bytes);
            break;
        case 2:
            RasterFile(folder, bytes);
            break;
        case 3:
            SaveFile(folder, bytes);
            break;
        case 4:
            NotificationsFile(folder, bytes);
            break;
        case 5:
            ClockFile(folder, bytes);
            break;
        case 6:
            SettingsFile(folder, bytes);
            break;
        default:
            StockList(bytes);
            break;
    }
    return 0;
}
