#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace bix {

// A stretch of text in one colour and weight.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

// Colour tags as the game's texts write them: <color=#RRGGBB> or <color=#RRGGBBAA> until the next
// tag or </color>, and <b>...</b>. Anything else that looks like a tag is shown as it is.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, Color base, bool boldBase = false);
    static std::string Strip(std::string_view text);  // the visible characters only
};

}  // namespace bix
