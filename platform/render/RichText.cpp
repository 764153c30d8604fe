/*
 * Splits tagged text into runs in one left-to-right pass, holding a stack of colours and a bold
 * depth while plain characters gather in a buffer. Each recognised tag flushes that buffer before
 * changing the style, so text keeps the style it was read under. Strip joins the runs of the same
 * pass, so both agree on what is a tag.
 */
#include "platform/render/RichText.h"

namespace bix {

std::vector<TextRun> RichText::Parse(std::string_view text, Color base, bool boldBase) {
    std::vector<TextRun> runs;
    std::vector<Color> colors{base};
    int bold = boldBase ? 1 : 0;
    std::string cur;
    auto flush = [&] {
        if (cur.empty()) return;
        TextRun r{cur, colors.back(), bold > 0};
        // Tags that change nothing leave no split: "a<b></b>c" gives one run, "ac".
        if (!runs.empty() && runs.back().color == r.color && runs.back().bold == r.bold)
            runs.back().text += cur;
        else
            runs.push_back(std::move(r));
        cur.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag.starts_with("color=")) {
                    std::string_view v = tag.substr(6);
                    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\''))
                        v = v.substr(1, v.size() - 2);
                    Color c = Color::FromHex(v, Color(-1, -1, -1, -1));
                    // Negative red marks a colour that failed to parse; the tag then stays as
                    // text.
                    if (c.r < 0) {
                        known = false;
                    } else {
                        flush();
                        colors.push_back(c);
                    }
                } else if (tag == "/color") {
                    flush();
                    // The base colour stays at the bottom, so colors.back() is valid even after a
                    // stray closing tag.
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag == "b") {
                    flush();
                    ++bold;
                } else if (tag == "/b") {
                    flush();
                    if (bold > 0) --bold;
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only one character is taken, so a tag may start inside a rejected one: "<<b>x" gives
        // "<", then bold "x".
        cur += text[i++];
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (auto& r : Parse(text, Color::white())) out += r.text;
    return out;
}

}  // namespace bix
