/*
 * Lays text out at a reference size and draws it from one cached texture made at the screen's
 * pixel size. Relayout breaks the text into lines, shrinks the font if asked and sets size; the
 * size queries, PutLook, LocalBounds and Draw call it first, so they see the current text and
 * settings. Draw keeps those line breaks and makes the texture again only when there is none or
 * its key differs: the layout key plus the pixel size and, for text with coloured runs, the
 * label's colour. Moving or turning a label therefore reuses the texture.
 */
#include "platform/render/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/UIRoot.h"

namespace bix {

Label::~Label() {
    // Destroying an SDL renderer frees its textures, so once it is gone this pointer must not be
    // destroyed again.
    if (tex_ && Renderer::Get()) SDL_DestroyTexture(tex_);
}

std::string Label::visibleText() const {
    return richText ? RichText::Strip(text_) : text_;
}

float Label::RefScale() const {
    // Layout happens in UI pixels: world labels count 960 of them to a unit, as drawings do.
    return gameObject().GetComponentInParent<UIRoot>() ? 1.0f : Sprite::kWorldPixelsPerUnit;
}

// Text plus every setting that affects the layout; a plain "Hi" under a UIRoot with default
// settings gives "Hi|48|0|1|0|0|0|1|1". A new setting that changes the layout has to be added both
// here and to Params, or labels keep their old lines.
std::string Label::LayoutKey() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "|%g|%d|%d|%g|%g|%d|%g|%g", fontSize, static_cast<int>(style), richText,
                  maxWidth, maxHeight, shrinkToFit, lineSpacing, RefScale());
    return text_ + buf;
}

void Label::Relayout() {
    const Params now{fontSize, maxWidth,   maxHeight, lineSpacing, RefScale(), static_cast<int>(style),
                     richText, shrinkToFit};
    // The cheap test, which builds no string. The key always holds its separators, so an empty one
    // means nothing has been laid out yet.
    if (!layoutKey_.empty() && now == params_ && text_ == laidOutText_) return;
    params_ = now;
    laidOutText_ = text_;
    std::string key = LayoutKey();
    // %g keeps six significant digits, so a change smaller than that passes the test above but
    // ends here with the old layout.
    if (key == layoutKey_) return;
    layoutKey_ = key;
    FontCache& fonts = TextLayout::DefaultFonts();
    float ref = RefScale();
    // White marks a run without a colour of its own: Draw gives such runs the label's colour.
    auto runs = richText ? RichText::Parse(text_, Color::white(), style == FontStyle::Bold)
                         : std::vector<TextRun>{{text_, Color::white(), style == FontStyle::Bold}};
    int wrap = maxWidth > 0 ? static_cast<int>(std::floor(maxWidth * ref)) : 0;
    applied_ = fontSize;
    // Each pass lays the text out again 8% smaller: 48 becomes 44.16, then 40.63, tried as 48, 44
    // and 41 pixels at a ref of 1. It ends once the text fits or the font is down to 8 pixels,
    // where the text may still overflow.
    for (;;) {
        int px = std::max(4, static_cast<int>(std::lround(applied_ * ref)));
        block_ = TextLayout::Layout(fonts, runs, px, wrap, lineSpacing);
        bool fits = (maxHeight <= 0 || static_cast<float>(block_.height) <= maxHeight * ref) &&
                    (wrap <= 0 || block_.width <= wrap);
        if (!shrinkToFit || fits || px <= 8) break;
        applied_ *= 0.92f;
    }
    // Back from layout pixels to the label's units.
    size = {static_cast<float>(block_.width) / ref, static_cast<float>(block_.height) / ref};
}

Vector2 Label::printedSize() {
    Relayout();
    return size;
}
int Label::lineCount() {
    Relayout();
    return static_cast<int>(block_.lines.size());
}
float Label::appliedFontSize() {
    Relayout();
    return applied_;
}

bool Label::LocalBounds(Vector2& center, Vector2& sz) const {
    // The bounds come from size, which is only right after a layout. The method is const to its
    // callers, yet the cached layout may be renewed here.
    const_cast<Label*>(this)->Relayout();
    return Widget::LocalBounds(center, sz);
}

bool Label::PutLook(Look& look) const {
    // Its size follows its text: laid out first, so a new text changes the look once, not twice.
    const_cast<Label*>(this)->Relayout();
    PutWidget(look);
    look.Put(text_);
    look.Put(fontSize);
    look.Put(style);
    look.Put(align);
    look.Put(richText);
    look.Put(maxWidth);
    look.Put(maxHeight);
    look.Put(shrinkToFit);
    look.Put(lineSpacing);
    look.Put(shadowColor);
    look.Put(shadowOffset);
    return true;
}

