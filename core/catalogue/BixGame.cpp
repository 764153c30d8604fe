/*
 * Resets a game's ranking columns together, so one row index fits them all; a negative count gives
 * no rows.
 */
#include "core/catalogue/BixGame.h"

namespace bix {

void BixGame::ResetTopTen(int n) {
    size_t size = n < 0 ? 0 : static_cast<size_t>(n);
    top10_names.assign(size, std::string());
    for (auto* v : {&top10_scores, &top10_av_color_cuerpo, &top10_av_color_mancha1, &top10_av_color_mancha2,
                    &top10_av_pelo, &top10_av_cabeza, &top10_av_disfraz})
        v->assign(size, 0);
}

}  // namespace bix
