#pragma once
// A list of ranking rows that shows a RankingPlan (RankingTable.h).
//
// Put it on any object, point `ini_persona` at a hidden row built from the prefab kRowPrefab (a
// `Ranking_persona`: medal, position, mascot, name, score, highlight), give it the four medal colours
// and the player's colour, and call Show(plan). Rows are made on demand below the template, `spacing`
// apart at the template's scale, and reused; rows beyond the plan are hidden. Names are set as plain text (no
// markup).
#include <vector>

#include "game/catalogue/RankingTable.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Ranking_persona;

class RankingList : public Component {
public:
    static constexpr const char* kRowPrefab = "Menu/RankingRow";

    Ref<GameObject> ini_persona;  // the template row, also row 0
    std::vector<Ref<Ranking_persona>> rows;
    std::vector<Color> Ranking_colors;  // places 1, 2, 3, then every other
    Color green_color = Color::FromHex("#8CE99A");
    Color text_color = Color::white();
    Color row_back = Color::FromHex("#3B3470");  // the row's long background and its position end
    Color row_side = Color::FromHex("#5C4FA8");
    float spacing = 124;

    void Show(const RankingPlan& plan);
    void HideAll();
    size_t shownCount() const;  // rows showing now
    Ranking_persona* RowAt(size_t k);

private:
    Color Medal(int index) const;
};

}  // namespace bix
