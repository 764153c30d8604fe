#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace bix {

// Unicode-aware text helpers (ICU) for what players type and what the game sorts. Text is UTF-8;
// invalid bytes read as U+FFFD.
class UnicodeText {
public:
    // Well-formed UTF-8: no stray or overlong bytes, no surrogates, nothing past U+10FFFF.
    static bool IsValidUtf8(std::string_view text);
    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);  // "ß" becomes "SS", "ñ" becomes "Ñ"
    // Culture-aware comparison in en-US collation: accents and case are weaker than letters, so
    // "árbol" sorts between "arbol" and "b". Returns <0, 0 or >0.
    static int Compare(std::string_view a, std::string_view b);
    static bool Less(std::string_view a, std::string_view b) { return Compare(a, b) < 0; }
    static void SortStable(std::vector<std::string>& items);
    static size_t CodePoints(std::string_view text);
};

}  // namespace bix
