/*
 * Bridges UTF-8 and ICU: case mapping and code point counts go through a temporary UnicodeString,
 * while comparison hands UTF-8 straight to one collator shared by the whole process. That collator
 * is built on the first comparison, and a mutex guards it. SortStable reaches it through Less and
 * Compare, so a sort takes the lock once per comparison. IsValidUtf8 is plain byte checking
 * without ICU, and the other methods do not call it.
 */
#include "platform/text/UnicodeText.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace bix {
namespace {

icu::UnicodeString FromUtf8(std::string_view s) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

std::string ToUtf8(const icu::UnicodeString& u) {
    std::string out;
    u.toUTF8String(out);
    return out;
}

// When ICU cannot create the collator the pointer stays null, and Compare falls back to byte
// order.
struct SharedCollator {
    std::mutex mu;
    std::unique_ptr<icu::Collator> collator;
    SharedCollator() {
        UErrorCode err = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale("en", "US"), err));
        if (U_FAILURE(err)) collator.reset();
    }
};
SharedCollator& Shared() {
    static SharedCollator c;
    return c;
}

}  // namespace

std::string UnicodeText::ToLower(std::string_view text) {
    icu::UnicodeString u = FromUtf8(text);
    u.toLower(icu::Locale("en", "US"));
    return ToUtf8(u);
}

std::string UnicodeText::ToUpper(std::string_view text) {
    icu::UnicodeString u = FromUtf8(text);
    u.toUpper(icu::Locale("en", "US"));
    return ToUtf8(u);
}

int UnicodeText::Compare(std::string_view a, std::string_view b) {
    SharedCollator& c = Shared();
    std::lock_guard lock(c.mu);  // an ICU collator is not safe for concurrent use
    // Byte order keeps sorting consistent but loses the culture's rules: "Z" (0x5A) comes before
    // "a" (0x61).
    if (!c.collator) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    UErrorCode err = U_ZERO_ERROR;
    UCollationResult r =
        c.collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), err);
    if (U_FAILURE(err)) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    return r == UCOL_LESS ? -1 : (r == UCOL_EQUAL ? 0 : 1);
}

void UnicodeText::SortStable(std::vector<std::string>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const std::string& a, const std::string& b) { return Less(a, b); });
}

// Code points are not visible characters: "e" followed by a combining accent counts as 2.
size_t UnicodeText::CodePoints(std::string_view text) {
    return static_cast<size_t>(FromUtf8(text).countChar32());
}

bool UnicodeText::IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t len = 0;
        uint32_t cp = 0;
        // 0xC0 and 0xC1 could start only overlong ASCII, and leads from 0xF5 up would pass
        // U+10FFFF. For "ñ" (C3 B1) the lead leaves 3, and the loop below makes (3 << 6) | 0x31 =
        // 0xF1.
        if (c >= 0xc2 && c <= 0xdf)
            len = 2, cp = c & 0x1f;
        else if (c >= 0xe0 && c <= 0xef)
            len = 3, cp = c & 0x0f;
        else if (c >= 0xf0 && c <= 0xf4)
            len = 4, cp = c & 0x07;
        else
            return false;
        if (i + len > s.size()) return false;
        for (size_t k = 1; k < len; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3f);
        }
        // Two-byte forms need no check here, since the lowest lead, 0xC2, already gives at least
        // 0x80.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10ffff)) ||
            (cp >= 0xd800 && cp <= 0xdfff))
            return false;
        i += len;
    }
    return true;
}

}  // namespace bix
