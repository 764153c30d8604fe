// Hostile localisation tables: parsing, merging and every lookup must stay in bounds.
#include "platform/text/LocalizationTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    bix::LocalizationTable t = bix::LocalizationTable::Parse(text, &problems);
    // Merging a table into itself and into a second parse of half the input exercises the column maps.
    bix::LocalizationTable other = bix::LocalizationTable::Parse(text.substr(size / 2), &problems);
    other.Merge(t, &problems);
    for (const auto& lang : other.languages()) {
        int idx = other.LanguageIndex(lang);
        for (int i = idx - 1; i <= idx + 1; ++i) {
            other.Find("Global/ok", i);
            other.Find(text.substr(0, 16), i);
        }
    }
    bix::LocalizationTable::Unescape(text);
    return 0;
}
