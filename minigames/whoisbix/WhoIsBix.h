#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/ui/AudioController.h"
#include "game/gameplay/GameControllerClass.h"
#include "minigames/whoisbix/WhoIsBixRules.h"
#include "platform/core/Color.h"

namespace bix {

class Animator;
class GameObject;
class TweenScale;
class WhoCondition;
class WhoIsThis;

// The reading game: up to three conditions stand over a board of character cards, and the player taps
// every card that meets them all. A board ends when its right cards are found or its countdown runs
// out; the game's own step (`level`) rises with the right taps and picks the next board.
class WhoIsBix : public GameControllerClass {
public:
    static inline Ref<WhoIsBix> _s;

    std::vector<Ref<WhoIsThis>> bixs;
    Ref<Animator> grid_anim;
    // The condition on each attribute (hat, glasses, moustache, body); type -1 when there is none.
    std::array<WhoCond, kWhoAttributes> cond;
    std::array<int, 3> condition = {-1, -1, -1};    // attribute of the first, second, third condition
    std::array<int, 3> condition_true = {1, 1, 1};  // required (1) or forbidden (0), drawn per board
    Ref<WhoCondition> condition_one, condition_two, condition_three;
    Ref<GameObject> plus, plus2;
    std::vector<std::string> hats, glasses, staches, bodies;  // drawings by type
    std::vector<Color> colors, body_colors, card_colors;
    int no_bixs = 0, left_bixs = 0, no_conditions = 1;
    int level = 0, level_next = 2, hits = 0;
    float timing = 20;
    Ref<TweenScale> timer_bar;
    int to_rotate = 0;
    std::vector<Clip> positive_snds;
    Clip wrong_snd;

    void Balance(const WhoBoard& b);
    void MakeLevel();
    void RandomizeConditions();
    void RandomizeBix(WhoIsThis& card);
    void BadromizeBix(WhoIsThis& card);
    void SetOpposite(int cc, WhoIsThis& card);
    void SetCorrect(int cc, WhoIsThis& card);
    bool check_condition(int cc, const WhoIsThis& card) const;
    bool MeetsAll(const WhoIsThis& card) const;
    void CheckHit(WhoIsThis& card);
    void Check4Next();
    void Next();

    // The drawing of an attribute's type, "" for none.
    std::string Drawing(int attribute, int type) const;
    // The cards of the board being played (their objects active).
    std::vector<WhoIsThis*> OnBoard() const;

    void Start() override;
    const MethodTable& Methods() const override;

private:
    int Types(int attribute) const;
    int Colors(int attribute) const;
    void Exact(int cc, WhoIsThis& card);
    void Other(int cc, WhoIsThis& card);
    void Show(WhoIsThis& card);
    void Draw(WhoCondition* display, int attribute);
};

}  // namespace bix
