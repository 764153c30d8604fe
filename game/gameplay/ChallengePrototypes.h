#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;
class Sprite;

// Two prototypes kept from the challenge design, used by no screen: a list of friends to challenge
// ranked by a percentage, and a check of the date-seeded draw of games.

struct BixToChallenge {
    std::string name;
    int percentage = 0;
};

// One row of the friends list. Its medal is the drawing on the parent of the rank label.
class challenge_friend : public Component {
public:
    Ref<Label> rank, name, percentage;
    int pos = 0;
    Sprite* medal() const;
};

class GameChallenger : public Component {
public:
    std::vector<BixToChallenge> bixfriends;
    Ref<GameObject> scroll;        // the rows' parent
    std::string rowPrefab;         // builds one row (a challenge_friend)
    Ref<GameObject> template_row;  // the row shown in the scene while editing, removed once rows are made
    std::vector<Ref<challenge_friend>> obj_friends;
    Color first = Color::FromHex("#FFC928"), second = Color::FromHex("#C0C7D6"),
          third = Color::FromHex("#CD7F32");

    // The row object's name: 10000 minus the percentage as five digits, so sorting by name puts the
    // highest first.
    static std::string RowName(int percentage);

    void Start() override;
};

// Logs three distinct game numbers drawn from a date the way the game of the day is drawn.
class RandomNumbersDate : public Component {
public:
    int day = 1, month = 1, year = 2020, no_games = 20;

    // The numbers drawn; with fewer than three games, as many as there are (each once).
    static std::vector<int> Draw(int day, int month, int year, int no_games);
    void NUMBERS();
    const MethodTable& Methods() const override;
};

}  // namespace bix
