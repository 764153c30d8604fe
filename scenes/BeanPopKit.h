#pragma once
// What the bean corner's pop-ups and the promo codes screen are both drawn with: their band of the
// pop-up layer, the bean art folder and the pill button (their frame, title and cross are MenuKit's).
#include <string>

#include "scenes/MenuKit.h"

namespace bix::beanpop {

using namespace menukit;

inline const Color kInkC = Color::FromHex("#2B2350");
constexpr int kOrder = 420;  // the pop-up layer's band

inline std::string A(const char* name) {
    return std::string("Menu/Home/Beans/") + name + ".svg";
}

// A pill button drawn at `order`, for the panels that sit over the pop-up's own band. (MenuKit's
// PanelButton is the same but for its caption, which takes two closer lines where one is too long.)
inline Button& OrderedButton(Transform& panel, const char* name, Vector2 pos, const char* term,
                             const char* tint, Component& target, const std::string& method, float width,
                             int order) {
    GameObject& go = Node(name, panel, pos);
    Sprite& pill = Art(go, "ui/button.svg", {width, 130}, order, 0);
    pill.preserveAspect = false;
    pill.sliceBorder = 64;
    pill.color = Color::FromHex(tint);
    FitIn(
        Shadowed(Term(Node("Caption", go.transform(), {0, 6}), term, 44, Color::white(), order + 1, 0, true)),
        width - 40, 64);
    return Clickable(go, {width, 130}, order + 2, 0, target, method);
}

}  // namespace bix::beanpop
