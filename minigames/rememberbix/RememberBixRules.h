#pragma once

namespace bix {

// What one introduction asks for: right answers before the next character, and the clock's pace.
struct RememberRow {
    int questions = 1;
    float hit = 3.0f;    // seconds a right answer adds
    float error = 1.0f;  // seconds a wrong one takes
    bool operator==(const RememberRow&) const = default;
};

// A character's two patch colours; -1 for no patch.
struct RememberPatches {
    int left = -1, right = -1;
    bool operator==(const RememberPatches&) const = default;
};

// What a right answer leads to.
enum class RememberNext { AskAgain, Introduce, AskFromAll };

// Remember Bix's pure rules: the pace by the characters met, a new character's patches and head item,
// the character a question asks for, and what follows a right answer.
class RememberBixRules {
public:
    static constexpr int kFirstHat = 9;    // drawings below are hair styles in the body colour
    static constexpr int kHeadItems = 24;  // the head items a new character may draw from

    static RememberRow Row(int introduced);  // 1 question at first, up to 9 from 72 met
    // Patches from a in [0, 100) and two colour draws: none, left, right or both.
    static RememberPatches Patches(int a, int color1, int color2);  // <30 none, <55 left, <80 right, both
    // The tutorial cards' patches from b in [0, 100).
    static RememberPatches TutoPatches(int b, int color1, int color2);  // 25-49 right, 50-74 left, both
    // A new character's head item from r in [0, 100) and a draw among the items there are.
    static int HeadItem(int r, int draw) { return r >= 73 ? draw : -1; }  // r of 73 or more
    static int HeadItemCount(int items) { return items < kHeadItems ? items : kHeadItems; }
    // The character a question asks for: a draw among those met (never more than the cast) that is
    // not the previous one, which gives way to the one before it.
    static int Question(int introduced, int cast, int previous, int draw);  // the one before on a repeat
    static int Bound(int introduced, int cast);  // how many characters a question may ask for
    static RememberNext AfterRight(int questionsLeft, int introduced, int cast);  // ask, or meet the next
    static bool NiceToMeetSound(int r) { return r < 6; }  // r in [0, 10): the greeting, else the chime
    static bool IsHat(int pelo) { return pelo >= kFirstHat; }
};

}  // namespace bix
