#pragma once
// The statistics page's look that several of its builders share.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "scenes/MenuKit.h"
#include "stats/model/Intelligences.h"

namespace bix::statsart {

// PercentileOrder: each intelligence's colour.
inline constexpr std::array<const char*, 7> kIntelColour{"#FF922B", "#4DABF7", "#51CF66", "#F06595",
                                                         "#FCC419", "#20C997", "#CC5DE8"};

inline Color IntelColour(std::string_view code) {
    const auto i = Intelligences::IndexIn(Intelligences::kPercentileOrder, code);
    return Color::FromHex(kIntelColour[static_cast<size_t>(i.value_or(0))]);
}
inline std::string IntelIcon(std::string_view code) {
    return "Menu/Intel/" + std::string(code) + ".svg";
}

// A drawing stretched in nine slices (its corners inside `border`), tinted.
inline Sprite& Stretch(GameObject& go, const char* art, Vector2 size, const char* tint, int order, int layer,
                       float border) {
    Sprite& s = menukit::Art(go, art, size, order, layer);
    s.preserveAspect = false;
    s.sliceBorder = border;
    s.color = Color::FromHex(tint);
    return s;
}

// A tap area and a button that darkens its drawing while pressed.
inline void OnTap(GameObject& go, Vector2 size, int order, int layer, std::function<void()> fn) {
    menukit::Tap(go, size, order, layer);
    auto& b = go.Add<Button>();
    if (auto* art = go.GetComponent<Drawable>()) {
        b.normal = art->color;
        b.pressed = Color(art->color.r * 0.85f, art->color.g * 0.85f, art->color.b * 0.85f, art->color.a);
    }
    b.AddOnClick(std::move(fn));
}

// A chart view's "could not load" block: the icon, the text and "Reintentar". Built hidden.
inline GameObject& RetryBlock(Transform& parent, Vector2 pos, const char* textTerm, int order, int layer,
                              std::function<void()> retry) {
    using namespace menukit;
    GameObject& error = Node("Error", parent, pos);
    Art(Node("Icon", error.transform(), {0, 120}), "UI/Pop/icon_servererror.svg", {170, 170}, order, layer);
    Label& t = Term(Node("Text", error.transform(), {0, -40}), textTerm, 40, Color::FromHex("#2B2350"), order,
                    layer, true);
    FitIn(t, 780, 130);
    GameObject& button = Node("Retry", error.transform(), {0, -200});
    Stretch(button, "ui/button.svg", {360, 120}, "#FF8A1F", order, layer, 64);
    Label& rc = Shadowed(Term(Node("Caption", button.transform(), {0, 6}), "Global/Retry", 42, Color::white(),
                              order + 1, layer, true));
    FitIn(rc, 320, 60);
    OnTap(button, {360, 120}, order + 2, layer, std::move(retry));
    error.SetActive(false);
    return error;
}

}  // namespace bix::statsart
