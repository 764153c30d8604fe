/*
 * Counts the ready achievements, shows or hides the badge, and schedules the next count a second
 * later, so one call from OnEnable keeps it going.
 */
#include "home/achievements/LogrosCount.h"

#include "core/achievements/Logros.h"
#include "home/achievements/LogrosRules.h"
#include "platform/core/GameObject.h"
#include "platform/render/Label.h"

namespace bix {

const MethodTable& LogrosCount::Methods() const {
    static const auto table =
        MethodTable::Of<LogrosCount>({{"CheckLogroCount", &LogrosCount::CheckLogroCount}});
    return table;
}

void LogrosCount::OnEnable() {
    // Drops a count still pending from an earlier enable, which would otherwise run on as a second
    // chain beside the new one.
    CancelInvoke();
    CheckLogroCount();
}

void LogrosCount::CheckLogroCount() {
    no = Logros::_o ? LogrosRules::ReadyCount(Logros::_o->logros) : 0;
    if (notif_but) notif_but->SetActive(no > 0);
    if (no > 0 && noText) noText->set_text(std::to_string(no));
    Invoke("CheckLogroCount", 1);
}

}  // namespace bix