void Label::Draw(RenderContext& ctx) {
    Relayout();
    if (block_.lines.empty() || size.x <= 0 || ctx.renderer() == nullptr) return;
    const Transform& t = transform();
    float pxScale = RenderContext::PixelScale(t, ctx.unitScale());
    if (pxScale <= 0) return;  // shrunk to nothing: not even the smallest font
    // The size in real screen pixels, so glyphs are rendered for the screen instead of being
    // stretched from the layout size.
    int px = std::max(4, static_cast<int>(std::lround(applied_ * pxScale)));
    float ref = RefScale();
    // Wrapping was decided at the layout size; the same lines are drawn at the screen's pixel size.
    // Colour tags keep their own colours: such a text is baked in colour and only faded when drawn.
    bool baked = false;
    for (auto& l : block_.lines)
        for (auto& r : l.runs)
            if (!(r.color == Color::white())) baked = true;
    char buf[96];
    std::snprintf(buf, sizeof buf, "#%d", px);
    // A baked texture holds the label's colour in its pixels, so the colour joins the key.
    // Otherwise the texture is white and tinted when drawn, and a new colour needs no new texture.
    if (baked) std::snprintf(buf, sizeof buf, "#%d%s", px, color.ToHex().c_str());
    std::string key = layoutKey_ + buf;
    if (key != texKey_ || !tex_) {
        if (tex_) SDL_DestroyTexture(tex_);
        tex_ = nullptr;
        texKey_ = key;
        FontCache& fonts = TextLayout::DefaultFonts();
        TTF_Font* base = fonts.Get(FontStyle::Regular, px);
        // From layout pixels to drawn ones: a 48 pixel layout drawn at 24 gives 0.5, so a line
        // height of 60 becomes 30.
        float k = static_cast<float>(px) / (applied_ * ref);
        int lineH = std::max(1, static_cast<int>(std::lround(static_cast<float>(block_.lineHeight) * k)));
        std::vector<int> widths;
        int w = 1;
        for (auto& l : block_.lines) {
            int lw = 0;
            // Measured again at the drawn size, as hinting and rounding keep glyph widths from
            // scaling exactly.
            for (auto& r : l.runs) lw += TextLayout::Measure(fonts, r, px);
            widths.push_back(lw);
            w = std::max(w, lw);
        }
        int h = std::max(1, lineH * static_cast<int>(block_.lines.size()));
        SDL_Surface* surf =
            base ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
        if (surf) {
            SDL_FillRect(surf, nullptr, 0);
            int baseAscent = TTF_FontAscent(base);
            for (size_t i = 0; i < block_.lines.size(); ++i) {
                // In a texture 200 wide, a line of 120 starts at 0, 80 or 40 for left, right or
                // centre.
                int x = align == Align::Left    ? 0
                        : align == Align::Right ? w - widths[i]
                                                : (w - widths[i]) / 2;
                for (auto& r : block_.lines[i].runs) {
                    TTF_Font* f = fonts.Get(r.bold ? FontStyle::Bold : FontStyle::Regular, px);
                    if (!f || r.text.empty()) continue;
                    Color rc =
                        baked && r.color == Color::white() ? Color(color.r, color.g, color.b, 1) : r.color;
                    SDL_Color c{rc.R8(), rc.G8(), rc.B8(), rc.A8()};
                    SDL_Surface* rs = TTF_RenderUTF8_Blended(f, r.text.c_str(), c);
                    if (!rs) continue;
                    // Runs sit side by side; a plain copy keeps their alpha exact.
                    SDL_SetSurfaceBlendMode(rs, SDL_BLENDMODE_NONE);
                    // Shifting by the difference in ascent puts regular and bold runs on one
                    // baseline.
                    SDL_Rect dst{x, static_cast<int>(i) * lineH + (baseAscent - TTF_FontAscent(f)), rs->w,
                                 rs->h};
                    SDL_BlitSurface(rs, nullptr, surf, &dst);
                    // Advances by the measured width, the same number summed into widths, so
                    // alignment and drawing agree.
                    x += TextLayout::Measure(fonts, r, px);
                    SDL_FreeSurface(rs);
                }
            }
            tex_ = SDL_CreateTextureFromSurface(ctx.renderer(), surf);
            if (tex_) SDL_SetTextureBlendMode(tex_, SDL_BLENDMODE_BLEND);
            // A fresh number tells this texture from an earlier one at the same address; without
            // it a recorded frame could look unchanged.
            RenderContext::Tag(tex_);
            texW_ = w;
            texH_ = h;
            SDL_FreeSurface(surf);
        }
    }
    if (!tex_) return;
    // The texture's box is placed where the label's pivot puts its printed size.
    Vector2 c, sz;
    Widget::LocalBounds(c, sz);
    Vector2 at = ctx.ToScreen(t.TransformPoint(Vector3(c)));
    // Drawn at the texture's own size, not at size times the scale, so its pixels are copied 1:1.
    Vector2 pix{static_cast<float>(texW_), static_cast<float>(texH_)};
    if (shadowColor.a > 0) {
        Vector2 off = shadowOffset * pxScale;
        // Drawn first so it lies under the text, and its alpha is multiplied by the label's so
        // both fade together.
        ctx.DrawTexturePixels(tex_, nullptr, at + off, pix, t.rotationZ(),
                              Color(shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * color.a));
    }
    // Baked pixels already hold their colours; tinting them again would multiply the label's
    // colour in twice.
    ctx.DrawTexturePixels(tex_, nullptr, at, pix, t.rotationZ(), baked ? Color(1, 1, 1, color.a) : color);
}

}  // namespace bix
