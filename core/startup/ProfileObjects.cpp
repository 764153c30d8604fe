#include "core/startup/ProfileObjects.h"

#include "core/achievements/Logros.h"
#include "core/analytics/AdsController.h"
#include "core/analytics/BixAlerts.h"
#include "core/backend/Outbox.h"
#include "core/backend/PlayFabController.h"
#include "core/profile/Bix.h"
#include "core/profile/NoticationController.h"
#include "core/profile/SeasonalEvents.h"
#include "core/save/OfflineSqlScript.h"
#include "core/save/TimeController.h"
#include "core/ui/NewShare.h"
#include "platform/core/SceneManager.h"

namespace bix {

void CreateProfileObjects(Scene& scene) {
    // The save wakes first: the clocks read it when they start and the profile when it loads.
    if (!OfflineSqlScript::_OfflineSave) {
        GameObject& db = scene.Create("DB Manager");
        db.Add<OfflineSqlScript>();
        db.Add<Outbox>();  // after the save it keeps its writes in
    }
    if (!TimeController::_TimeController) scene.Create("TimeController").Add<TimeController>();
    if (!Logros::_o) scene.Create("Logros").Add<Logros>(Logros::Load());
    if (!Bix::_bix) {
        GameObject& vore = scene.Create("Vore");
        vore.Add<Bix>(ProfileSetup::Load());
        vore.Add<NoticationController>();
        vore.Add<SeasonalEvents>(SeasonalEvents::Load());
        vore.Add<PlayFabController>();
        vore.Add<NewShare>();
    }
    if (!BixAlerts::_alerts) scene.Create("BixAlerts").Add<BixAlerts>();
    scene.Create("Ads").Add<AdsController>();
}

}  // namespace bix
