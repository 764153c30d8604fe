#pragma once
// The few calls every scene builder puts its objects together with. (The clipped scroll view is in
// MenuScroll.h: the engine's Clip component and the audio clip name cannot share a file.)
#include <string>

#include "platform/anim/TweenRotation.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedLabel.h"

namespace bix::menukit {

inline const Color kShadow(0, 0, 0, 0.25f);

inline GameObject& Node(const std::string& name, Transform& parent, Vector2 pos) {
    GameObject& go = World::Get().Create(name, &parent);
    go.transform().localPosition = Vector3(pos.x, pos.y, 0);
    return go;
}
inline Sprite& Art(GameObject& go, const std::string& path, Vector2 size, int order = 0, int layer = 0) {
    auto& s = go.Add<Sprite>(path, size);
    s.sortingOrder = order;
    s.sortingLayer = layer;
    return s;
}
inline Label& Text(GameObject& go, const std::string& text, float px, Color c, int order, int layer,
                   bool bold) {
    auto& l = go.Add<Label>(text, px, c);
    l.sortingOrder = order;
    l.sortingLayer = layer;
    if (bold) l.style = FontStyle::Bold;
    return l;
}
inline Label& Term(GameObject& go, const std::string& term, float px, Color c, int order, int layer,
                   bool bold) {
    Label& l = Text(go, "", px, c, order, layer, bold);
    go.Add<LocalizedLabel>(term);
    return l;
}
inline TapArea& Tap(GameObject& go, Vector2 size, int order, int layer) {
    auto& a = go.Add<TapArea>(TapArea::Shape::Box, size);
    a.useDrawableOrder = false;
    a.sortingLayer = layer;
    a.sortingOrder = order;
    return a;
}
// A label that wraps at this width and shrinks until it fits this height.
inline Label& FitIn(Label& l, float maxWidth, float maxHeight) {
    l.maxWidth = maxWidth;
    l.maxHeight = maxHeight;
    l.shrinkToFit = true;
    return l;
}
inline Button& Clickable(GameObject& go, Vector2 size, int order, int layer, Component& target,
                         const std::string& method) {
    Tap(go, size, order, layer);
    auto& b = go.Add<Button>();
    // The button tints its drawing by state: pressed is the drawing's own colour, a little darker.
    if (auto* art = go.GetComponent<Drawable>()) {
        b.normal = art->color;
        b.pressed = Color(art->color.r * 0.8f, art->color.g * 0.8f, art->color.b * 0.8f, art->color.a);
    }
    b.AddOnClick(target, method);
    return b;
}
inline Label& Shadowed(Label& l) {
    l.shadowColor = kShadow;
    return l;
}

// A pill: the stretched button drawing in `tint`. Its ends keep the drawing's own round (a border of
// 64); a smaller border squeezes them to points.
inline Sprite& Pill(GameObject& go, Vector2 size, const char* tint, int order, int layer, float slice = 64) {
    Sprite& s = Art(go, "ui/button.svg", size, order, layer);
    s.preserveAspect = false;
    s.sliceBorder = slice;
    s.color = Color::FromHex(tint);
    return s;
}

// How a price pill looks: the pill's size and tint, the coin's side and place, the amount's place and
// size, whether it casts a shadow, and the box it shrinks to fit (none where zero).
struct PriceLook {
    Vector2 size;
    const char* tint;
    float coin;
    Vector2 coinAt;
    Vector2 textAt;
    float px;
    bool shadow = false;
    Vector2 fit{0, 0};
};
struct PricePillParts {
    GameObject& root;
    Sprite& pill;
    Sprite& coin;
    Label& amount;
};
// A price on a pill: the pill on a node `name`, and over it ("Coin") the zanuis coin and (`textName`)
// the amount, white and bold, one order higher.
inline PricePillParts PricePill(Transform& parent, const std::string& name, Vector2 pos,
                                const PriceLook& look, int order, int layer,
                                const std::string& textName = "Price") {
    GameObject& go = Node(name, parent, pos);
    Sprite& pill = Pill(go, look.size, look.tint, order, layer);
    Sprite& coin = Art(Node("Coin", go.transform(), look.coinAt), "ui/coin.svg", {look.coin, look.coin},
                       order + 1, layer);
    Label& amount = Text(Node(textName, go.transform(), look.textAt), "", look.px, Color::white(), order + 1,
                         layer, true);
    if (look.shadow) Shadowed(amount);
    if (look.fit.x > 0) FitIn(amount, look.fit.x, look.fit.y);
    return {go, pill, coin, amount};
}

// Turns clockwise, a whole turn each `seconds`, for ever.
inline TweenRotation& Turning(GameObject& go, float seconds) {
    auto& turn = go.Add<TweenRotation>();
    turn.from = Vector3(0, 0, 0);
    turn.to = Vector3(0, 0, -360);
    turn.duration = seconds;
    turn.style = TweenStyle::Loop;
    turn.PlayForward();
    return turn;
}
// The wheel that turns while something is awaited.
inline Sprite& LoadingWheel(GameObject& go, float side, int order, int layer) {
    Sprite& s = Art(go, "Menu/Card/loading.svg", {side, side}, order, layer);
    Turning(go, 1.0f);
    return s;
}
// An even scale from `from` to `to` that slows as it ends; its owner plays it.
inline TweenScale& EaseScale(GameObject& go, float from, float to, float seconds) {
    auto& t = go.Add<TweenScale>();
    t.from = Vector3(from, from, 1);
    t.to = Vector3(to, to, 1);
    t.duration = seconds;
    t.curve = AnimationCurve::EaseOut();
    return t;
}

// The ribbon across a pop-up's top with its title, drawn at `order` and order + 1.
inline Label& RibbonTitle(Transform& t, const std::string& term, float y, int order) {
    GameObject& ribbon = Node("Ribbon", t, {0, y});
    Art(ribbon, "UI/Pop/ribbon.svg", {820, 190}, order, 0);
    Label& title = Shadowed(
        Term(Node("Title", ribbon.transform(), {0, 16}), term, 58, Color::white(), order + 1, 0, true));
    return FitIn(title, 700, 80);
}
// The large cream pop-up: the frame, 960 wide and `height` tall, just under `order`, and the ribbon
// with its title at `ribbonY`. Returns the title.
inline Label& CreamPopUp(Transform& t, float height, const std::string& titleTerm, float ribbonY, int order) {
    Sprite& frame = Art(Node("Frame", t, {0, -40}), "UI/Pop/frame_large.svg", {960, height}, order - 1, 0);
    frame.color = Color::FromHex("#FFF6E5");
    return RibbonTitle(t, titleTerm, ribbonY, order);
}
// The round cross that closes a pop-up: its drawing, `side` wide, at `order`; its tap area, 130 wide,
// at `tapOrder`.
inline Button& CloseCross(Transform& parent, Vector2 pos, int order, int tapOrder, int layer,
                          Component& target, const std::string& method, float side = 130) {
    GameObject& close = Node("Close", parent, pos);
    Art(close, "UI/Pop/btn_close.svg", {side, side}, order, layer);
    return Clickable(close, {130, 130}, tapOrder, layer, target, method);
}

// A button of a pop-up panel: a tinted pill with its caption (drawn from `order` up to order + 2).
inline Button& PanelButton(Transform& panel, const char* name, Vector2 pos, const char* term,
                           const char* tint, Component& target, const std::string& method, float width = 360,
                           int order = 420, float height = 130) {
    GameObject& go = Node(name, panel, pos);
    Sprite& pill = Art(go, "ui/button.svg", {width, height}, order, 0);
    pill.preserveAspect = false;
    pill.sliceBorder = 64;
    pill.color = Color::FromHex(tint);
    Label& caption =
        Shadowed(Term(Node("Caption", go.transform(), {0, 6}), term, 44, Color::white(), order + 1, 0, true));
    // A caption too long for one line takes two, a little closer together, rather than shrinking
    // to a size nobody reads ("Continua a giocare" on a half-width button).
    caption.lineSpacing = 0.85f;
    FitIn(caption, width - 40, 100);
    return Clickable(go, {width, height}, order + 2, 0, target, method);
}

// The body of a notice that something opens at a later level, on the medium frame: a ribbon for its
// title, the lock, "unlocks at level", the level on its badge and an OK button calling target.method
// (drawn from `order` up to order + 2). The title and the level are the opener's to fill.
struct LockNoticeParts {
    Label* title;
    Label* message;
    Label* level;
};
inline LockNoticeParts LockNoticeBody(Transform& root, Component& target, const std::string& method,
                                      int order = 420) {
    const Color ink = Color::FromHex("#2B2350");
    GameObject& ribbon = Node("Ribbon", root, {0, 400});
    Art(ribbon, "UI/Pop/ribbon.svg", {820, 190}, order, 0);
    Label& title = Shadowed(
        Text(Node("Title", ribbon.transform(), {0, 16}), "", 58, Color::white(), order + 1, 0, true));
    FitIn(title, 560, 80);
    Art(Node("Lock", root, {0, 170}), "Menu/Dock/lock.svg", {200, 222}, order, 0);
    Label& message = Term(Node("Message", root, {0, -30}), "PopUps/LockedLevel", 48, ink, order, 0, true);
    message.maxWidth = 760;
    Art(Node("Badge", root, {0, -180}), "UI/TopBar/level_badge.svg", {200, 200}, order, 0);
    Label& level = Shadowed(Text(Node("Level", root, {0, -176}), "", 80, Color::white(), order + 1, 0, true));
    GameObject& ok = Node("Accept", root, {0, -380});
    Art(ok, "UI/Pop/btn_primary.svg", {480, 150}, order, 0);
    Label& caption = Shadowed(Term(Node("Caption", ok.transform(), {0, 10}), "PopUps/btn_Aceptar", 54,
                                   Color::white(), order + 1, 0, true));
    FitIn(caption, 420, 80);
    Clickable(ok, {480, 150}, order + 2, 0, target, method);
    return {&title, &message, &level};
}

// A card that covers the whole menu by itself, outside the pop-up layer (which stays free to open over
// it): a dim that takes every tap, the medium frame and a ribbon with its title, from `order` up to
// order + 6. Built hidden.
inline GameObject& CoverCard(Transform& parent, const std::string& name, const std::string& ribbon,
                             const std::string& titleTerm, int order) {
    GameObject& card = Node(name, parent, {0, 0});
    GameObject& dim = Node("Dim", card.transform(), {0, 0});
    Sprite& shade = Art(dim, "UI/Pop/dim.svg", {4000, 4000}, order, 0);
    shade.preserveAspect = false;
    shade.color = Color(1, 1, 1, 0.62f);
    Tap(dim, {4000, 4000}, order, 0);
    Art(Node("Frame", card.transform(), {0, 0}), "UI/Pop/frame_medium.svg", {900, 1100}, order + 1, 0)
        .preserveAspect = false;
    GameObject& band = Node("Ribbon", card.transform(), {0, 560});
    Art(band, ribbon, {820, 190}, order + 4, 0);
    Label& title = Shadowed(
        Term(Node("Title", band.transform(), {0, 16}), titleTerm, 58, Color::white(), order + 5, 0, true));
    FitIn(title, 560, 80);
    card.SetActive(false);
    return card;
}

}  // namespace bix::menukit
