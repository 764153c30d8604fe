// The game's fonts draw every letter its texts use: a missing glyph would show as a box in the middle
// of a Polish or Italian word.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/Paths.h"
#include "platform/render/FontCache.h"

namespace bix {
namespace {

// The code points of UTF-8 text (the tables are checked to be valid UTF-8 elsewhere).
std::set<char32_t> CodePoints(const std::string& text) {
    std::set<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int len = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (int k = 1; k < len && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.insert(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

std::string Hex(char32_t cp) {
    std::ostringstream s;
    s << "U+" << std::hex << std::uppercase << static_cast<unsigned>(cp);
    return s.str();
}

TEST(FontGlyphs, BothStylesDrawThePolishAndItalianLetters) {
    FontCache fonts;
    ASSERT_FALSE(FontCache::FileFor(FontStyle::Regular).empty());
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold})
        for (char32_t cp : CodePoints("ąćęłńóśźżĄĆĘŁŃÓŚŹŻàèéìíòóùÀÈÉÌÒÙáéíóúñÑüÜ¡¿«»€"))
            EXPECT_TRUE(fonts.Provides(style, cp)) << Hex(cp) << (style == FontStyle::Bold ? " bold" : "");
}

TEST(FontGlyphs, BothStylesDrawEveryCharacterOfTheShippedTexts) {
    FontCache fonts;
    std::set<char32_t> used;
    for (const auto& entry : std::filesystem::directory_iterator(Paths::Resource("i18n"))) {
        if (entry.path().extension() != ".tsv") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        used.merge(CodePoints(text.str()));
    }
    ASSERT_TRUE(used.count(U'ł')) << "the Polish texts were read";
    for (char32_t control : {U'\t', U'\n', U'\r', U'\uFEFF'}) used.erase(control);
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold})
        for (char32_t cp : used)
            EXPECT_TRUE(fonts.Provides(style, cp)) << Hex(cp) << (style == FontStyle::Bold ? " bold" : "");
}

}  // namespace
}  // namespace bix
