/*
 * Lays out styled text by cutting the runs into words, spaces and newlines, then placing them
 * greedily on lines. Spaces wait until a word follows them, so a wrap can discard them. Widths
 * added up while placing decide the breaks; a last pass measures the finished runs again for the
 * reported widths. Each piece carries the index of its run, which supplies colour and weight.
 */
#include "platform/render/TextLayout.h"

#include <SDL_ttf.h>

#include <cmath>
#include <string>

#include "platform/render/Renderer.h"

namespace bix {
namespace {
// Byte count of a character from its UTF-8 lead byte: 0xC3 gives 2. A stray continuation byte
// counts as 1, so the caller still moves forward.
size_t Utf8Len(unsigned char c) {
    return c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
}

struct Piece {
    std::string text;
    int run;
    enum Kind { Word, Space, Newline } kind;
};

std::vector<Piece> Split(const std::vector<TextRun>& runs) {
    std::vector<Piece> out;
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const std::string& t = runs[static_cast<size_t>(r)].text;
        size_t i = 0;
        while (i < t.size()) {
            char c = t[i];
            if (c == '\n') {
                out.push_back({"", r, Piece::Newline});
                ++i;
            } else if (c == ' ') {
                size_t j = i;
                while (j < t.size() && t[j] == ' ') ++j;
                out.push_back({t.substr(i, j - i), r, Piece::Space});
                i = j;
            } else if (c == '\r') {
                // Carriage returns are dropped, so "\r\n" makes a single newline.
                ++i;
            } else {
                size_t j = i;
                while (j < t.size() && t[j] != ' ' && t[j] != '\n' && t[j] != '\r') ++j;
                out.push_back({t.substr(i, j - i), r, Piece::Word});
                i = j;
            }
        }
    }
    return out;
}
}  // namespace

FontCache& TextLayout::DefaultFonts() {
    if (Renderer* r = Renderer::Get()) return r->fonts();
    // Used when there is no renderer; created on first need and kept until the program ends.
    static FontCache standalone;
    return standalone;
}

int TextLayout::Measure(FontCache& fonts, const TextRun& run, int px) {
    return fonts.Width(run.bold ? FontStyle::Bold : FontStyle::Regular, px, run.text);
}

TextBlock TextLayout::Layout(FontCache& fonts, const std::vector<TextRun>& runs, int px, int maxWidth,
                             float lineSpacing) {
    TextBlock block;
    TTF_Font* base = fonts.Get(FontStyle::Regular, px);
    // Without a font the pixel size stands in for the line skip, and the result is held to at
    // least 1.
    int skip = base ? TTF_FontLineSkip(base) : px;
    block.lineHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(skip) * lineSpacing)));

    // Starts with one line, so empty text still has the height of one line.
    std::vector<TextLine> lines(1);
    auto append = [&](TextLine& line, int run, const std::string& s, int w) {
        const TextRun& src = runs[static_cast<size_t>(run)];
        // Neighbouring pieces of the same style merge into one run, which lets the last pass
        // measure words and spaces together.
        if (!line.runs.empty() && line.runs.back().color == src.color && line.runs.back().bold == src.bold)
            line.runs.back().text += s;
        else
            line.runs.push_back({s, src.color, src.bold});
        line.width += w;
    };
    auto width = [&](int run, const std::string& s) {
        const TextRun& src = runs[static_cast<size_t>(run)];
        return Measure(fonts, {s, src.color, src.bold}, px);
    };
    std::vector<Piece> pendingSpaces;
    int pendingW = 0;
    for (const Piece& p : Split(runs)) {
        TextLine& line = lines.back();
        if (p.kind == Piece::Newline) {
            pendingSpaces.clear();
            pendingW = 0;
            // A newline at the very end therefore leaves an empty last line that counts towards
            // the height.
            lines.emplace_back();
            continue;
        }
        if (p.kind == Piece::Space) {
            pendingSpaces.push_back(p);
            pendingW += width(p.run, p.text);
            continue;
        }
        int w = width(p.run, p.text);
        // The first word on a line is always accepted, or an overlong one would wrap forever onto
        // empty lines. With maxWidth 100, a line at 60, spaces of 10 and a word of 40 make 110, so
        // the word wraps.
        bool fits = maxWidth <= 0 || line.runs.empty() || line.width + pendingW + w <= maxWidth;
        if (!fits) {
            lines.emplace_back();
            pendingSpaces.clear();
            pendingW = 0;
        }
        // Fetched again because emplace_back may have reallocated the vector and left the earlier
        // reference dangling. The splitting loop below calls lines.back() for the same reason.
        TextLine& cur = lines.back();
        for (auto& s : pendingSpaces) append(cur, s.run, s.text, width(s.run, s.text));
        pendingSpaces.clear();
        pendingW = 0;
        if (maxWidth > 0 && cur.width + w > maxWidth) {
            // A word longer than the line: break it between characters.
            std::string chunk;
            for (size_t i = 0; i < p.text.size();) {
                // Clamped so that a character cut short at the end of the text does not count past
                // it.
                size_t n = std::min(Utf8Len(static_cast<unsigned char>(p.text[i])), p.text.size() - i);
                std::string next = chunk + p.text.substr(i, n);
                // Tests the chunk with the next character added. At 10 pixels a character and
                // maxWidth 35, "abcdefg" on an empty line becomes "abc", "def" and "g". The empty
                // check puts at least one character in each chunk, even if it alone is too wide.
                if (!chunk.empty() && lines.back().width + width(p.run, next) > maxWidth) {
                    append(lines.back(), p.run, chunk, width(p.run, chunk));
                    lines.emplace_back();
                    chunk = p.text.substr(i, n);
                } else {
                    chunk = next;
                }
                i += n;
            }
            if (!chunk.empty()) append(lines.back(), p.run, chunk, width(p.run, chunk));
        } else {
            append(cur, p.run, p.text, w);
        }
    }
    // Leading spaces of a text stay (they were typed); trailing ones of a wrapped line were dropped.
    for (auto& l : lines) {
        int w = 0;
        for (auto& r : l.runs) w += Measure(fonts, r, px);
        l.width = w;  // measured whole, so kerning inside a run counts
        block.width = std::max(block.width, w);
    }
    block.lines = std::move(lines);
    block.height = block.lineHeight * static_cast<int>(block.lines.size());
    return block;
}

}  // namespace bix
