#pragma once
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace bix {

enum class FontStyle { Regular, Bold };

// Open fonts by style and pixel size. The game's face is Quicksand (round, covers Spanish, Polish and
// Italian); a copy under resources/fonts/ wins over the system one, and DejaVu Sans stands in when
// neither is there.
class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    TTF_Font* Get(FontStyle style, int pixelSize);
    static std::string FileFor(FontStyle style);
    // Whether the style's face draws this character (false when no font could be opened).
    bool Provides(FontStyle style, char32_t codePoint);
    void Clear();

private:
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    bool ttf_ = false;
};

}  // namespace bix
