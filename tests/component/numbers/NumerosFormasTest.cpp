// Numbers and shapes in its game scene: the count-in, a board's pairs and a wrong pair, choosing a
// token twice, the board's turn, and the announcement when the target becomes 25.
#include <gtest/gtest.h>

#include "component/gameplay/GameFixture.h"
#include "game/gameplay/ToiSaveControllerScript.h"
#include "minigames/numbers/NumerosFormas.h"
#include "minigames/numbers/Respuesta.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Label.h"

namespace bix::test {
namespace {

// Plays the number-pair game in its loaded scene by tapping tokens directly and watching the
// level, the clock and the board. Start() loads the game, and tests wait out the count-in before
// they look for tokens. Find() applies the game's own pair rule to the tokens on show, so tests
// can pick a right or a wrong pair without knowing the numbers dealt. A finished board is replaced
// after a delay, so time must pass before the next search.
class NumerosFormasTest : public GameFixture {
protected:
    NumerosFormas& Start() {
        // Seeded before loading, so the boards dealt are the same on each run.
        Random::InitState(6);
        LoadGame(5);
        auto* g = world().FindObjectOfType<NumerosFormas>();
        EXPECT_NE(g, nullptr);
        return *g;
    }
    std::vector<Respuesta*> Tokens(NumerosFormas& g) {
        std::vector<Respuesta*> out;
        // The list can still hold tokens that are gone, hidden or about to be destroyed; only
        // those in play are returned.
        for (auto& c : g.L_Clones)
            if (c && c->activeSelf() && !c->IsPendingDestroy()) out.push_back(c->GetComponent<Respuesta>());
        return out;
    }
    // Tries every two different tokens and returns the first two that match the wish: true for a
    // right pair, false for a wrong one. Both pointers are null when there is none.
    std::pair<Respuesta*, Respuesta*> Find(NumerosFormas& g, bool pair) {
        auto t = Tokens(g);
        for (Respuesta* a : t)
            for (Respuesta* b : t)
                if (a != b && NumerosFormasRules::IsPair(a->valores, b->valores, g.target()) == pair)
                    return {a, b};
        return {nullptr, nullptr};
    }
    void Tap(Respuesta* r) { r->OnPointerDown(PointerEvent{}); }
    void Pair(NumerosFormas& g) {
        auto [a, b] = Find(g, true);
        ASSERT_NE(a, nullptr);
        Tap(a);
        Tap(b);
        Frames(1);
    }
};

TEST_F(NumerosFormasTest, CountInThenTheFirstBoard) {
    NumerosFormas& g = Start();
    Label* num = world().Find("5/CountIn/Group/Num")->GetComponent<Label>();
    // The checks fall at 0.1, 1.1 and 2.1 seconds, just after each change of the number, and the
    // board is there by 4.1; hence the 4.2 second wait in the other tests.
    Seconds(0.1);
    EXPECT_EQ(num->text(), "2");
    Seconds(1.0);
    EXPECT_EQ(num->text(), "1");
    Seconds(1.0);
    EXPECT_EQ(num->text(), "10");
    EXPECT_TRUE(g.L_Clones.empty()) << "no board before the count-in ends";
    Seconds(2.0);
    EXPECT_EQ(Tokens(g).size(), 3u) << "row 0: one pair and one distractor";
    EXPECT_FALSE(world().Find("5/CountIn/Group", true)->activeSelf());
    EXPECT_EQ(g.necesariosRonda, 1);
}

TEST_F(NumerosFormasTest, PairsWrongPairsAndTheSameTokenTwice) {
    NumerosFormas& g = Start();
    Seconds(4.2);
    // Level 0's board: one pair passes the demo level; the board turns, the next one comes.
    Pair(g);
    EXPECT_EQ(g.nivel, 1);
    EXPECT_TRUE(g.iniciar);
    Seconds(1.0);
    ASSERT_EQ(static_cast<int>(Tokens(g).size()), 2 * 2 + 1) << "row 1: two pairs, one distractor";

    auto [a, b] = Find(g, false);
    ASSERT_NE(a, nullptr);
    const float before = g.tiempoRestante;
    Tap(a);
    Tap(a);  // the same token again deselects it and counts nothing
    EXPECT_FALSE(g.hasEscogido1);
    EXPECT_FLOAT_EQ(g.tiempoRestante, before);
    Tap(a);
    Tap(b);
    EXPECT_NEAR(g.tiempoRestante, before - 1.15f, 0.01f) << "row 1 costs 1.15 s an error";
    EXPECT_FALSE(g.hasEscogido1);
    EXPECT_EQ(g.aciertos, 0);
    Pair(g);
    // Pair() runs a frame while the clock is going, about 0.017 seconds, so the tolerance is wider
    // than for the error above.
    EXPECT_NEAR(g.tiempoRestante, before - 1.15f + NumerosFormasRules::SecondsPerHit(1), 0.05f);
    EXPECT_EQ(g.acumuladosRonda, 1);
}

TEST_F(NumerosFormasTest, TheTargetBecoming25ClearsTheBoardAndHoldsTheClock) {
    NumerosFormas& g = Start();
    Seconds(4.2);
    int guard = 0;
    while (g.nivel < 6 && guard++ < 200) {
        // Between boards there is no pair to tap, so the loop waits half a second and looks again;
        // guard limits it to 200 rounds.
        if (Tokens(g).empty() || !Find(g, true).first) {
            Seconds(0.5);
            continue;
        }
        Pair(g);
        if (g.nivel == 6) break;
    }
    ASSERT_EQ(g.nivel, 6);
    EXPECT_TRUE(world().Find("5/Target25", true)->activeSelf());
    EXPECT_FALSE(g.iniciar);
    // The body runs only if a token is left, and reports each one by its number.
    for (Respuesta* t : Tokens(g)) ADD_FAILURE() << "a leftover token still shows: " << t->valores.numero;
    const float held = g.tiempoRestante;
    Seconds(2.0);
    EXPECT_FLOAT_EQ(g.tiempoRestante, held);
    // The clock still stands at 2 seconds and runs again by 3.5, so the announcement ends
    // somewhere between.
    Seconds(1.5);
    EXPECT_TRUE(g.iniciar);
    EXPECT_FALSE(world().Find("5/Target25", true)->activeSelf());
    EXPECT_EQ(g.target(), 25);
    ASSERT_FALSE(Tokens(g).empty());
    EXPECT_EQ(Tokens(g).front()->valores.valorResultado, 25);
}

}  // namespace
}  // namespace bix::test
