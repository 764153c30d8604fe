#pragma once
#include <string>
#include <vector>

namespace bix {

// One row of the ladder: the target sum, the pairs and distractor tokens of a board, how many shapes
// a board draws from and how many colours its first selection holds.
struct Planteamiento {
    int valorResultado = 10;
    int parejas = 1;
    int despistes = 1;
    int formas = 1;
    int colores = 2;
    bool movimiento = false;  // stored, never read
};

// What a token stands for.
struct OpcionNumero {
    int valorResultado = 10;
    int indexOperacion = 0;  // its number pair in the target's option list
    int indexForma = 0;
    int indexColor = 0;
    int numero = 0;
    std::string keyValue;  // "x" or "y"
};

// A board's tokens as they are drawn, before they are placed.
struct NumerosBoard {
    std::vector<OpcionNumero> tokens;
    std::vector<int> primeraSeleccionColores;
};

// The number pairs game's pure rules: the ladder and its level rows, the pair check, the board's
// draws, the spacing of tokens and which tokens spin.
class NumerosFormasRules {
public:
    static constexpr int kRows = 15;

    static Planteamiento Row(int nivel);  // rows 0 to 14; the last one beyond
    static std::vector<Planteamiento> Ladder();
    static int HitsNeeded(int row);         // twice the pairs (row 0: once)
    static float SecondsPerHit(int row);    // 3.428 / pairs + 0.072, x 2.5 from row 2
    static float SecondsPerError(int row);  // 1 + 0.15 a row

    // Two tokens make a pair: same target, number pair, shape and colour, and numbers adding up.
    static bool IsPair(const OpcionNumero& a, const OpcionNumero& b, int target);
    // The least distance between tokens; 0.8 below level 10, then 0.6.
    static float Spacing(int nivel);
    static bool CheckSpace(float x, float y, const std::vector<std::pair<float, float>>& taken,
                           float spacing);
    // How many tokens spin at this recorded level.
    static int Spinners(int recordedLevel);
    static bool MaySpin(const std::string& text) { return text != "6" && text != "9"; }
    // Rounded to hundredths, halves to even, as spots are drawn.
    static float Hundredths(float v);

    // Draws a board with the game's random draws: shapes and colours cut at random to the row's
    // counts, a pair of tokens per pair and the distractors, from the target's option list.
    static NumerosBoard Draw(const Planteamiento& row, int shapes, int palette,
                             const std::vector<std::pair<int, int>>& options);
};

}  // namespace bix
