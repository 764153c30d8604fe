/*
 * Builds the events page of the menu as a tree of nodes and registers the prefabs for its cards
 * and ranking rows. Each builder adds a component to its root, creates the art and labels, and
 * stores references to the parts that change in that component's fields, so the texts left empty
 * here are filled in through them. The running cards share CardFace and PrizeTable and differ in
 * what hangs in their details panel, while one builder makes the ended card for both the page and
 * the history pop-up. Build adds the controller before anything else, because the buttons, lists
 * and history panel are all bound to it.
 */
#include "scenes/EventsPage.h"

#include <array>
#include <string>

#include "core/ui/LookRig.h"
#include "core/ui/pop.h"
#include "game/catalogue/Ranking_persona.h"
#include "home/events/EventCards.h"
#include "home/events/EventsController.h"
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
#include "platform/ui/Table.h"
#include "scenes/MenuKit.h"
#include "scenes/MenuPager.h"
#include "scenes/MenuScroll.h"

namespace bix {
namespace {
using namespace menukit;

const Color kInk = Color::FromHex("#2B2350");
const Color kInkSoft = Color::FromHex("#5C577A");
const Color kCream = Color::FromHex("#FFF6E5");
const Color kPink = Color::FromHex("#D6336C");
// Kept as hex text and parsed where a band is tinted: CardFace picks between the first two by its
// tournament flag, and BuildEndedCard uses the third whatever the event was.
const char* kTournament = "#FF8A1F";
const char* kChallenge = "#8E5BD9";
const char* kEnded = "#7C8599";

// Where a card draws: on the page (under the top bar and the pop-up layer) or in the history pop-up.
struct Layer {
    // The sorting layer handed to each sprite, label and tap area of the card.
    int layer;
    // The lowest draw order of the card; its parts add small offsets to it, so the whole stack
    // moves when this value changes.
    int base;
};
constexpr Layer kOnPage{MenuPager::kLayer, 20};
// The pop-up's own ribbon uses 420 and 421 and its scroll window 425, so cards starting at 430
// draw over them.
constexpr Layer kInPop{0, 430};

// The slice border keeps the rounded ends in shape while the middle stretches, which is why the
// aspect ratio is released and one piece of art serves every button size.
Sprite& Pill(GameObject& go, Vector2 size, int order, int layer, const char* tint) {
    Sprite& s = Art(go, "ui/button.svg", size, order, layer);
    s.preserveAspect = false;
    s.sliceBorder = 64;
    s.color = Color::FromHex(tint);
    return s;
}

// With the pivot on the left edge, a node's x is where its text begins, and longer text grows to
// the right only. The same label is returned so that calls can be nested.
Label& Left(Label& l) {
    l.align = Label::Align::Left;
    l.pivot = {0, 0.5f};
    return l;
}

// A turn of -360 degrees ends in the pose it started from, so the loop has no visible jump. The
// spinner comes back active, and callers that want it hidden at first switch it off themselves.
GameObject& Spinner(Transform& parent, Vector2 pos, float size, int order, int layer) {
    GameObject& go = Node("Loading", parent, pos);
    Art(go, "Menu/Card/loading.svg", {size, size}, order, layer);
    auto& turn = go.Add<TweenRotation>();
    turn.from = Vector3(0, 0, 0);
    turn.to = Vector3(0, 0, -360);
    turn.duration = 1.0f;
    turn.style = TweenStyle::Loop;
    turn.PlayForward();
    return go;
}

// An amount with its icon: coin, experience star or gift.
Ref<Label> Amount(Transform& parent, const char* name, Vector2 pos, const char* icon, float px, int order,
                  int layer) {
    // The icon is centred on the node and the value starts 0.8 px-sizes to its right. At 40 the
    // icon is 52 wide and ends at 26, and the text starts at 32, leaving a gap of 6. The result
    // refers to the value label, so its parent is the node that holds both icon and text.
    GameObject& go = Node(name, parent, pos);
    Art(Node("Icon", go.transform(), {0, 0}), icon, {px * 1.3f, px * 1.3f}, order, layer);
    Label& l = Left(Text(Node("Value", go.transform(), {px * 0.8f, 2}), "", px, kInk, order, layer, true));
    return Ref<Label>(l);
}

// ------------------------------------------------------------------------------ running cards

// What both running cards share: the face with the game, the top prize, fee, attempts, countdown and
// the join and play buttons, and the details panel under it with the prize table.
Transform& CardFace(GameObject& root, EventCardClass& card, bool tournament) {
    const int L = kOnPage.layer, O = kOnPage.base;
    Transform& t = root.transform();
    Sprite& face = Art(Node("Face", t, {0, 0}), "Events/card.svg", {960, 470}, O, L);
    face.preserveAspect = false;
    // Centred at 180 and 110 high, the band reaches up to 235, which is exactly the top edge of
    // the 470 high face. Change either height and the band has to move too.
    Sprite& band = Art(Node("Band", t, {0, 180}), "Events/card_band.svg", {960, 110}, O + 1, L);
    band.preserveAspect = false;
    band.color = Color::FromHex(tournament ? kTournament : kChallenge);
    Art(Node("KindIcon", t, {-415, 182}), tournament ? "Events/cup.svg" : "Events/target.svg", {74, 74},
        O + 2, L);
    Shadowed(Left(Term(Node("Kind", t, {-365, 184}), tournament ? "Eventos/torneo" : "Eventos/reto", 44,
                       Color::white(), O + 2, L, true)));
    Art(Node("Clock", t, {170, 182}), "Events/clock.svg", {64, 64}, O + 2, L);
    card.txt_fin = Shadowed(Left(Text(Node("Time", t, {215, 184}), "", 44, Color::white(), O + 2, L, true)));

    GameObject& icon = Node("Icon", t, {-345, 30});
    Art(Node("Plate", icon.transform(), {0, 0}), "Events/icon_plate.svg", {200, 200}, O + 1, L);
    card.ico = Art(Node("Thumb", icon.transform(), {0, 0}), "", {170, 170}, O + 2, L);
    Label& title = Left(Text(Node("Title", t, {-225, 90}), "", 46, kInk, O + 2, L, true));
    // The title starts at -225, so a width of 400 ends it at 175, just short of the prize box
    // whose left edge is at 320 - 130 = 190. The description below keeps to the same limit.
    FitIn(title, 400, 60);
    card.txt_Titulo = title;
    Label& desc = Left(Text(Node("Desc", t, {-225, 10}), "", 30, kInkSoft, O + 2, L, false));
    FitIn(desc, 400, 100);
    card.txt_explicacion = desc;

    GameObject& prize = Node("Prize", t, {320, 30});
    Sprite& box = Art(Node("Box", prize.transform(), {0, 0}), "Events/prize_box.svg", {260, 190}, O + 1, L);
    box.preserveAspect = false;
    FitIn(Term(Node("Caption", prize.transform(), {0, 66}), "Eventos/premio", 30, kInkSoft, O + 2, L, true),
          230, 40);
    card.txt_zanuis = Amount(prize.transform(), "Zanuis", {-70, 10}, "ui/coin.svg", 40, O + 2, L);
    card.txt_exp = Amount(prize.transform(), "Exp", {-70, -50}, "ui/star.svg", 34, O + 2, L);
    card.txt_obj = Amount(prize.transform(), "Obj", {40, -50}, "Events/gift.svg", 34, O + 2, L);
    // Challenges show no gift. The label's parent is the whole amount node, so switching that off
    // hides the icon along with the text, and the reference in the card stays set.
    if (!tournament) card.txt_obj->transform().parent()->gameObject().SetActive(false);

    GameObject& fee = Node("Fee", t, {-400, -150});
    Left(Term(Node("Caption", fee.transform(), {-30, 44}), "Eventos/inscripcion", 30, kInkSoft, O + 2, L,
              true));
    card.txt_coste = Amount(fee.transform(), "Cost", {0, 0}, "ui/coin.svg", 40, O + 2, L);
    GameObject& tries = Node("Tries", t, {-170, -150});
    Left(Term(Node("Caption", tries.transform(), {-30, 44}), "Eventos/intentos", 30, kInkSoft, O + 2, L,
              true));
    card.txt_intentos = Amount(tries.transform(), "Count", {0, 0}, "Events/ticket.svg", 40, O + 2, L);

    // Join, Play and the spinner all sit at (250, -150), so just one of them should be active at a
    // time. The card starts with Join showing and the other two switched off.
    GameObject& join = Node("Join", t, {250, -150});
    Pill(join, {360, 120}, O + 2, L, "#FF8A1F");
    FitIn(Shadowed(Term(Node("Caption", join.transform(), {0, 6}), "Eventos/unirse", 44, Color::white(),
                        O + 3, L, true)),
          320, 60);
    // The method is given by name as text, so renaming it on the card means changing the string
    // here as well.
    Clickable(join, {360, 120}, O + 4, L, card, "Unirse");
    card.btn_Unirse = join;
    GameObject& play = Node("Play", t, {250, -150});
    Pill(play, {360, 120}, O + 2, L, "#4CC35A");
    FitIn(Shadowed(Term(Node("Caption", play.transform(), {0, 6}), "Eventos/jugar", 44, Color::white(), O + 3,
                        L, true)),
          320, 60);
    Clickable(play, {360, 120}, O + 4, L, card, "Play");
    play.SetActive(false);
    card.btn_Play = play;
    GameObject& spin = Spinner(t, {250, -150}, 90, O + 3, L);
    spin.SetActive(false);
    card.btn_Joining = spin;
    Label& error = Text(Node("Error", t, {0, -222}), "", 30, kPink, O + 3, L, true);
    FitIn(error, 900, 40);
    error.gameObject().SetActive(false);
    card.txt_error = error;

    // The details open under the face: the prize table and the standing, before and after joining.
    GameObject& more = Node("SeeMore", t, {0, -236});
    Art(more, "Events/more.svg", {150, 70}, O + 3, L);
    GameObject& arrow = Node("Arrow", more.transform(), {0, 0});
    Art(arrow, "Events/arrow.svg", {44, 44}, O + 4, L);
    card.arrowSeeMore = arrow;
    // The area is larger than the 150 by 70 art to make it easier to hit. It reaches up to -188
    // while the Join and Play areas reach down to -210, so they overlap in a small corner between
    // x 70 and 90; the order one above theirs settles who gets the tap there.
    card.btn_SeeMore = Tap(more, {180, 96}, O + 5, L);
    more.Add<Button>().AddOnClick(card, "ViewMore");

    // The origin lies 15 below the bottom edge of the face at -235, and the builders place their
    // content downwards from it with negative y. It starts closed, and its transform is returned
    // so that each kind of card can add its own content.
    GameObject& details = Node("Details", t, {0, -250});
    details.SetActive(false);
    card.details = details;
    return details.transform();
}

// Four prize rows, the top tier first, each with its tier square, what reaches it and what it pays.
void PrizeTable(Transform& details, EventCardClass& card, bool tournament, float top,
                std::vector<Ref<Label>>* thresholds, std::vector<Ref<GameObject>>* checks) {
    // For a tournament both lists may be null. A challenge must pass both, because its branch in
    // the loop writes through them without testing.
    const int L = kOnPage.layer, O = kOnPage.base;
    Term(Node("TableTitle", details, {0, top - 40}), "Eventos/premios", 38, kInk, O + 2, L, true);
    // All three arrays run from the lowest tier at index 0 to the top tier at index 3, the same
    // index the card's lists use. The place ranges are fixed text and do not come from the event's
    // data.
    static const std::array<const char*, 4> bands{"Eventos/banda_madera", "Eventos/banda_bronce",
                                                  "Eventos/banda_plata", "Eventos/banda_oro"};
    static const std::array<const char*, 4> ranges{"21-50", "11-20", "6-10", "1-5"};
    static const std::array<const char*, 4> medals{"Events/medal_wood.svg", "Events/medal_bronze.svg",
                                                   "Events/medal_silver.svg", "Events/medal_gold.svg"};
    // The lists are sized before the loop because it fills them by index from 3 down to 0.
    // Appending instead would leave them in reverse order.
    card.L_Squares.assign(4, {});
    card.L_ZanuisRangos.assign(4, {});
    card.L_ExpRangos.assign(4, {});
    if (thresholds) thresholds->assign(4, {});
    if (checks) checks->assign(4, {});
    for (int tier = 3; tier >= 0; --tier) {
        // With top at 0 the rows land at -110, -194, -278 and -362, from tier 3 to tier 0. A step
        // of 84 for rows 76 high leaves a gap of 8.
        const float y = top - 110 - static_cast<float>(3 - tier) * 84;
        GameObject& row = Node("Tier" + std::to_string(tier + 1), details, {0, y});
        Transform& r = row.transform();
        Sprite& sq = Art(Node("Square", r, {0, 0}), "Events/square.svg", {860, 76}, O + 1, L);
        sq.preserveAspect = false;
        card.L_Squares[static_cast<size_t>(tier)] = sq;
        if (tournament) {
            Art(Node("Medal", r, {-380, 0}), medals[static_cast<size_t>(tier)], {64, 64}, O + 2, L);
            Left(
                Term(Node("Band", r, {-330, 0}), bands[static_cast<size_t>(tier)], 32, kInk, O + 2, L, true));
            Left(Text(Node("Range", r, {-150, 0}), ranges[static_cast<size_t>(tier)], 32, kInkSoft, O + 2, L,
                      true));
        } else {
            // A tier shows one star more than its index: tier 2 draws three, at -390, -352 and
            // -314. Even the fourth, centred at -276, ends before the tick icon, which begins at
            // -220.
            for (int s = 0; s <= tier; ++s)
                Art(Node("Star" + std::to_string(s), r, {-390.0f + 38.0f * static_cast<float>(s), 0}),
                    "Events/star_on.svg", {40, 40}, O + 2, L);
            GameObject& need = Node("Need", r, {-200, 0});
            Art(Node("Icon", need.transform(), {0, 0}), "Events/tick_small.svg", {40, 40}, O + 2, L);
            Label& l = Left(Text(Node("Value", need.transform(), {30, 2}), "", 32, kInkSoft, O + 2, L, true));
            (*thresholds)[static_cast<size_t>(tier)] = l;
            // The check starts hidden and is reached through the card's list, so a tier can be
            // marked as achieved without rebuilding the row.
            GameObject& check = Node("Check", r, {-100, 0});
            Art(check, "Events/check.svg", {52, 52}, O + 3, L);
            check.SetActive(false);
            (*checks)[static_cast<size_t>(tier)] = check;
        }
        card.L_ZanuisRangos[static_cast<size_t>(tier)] =
            Amount(r, "Zanuis", {60, 0}, "ui/coin.svg", 34, O + 2, L);
        card.L_ExpRangos[static_cast<size_t>(tier)] = Amount(r, "Exp", {250, 0}, "ui/star.svg", 34, O + 2, L);
    }
}

// The component goes on the root first, because CardFace binds its buttons to it. The root is left
// inactive at the end, so whoever uses the prefab has to switch the card on.
void BuildTorneoCard(GameObject& root) {
    root.name = "TorneoCard";
    const int L = kOnPage.layer, O = kOnPage.base;
    auto& card = root.Add<TorenoCard>();
    Transform& details = CardFace(root, card, true);
    // A height of 1280 centred at -640 puts the top edge at the origin of the details. The order
    // is the card's base, so the table and the ranking, one or more above it, draw over it. A
    // taller panel needs its centre moved down by half the added height.
    Sprite& back = Art(Node("Back", details, {0, -640}), "Events/details.svg", {920, 1280}, O, L);
    back.preserveAspect = false;
    PrizeTable(details, card, true, 0, nullptr, nullptr);
    // Level with the table's title, which PrizeTable puts at top - 40, and to the right of it.
    GameObject& obj = Node("ObjectPrize", details, {300, -40});
    card.txt_objRank = Amount(obj.transform(), "Obj", {0, 0}, "Events/gift.svg", 34, O + 2, L);
    Term(Node("RankTitle", details, {0, -480}), "Eventos/clasificacion", 38, kInk, O + 2, L, true);
    Label& state = Text(Node("RankState", details, {0, -560}), "", 32, kInkSoft, O + 2, L, true);
    FitIn(state, 820, 44);
    card.txt_rankState = state;
    // The rows start at the same point as the state line above, so the two would overlap if both
    // were shown.
    GameObject& rows = Node("Rows", details, {0, -560});
    card.grid = rows;
    // The first four follow the tier order of PrizeTable, wood to gold, so a tier index picks its
    // medal. The fifth entry is an empty path.
    card.L_Medallas = {"Events/medal_wood.svg", "Events/medal_bronze.svg", "Events/medal_silver.svg",
                       "Events/medal_gold.svg", ""};
    root.SetActive(false);
}

void BuildRetoCard(GameObject& root) {
    root.name = "RetoCard";
    const int L = kOnPage.layer, O = kOnPage.base;
    auto& card = root.Add<RetoCard>();
    Transform& details = CardFace(root, card, false);
    // Half the height of the tournament's panel, again centred so that its top edge meets the
    // origin of the details. It has to hold the table, whose last row ends at -400, and the
    // progress bar at -510.
    Sprite& back = Art(Node("Back", details, {0, -310}), "Events/details.svg", {920, 620}, O, L);
    back.preserveAspect = false;
    // The two lists receive the labels for the hits each tier needs and the check marks, both
    // indexed by tier like the prize amounts.
    PrizeTable(details, card, false, 0, &card.L_TxtPuntos, &card.L_Checks);
    GameObject& progress = Node("Progress", details, {0, -500});
    // The caption ends before the count at -120 ("Le tue risposte giuste" is the longest).
    FitIn(Left(Term(Node("Caption", progress.transform(), {-400, 60}), "Eventos/aciertos", 32, kInkSoft,
                    O + 2, L, true)),
          260, 44);
    card.txt_Aciertos =
        Left(Text(Node("Hits", progress.transform(), {-120, 60}), "", 40, kInk, O + 2, L, true));
    Sprite& back2 =
        Art(Node("BarBack", progress.transform(), {0, -10}), "ui/bar_back.svg", {800, 44}, O + 1, L);
    back2.preserveAspect = false;
    // Half the height of 44, which gives the track fully rounded ends.
    back2.sliceBorder = 22;
    back2.color = Color::FromHex("#D9CDB8");
    Sprite& bar = Art(Node("Bar", progress.transform(), {0, -10}), "ui/bar_fill.svg", {800, 44}, O + 2, L);
    bar.preserveAspect = false;
    // The bar keeps its full 800 width and the fill amount decides how much of it is drawn from
    // one side, so progress is set as a fraction from 0 to 1 and not as a size.
    bar.fill = Sprite::Fill::Horizontal;
    bar.fillAmount = 0;
    bar.color = Color::FromHex("#FFC928");
    card.barrita = bar;
    // Each star sits where the bar of its tier starts.
    static const std::array<float, 4> at{55, 346, 645, 770};
    // Index 0 is the unlit star and index 1 the lit one. All four stars are created unlit below.
    card.L_ImgEstrellas = {"Events/star_off.svg", "Events/star_on.svg"};
    for (size_t i = 0; i < 4; ++i) {
        // The values in the array are on a scale of 770 and the bar is 800 wide starting at -400,
        // so 346 gives -400 + 359.5 = -40.5. The last would land at 400 on the very end of the
        // bar; moving it back by 24 leaves a 64 wide star sticking out by 8 and not by 32.
        const float x = -400 + 800 * at[i] / 770.0f - (i == 3 ? 24.0f : 0.0f);
        card.L_Estrellas.emplace_back(
            Art(Node("Star" + std::to_string(i + 1), progress.transform(), {x, -10}), "Events/star_off.svg",
                {64, 64}, O + 3, L));
    }
    root.SetActive(false);
}

// A row of a tournament's ranking: medal with the place, band, mascot, name and score.
void BuildRankRow(GameObject& root) {
    root.name = "RankRow";
    // Four above the page's base, so the row draws over the details panel and the parts of the
    // prize table, which use offsets up to 3.
    const int L = kOnPage.layer, O = kOnPage.base + 4;
    auto& row = root.Add<Ranking_persona>();
    Sprite& bg = Art(Node("Back", root.transform(), {0, 0}), "Menu/Card/row.svg", {860, 92}, O, L);
    bg.preserveAspect = false;
    row.background = bg;
    GameObject& medal = Node("Medal", root.transform(), {-380, 0});
    row.rank_medal = Art(medal, "Events/medal_gold.svg", {80, 80}, O + 1, L);
    // Same x as the medal and one order above it, so the place is written on the medal.
    row.top_position =
        Shadowed(Text(Node("Position", root.transform(), {-380, 2}), "", 34, Color::white(), O + 2, L, true));
    Label& band = Shadowed(
        Left(Text(Node("Band", root.transform(), {-330, 0}), "", 26, Color::white(), O + 2, L, true)));
    row.pos_name = band;
    // The mascot is set up as a still figure that does not use the player's own look and is
    // redrawn when the row is enabled.
    LookRigOptions look;
    look.height = 80;
    look.base_order = O + 1;
    look.sortingLayer = L;
    look.ownLook = false;
    look.redrawOnEnable = true;
    look.idle = false;
    row.avatar = LookRig::Create(Node("Bix", root.transform(), {-180, -36}).transform(), look);
    Label& name = Shadowed(
        Left(Text(Node("Name", root.transform(), {-120, 2}), "", 36, Color::white(), O + 2, L, true)));
    // The name runs from -120 to 240 at most, which leaves the rest of the row to the score.
    FitIn(name, 360, 50);
    row.player_name = name;
    Label& score =
        Shadowed(Text(Node("Score", root.transform(), {400, 2}), "", 38, Color::white(), O + 2, L, true));
    // Right-aligned with the pivot on the right edge, so the score ends at 400 and longer numbers
    // grow towards the name.
    score.align = Label::Align::Right;
    score.pivot = {1, 0.5f};
    row.score = score;
    root.SetActive(false);
}

// --------------------------------------------------------------------------------- ended card

void BuildEndedCard(GameObject& root, Layer at) {
    root.name = "EndedCard";
    // All orders and layers below come from the given Layer, which is what lets one builder serve
    // two places. The width is chosen by comparing layers, so the test works only while the page's
    // layer differs from the pop-up's 0.
    const int L = at.layer, O = at.base;
    auto& card = root.Add<EndedCard>();
    Transform& t = root.transform();
    // As wide as the running cards on the page, a little narrower inside the pop-up's frame.
    const float width = at.layer == kInPop.layer ? 900 : 960;
    Sprite& face = Art(Node("Face", t, {0, 0}), "Events/card.svg", {width, 360}, O, L);
    face.preserveAspect = false;
    Sprite& band = Art(Node("Band", t, {0, 130}), "Events/card_band.svg", {width, 100}, O + 1, L);
    band.preserveAspect = false;
    band.color = Color::FromHex(kEnded);
    Art(Node("Flag", t, {-390, 132}), "Events/flag.svg", {70, 70}, O + 2, L);
    card.txt_Title =
        Shadowed(Left(Text(Node("Title", t, {-340, 134}), "", 40, Color::white(), O + 2, L, true)));
    GameObject& icon = Node("Icon", t, {-330, -30});
    Art(Node("Plate", icon.transform(), {0, 0}), "Events/icon_plate.svg", {170, 170}, O + 1, L);
    card.icoJuego = Art(Node("Thumb", icon.transform(), {0, 0}), "", {140, 140}, O + 2, L);
    Label& game = Left(Text(Node("Game", t, {-225, 40}), "", 40, kInk, O + 2, L, true));
    // Ends the name at 75, before the coin of the prize, whose left edge is at about 95.
    FitIn(game, 300, 54);
    card.txt_juego = game;
    GameObject& result = Node("Result", t, {-180, -50});
    card.icoPos = Art(Node("Medal", result.transform(), {0, 0}), "Events/result.svg", {96, 96}, O + 2, L);
    card.txt_Posicion =
        Shadowed(Text(Node("Value", result.transform(), {0, 2}), "", 34, Color::white(), O + 3, L, true));
    Label& outcome = Left(Text(Node("Outcome", t, {-120, -50}), "", 32, kInk, O + 2, L, true));
    FitIn(outcome, 220, 80);
    card.txt_Conseguido = outcome;
    GameObject& prize = Node("Prize", t, {120, 40});
    card.txt_recompensa = Amount(prize.transform(), "Zanuis", {0, 0}, "ui/coin.svg", 38, O + 2, L);
    card.txt_exp = Amount(prize.transform(), "Exp", {140, 0}, "ui/star.svg", 34, O + 2, L);
    card.txt_objetos = Amount(prize.transform(), "Obj", {260, 0}, "Events/gift.svg", 34, O + 2, L);

    // Collect, the closed mark and the spinner share the spot at (250, -70). Unlike on a running
    // card, all three start hidden, so the spot stays empty until one of them is switched on.
    GameObject& collect = Node("Collect", t, {250, -70});
    Pill(collect, {340, 110}, O + 2, L, "#4CC35A");
    FitIn(Shadowed(Term(Node("Caption", collect.transform(), {0, 6}), "Eventos/recoger", 42, Color::white(),
                        O + 3, L, true)),
          300, 56);
    Clickable(collect, {340, 110}, O + 4, L, card, "Recoger");
    collect.SetActive(false);
    card.P_recoger = collect;
    GameObject& group = Node("Done", t, {250, -70});
    GameObject& tic = Node("Tick", group.transform(), {-120, 0});
    Art(tic, "Events/check.svg", {80, 80}, O + 3, L);
    // The tick lies inside the group, so it shows only while the group is active too. With its own
    // reference it can be hidden while the caption beside it stays.
    card.tic = tic;
    Left(FitIn(
        Term(Node("Caption", group.transform(), {-70, 0}), "Eventos/cerrado", 32, kInkSoft, O + 3, L, true),
        250, 50));
    group.SetActive(false);
    card.ticGroup = group;
    GameObject& spin = Spinner(t, {250, -70}, 80, O + 3, L);
    spin.SetActive(false);
    card.loading = spin;
    Label& error = Text(Node("Error", t, {120, -150}), "", 28, kPink, O + 3, L, true);
    FitIn(error, 560, 40);
    error.gameObject().SetActive(false);
    card.txt_error = error;
    root.SetActive(false);
}

// ---------------------------------------------------------------------------------- the page

void HistoryPanel(Transform& uiRoot, EventsController& ctrl) {
    // The panel belongs to the pop-up layer and is looked up by path, so it has to exist before
    // the page is built. If the panel or the pop component is not found, the function returns
    // early: the page still works as a tree, but the controller's history list, scroll view and
    // empty notice stay unset.
    Transform* panelT = uiRoot.Find("Pop/EventsHistoryPanel");
    pop* manager = uiRoot.Find("Pop") ? uiRoot.Find("Pop")->gameObject().GetComponent<pop>() : nullptr;
    if (!panelT || !manager) return;
    GameObject& ribbon = Node("Ribbon", *panelT, {0, 690});
    Art(ribbon, "UI/Pop/ribbon.svg", {760, 176}, 420, 0);
    Shadowed(Term(Node("Title", ribbon.transform(), {0, 14}), "Eventos/historial", 54, Color::white(), 421, 0,
                  true));
    GameObject& window = Node("Scroll", *panelT, {0, -40});
    // The window's top edge is at -40 + 620 = 580, below the ribbon's lower edge at 602, so
    // scrolled cards are cut off before they reach the title.
    auto& view = ClippedScroll(window, {900, 1240}, 425, 0);
    GameObject& content = Node("Content", window.transform(), {0, 0});
    view.content = content;
    // Half the 900 width of a history card to the left of the centre; the page's own list uses
    // -480 for its 960 wide cards in the same way.
    GameObject& list = Node("List", content.transform(), {-450, 0});
    auto& table = list.Add<Table>();
    table.padding = {0, 12};
    ctrl.gridAcabados = table;
    ctrl.historyScroll = view;
    GameObject& none = Node("NoHistory", *panelT, {0, 100});
    Art(Node("Art", none.transform(), {0, 120}), "Events/empty.svg", {300, 300}, 421, 0);
    FitIn(Term(Node("Caption", none.transform(), {0, -100}), "Eventos/sin_historial", 44, kInk, 421, 0, true),
          760, 140);
    none.SetActive(false);
    ctrl.txt_NoH = none;
    // The close button closes the panel; the page hears it and comes back.
    if (Transform* close = panelT->Find("Close"))
        if (auto* b = close->gameObject().GetComponent<Button>()) b->AddOnClick(ctrl, "OcultarHistorico");
}

}  // namespace

void EventsPage::Build(GameObject& page, Transform& uiRoot) {
    const int L = kOnPage.layer, O = kOnPage.base;
    GameObject& root = Node("EventsPage", page.transform(), {0, 0});
    // Added before any child, since the history button and the pop-up's close button both take it
    // as their target.
    auto& ctrl = root.Add<EventsController>();
    Transform& t = root.transform();

    GameObject& sparkles = Node("Sparkles", t, {0, 640});
    Art(sparkles, "Events/sparkles.svg", {1000, 240}, O - 1, L);
    auto& glow = sparkles.Add<TweenScale>();
    // The scale swings between 0.96 and 1.04, so the 1000 wide art breathes between 960 and 1040.
    // It draws one order below the ribbon and stays behind it.
    glow.from = Vector3(0.96f, 0.96f, 1);
    glow.to = Vector3(1.04f, 1.04f, 1);
    glow.duration = 1.6f;
    glow.style = TweenStyle::PingPong;
    glow.curve = AnimationCurve::EaseInOut();
    glow.PlayForward();
    ctrl.particulas = sparkles;
    GameObject& ribbon = Node("Ribbon", t, {0, 640});
    Art(ribbon, "UI/Pop/ribbon.svg", {760, 176}, O, L);
    Shadowed(Term(Node("Title", ribbon.transform(), {0, 14}), "Eventos/titulo", 58, Color::white(), O + 1, L,
                  true));
    Label& sub = Shadowed(Term(Node("Subtitle", t, {-60, 500}), "Eventos/subtitulo", 38, kCream, O, L, true));
    // Centred at -60 and at most 760 wide, the subtitle ends at 320, clear of the history button's
    // tap area, which starts at 360.
    FitIn(sub, 760, 50);
    GameObject& history = Node("History", t, {430, 500});
    Sprite& round = Art(history, "ui/button_round.svg", {130, 130}, O, L);
    round.color = Color::FromHex("#FFC928");
    Art(Node("Icon", history.transform(), {0, 0}), "Events/history.svg", {84, 84}, O + 1, L);
    Clickable(history, {140, 140}, O + 2, L, ctrl, "ViewHistoric");
    ctrl.btnHistorico = history;

    GameObject& window = Node("Scroll", t, {0, -160});
    // One order below the cards, so that the buttons on them, at higher orders, are in front of
    // the scrolling area. The window spans from 420 down to -740 and is 40 wider than a card.
    auto& view = ClippedScroll(window, {1000, 1160}, O - 1, L);
    view.movement = ScrollView::Movement::Vertical;
    GameObject& content = Node("Content", window.transform(), {0, 0});
    view.content = content;
    GameObject& cards = Node("Cards", content.transform(), {-480, 0});
    auto& table = cards.Add<Table>();
    table.padding = {0, 14};
    ctrl.scroll = view;
    ctrl.table = table;

    GameObject& none = Node("NoEvents", t, {0, -60});
    Art(Node("Art", none.transform(), {0, 140}), "Events/empty.svg", {360, 360}, O, L);
    FitIn(Shadowed(Term(Node("Caption", none.transform(), {0, -120}), "Eventos/sin_eventos", 46, kCream, O, L,
                        true)),
          860, 140);
    // The empty notice, the error line and the spinner all start hidden, so a freshly built page
    // shows an empty list until the controller switches one of them on or adds cards.
    none.SetActive(false);
    ctrl.noTorunament = none;
    Label& error =
        Shadowed(Text(Node("Error", t, {0, 420}), "", 34, Color::FromHex("#FFE066"), O + 1, L, true));
    FitIn(error, 940, 50);
    error.gameObject().SetActive(false);
    ctrl.txt_error = error;
    GameObject& spin = Spinner(t, {0, -60}, 140, O + 1, L);
    spin.SetActive(false);
    ctrl.loading = spin;
    HistoryPanel(uiRoot, ctrl);
}

BIX_REGISTER_PREFAB(EventsController::kTorneoPrefab, BuildTorneoCard);
BIX_REGISTER_PREFAB(EventsController::kRetoPrefab, BuildRetoCard);
// The row is registered under a name owned by the tournament card and not by the controller,
// unlike the other prefabs here.
BIX_REGISTER_PREFAB(TorenoCard::kRowPrefab, BuildRankRow);
// A prefab builder receives only the root, so a lambda supplies the Layer that tells the page's
// version from the pop-up's.
BIX_REGISTER_PREFAB(EventsController::kEndedPrefab, [](GameObject& root) { BuildEndedCard(root, kOnPage); });
BIX_REGISTER_PREFAB(EventsController::kHistoryPrefab, [](GameObject& root) { BuildEndedCard(root, kInPop); });

}  // namespace bix
