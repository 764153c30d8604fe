#pragma once
#include <array>

namespace bix {

// The four things a condition can be about; a card has one of each (an accessory may be absent).
enum WhoAttribute { kWhoHat = 0, kWhoGlasses = 1, kWhoStache = 2, kWhoBody = 3, kWhoAttributes = 4 };

// One condition: the attribute's type and colour, and whether the card must have it or must not.
struct WhoCond {
    int type = -1;  // -1: no condition on this attribute
    int color = -1;
    int truth = 1;  // 1 required, 0 forbidden
};

// How one board is dealt.
struct WhoBoard {
    int conditions = 1;
    int grid = 0;        // layout trigger 1..3; 0 keeps the layout
    int corrects = 1;    // right cards
    float timer = 20;    // seconds the board lasts
    float hit = 2.0f;    // seconds a right tap adds
    float error = 0.5f;  // seconds a wrong tap takes
    int rotate = 0;      // random turns given to cards
    bool operator==(const WhoBoard&) const = default;
};

// The counters a board's end moves: right taps towards the next step, and the step itself.
struct WhoStep {
    int hits = 0;
    int level = 0;
    bool operator==(const WhoStep&) const = default;
};

// Who is Bix's pure rules: the ladder of boards, which conditions are required, which attributes
// they are about, what a card must show to meet one, and how a wrong card breaks them.
class WhoIsBixRules {
public:
    static WhoBoard FirstBoard();  // one condition, one right card, 20 s, +2 s a hit, -0.5 s an error
    // The board of a difficulty step; turnDraw in [-3, 3] varies the turns from step 21 on.
    static WhoBoard Ladder(int level, int turnDraw);  // the step ladder, 21 and above alike
    // Required (1) or forbidden (0) for each condition from r in [0, 100); flags of absent conditions
    // keep their previous value.
    static std::array<int, 3> DrawTruth(int conditions, int r,
                                        std::array<int, 3> previous);  // 79/21, 60/30/10, 60/30/5/5
    static int Below(int attribute) { return attribute == 0 ? 3 : attribute - 1; }  // 0 wraps to 3
    // The second condition's attribute from a draw in [0, 4): never the first's; two forbidden
    // conditions alone make the second one the body, unless the first already is.
    static int SecondAttribute(int first, int draw, int conditions, int firstTruth, int secondTruth);
    // The third condition's attribute from a draw in [0, 4): never the first's nor the second's.
    static int ThirdAttribute(int first, int second, int draw);
    // Whether a card's type and colour of the attribute meet the condition; an absent accessory
    // (type -1) meets every forbidden condition and no required one.
    static bool Meets(const WhoCond& c, int type,
                      int color);  // required: both equal; forbidden: either differs
    // Which conditions a wrong card is made to meet (the rest it breaks), from r in [0, 3) with two
    // conditions or [0, 7) with three; at least one is always broken.
    static std::array<bool, 3> BadMix(int conditions, int r);  // O | CO OC OO | the seven mixes
    // The index drawn among count entries but `excluded`, from a draw in [0, count - 1).
    static int OtherThan(int count, int excluded, int draw);  // skips the excluded index
    static bool NoAccessory(int r) { return r < 36; }         // a dressed card goes without it, r in [0, 100)
    static bool KeepsAccessory(int r) { return r > 25; }      // a changed accessory stays on, r in [0, 100)
    // The board's end: a step is earned when the right taps exceed the board's need.
    static WhoStep Next(WhoStep s, int levelNext);               // hits > need: hits - need, level + 1
    static int LevelNext(int corrects) { return 2 * corrects; }  // twice the right cards
};

}  // namespace bix
