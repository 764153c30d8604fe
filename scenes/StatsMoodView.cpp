/*
 * Builds the mood tab: three blocks that each weigh a negative mood against a positive one, and an
 * evolution view with the same pairs week by week. Build creates the StatsEmotions component first
 * and fills its references as the nodes appear; numbers start at zero and bars at no length. The
 * evolution view has its own MoodEvolution component, which receives the tab's content node, so
 * that node has to be set before EvolutionView runs. Button callbacks hold a Ref to their
 * component and test it before use.
 */
#include "scenes/StatsMoodView.h"

#include <array>
#include <functional>
#include <string>

#include "core/ui/MenuFeedback.h"
#include "platform/ui/Button.h"
#include "scenes/MenuKit.h"
#include "scenes/StatsArt.h"
#include "scenes/StatsEvolutionChart.h"
#include "stats/mood/MoodEvolution.h"
#include "stats/mood/StatsEmotions.h"

namespace bix {
namespace {
using namespace menukit;

using evochart::kInk;
using evochart::kInkSoft;

using statsart::Stretch;

// One pair of opposed moods. The negative one takes the left side of its block and the top chart,
// the positive one the right side and the bottom chart. The face strings are also file names under
// Menu/Home/Mood and end up in node names, so renaming one changes both.
struct Scale {
    const char* name;
    const char* term;
    const char* negative;  // face drawings
    const char* positive;
    const char* negTint;
    const char* posTint;
};
// In block order: packs 1, 3 and 2.
constexpr std::array<Scale, 3> kScales{{
    {"Pack1", "Mood/pack1", "sad", "happy", "#4DABF7", "#FFB400"},
    {"Pack3", "Mood/pack3", "angry", "relaxed", "#FF6B6B", "#38C172"},
    {"Pack2", "Mood/pack2", "tired", "energetic", "#9775FA", "#FF8A1F"},
}};
// A full bar ends 294 from the middle, its 290 plus the offset of 4, just inside the track's half
// width of 300.
constexpr float kBarHalf = 290, kBarHeight = 56;

// One side's bar: its x scale is the share, the drawing grows from the middle outwards.
Ref<GameObject> Bar(Transform& parent, const char* name, float direction, const char* tint, int order,
                    int layer) {
    // The offset of 4 on each side leaves a gap of 8 between the two bars, exactly the width of
    // the divider drawn over it.
    GameObject& bar = Node(name, parent, {direction * 4, 0});
    bar.transform().localScale = Vector3(0, 1, 1);
    // The fill is centred half its length out, so its inner edge lies on the bar node's origin.
    // Scaling the node's x therefore moves only the outer end: a share of 0.5 shows 145 of the
    // 290.
    Stretch(Node("Fill", bar.transform(), {direction * kBarHalf / 2, 0}), "ui/bar_fill.svg",
            {kBarHalf, kBarHeight}, tint, order, layer, 26);
    return Ref<GameObject>(bar);
}

// Lays out one half of a block, with x as -1 for the left and 1 for the right, and stores the two
// labels in side. The bar is not made here; Build sets side.bar itself, because the bar hangs from
// the track and not from the block.
void Side(Transform& block, StatsEmotions::Side& side, float x, const char* face, const char* tint, int order,
          int layer) {
    Art(Node(std::string("Face_") + face, block, {x * 405, 20}),
        std::string("Menu/Home/Mood/") + face + ".svg", {150, 150}, order + 1, layer);
    side.percent = Text(Node(std::string("Percent_") + face, block, {x * 405, -95}), "0%", 50,
                        Color::FromHex(tint), order + 1, layer, true);
    Label& n = Text(Node(std::string("Number_") + face, block, {x * 160, -60}), "0", 36, kInkSoft, order + 1,
                    layer, true);
    side.number = n;
}

// A captioned button whose tint is used twice, for the drawing and for the button's normal colour,
// so the two agree. The tap area sits at order + 2, above the drawing and its caption. The
// callback is stored, so what it captures has to stay valid or be checked when it runs.
GameObject& Pill(Transform& parent, const char* name, Vector2 pos, Vector2 size, const char* term,
                 const char* tint, const char* pressed, int order, int layer, std::function<void()> fn) {
    GameObject& go = Node(name, parent, pos);
    Stretch(go, "ui/button.svg", size, tint, order, layer, 64);
    Label& c = Shadowed(
        Term(Node("Caption", go.transform(), {0, 6}), term, 42, Color::white(), order + 1, layer, true));
    FitIn(c, size.x - 40, 60);
    Tap(go, size, order + 2, layer);
    auto& b = go.Add<Button>();
    b.normal = Color::FromHex(tint);
    b.pressed = Color::FromHex(pressed);
    b.AddOnClick(std::move(fn));
    return go;
}

// The evolution: the negative side's chart standing up from its base line, the positive side's hanging
// down from its own, the months on the band between the two; both charts are laid out and drawn as the
// other evolution views' chart is. The axes read the share of the week's answers: a week's point is
// half its side's share (100 % of the answers is a point of 50), so a bar of 100 is twice the plot.
constexpr float kEvoPlot = 350;     // all the week's answers on one side
// The base lines fall at -80 and -180, so the top chart reaches up to 270 and the bottom one down
// to -530. That leaves room for the captions at 330 and -585; a change to the middle, band or plot
// height has to keep those gaps.
constexpr float kEvoMiddle = -130;  // the months' band
constexpr float kEvoBand = 50;      // from the band's middle to each base line

// Fills go with the mood evolution and leaves it hidden; the pill made in Build opens it. The
// component is added before the frame because the back button's callback needs a Ref to it.
void EvolutionView(GameObject& go, StatsEmotions& tab, int L) {
    using namespace evochart;
    auto& evo = go.Add<MoodEvolution>();
    evo.PROFILE = tab.CONTENT;
    Ref<MoodEvolution> self(evo);
    evo.title = evochart::Frame(
        go,
        [self] {
            if (self) self->Close();
        },
        L);
    GameObject& square = Marker(go.transform(), L);
    // The marker starts at -220, the place of pack 1's button in the loop below.
    square.transform().localPosition = Vector3(-220, kChoicesY, 0);
    evo.select_square = square;
    for (int pack = 1; pack <= 3; ++pack) {
        // The buttons go by pack number while kScales is in block order, so pack 2 reads entry 2
        // and pack 3 reads entry 1. Indexing with pack - 1 would swap those two packs' faces and
        // colours.
        const Scale& s = kScales[pack == 1 ? 0 : pack == 3 ? 1 : 2];
        GameObject& b = Node("Pack" + std::to_string(pack), go.transform(),
                             {-220.0f + 220.0f * static_cast<float>(pack - 1), kChoicesY});
        Art(b, std::string("Menu/Home/Mood/") + s.positive + ".svg", {104, 104}, 22, L);
        statsart::OnTap(b, {140, 140}, 23, L, [self, pack] {
            if (!self) return;
            MenuFeedback::Effect(0);  // a choice sounds as the other statistics views' choices do
            self->Load_Emo(pack);
        });
        // These arrays are indexed by pack number less one, unlike the tab's blocks, which follow
        // kScales.
        evo.btns[static_cast<size_t>(pack - 1)] = b;
        evo.topColors[static_cast<size_t>(pack - 1)] = Color::FromHex(s.negTint);
        evo.bottomColors[static_cast<size_t>(pack - 1)] = Color::FromHex(s.posTint);
    }

    GameObject& charts = Node("Charts", go.transform(), {0, 0});
    Label& neg =
        Term(Node("TopCaption", charts.transform(), {0, 330}), "Mood/evo_top", 32, kInkSoft, 21, L, true);
    FitIn(neg, 900, 50);
    const float topBase = kEvoMiddle + kEvoBand, bottomBase = kEvoMiddle - kEvoBand;
    GameObject& top = Node("Top", charts.transform(), {0, topBase});
    // The axis and the bars use different heights on purpose. The value 100 is written at 350,
    // while a bar of 100 would be 700 long, so a week's point of 50, all answers on one side, ends
    // exactly at the 100 line.
    Axes(top.transform(), kEvoPlot, 1, L);
    evo.top_chart = Bars(top.transform(), 2 * kEvoPlot, 1, L);
    // The ticks of both charts point into the band: these go from -80 to -102 and the bottom ones
    // from -180 to -158. The month labels, fitted to a height of 44 around -130, lie between them
    // and serve both charts.
    MonthTicks(top.transform(), -1, L);
    GameObject& bottom = Node("Bottom", charts.transform(), {0, bottomBase});
    Axes(bottom.transform(), kEvoPlot, -1, L);
    evo.bot_chart = Bars(bottom.transform(), 2 * kEvoPlot, -1, L);
    MonthTicks(bottom.transform(), 1, L);
    evo.months = MonthLabels(charts.transform(), kEvoMiddle, L);
    Label& pos = Term(Node("BottomCaption", charts.transform(), {0, bottomBase - kEvoPlot - 55}),
                      "Mood/evo_bottom", 32, kInkSoft, 21, L, true);
    FitIn(pos, 900, 50);
    evo.L_ObjetosCambioActive = {Ref<GameObject>(charts)};

    evo.LOAD = Loading(go.transform(), {0, -40}, L);
    evo.error = statsart::RetryBlock(go.transform(), {0, -40}, "Mood/evo_error", 31, L, [self] {
        if (self) self->Retry();
    });
    go.SetActive(false);
}

}  // namespace

void StatsMoodView::Build(GameObject& view, int L) {
    auto& tab = view.Add<StatsEmotions>();
    GameObject& content = Node("Content", view.transform(), {0, 0});
    tab.CONTENT = content;
    for (size_t b = 0; b < kScales.size(); ++b) {
        const Scale& s = kScales[b];
        // The blocks' centres are at 440, 20 and -400. At 390 high and 420 apart they leave gaps
        // of 30, and the last one ends at -595, just above the evolution pill, whose top is at
        // -600.
        GameObject& block = Node(s.name, content.transform(), {0, 440.0f - 420.0f * static_cast<float>(b)});
        Stretch(block, "ui/panel.svg", {1000, 390}, "#FFFFFF", 20, L, 80);
        Label& title = Term(Node("Title", block.transform(), {0, 135}), s.term, 40, kInk, 21, L, true);
        FitIn(title, 900, 56);
        GameObject& track = Node("Track", block.transform(), {0, 20});
        Stretch(track, "ui/button.svg", {2 * kBarHalf + 20, kBarHeight + 16}, "#E3E0F0", 21, L, 40);
        Node("Middle", track.transform(), {0, 0});
        // A reference, so the assignments below land in the component. The index follows kScales,
        // which puts pack 3 in blocks[1] and pack 2 in blocks[2]; code that writes the results has
        // to use the same order.
        StatsEmotions::Block& out = tab.blocks[b];
        out.negative.bar = Bar(track.transform(), "Negative", -1, s.negTint, 22, L);
        out.positive.bar = Bar(track.transform(), "Positive", 1, s.posTint, 22, L);
        // Order 23 puts the divider over both bars at 22 and covers the gap between them.
        Art(Node("Divider", track.transform(), {0, 0}), "ui/button.svg", {8, kBarHeight + 24}, 23, L).color =
            kInk;
        Side(block.transform(), out.negative, -1, s.negative, s.negTint, 21, L);
        Side(block.transform(), out.positive, 1, s.positive, s.posTint, 21, L);
        Label& cap = Term(Node("AnswersCaption", block.transform(), {-20, -140}), "Mood/answers", 32,
                          kInkSoft, 21, L, true);
        // The caption ends at -20 and the number begins at 0, so a longer caption grows to the
        // left and a longer number to the right without the two meeting.
        cap.align = Label::Align::Right;
        cap.pivot = {1, 0.5f};
        Label& total = Text(Node("Answers", block.transform(), {0, -140}), "0", 36, kInk, 21, L, true);
        total.align = Label::Align::Left;
        total.pivot = {0, 0.5f};
        out.answers = total;
    }

    GameObject& evolution = Node("Evolution", view.transform(), {0, 0});
    tab.EVOLUTION = evolution;
    EvolutionView(evolution, tab, L);
    // The component is dereferenced without a check, so this has to come after EvolutionView,
    // which adds it.
    Ref<MoodEvolution> evo(*evolution.GetComponent<MoodEvolution>());
    Pill(content.transform(), "OpenEvolution", {0, -655}, {460, 110}, "Mood/evolution", "#8E5BD9", "#7446B8",
         21, L, [evo] {
             if (!evo) return;
             MenuFeedback::Effect(1);
             evo->Open();
         });

    // The loading mark and the error panel are children of the view and not of the content, so
    // they do not depend on the content being active. The mark's order of 60 draws it above the
    // error panel, which uses 40 to 43.
    GameObject& load = Node("Loading", view.transform(), {0, 80});
    Art(load, "Menu/Card/loading.svg", {160, 160}, 60, L);
    Term(Node("Caption", load.transform(), {0, -130}), "Mood/loading", 40, Color::FromHex("#FFF6E5"), 60, L,
         true);
    load.SetActive(false);
    tab.LOAD = load;

    GameObject& error = Node("Error", view.transform(), {0, 80});
    Stretch(error, "ui/panel.svg", {900, 560}, "#FFF6E5", 40, L, 80);
    Art(Node("Icon", error.transform(), {0, 150}), "UI/Pop/icon_servererror.svg", {170, 170}, 41, L);
    Label& t = Term(Node("Text", error.transform(), {0, -10}), "Mood/error", 40, kInk, 41, L, true);
    FitIn(t, 780, 130);
    GameObject& retry = Node("Retry", error.transform(), {0, -180});
    Stretch(retry, "ui/button.svg", {360, 120}, "#FF8A1F", 41, L, 64);
    Label& rc = Shadowed(
        Term(Node("Caption", retry.transform(), {0, 6}), "Global/Retry", 42, Color::white(), 42, L, true));
    FitIn(rc, 320, 60);
    Tap(retry, {360, 120}, 43, L);
    Ref<StatsEmotions> self(tab);
    auto& button = retry.Add<Button>();
    button.normal = Color::FromHex("#FF8A1F");
    button.pressed = Color::FromHex("#D9731A");
    button.AddOnClick([self] {
        if (self) self->Retry();
    });
    // Built hidden like the loading mark; the component gets the reference to show it by.
    error.SetActive(false);
    tab.error = error;
}

}  // namespace bix
