#pragma once
#include <string>
#include <vector>

#include "game/gameplay/GameControllerClass.h"
#include "minigames/zurizer/ZurizerRules.h"
#include "platform/core/Color.h"

namespace bix {

class DigHole;
class Sprite;
class TweenPosition;
class TweenRotation;

// The mirror field: eggs shown with a flag on one side of the axis; the player digs the hole that
// mirrors each across it. A board done, the axis turns a quarter turn and a new one is planted.
class Zurizer : public GameControllerClass {
public:
    static inline Ref<Zurizer> _egg;

    std::vector<Ref<DigHole>> eggs;  // every hole, row by row from the top
    int no_eggs = 0;
    int eggs_left = 0;
    bool horizontal = true;
    bool one_side = true;
    int xAc = 1;
    float tiempo_round = 1.5f;
    Ref<TweenRotation> symmetry;
    std::string flip, snd_acierto, snd_acierto2, snd_error;
    std::vector<std::string> svg_eggs, svg_eggs2;
    int row_l = 4, col_l = 4;
    Ref<TweenPosition> Q1, Q2, Q3, Q4;
    std::vector<std::string> svg_eggsPascua, svg_eggsPascua2;
    Color colorGausian, colorBarra, colorVaya, colorSuelo, colorFondoEvento;
    Ref<Sprite> gausianL, gausianR, linea;
    std::vector<Ref<Sprite>> L_Vallas, L_Suelos;

    void BalanceLevel();
    void ClearLevel();
    void SetLevel();
    void CheckNext();
    void CheckNext_part2();

    DigHole* Hole(ZurizerCell c) const;
    const std::vector<ZurizerPair>& planted() const { return planted_; }
    void EasterLook();

    void Start() override;
    const MethodTable& Methods() const override;

private:
    std::vector<ZurizerPair> planted_;
};

}  // namespace bix
