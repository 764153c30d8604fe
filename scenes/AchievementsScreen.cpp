/*
 * Builds the achievements UI in code: a row prefab, a list prefab with a scroll window, and a
 * banner placed directly under a UI root. Each builder creates its nodes, sprites and labels, then
 * stores references to them in the fields of LogrosItem, LogrosPop or LogrosBanner; buttons call
 * the first two by method name. BuildList instantiates the row prefab for its first row, so
 * BuildRow must be registered by the time a list is built.
 */
#include "scenes/AchievementsScreen.h"

#include "core/ui/LogrosBanner.h"
#include "game/gameplay/BuildKit.h"
#include "home/achievements/LogrosCount.h"
#include "home/achievements/LogrosItem.h"
#include "home/achievements/LogrosPop.h"
#include "platform/anim/TweenRotation.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/TapArea.h"
#include "platform/render/Clip.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/ScrollView.h"
#include "scenes/ScreenServices.h"

namespace bix {
namespace {

using K = BuildKit;
const Color kInkC = Color::FromHex(ScreenServices::kInk);
const Color kSoftInk = Color::FromHex("#5C577A");
constexpr int kBannerOrder = 900;  // over pop-ups and the top bar
constexpr int kListOrder = 420;    // the pop-up layer's band

// The text starts empty and the term goes to a LocalizedLabel on the same object, so callers pass
// a term here, not finished text.
Label& TermLabel(Transform* parent, const char* name, const char* term, float px, Vector3 pos, int order,
                 Color c, bool bold = false) {
    Label& l = K::MakeLabel(parent, name, "", px, pos, order, c);
    if (bold) l.style = FontStyle::Bold;
    l.gameObject().Add<LocalizedLabel>(term);
    return l;
}

Label& LeftLabel(Transform* parent, const char* name, float px, Vector3 pos, int order, Color c, bool bold) {
    Label& l = K::MakeLabel(parent, name, "", px, pos, order, c);
    l.align = Label::Align::Left;
    // With the pivot at the left middle, pos is where the text begins and longer text grows to the
    // right only.
    l.pivot = {0, 0.5f};
    if (bold) l.style = FontStyle::Bold;
    return l;
}

TapArea& Tap(GameObject& go, Vector2 size, int order) {
    auto& a = go.Add<TapArea>(TapArea::Shape::Box, size);
    // Switched off so that the order set by hand on the next line counts; the scroll window, for
    // one, has no drawable on its own object.
    a.useDrawableOrder = false;
    a.sortingOrder = order;  // above the pop-up layer's dim, which takes every other tap
    return a;
}

void Clickable(GameObject& go, Vector2 size, int order, Component& target, const char* method) {
    Tap(go, size, order);
    go.Add<Button>().AddOnClick(target, method);
}

GameObject& Spinner(Transform* parent, Vector3 pos, float size, int order) {
    Sprite& s = K::MakeSprite(parent, "Loading", "Menu/Card/loading.svg", {size, size}, pos, order);
    auto& turn = s.gameObject().Add<TweenRotation>();
    turn.from = Vector3(0, 0, 0);
    // One full clockwise turn per second; 0 and -360 look the same, so the loop shows no jump.
    turn.to = Vector3(0, 0, -360);
    turn.duration = 1.0f;
    turn.style = TweenStyle::Loop;
    turn.PlayForward();
    return s.gameObject();
}

// One row: title and trophies on top, the description, then the bar or the collect button on the left
// and the reward waiting on the right.
void BuildRow(GameObject& root) {
    root.name = "LogroRow";
    Transform* t = &root.transform();
    const int o = kListOrder;
    auto& item = root.Add<LogrosItem>();
    K::MakeSprite(t, "Back", "Logros/row.svg", {900, 300}, {0, 0, 0}, o);
    Label& title = LeftLabel(t, "Title", 44, {-410, 96, 0}, o + 1, kInkC, true);
    // From x = -410 this width ends at 120, clear of the first trophy slot, whose left edge is at
    // 170.
    title.maxWidth = 530;
    title.maxHeight = 60;
    title.shrinkToFit = true;
    item.title = title;
    // Pointers to the item's three fields, so the loop can fill each one along with the sprite it
    // builds.
    Ref<GameObject>* trophies[3] = {&item.trophy1, &item.trophy2, &item.trophy3};
    // The slot centres fall at x = 210, 292 and 374; at 80 wide the last one ends at 414.
    for (int i = 0; i < 3; ++i) {
        // The three slots end inside the row's border (its right edge is at 450).
        const Vector3 at{210.0f + 82.0f * static_cast<float>(i), 92, 0};
        // The empty slot is faint, so a lit silver trophy never reads as an empty one.
        K::MakeSprite(t, ("Slot" + std::to_string(i + 1)).c_str(), "Logros/trophy_off.svg", {80, 80}, at,
                      o + 1)
            .color = Color(1, 1, 1, 0.3f);
        Sprite& lit = K::MakeSprite(t, ("Trophy" + std::to_string(i + 1)).c_str(),
                                    "Logros/trophy_" + std::to_string(i + 1) + ".svg", {80, 80}, at, o + 2);
        // The lit trophy lies exactly over its faint slot and starts hidden, so a new row shows
        // three empty slots.
        lit.gameObject().SetActive(false);
        *trophies[i] = lit.gameObject();
    }
    Label& desc = LeftLabel(t, "Desc", 32, {-410, 30, 0}, o + 1, kSoftInk, false);
    desc.maxWidth = 820;
    desc.maxHeight = 76;
    desc.shrinkToFit = true;
    item.desc = desc;

    GameObject& inProgress = K::Node(t, "InProgress", {0, 0, 0});
    item.InProgress = inProgress;
    Transform* ip = &inProgress.transform();
    // The node sits at the bar's left end, and track and fill have their pivot there too. The
    // progress text's x of 235 is half of 470, the middle of the bar.
    GameObject& bar = K::Node(ip, "ProgressBar", {-410, -72, 0});
    item.ProgressBar = bar;
    Sprite& back = K::MakeSprite(&bar.transform(), "Track", "ui/bar_back.svg", {470, 56}, {0, 0, 0}, o + 1);
    back.pivot = {0, 0.5f};
    back.preserveAspect = false;
    // Half the bar's height of 56, so the two borders together span the full height; the collect
    // button's 55 of 110 follows the same rule.
    back.sliceBorder = 28;
    back.color = Color::FromHex("#D9CDB8");
    Sprite& fill = K::MakeSprite(&bar.transform(), "Fill", "ui/bar_fill.svg", {470, 56}, {0, 0, 0}, o + 2);
    // The left pivot holds the fill's left end in place when its width is scaled.
    fill.pivot = {0, 0.5f};
    fill.preserveAspect = false;
    fill.sliceBorder = 28;
    fill.color = Color::FromHex("#8E5BD9");
    item.progress_bar = fill.gameObject();
    // The fill is built as wide as the track, so a scale of 1 covers it exactly.
    item.progress_maxscale = 1;
    // White on a shadow reads on the dark track and on the purple fill alike.
    item.progress_txt =
        K::MakeLabel(&bar.transform(), "Progress", "", 32, {235, 2, 0}, o + 3, Color::white());
    item.progress_txt->style = FontStyle::Bold;
    item.progress_txt->shadowColor = Color(0, 0, 0, 0.45f);

    // Centred at -175 and 470 wide, the button spans x = -410 to 60, just like the progress bar.
    // They share one place, so the button starts hidden.
    GameObject& collect = K::Node(ip, "CollectBtn", {-175, -72, 0});
    Sprite& pill = K::MakeSprite(&collect.transform(), "Pill", "ui/button.svg", {470, 110}, {0, 0, 0}, o + 1);
    pill.preserveAspect = false;
    pill.sliceBorder = 55;
    pill.color = Color::FromHex("#4CC35A");
    Label& cap = TermLabel(&collect.transform(), "Caption", "Logros/btn_Cobrar", 44, {0, 6, 0}, o + 2,
                           Color::white(), true);
    cap.shadowColor = Color(0, 0, 0, 0.25f);
    Clickable(collect, {470, 110}, o + 5, item, "Collect");
    collect.SetActive(false);
    item.CollectBtn = collect;
    // Shares the collect button's centre, so it turns where the button was pressed. It also starts
    // hidden.
    GameObject& spin = Spinner(ip, {-175, -72, 0}, 84, o + 3);
    spin.SetActive(false);
    item.load_obj = spin;

    K::MakeSprite(ip, "Coin", "ui/coin.svg", {64, 64}, {150, -72, 0}, o + 1);
    item.zanuis_txt = LeftLabel(ip, "Zanuis", 40, {190, -70, 0}, o + 1, kInkC, true);
    K::MakeSprite(ip, "Star", "ui/star.svg", {64, 64}, {300, -72, 0}, o + 1);
    item.exp_txt = LeftLabel(ip, "Exp", 40, {340, -70, 0}, o + 1, kInkC, true);

    // A sibling of InProgress, not a child, so either can be hidden while the other shows. A new
    // row starts with InProgress on and this one off.
    GameObject& done = K::Node(t, "Completed", {0, 0, 0});
    K::MakeSprite(&done.transform(), "Tick", "Logros/done.svg", {96, 96}, {-360, -72, 0}, o + 1);
    Label& doneText = TermLabel(&done.transform(), "Text", "Logros/Completado", 44, {-40, -70, 0}, o + 1,
                                Color::FromHex("#2F9A3C"), true);
    doneText.align = Label::Align::Left;
    doneText.pivot = {0, 0.5f};
    // Replaces the position passed above, since with a left pivot x is the start of the text. At
    // -295 it begins just right of the tick, which ends at -312.
    doneText.gameObject().transform().localPosition = Vector3(-295, -70, 0);
    done.SetActive(false);
    item.Completed = done;

    Label& err = LeftLabel(t, "Error", 30, {-410, -128, 0}, o + 3, Color::FromHex("#D6336C"), true);
    // Hidden until needed; the item keeps the reference to the label.
    err.gameObject().SetActive(false);
    item.error_txt = err;
}

// The list: a ribbon with its title, the tiers caption, the rows in a scroll window and a close button.
void BuildList(GameObject& root) {
    root.name = "LogrosPop";
    Transform* t = &root.transform();
    const int o = kListOrder;
    auto& list = root.Add<LogrosPop>();
    GameObject& ribbon =
        K::MakeSprite(t, "Ribbon", "UI/Pop/ribbon.svg", {820, 190}, {0, 650, 0}, o).gameObject();
    Label& title =
        TermLabel(&ribbon.transform(), "Title", "Logros/Titulo", 60, {0, 16, 0}, o + 1, Color::white(), true);
    title.shadowColor = Color(0, 0, 0, 0.3f);
    K::MakeSprite(t, "TrophyIcon", "Logros/trophy_3.svg", {90, 90}, {-120, 520, 0}, o);
    Label& caption = LeftLabel(t, "Completados", 44, {-60, 520, 0}, o, kInkC, true);
    list.lcompletados = caption;

    GameObject& window = K::Node(t, "Scroll", {0, -150, 0});
    // Slightly wider than the 900 of a row, so the row's sides are not cut.
    window.Add<Clip>().size = {920, 1140};
    auto& scroll = window.Add<ScrollView>();
    // Covers the whole window, so a drag can also begin between rows. Its order is below the
    // collect button's o + 5, which leaves the button its own taps.
    Tap(window, {920, 1140}, o);
    GameObject& content = K::Node(&window.transform(), "Rows", {0, 0, 0});
    scroll.content = content;
    list.scroll = scroll;
    GameObject* first = Prefabs::Instantiate(LogrosItem::kRowPrefab, &content.transform());
    // When the prefab gives no object, the list is still built, with ini_logro left unset.
    if (first) {
        // The window reaches from y = 570 to -570 in its own units. A row 300 high centred at 415
        // has its top at 565, just inside the upper edge.
        first->transform().localPosition = Vector3(0, 415, 0);
        // The dereference relies on BuildRow adding a LogrosItem to the row's root object.
        list.ini_logro = *first->GetComponent<LogrosItem>();
    }

    GameObject& close =
        K::MakeSprite(t, "Close", "UI/Pop/btn_close.svg", {130, 130}, {420, 680, 0}, o + 4).gameObject();
    Clickable(close, {130, 130}, o + 6, list, "ClosePop");
}

BIX_REGISTER_PREFAB(LogrosItem::kRowPrefab, BuildRow);
BIX_REGISTER_PREFAB(LogrosPop::kPrefab, BuildList);

}  // namespace

GameObject& AchievementsScreen::Banner(Transform& uiRoot) {
    // The component sits on this outer node and the visible parts on a child, so the child can be
    // hidden or scaled without touching the object that carries LogrosBanner.
    GameObject& holder = K::Node(&uiRoot, "LogrosBanner", {0, 0, 0});
    auto& b = holder.Add<LogrosBanner>();
    GameObject& banner = K::Node(&holder.transform(), "Banner", {0, 560, 0});
    auto& grow = banner.Add<TweenScale>();
    // Grows from nothing in x and y while z stays 1. Unlike the spinner's, this tween gets no
    // PlayForward here; it is handed to LogrosBanner through notif_tween.
    grow.from = Vector3(0, 0, 1);
    grow.to = Vector3(1, 1, 1);
    grow.duration = 0.35f;
    grow.curve = AnimationCurve::EaseOut();
    b.notif_tween = grow;
    Transform* bt = &banner.transform();
    K::MakeSprite(bt, "Plate", "Logros/banner.svg", {900, 220}, {0, 0, 0}, kBannerOrder);
    b.notif_svg =
        K::MakeSprite(bt, "Trophy", "Logros/trophy_1.svg", {120, 120}, {-340, 6, 0}, kBannerOrder + 1);
    Label& text = K::MakeLabel(bt, "Text", "", 40, {70, 6, 0}, kBannerOrder + 1, kInkC);
    text.style = FontStyle::Bold;
    // Centred at x = 70, the text spans -240 to 380, between the trophy's right edge at -280 and
    // the plate's at 450.
    text.maxWidth = 620;
    text.maxHeight = 160;
    text.shrinkToFit = true;
    text.richText = false;  // titles are shown as written
    b.notif_text = text;
    b.banner = banner;
    return holder;
}

}  // namespace bix
