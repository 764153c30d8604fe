#include "minigames/numbers/NumerosFormasRules.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace bix {

Planteamiento NumerosFormasRules::Row(int nivel) {
    static const Planteamiento kLadder[kRows] = {
        {10, 1, 1, 1, 2, false},  {10, 2, 1, 3, 3, false},  {10, 3, 3, 3, 3, false},
        {10, 3, 3, 1, 4, false},  {10, 4, 3, 1, 4, false},  {10, 5, 3, 1, 3, false},
        {25, 6, 3, 3, 1, false},  {25, 7, 3, 3, 1, false},  {25, 8, 3, 3, 1, false},
        {25, 9, 3, 3, 1, false},  {25, 10, 3, 3, 1, false}, {25, 11, 3, 3, 1, false},
        {25, 11, 5, 4, 1, false}, {25, 12, 5, 4, 1, false}, {25, 13, 5, 4, 1, true},
    };
    return kLadder[std::clamp(nivel, 0, kRows - 1)];  // the ladder; past its end, its last row
}

std::vector<Planteamiento> NumerosFormasRules::Ladder() {
    std::vector<Planteamiento> out;
    for (int i = 0; i < kRows; ++i) out.push_back(Row(i));
    return out;
}

int NumerosFormasRules::HitsNeeded(int row) {
    return row == 0 ? 1 : 2 * Row(row).parejas;  // two boards a level, one at the demo
}

float NumerosFormasRules::SecondsPerHit(int row) {
    const float s = 3.428f / static_cast<float>(Row(row).parejas) + 0.072f;
    return row >= 2 ? s * 2.5f : s;  // a board's budget shared by its pairs
}

float NumerosFormasRules::SecondsPerError(int row) {
    return 1 + 0.15f * static_cast<float>(row);  // errors cost more a row
}

bool NumerosFormasRules::IsPair(const OpcionNumero& a, const OpcionNumero& b, int target) {
    return a.valorResultado == b.valorResultado && a.indexOperacion == b.indexOperacion &&
           a.indexForma == b.indexForma && a.indexColor == b.indexColor &&
           a.numero + b.numero == target;  // same option, shape and colour, adding up to the target
}

float NumerosFormasRules::Spacing(int nivel) {
    return nivel < 10 ? 0.8f : 0.6f;  // tighter boards from level 10
}

bool NumerosFormasRules::CheckSpace(float x, float y, const std::vector<std::pair<float, float>>& taken,
                                    float spacing) {
    for (const auto& [tx, ty] : taken) {
        if (tx == x && ty == y) return false;
        if (std::hypot(tx - x, ty - y) <= spacing) return false;
    }
    return true;  // a free spot farther than the spacing from every token
}

int NumerosFormasRules::Spinners(int recordedLevel) {
    if (recordedLevel >= 15) return 7;
    if (recordedLevel == 14) return 5;
    if (recordedLevel == 13) return 3;
    return 0;  // spinning tokens from level 13
}

float NumerosFormasRules::Hundredths(float v) {
    return static_cast<float>(std::nearbyint(static_cast<double>(v) * 100.0) / 100.0);  // halves to even
}

namespace {
// Cuts a list of indices down to n entries, removing one at random at a time.
std::vector<int> CutTo(int count, int n) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(i);
    while (static_cast<int>(out.size()) > std::max(n, 0) && !out.empty())
        out.erase(out.begin() + Random::Range(0, static_cast<int>(out.size())));
    return out;
}
}  // namespace

NumerosBoard NumerosFormasRules::Draw(const Planteamiento& row, int shapes, int palette,
                                      const std::vector<std::pair<int, int>>& options) {
    NumerosBoard b;
    if (shapes <= 0 || palette <= 0 || options.empty()) return b;
    std::vector<int> formas = CutTo(shapes, row.formas);
    std::vector<int> colores = CutTo(palette, row.colores);
    b.primeraSeleccionColores = colores;
    std::vector<int> opciones;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) opciones.push_back(i);
    auto token = [&](int k, int s, int c, bool x) {
        const auto& o = options[static_cast<size_t>(k)];
        b.tokens.push_back({row.valorResultado, k, s, c, x ? o.first : o.second, x ? "x" : "y"});
    };

    for (int p = 0; p < row.parejas; ++p) {
        const int s = formas[static_cast<size_t>(Random::Range(0, static_cast<int>(formas.size())))];
        const int ci = Random::Range(0, static_cast<int>(colores.size()));
        const int c = colores[static_cast<size_t>(ci)];
        const int ki = Random::Range(0, static_cast<int>(opciones.size()));
        const int k = opciones[static_cast<size_t>(ki)];
        token(k, s, c, true);
        token(k, s, c, false);
        // Only the first pair takes its colour out, unless a single colour is wanted.
        if (static_cast<int>(colores.size()) >= row.colores) colores.erase(colores.begin() + ci);
        if (colores.empty()) colores = CutTo(palette, row.colores);
        if (static_cast<int>(opciones.size()) > row.parejas) opciones.erase(opciones.begin() + ki);
    }

    for (int i = 0; i < row.despistes;) {
        if (opciones.size() <= 1) {
            Log("Hay menos de 2 operaciones asi que rellenamos");
            opciones.clear();
            for (int k = 0; k < static_cast<int>(options.size()); ++k) opciones.push_back(k);
        }
        const int p = Random::Range(0, static_cast<int>(formas.size()));
        const int q = Random::Range(0, static_cast<int>(b.primeraSeleccionColores.size()));
        const int ki = Random::Range(0, static_cast<int>(opciones.size()));
        const int k = opciones[static_cast<size_t>(ki)];
        token(k, formas[static_cast<size_t>(p)], b.primeraSeleccionColores[static_cast<size_t>(q)], true);
        if (i + 1 == row.despistes) break;
        // Its other half in the next shape and the next colour, so the two never make a pair.
        const size_t p2 = (static_cast<size_t>(p) + 1) % formas.size();
        const size_t q2 = (static_cast<size_t>(q) + 1) % b.primeraSeleccionColores.size();
        token(k, formas[p2], b.primeraSeleccionColores[q2], false);
        opciones.erase(opciones.begin() + ki);
        i += 2;
    }
    return b;  // the board's tokens in the order they are placed
}

}  // namespace bix
