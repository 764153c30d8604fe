/*
 * Fits text to a width, using the label itself as the ruler. ToNeedLayout takes the label's
 * current text and raises a flag; the next Update lowers it and lays the text out once, so a new
 * text or width shows only after the flag is raised again.
 */
#include "core/ui/TextMeshWrapper.h"

#include "platform/core/GameObject.h"
#include "platform/render/Label.h"

namespace bix {

namespace {
std::string TrimEnd(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\t')) s.pop_back();
    return s;
}

// The word's pieces joined by line breaks; each piece is the longest prefix that fits, one character
// at least (prefixes are measured from two characters up).
std::string BreakWord(const std::string& word, float maxHalf, const TextMeshWrapper::Measure& measure) {
    std::string rest = word, out;
    // At 10 units a character and a half-width of 15, "abcdefgh" becomes "abc", "def" and "gh".
    while (measure(rest) * 0.5f > maxHalf && rest.size() > 1) {
        // Starting at one character makes the rest shorter on each pass, so the loop ends even
        // when a single character is too wide.
        size_t fit = 1;
        for (size_t n = 2; n <= rest.size(); ++n) {
            if (measure(rest.substr(0, n)) * 0.5f > maxHalf) break;
            fit = n;
        }
        out += rest.substr(0, fit) + "\n";
        rest = rest.substr(fit);
    }
    return TrimEnd(out + rest);
}
}  // namespace

std::string TextMeshWrapper::Wrap(const std::string& text, float maxHalf, const Measure& measure) {
    std::string mesh;
    size_t start = 0;
    // After a trailing space start equals the size, and substr gives an empty last word.
    while (start <= text.size()) {
        size_t sp = text.find(' ', start);
        std::string word = text.substr(start, sp == std::string::npos ? std::string::npos : sp - start);
        std::string before = mesh;
        word = BreakWord(word, maxHalf, measure);
        mesh += word + " ";
        // Measures all the lines so far, so it relies on the measure giving the widest one. At 10
        // units a character and a half-width of 30, "aa bb cc" breaks before "cc".
        if (measure(mesh) * 0.5f > maxHalf) mesh = TrimEnd(before) + "\n" + word + " ";
        if (sp == std::string::npos) break;
        start = sp + 1;
    }
    return TrimEnd(mesh);
}

void TextMeshWrapper::Start() {
    if (!TheMesh)
        if (auto* l = GetComponent<Label>()) TheMesh = Ref<Label>(*l);
    if (ConvertNewLines)
        for (size_t at = UnwrappedText.find("NEWLINE"); at != std::string::npos;
             at = UnwrappedText.find("NEWLINE"))
            UnwrappedText.replace(at, 7, "\n");
}

void TextMeshWrapper::ToNeedLayout() {
    if (TheMesh) UnwrappedText = TheMesh->text();
    NeedsLayout = true;
}

void TextMeshWrapper::Update() {
    if (!NeedsLayout || !TheMesh) return;
    NeedsLayout = false;
    Label& l = *TheMesh;
    Measure measure = [&l](const std::string& s) {
        // The label's own text is put back after each measurement.
        std::string keep = l.text();
        l.set_text(s);
        float w = l.printedSize().x;
        l.set_text(keep);
        return w;
    };
    if (UseLocalizedText) {
        // This mode wraps what the label shows now and ignores UnwrappedText.
        if (MaxWidth != 0) l.set_text(Wrap(l.text(), MaxWidth, measure));
    } else if (MaxWidth != 0) {
        l.set_text(Wrap(UnwrappedText, MaxWidth, measure));
    } else {
        l.set_text(UnwrappedText);
    }
}

const MethodTable& TextMeshWrapper::Methods() const {
    static const MethodTable table =
        MethodTable::Of<TextMeshWrapper>({{"ToNeedLayout", &TextMeshWrapper::ToNeedLayout}});
    return table;
}

}  // namespace bix
