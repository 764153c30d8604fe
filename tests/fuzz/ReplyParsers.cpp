// Every data-service reply parser over the same bytes: none may crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/backend/AchievementReply.h"
#include "core/backend/BeanReply.h"
#include "core/backend/CommaReply.h"
#include "core/backend/ExpReply.h"
#include "core/backend/FirstDataReply.h"
#include "core/backend/GameSummaryReply.h"
#include "core/backend/InventoryReply.h"
#include "core/backend/PurchaseReply.h"
#include "game/catalogue/GameCardFormat.h"
#include "game/catalogue/GameRanking.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace bix;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    CommaReply r(text);
    for (size_t i = 0; i <= r.size(); ++i) {
        (void)r.Int(i);
        (void)r.Real(i);
    }
    (void)FirstDataReply::Parse(text);
    if (auto s = GameSummaryReply::Parse(text); s && s->top10)
        for (const auto& row : *s->top10)
            if (row.name == "vacio" || row.name.find('\n') != std::string::npos) __builtin_trap();
    (void)InventoryReply::Parse(text);
    (void)BeanReply::Parse(text);
    (void)AchievementReply::Parse(text);
    (void)ExpReply::Parse(text);
    (void)ParsePurchaseReply(text);

    // The game card: its replies go straight into the record and then into row and label texts.
    BixGame g;
    if (auto w = GameRanking::ParseSeven(text)) GameRanking::Apply(*w, g);
    if (auto s = GameRanking::ParseSummary(text)) GameRanking::Apply(*s, g);
    if (auto st = GameCardFormat::ParseGameStats(text)) {
        g.partidasTotales = st->partidas;
        g.aciertosUltima = st->aciertosUltima;
    }
    (void)GameRanking::Plan(g, "alias");
    (void)GameCardFormat::StatsLabels(g);
    return 0;
}
