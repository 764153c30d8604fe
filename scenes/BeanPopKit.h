#pragma once
// What the bean corner's pop-ups and the promo codes screen are both drawn with: their band of the
// pop-up layer, the bean art folder, the ribbon title and the pill button.
#include <string>

#include "scenes/MenuKit.h"

namespace bix::beanpop {

using namespace menukit;

inline const Color kInkC = Color::FromHex("#2B2350");
constexpr int kOrder = 420;  // the pop-up layer's band

inline std::string A(const char* name) {
    return std::string("Menu/Home/Beans/") + name + ".svg";
}

inline Label& Title(Transform& t, const char* term, float y) {
    GameObject& ribbon = Node("Ribbon", t, {0, y});
    Art(ribbon, "UI/Pop/ribbon.svg", {820, 190}, kOrder, 0);
    Label& title = Shadowed(
        Term(Node("Title", ribbon.transform(), {0, 16}), term, 58, Color::white(), kOrder + 1, 0, true));
    return FitIn(title, 700, 80);
}

// A pill button drawn at `order`, for the panels that sit over the pop-up's own band.
inline void OrderedButton(Transform& panel, const char* name, Vector2 pos, const char* term, const char* tint,
                          Component& target, const std::string& method, float width, int order) {
    GameObject& go = Node(name, panel, pos);
    Sprite& pill = Art(go, "ui/button.svg", {width, 130}, order, 0);
    pill.preserveAspect = false;
    pill.sliceBorder = 64;
    pill.color = Color::FromHex(tint);
    FitIn(
        Shadowed(Term(Node("Caption", go.transform(), {0, 6}), term, 44, Color::white(), order + 1, 0, true)),
        width - 40, 64);
    Clickable(go, {width, 130}, order + 2, 0, target, method);
}

}  // namespace bix::beanpop
