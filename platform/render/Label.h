#pragma once
#include <string>

#include "platform/render/Drawable.h"
#include "platform/render/FontCache.h"
#include "platform/render/TextLayout.h"

struct SDL_Texture;

namespace bix {

// Text in the game's font. Sizes are in the label's space: UI pixels of a 1920-high screen, or world
// units. Its size is always the printed size of the text, so layouts and taps can use it.
class Label : public Widget {
public:
    enum class Align { Left, Center, Right };

    Label() = default;
    explicit Label(std::string t, float px = 48, Color c = Color::white()) : text_(std::move(t)) {
        fontSize = px;
        color = c;
    }
    ~Label() override;

    const std::string& text() const { return text_; }
    void set_text(std::string t) { text_ = std::move(t); }
    std::string visibleText() const;  // without colour tags

    float fontSize = 48;
    FontStyle style = FontStyle::Regular;
    Align align = Align::Center;
    bool richText = true;  // read <color=#..> and <b> tags
    float maxWidth = 0;    // wrap at this width (0: one line per newline)
    float maxHeight = 0;   // with shrinkToFit, the font shrinks until the text fits
    bool shrinkToFit = false;
    float lineSpacing = 1.0f;
    Color shadowColor = Color::clear();  // a soft drop shadow when its alpha is above 0
    Vector2 shadowOffset{0, -4};         // in the label's units

    // The printed size in the label's units, laid out now if anything changed.
    Vector2 printedSize();
    int lineCount();
    float appliedFontSize();  // after shrinking

    void Awake() override { Relayout(); }
    void Draw(RenderContext& ctx) override;
    bool PutLook(Look& look) const override;
    bool LocalBounds(Vector2& center, Vector2& sz) const override;

private:
    void Relayout();
    float RefScale() const;
    std::string LayoutKey() const;
    std::string text_;
    std::string layoutKey_;
    // What the last layout was made of, compared field by field before its key is built again.
    struct Params {
        float fontSize, maxWidth, maxHeight, lineSpacing, ref;
        int style;
        bool richText, shrinkToFit;
        bool operator==(const Params&) const = default;
    };
    Params params_{};
    std::string laidOutText_;
    TextBlock block_;
    float applied_ = 0;
    // The texture of the last drawing, remade when the text or its pixel size changes.
    SDL_Texture* tex_ = nullptr;
    std::string texKey_;
    int texW_ = 0, texH_ = 0;
};

}  // namespace bix
