#pragma once
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace bix {

enum class FontStyle { Regular, Bold };

// Open fonts by style and pixel size. The game's face is Quicksand (round, covers Spanish, Polish and
// Italian); a copy under resources/fonts/ wins over the system one, and DejaVu Sans stands in when
// neither is there. Each face's file is read into memory once and every size opens from those bytes:
// the glyphs a text needs are then read without a seek and a read of the file each.
class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    TTF_Font* Get(FontStyle style, int pixelSize);
    // The width in pixels of one line of text at that size (remembered: layout and drawing measure the
    // same runs again and again).
    int Width(FontStyle style, int pixelSize, const std::string& text);
    static std::string FileFor(FontStyle style);
    // Whether the style's face draws this character (false when no font could be opened).
    bool Provides(FontStyle style, char32_t codePoint);
    void Clear();

private:
    struct WidthKey {
        int style, px;
        std::string text;
        bool operator==(const WidthKey& o) const { return style == o.style && px == o.px && text == o.text; }
    };
    struct WidthHash {
        size_t operator()(const WidthKey& k) const {
            return std::hash<std::string>()(k.text) ^
                   (static_cast<size_t>(k.px) * 131 + static_cast<size_t>(k.style));
        }
    };
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::string bytes_[2];  // each style's font file, which its open fonts read
    bool read_[2] = {false, false};
    std::unordered_map<WidthKey, int, WidthHash> widths_;
    bool ttf_ = false;
};

}  // namespace bix
