#pragma once
#include <vector>

#include "platform/render/FontCache.h"
#include "platform/render/RichText.h"

namespace bix {

struct TextLine {
    std::vector<TextRun> runs;
    int width = 0;  // pixels at the layout size
};

struct TextBlock {
    std::vector<TextLine> lines;
    int width = 0, height = 0, lineHeight = 0;
};

// Breaks runs into lines at a pixel size: explicit newlines always, spaces when a line would pass
// maxWidth (0: never), inside a word only when the word alone is wider than the line.
class TextLayout {
public:
    static TextBlock Layout(FontCache& fonts, const std::vector<TextRun>& runs, int px, int maxWidth,
                            float lineSpacing = 1.0f);
    static int Measure(FontCache& fonts, const TextRun& run, int px);  // width of one run
    static FontCache& DefaultFonts();  // the renderer's, or a standalone one without an engine
};

}  // namespace bix
