/*
 * Checks case mapping, sort order and code point counts on accented UTF-8 text, where working byte
 * by byte would give other results.
 */
#include <gtest/gtest.h>

#include "platform/text/UnicodeText.h"

namespace bix {
namespace {

TEST(UnicodeText, ChangesCaseBeyondAscii) {
    struct Case {
        const char* in;
        const char* lower;
        const char* upper;
    };
    // Upper case can be longer than its input: "straße" has six letters and "STRASSE" seven, while
    // lower case leaves the ß alone.
    const Case cases[] = {
        {"ÁRBOL Ñandú", "árbol ñandú", "ÁRBOL ÑANDÚ"},
        {"ŁÓDŹ żółw", "łódź żółw", "ŁÓDŹ ŻÓŁW"},
        {"Perché", "perché", "PERCHÉ"},
        {"straße", "straße", "STRASSE"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnicodeText::ToLower(c.in), c.lower) << c.in;
        EXPECT_EQ(UnicodeText::ToUpper(c.in), c.upper) << c.in;
    }
    EXPECT_EQ(UnicodeText::ToLower("a\xFF"), "a\xEF\xBF\xBD") << "invalid bytes become U+FFFD";
}

TEST(UnicodeText, SortsLikeAPersonWould) {
    std::vector<std::string> words = {"zorro", "Árbol", "arbol", "banana", "Ñu", "nube", "árbol", "Banana"};
    // Base letters decide first, then accents, then case with the small letter ahead: arbol,
    // árbol, Árbol.
    UnicodeText::SortStable(words);
    // en-US collation: ñ is an accented n, so "Ñu" comes before "nube".
    EXPECT_EQ(words, (std::vector<std::string>{"arbol", "árbol", "Árbol", "banana", "Banana", "Ñu", "nube",
                                               "zorro"}));
    EXPECT_EQ(UnicodeText::Compare("a", "a"), 0);
    EXPECT_LT(UnicodeText::Compare("a", "B"), 0) << "byte order would put B first";
    // In UTF-8 ñ and ú take two bytes each, so these five code points fill seven bytes.
    EXPECT_EQ(UnicodeText::CodePoints("ñandú"), 5u);
}

}  // namespace
}  // namespace bix
