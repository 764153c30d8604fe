// Remember Bix from its template: the cast, the first introduction and question, right and wrong
// answers, one tap per photo, giving up, the next introduction, and the games menu's card.
#include <gtest/gtest.h>

#include <set>

#include "component/gameplay/GameFixture.h"
#include "component/menu/MenuFixture.h"
#include "game/catalogue/GameFile.h"
#include "game/catalogue/MindarooGames.h"
#include "game/gameplay/ToiSaveControllerScript.h"
#include "minigames/rememberbix/PhotoBix.h"
#include "minigames/rememberbix/RememberBix.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix::test {
namespace {

// Plays the Remember Bix prefab and reads its state from outside. Make seeds the random generator,
// builds the game and lets a frame pass. A test then plays by calling NiceToMeetYou, Tap and NoSe
// itself, with frames or seconds in between so that the next introduction or question can come up.
// The menu card's test uses the menu fixture and does without Make.
class RememberBixTest : public GameFixture {
protected:
    RememberBix& Make() {
        // The seed has to come before the prefab is built, so that the cast drawn at start-up is
        // the same on every run.
        Random::InitState(4);
        GameObject* root = Prefabs::Instantiate("Games/16");
        EXPECT_NE(root, nullptr);
        auto* g = root->GetComponent<RememberBix>();
        Frames(1);
        return *g;
    }
    // Gives a wrong answer to tap: the first photo that is not pc, the one holding the character
    // asked for.
    PhotoBix* Other(RememberBix& g) {
        for (auto& c : g.photo_answers)
            if (c != g.pc) return c.get();
        return nullptr;
    }
};

TEST_F(RememberBixTest, TheCastIsBuiltAndTheFirstCharacterIntroduced) {
    auto& g = Make();
    // The first, one per hat, one with a head item only, one per hair-style entry (nine styles twice).
    ASSERT_EQ(g.bixs.size(), 1u + 4 + 1 + 18);
    std::set<std::string> names;
    std::set<int> colors;
    for (size_t i = 0; i < g.bixs.size(); ++i) {
        names.insert(g.bixs[i].av_name);
        // The first character is left out because its body colour is fixed at 0, so the 24
        // characters must give 23 different colours.
        if (i > 0) colors.insert(g.bixs[i].av_color_cuerpo);
        EXPECT_LT(g.bixs[i].av_cabeza, static_cast<int>(g.bix_face.size()));
    }
    EXPECT_EQ(names.size(), g.bixs.size()) << "each name once";
    EXPECT_EQ(colors.size(), g.bixs.size() - 1) << "body colours drawn without replacement";
    EXPECT_EQ(g.bixs[0].av_color_cuerpo, 0);
    EXPECT_EQ(g.bixs[0].av_pelo, 3);
    EXPECT_EQ(g.ThisIsName->visibleText(), g.bixs[0].av_name);
    EXPECT_FALSE(g.iniciar);
    EXPECT_FLOAT_EQ(g.tiempoRestante, 60);
    EXPECT_TRUE(g.anim->IsInState("ThisIs"));
}

TEST_F(RememberBixTest, AnswersGiveUpAndTheNextIntroduction) {
    auto& g = Make();
    g.NiceToMeetYou();
    EXPECT_TRUE(g.iniciar) << "the acknowledgement starts the clock";
    Seconds(0.5);
    EXPECT_EQ(g.current_bix, g.bixs[0]) << "one known character: the first is asked";
    EXPECT_EQ(g.WhoIsName->visibleText(), g.bixs[0].av_name + "?");
    EXPECT_EQ(g.pc->bixtr, g.bixs[0]);
    // Counting names counts characters, since no two in the cast share a name.
    std::set<std::string> shown;
    for (auto& c : g.photo_answers) shown.insert(c->bixtr.av_name);
    EXPECT_EQ(shown.size(), 4u) << "four different characters";

    // The wrong photo goes first: its error leaves the question open, so the right photo can still
    // score afterwards.
    PhotoBix* wrong = Other(g);
    wrong->Tap();
    EXPECT_EQ(g.TOI->errores, 1);
    wrong->Tap();
    EXPECT_EQ(g.TOI->errores, 1) << "a photo answers once";
    g.pc->Tap();
    EXPECT_EQ(g.aciertos_totales, 1);
    EXPECT_EQ(g.bixs_to_remember, 2);
    Frames(2);
    EXPECT_TRUE(g.anim->IsInState("ThisIs"));
    EXPECT_EQ(g.ThisIsName->visibleText(), g.bixs[1].av_name);
    EXPECT_EQ(g.questions, 2);
    EXPECT_NEAR(g.SecondsPerHit(), 2.85f, 1e-4);

    g.NiceToMeetYou();
    Seconds(0.5);
    // Taken before the tap, because the next question overwrites prev_bix.
    const int before = g.prev_bix;
    g.pc->Tap();
    Seconds(0.5);
    EXPECT_NE(g.prev_bix, before) << "never the same character twice in a row";
    EXPECT_EQ(g.bixs_to_remember, 2) << "a question left: no one new";
    // Giving up gives the question back and costs an error.
    const int errors = g.TOI->errores;
    // Compared with the count just before, as the wrong tap earlier has already left an error
    // there.
    g.NoSe();
    EXPECT_EQ(g.TOI->errores, errors + 1);
    EXPECT_EQ(g.questions, 1);
    Seconds(0.5);
    EXPECT_EQ(g.questions, 0);
}

TEST_F(RememberBixTest, APatchlessCharacterShowsNoPatch) {
    auto& g = Make();
    PhotoBix& p = *g.ini_photo;
    // A copy, so the changes below leave the cast itself alone.
    BixToRemember b = g.bixs[0];
    p.SetPhoto(b);
    EXPECT_TRUE(p.left_patch_svgs[0]->gameObject().activeSelf());
    // -1 stands for no patch; the check before it shows that the same photo had one.
    b.av_color_mancha1 = -1;
    p.SetPhoto(b);
    EXPECT_FALSE(p.left_patch_svgs[0]->gameObject().activeSelf());
    // Style 10 is a hat: untinted and drawn in front of the body. Style 2 further down is hair,
    // which goes behind it.
    b.av_pelo = 10;
    p.SetPhoto(b);
    EXPECT_EQ(p.hat->color, Color::white()) << "hats keep their colours";
    EXPECT_GT(p.hat->sortingOrder, p.body_svgs[0]->sortingOrder);
    b.av_pelo = 2;
    p.SetPhoto(b);
    EXPECT_EQ(p.hat->color, p.body_svgs[0]->color) << "hair takes the body colour";
    EXPECT_LT(p.hat->sortingOrder, p.body_svgs[0]->sortingOrder);
}

TEST_F(MenuTest, RememberBixCardPlaysTheGame) {
    Open(2, 3);
    // The level is set before the card opens, and the card is read two frames later.
    SetLevel(12);
    MindarooGames::_ctrl->OpenGame(16);
    Frames(2);
    GameFile& card = *pop::_pop->pops[3]->GetComponent<GameFile>();
    EXPECT_TRUE(card.Play->activeSelf());
    EXPECT_FALSE(card.Soon->activeSelf());
    card.StartGame();
    // The number stored is the one in "Games/16", the prefab the other tests build.
    EXPECT_EQ(Prefs::GetInt("gameID"), 16);
}

}  // namespace
}  // namespace bix::test
