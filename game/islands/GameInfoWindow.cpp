/*
 * Fills the rows of the game info window from one record. Show pairs each code with the row at the
 * same position, and Fill either hides that row or sets its icon and name, with GameBtn deciding
 * whether a code counts.
 */
#include "game/islands/GameInfoWindow.h"

#include "game/islands/GameBtn.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix {

namespace {
void Fill(GameInfoWindow::Row& row, const std::string& code) {
    const bool on = GameBtn::HasIntel(code);
    if (row.row) row.row->SetActive(on);
    if (row.icon) {
        row.icon->gameObject().SetActive(on);
        if (on) row.icon->set_path(GameBtn::IntelIcon(code));
    }
    if (row.name) {
        row.name->gameObject().SetActive(on);
        if (on) row.name->set_text(Localization::Get("Global/" + code));
    }
}
}  // namespace

void GameInfoWindow::Show(const GameMenuData& r) {
    const std::string prim[] = {r.prim_intel_1, r.prim_intel_2};
    const std::string sec[] = {r.sec_intel_1, r.sec_intel_2};
    // The bound of 2 is the length of the code arrays, so extra rows are left untouched and a
    // window wired with fewer rows shows fewer codes.
    for (size_t i = 0; i < primary.size() && i < 2; ++i) Fill(primary[i], prim[i]);
    for (size_t i = 0; i < secondary.size() && i < 2; ++i) Fill(secondary[i], sec[i]);
    if (secondary_heading)
        secondary_heading->SetActive(GameBtn::HasIntel(sec[0]) || GameBtn::HasIntel(sec[1]));
}

}  // namespace bix
