/*
 * Turns the profile-wide list in Logros::_o into rows of a scroll view. OnEnable builds the rows
 * once but writes the caption again at every show. The row already in the prefab serves as the
 * first entry and gives the others their parent and starting position.
 */
#include "home/achievements/LogrosPop.h"

#include "core/achievements/Logros.h"
#include "core/ui/ScreenHooks.h"
#include "core/ui/pop.h"
#include "home/achievements/LogrosItem.h"
#include "home/achievements/LogrosRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"
#include "platform/ui/ScrollView.h"

namespace bix {

const MethodTable& LogrosPop::Methods() const {
    static const auto table = MethodTable::Of<LogrosPop>({{"ClosePop", &LogrosPop::ClosePop}});
    return table;
}

void LogrosPop::ClosePop() {
    if (pop::_pop) pop::_pop->ClosePop();
}

void LogrosPop::OnEnable() {
    if (!built_) Build();
    Caption();
}

void LogrosPop::Build() {
    built_ = true;
    if (!ini_logro || !Logros::_o) return;
    const std::vector<Logro>& list = Logros::_o->logros;
    logros.clear();
    logros.push_back(ini_logro);
    Transform& parent = *ini_logro->gameObject().transform().parent();
    const Vector3 first = ini_logro->gameObject().transform().localPosition;
    for (size_t i = 1; i < list.size(); ++i) {
        GameObject* row = Prefabs::Instantiate(LogrosItem::kRowPrefab, &parent);
        LogrosItem* item = row ? row->GetComponent<LogrosItem>() : nullptr;
        // Stopping here, not skipping, keeps logros[i] on the same achievement as list[i].
        if (!item) break;
        row->transform().localScale = Vector3(1, 1, 1);
        // Rows run downward: with first.y at 100, row 2 lies at 100 - 2 * 334 = -568.
        row->transform().localPosition = Vector3(first.x, first.y - static_cast<float>(i) * kRowStep, 0);
        row->name = "Logro_" + std::to_string(list[i].id);  // scenarios and tests find a row by its id
        item->SetLogro(list[i].id);
        logros.emplace_back(*item);
    }
    if (!list.empty()) {
        ini_logro->gameObject().name = "Logro_" + std::to_string(list[0].id);
        ini_logro->SetLogro(list[0].id);
    }
    if (scroll) {
        const float target = LogrosRules::ScrollTarget(list, first.y, kRowStep);
        // Reset first, so that the scroll below is measured from the start of the list.
        scroll->ResetPosition();
        if (target > 0) scroll->ScrollBy(Vector2(0, target));
    }
}

void LogrosPop::Caption() {
    if (!lcompletados || !Logros::_o) return;
    const auto& list = Logros::_o->logros;
    // Three tiers to an achievement: 20 entries give 60, and that total also picks the plural
    // form.
    const long long all = 3 * static_cast<long long>(list.size());
    lcompletados->set_text(std::to_string(LogrosRules::CollectedTiers(list)) + "/" + std::to_string(all) +
                           " " + Localization::GetPlural("Global/logros", all));
}

void LogrosPop::OnDestroy() {
    // The hook may be empty, hence the test before the call.
    if (auto& show = ScreenHooks::Get().homeShowHidden) show();
}

}  // namespace bix
