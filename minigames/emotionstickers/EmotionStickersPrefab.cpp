// The emotion game's template: the sticker board, one pooled sticker per spot with its time bar, and the
// tray of emotion buttons, tuned by resources/data/games/emotionstickers.json.
#include "game/gameplay/BuildKit.h"
#include "game/gameplay/GameData.h"
#include "minigames/emotionstickers/EmotionActBtn.h"
#include "minigames/emotionstickers/EmotionBixSticker.h"
#include "minigames/emotionstickers/EmotionStickers.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/TweenColor.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/TapArea.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Sorting orders from back to front. All bars lie above all stickers, so a neighbouring face
// cannot cover a bar, and the tray with its buttons lies above both.
constexpr int kBoard = 0, kStickers = 10, kBars = 20, kTray = 30, kButtons = 31;

// Reads an optional section of the data. The contains test must come first, because indexing a
// const json object with an absent key is undefined. A key that is present is returned whatever
// its type, so callers still check the contents.
nlohmann::json Part(const nlohmann::json& data, const char* key, nlohmann::json fallback) {
    if (data.is_object() && data.contains(key)) return data[key];
    return fallback;
}

// Builds one spot of the pool: tap area, face with its two tweens, and time bar. The emotions must
// already be loaded, since the face takes its first image from them.
void BuildSticker(EmotionStickers& g, Transform* parent, int n, Vector3 at, float angle, float size,
                  const nlohmann::json& bar) {
    GameObject& spot = BuildKit::Node(parent, "Sticker" + std::to_string(n), at);
    auto& st = spot.Add<EmotionBixSticker>();
    st.ctrl = Ref<EmotionStickers>(g);
    auto& tap = spot.Add<TapArea>(TapArea::Shape::Box, Vector2{size, size});
    tap.useDrawableOrder = false;
    tap.sortingOrder = kStickers;
    st.collider = Ref<TapArea>(tap);

    Sprite& face = BuildKit::MakeSprite(
        &spot.transform(), "Face", g.emotions.empty() ? "" : g.emotions[0].svg1, {size, size}, {}, kStickers);
    // Tilt, pop and flash all act on the face, a child of the spot, so the bar beside it neither
    // turns nor scales.
    face.transform().localEulerAngles.z = angle;
    st.sticker_svg = Ref<Sprite>(face);
    auto& pop = face.gameObject().Add<TweenScale>();
    pop.from = {0.3f, 0.3f, 1};
    pop.to = Vector3::one();
    pop.duration = 0.3f;
    // The curve rises past 1 and settles back, which gives the pop its overshoot before the face
    // rests at full size.
    pop.curve = AnimationCurve::FromPoints({{0, 0}, {0.65f, 1.12f}, {1, 1}}, AnimationCurve::Interp::Smooth);
    st.appear = Ref<TweenScale>(pop);
    auto& red = face.gameObject().Add<TweenColor>();
    red.from = Color::white();
    red.to = Color(1, 0.4f, 0.4f, 1);
    red.duration = 0.5f;
    // The curve returns to 0, the white end. The sticker stays on the board after a wrong tap, so
    // it has to get its own colours back.
    red.curve = AnimationCurve::FromPoints({{0, 0}, {0.2f, 1}, {1, 0}}, AnimationCurve::Interp::Smooth);
    st.wrong = Ref<TweenColor>(red);

    const float w = bar.value("width", 0.26f), h = bar.value("height", 0.04f), y = bar.value("y", -0.185f);
    Sprite& back =
        BuildKit::MakeSprite(&spot.transform(), "BarBack", "ui/bar_back.svg", {w, h}, {0, y, 0}, kBars);
    back.preserveAspect = false;
    back.color = Color(0.17f, 0.14f, 0.31f, 0.45f);
    // The fill hangs right of its left-edge pivot, so scaling the pivot shrinks the bar towards the left.
    GameObject& pivot = BuildKit::Node(&spot.transform(), "Time", {-w / 2, y, 0});
    Sprite& fill =
        BuildKit::MakeSprite(&pivot.transform(), "Fill", "ui/bar_fill.svg", {w, h}, {w / 2, 0, 0}, kBars + 1);
    fill.preserveAspect = false;
    fill.color = Color::FromHex("#4CC35A");
    // The sticker scales the pivot, not the fill; scaling the fill itself would shrink it towards
    // its centre.
    st.fill_time = &pivot.transform();
    st.max_fill_scale = 1;

    spot.SetActive(false);  // the pool waits hidden until a spawn shows it
    // The position in this list is the spot index that Spawn gets back from PickIdle.
    g.sticker_objs.push_back(Ref<GameObject>(spot));
}

