// Colour tags, measurement and wrapping of labels.
#include "platform/render/Label.h"
#include "platform/render/RichText.h"
#include "platform/render/TextLayout.h"
#include "platform/render/UIRoot.h"
#include "unit/render/RenderFixture.h"

namespace bix::test {
namespace {

// Each row pairs a markup string with the runs Parse must give: text, colour and a bold flag. The
// second row shows that an opening colour tag starts a new run even while another is open, so "3",
// "/" and "9" come out as three runs. The colour passed to Parse is the one text returns to once
// its tag closes.
TEST(RichTextParse, TagsAndLiterals) {
    Color w = Color::white(), blue = Color::FromHex("#33BBFF"), red = Color::FromHex("#FF0000");
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    } cases[] = {
        {"plain", {{"plain", w, false}}},
        {"3<color=#33BBFF>/<color=#FFFFFF>9", {{"3", w, false}, {"/", blue, false}, {"9", w, false}}},
        {"<color=#FF0000>a</color>b", {{"a", red, false}, {"b", w, false}}},
        {"<b>big</b> small", {{"big", w, true}, {" small", w, false}}},
        {"a < b <i>x</i>", {{"a < b <i>x</i>", w, false}}},  // unknown tags stay visible
        {"<color=#nothex>x", {{"<color=#nothex>x", w, false}}},
        {"</color>x", {{"x", w, false}}},  // a stray close does not empty the colour stack
    };
    // Streaming the markup names the failing row, since the loop shares one assertion.
    for (auto& c : cases) EXPECT_EQ(RichText::Parse(c.text, w), c.runs) << c.text;
    EXPECT_EQ(RichText::Strip("<color=#33BBFF>10</color> / 20"), "10 / 20");
}

class TextTest : public RenderTest {
protected:
    Label& UILabel(std::string text, float px) {
        GameObject& r = World::Get().Create("UI Root");
        r.Add<UIRoot>();
        return World::Get().Create("Label", &r.transform()).Add<Label>(std::move(text), px);
    }
};

TEST_F(TextTest, WrapsAtSpacesWithinTheWidth) {
    FontCache& fonts = TextLayout::DefaultFonts();
    auto runs = RichText::Parse("the quick brown fox jumps over the lazy dog", Color::white());
    // A maximum width of 0 means no limit, so the sentence stays on one line and its width becomes
    // the yardstick for the cases below.
    TextBlock one = TextLayout::Layout(fonts, runs, 40, 0);
    ASSERT_EQ(one.lines.size(), 1u);
    // Above 200, the fixed 150 case is sure to be narrower than the sentence.
    ASSERT_GT(one.width, 200);
    struct Case {
        int maxWidth;
    } cases[] = {{one.width}, {one.width / 2}, {one.width / 3}, {150}};
    size_t lastLines = 0;
    // The widths run from wide to narrow, which is what lets the line count be checked as never
    // falling from one case to the next.
    for (auto& c : cases) {
        TextBlock b = TextLayout::Layout(fonts, runs, 40, c.maxWidth);
        EXPECT_GE(b.lines.size(), lastLines) << c.maxWidth;
        lastLines = b.lines.size();
        std::string joined;
        for (auto& l : b.lines) {
            EXPECT_LE(l.width, c.maxWidth) << c.maxWidth;
            // Must stop the test here, because front() on an empty vector is undefined.
            ASSERT_FALSE(l.runs.empty());
            EXPECT_NE(l.runs.front().text.front(), ' ') << "no line starts with the space it broke at";
            for (auto& r : l.runs) joined += r.text;
            // Wrapping drops the space it breaks at, so one is put back per line. "the quick" and
            // "brown fox" join to "the quick brown fox " and pop_back removes the last extra
            // space.
            joined += ' ';
        }
        joined.pop_back();
        EXPECT_EQ(joined, "the quick brown fox jumps over the lazy dog") << "nothing lost or doubled";
        EXPECT_EQ(b.height, b.lineHeight * static_cast<int>(b.lines.size()));
    }
    // The limit is inclusive: a line exactly as wide as the maximum does not wrap.
    EXPECT_EQ(TextLayout::Layout(fonts, runs, 40, one.width).lines.size(), 1u);
}

TEST_F(TextTest, NewlinesLongWordsAndColours) {
    FontCache& fonts = TextLayout::DefaultFonts();
    // Splits into "a", "b", an empty line and "c", so blank lines count and the result is four.
    auto nl = TextLayout::Layout(fonts, RichText::Parse("a\nb\n\nc", Color::white()), 30, 0);
    EXPECT_EQ(nl.lines.size(), 4u);
    auto longWord =
        TextLayout::Layout(fonts, RichText::Parse("Supercalifragilistic", Color::white()), 40, 100);
    // With no space to break at, the word is cut inside itself so that the pieces still respect
    // the limit of 100.
    EXPECT_GT(longWord.lines.size(), 2u);
    for (auto& l : longWord.lines) EXPECT_LE(l.width, 100);
    // A colour change mid-line keeps both runs on the line, in order.
    Color blue = Color::FromHex("#33BBFF");
    auto mixed = TextLayout::Layout(fonts, RichText::Parse("5 <color=#33BBFF>/ 9", Color::white()), 30, 0);
    ASSERT_EQ(mixed.lines.size(), 1u);
    ASSERT_EQ(mixed.lines[0].runs.size(), 2u);
    EXPECT_EQ(mixed.lines[0].runs[1].color, blue);
    EXPECT_EQ(mixed.lines[0].runs[1].text, "/ 9");
}

TEST_F(TextTest, LabelSizeIsItsPrintedSize) {
    Label& l = UILabel("Zażółć gęślą jaźń", 48);
    Vector2 one = l.printedSize();
    EXPECT_GT(one.x, 200);
    // Line height depends on the font size and not on the letters, so a lone "x" at 48 gives the
    // height expected of the accented text.
    EXPECT_NEAR(
        one.y,
        static_cast<float>(
            TextLayout::Layout(TextLayout::DefaultFonts(), {{"x", Color::white()}}, 48, 0).lineHeight),
        0.5f);
    // At 60% of its one-line width the text no longer fits on one line but does fit on two, which
    // doubles the printed height.
    l.maxWidth = one.x * 0.6f;
    EXPECT_EQ(l.lineCount(), 2);
    EXPECT_LE(l.printedSize().x, l.maxWidth);
    EXPECT_NEAR(l.printedSize().y, one.y * 2, 0.5f);
    // Shrinking keeps the text inside the box with a smaller font.
    l.maxWidth = 0;
    l.maxHeight = one.y;
    l.shrinkToFit = true;
    l.set_text("Zażółć gęślą jaźń\nsecond line");
    EXPECT_LT(l.appliedFontSize(), 48);
    EXPECT_LE(l.printedSize().y, one.y);
    // The text must come back whole: fitting is done by font size, not by cutting.
    EXPECT_EQ(l.visibleText(), "Zażółć gęślą jaźń\nsecond line");
}

TEST_F(TextTest, ALabelScaledToNothingDrawsNothing) {
    MakeCamera();
    Label& l = UILabel("MMMM", 160);
    // Counts pixels with red above one half in a 21 by 21 square, so the result lies between 0 and
    // 441.
    auto lit = [&] {
        int n = 0;
        for (int y = 190; y <= 210; ++y)
            for (int x = 110; x <= 130; ++x) n += Pixel(x, y).r > 0.5f;
        return n;
    };
    Frame();
    // Proves the square really covers the glyphs; without it, the zero after scaling would pass on
    // an empty patch.
    EXPECT_GT(lit(), 0);
    l.transform().localScale = {0, 0, 1};  // a banner popped away
    Frame();
    EXPECT_EQ(lit(), 0);
}

}  // namespace
}  // namespace bix::test
