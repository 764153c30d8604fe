/*
 * Holds one process-wide text table with its current language and answers term lookups from them.
 * Files are parsed and merged into a fresh table, which Use then installs; a lookup that comes
 * before any table was installed triggers that load itself. Lookups narrow down to Find, on which
 * Get builds its fallback and its warning, and GetPlural its choice of row. Nothing locks the
 * shared state, so calls have to be kept from overlapping across threads.
 */
#include "platform/text/Localization.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace bix {
namespace {
// language and index describe the same choice and must change together; index is the column in
// table, or -1 when the table names no languages.
struct State {
    bool loaded = false;
    LocalizationTable table;
    std::string language;
    int index = -1;
    std::set<std::string, std::less<>> reported;  // "language\tterm" already logged
    Event<> changed;
};
State& S() {
    // Built on first use, so it is ready even for calls made while other static objects are being
    // initialised.
    static State s;
    return s;
}
void EnsureLoaded() {
    // Load ends in Use, which sets loaded even when no file was found, so a missing folder is not
    // searched again on every lookup.
    if (!S().loaded) Localization::Load();
}
void PickDefaultLanguage() {
    State& s = S();
    // The choice is carried over by name because a new table may order its columns differently. If
    // the name is gone, the first language takes over without raising changed.
    s.index = s.table.LanguageIndex(s.language);
    if (s.index < 0 && !s.table.languages().empty()) {
        s.index = 0;
        s.language = s.table.languages()[0];
    }
}
}  // namespace

bool Localization::Load() {
    return LoadFolder(Paths::Resource("i18n"));
}

bool Localization::LoadFolder(const std::string& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With ec, a folder that cannot be opened gives an empty loop instead of an exception; the
    // empty list is logged below.
    for (auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".tsv") files.push_back(e.path());
    // Directory order is unspecified, and Merge keeps the first text of a repeated term. Sorting
    // makes the winner predictable: a.tsv beats b.tsv. It also fixes which language comes first.
    std::sort(files.begin(), files.end());
    LocalizationTable all;
    for (const auto& f : files) {
        auto text = AtomicFile::Read(f.string());
        if (!text) {
            LogError("cannot read " + f.string());
            continue;
        }
        std::vector<std::string> problems;
        all.Merge(LocalizationTable::Parse(*text, &problems), &problems);
        for (const auto& p : problems) LogWarning(f.filename().string() + ": " + p);
    }
    if (files.empty()) LogError("no localisation table in " + dir);
    Use(std::move(all));
    // True means that table files were found, not that each of them could be read.
    return !files.empty();
}

void Localization::Use(LocalizationTable table) {
    State& s = S();
    s.loaded = true;
    s.table = std::move(table);
    // A term missing from the old table may deserve a new warning against this one.
    s.reported.clear();
    PickDefaultLanguage();
}

const LocalizationTable& Localization::table() {
    EnsureLoaded();
    return S().table;
}

const std::string& Localization::CurrentLanguage() {
    EnsureLoaded();
    return S().language;
}

bool Localization::SetCurrentLanguage(std::string_view name) {
    EnsureLoaded();
    State& s = S();
    int idx = s.table.LanguageIndex(name);
    if (idx < 0) {
        LogWarning("unknown language " + std::string(name));
        return false;
    }
    // Choosing the current language again succeeds without raising the event, so listeners do not
    // redraw for nothing.
    if (idx == s.index) return true;
    s.index = idx;
    s.language = std::string(name);
    // Raised last, so a handler that calls Get already sees the new language.
    s.changed.Raise();
    return true;
}

Event<>& Localization::LanguageChanged() {
    return S().changed;
}

std::optional<std::string> Localization::Find(std::string_view term) {
    EnsureLoaded();
    // Returns a copy, so the result stays valid if the table is replaced later.
    if (const std::string* t = S().table.Find(term, S().index)) return *t;
    return std::nullopt;
}

std::string Localization::Get(std::string_view term) {
    if (auto t = Find(term)) return *t;
    State& s = S();
    std::string key = s.language + "\t" + std::string(term);
    // insert reports true only for a new key, which limits the warning to one per term and
    // language until Use clears the set.
    if (s.reported.insert(key).second)
        LogWarning("missing localisation term " + std::string(term) + " (" + s.language + ")");
    return std::string(term);
}

std::string Localization::Get(std::string_view term,
                              const std::vector<std::pair<std::string, std::string>>& values) {
    return Replace(Get(term), values);
}

std::string_view Localization::PluralForm(std::string_view language, long long n) {
    if (n == 1) return "one";
    if (language != "Polski") return "other";
    // 22 has last digit 2 and last two digits 22, so it is "few"; 12 falls in the excluded 12-14
    // range and 25 ends in 5, so both are "many". Negative counts go by their magnitude.
    const long long last = (n < 0 ? -n : n) % 10, lastTwo = (n < 0 ? -n : n) % 100;
    return last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? "few" : "many";
}

std::string Localization::GetPlural(std::string_view term, long long n,
                                    const std::vector<std::pair<std::string, std::string>>& values) {
    const std::string_view form = PluralForm(CurrentLanguage(), n);
    // "many" and "other" have no rows of their own. A missing "#one" or "#few" row is not logged,
    // since Find is silent and the plain term follows.
    if (form == "one" || form == "few")
        if (auto t = Find(std::string(term) + "#" + std::string(form))) return Replace(*t, values);
    return Get(term, values);
}

std::string Localization::Replace(std::string text,
                                  const std::vector<std::pair<std::string, std::string>>& values) {
    // One left-to-right pass over the text, so a value that holds a marker is never replaced again.
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        bool hit = false;
        for (const auto& [marker, value] : values) {
            // An empty marker would match everywhere without moving pos and the loop would never
            // end. The first matching pair wins, so a marker that begins with another one has to
            // be listed before it.
            if (!marker.empty() && text.compare(pos, marker.size(), marker) == 0) {
                out += value;
                pos += marker.size();
                hit = true;
                break;
            }
        }
        if (!hit) out += text[pos++];
    }
    return out;
}

}  // namespace bix