// Builds the whole scene from the data file, falling back to defaults for absent sections. The
// emotions are read first because both the stickers and the button row depend on them.
void BuildEmotionStickers(GameObject& root) {
    nlohmann::json data = GameData::Load("data/games/emotionstickers.json");
    auto& g = root.Add<EmotionStickers>();
    g.Apply(GameData::ReadSetup(Part(data, "setup", nlohmann::json())));
    std::vector<std::string> icons;
    for (const auto& e : Part(data, "emotions", nlohmann::json::array())) {
        // A skipped entry adds to neither list, so emotions and icons stay the same length and one
        // index serves both.
        if (!e.is_object()) continue;
        g.emotions.push_back({e.value("name", ""), e.value("svg1", ""), e.value("svg2", ""),
                              e.value("anim1", ""), e.value("anim2", "")});
        icons.push_back(e.value("icon", ""));
    }
    Transform* t = &root.transform();

    // The board stays on screen behind the score screen, so it is the game's background.
    Sprite& board =
        BuildKit::MakeSprite(t, "BG", "Games/EmotionStickers/board.svg", {1.32f, 2.35f}, {}, kBoard);
    board.preserveAspect = false;
    g.BG = Ref<GameObject>(board.gameObject());

    // The object test is needed because value() throws on json that is not an object. The bar and
    // button sections use an empty object as fallback for the same reason.
    const float size = data.is_object() ? data.value("sticker_size", 0.3f) : 0.3f;
    const nlohmann::json bar = Part(data, "bar", nlohmann::json::object());
    GameObject& stickers = BuildKit::Node(t, "Stickers");
    int n = 0;
    for (const auto& s : Part(data, "spots", nlohmann::json::array())) {
        // A spot needs numeric x and y, while the angle in third place is optional. Skipped spots
        // do not advance n, so the sticker names stay consecutive.
        if (!s.is_array() || s.size() < 2 || !s[0].is_number() || !s[1].is_number()) continue;
        float angle = s.size() > 2 && s[2].is_number() ? s[2].get<float>() : 0;
        BuildSticker(g, &stickers.transform(), n++, {s[0].get<float>(), s[1].get<float>(), 0}, angle, size,
                     bar);
    }

    const nlohmann::json b = Part(data, "buttons", nlohmann::json::object());
    const float by = b.value("y", -0.72f), spacing = b.value("spacing", 0.255f), bs = b.value("size", 0.225f);
    Vector2 traySize{1.1f, 0.34f};
    if (auto tray = b.value("tray", nlohmann::json());
        tray.is_array() && tray.size() == 2 && tray[0].is_number() && tray[1].is_number())
        traySize = {tray[0].get<float>(), tray[1].get<float>()};
    Sprite& shelf =
        BuildKit::MakeSprite(t, "Tray", "Games/EmotionStickers/tray.svg", traySize, {0, by, 0}, kTray);
    shelf.preserveAspect = false;
    GameObject& row = BuildKit::Node(t, "Buttons", {0, by, 0});
    const int count = static_cast<int>(g.emotions.size());
    AnimationCurve punch =
        AnimationCurve::FromPoints({{0, 0}, {0.3f, 1}, {1, 0}}, AnimationCurve::Interp::Smooth);
    for (int i = 0; i < count; ++i) {
        // Centres the row on x = 0: four buttons at the default spacing of 0.255 run from -0.3825
        // to 0.3825, and a single one sits at 0.
        float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * spacing;
        GameObject& btn = BuildKit::MakeTapSprite(&row.transform(), "Btn" + std::to_string(i),
                                                  b.value("off", ""), {bs, bs}, {x, 0, 0}, kButtons);
        auto& a = btn.Add<EmotionActBtn>();
        // The id is the index into emotions, the same number a sticker draws as idx; a hit is the
        // two being equal.
        a.id = i;
        a.ctrl = Ref<EmotionStickers>(g);
        a.on = b.value("on", "");
        a.off = b.value("off", "");
        a.btn_svg = Ref<Sprite>(*btn.GetComponent<Sprite>());
        auto& bounce = btn.Add<TweenScale>();
        bounce.to = {0.86f, 0.86f, 1};
        bounce.duration = 0.22f;
        // This curve also ends at 0, so the button is back at its starting scale after each tap.
        bounce.curve = punch;
        a.press = Ref<TweenScale>(bounce);
        BuildKit::MakeSprite(&btn.transform(), "Icon", icons[static_cast<size_t>(i)],
                             {bs * 0.62f, bs * 0.62f}, {0, 0.008f, 0}, kButtons + 1);
        g.act_btns.push_back(Ref<EmotionActBtn>(a));
    }
}

}  // namespace

BIX_REGISTER_PREFAB("Games/7", BuildEmotionStickers);

}  // namespace bix
