// The game backend's JSON answers through every reader: none may crash or throw, and what a reader
// promises holds (a promo code's grant never names an item outside the wardrobe).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "avatar/codes/CodesRules.h"
#include "core/backend/BackendReply.h"
#include "core/backend/CodeGrant.h"
#include "core/backend/Inventario.h"
#include "core/backend/LogrosPlayFab.h"
#include "core/backend/PlayFabController.h"
#include "core/backend/RegistroCodigoResult.h"
#include "core/backend/ScriptFlagResult.h"
#include "core/backend/TopTenResult.h"
#include "platform/data/Json.h"

namespace {
void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// The promo code's grant and the cards its reveal shows.
void Grant(const nlohmann::json& premio) {
    auto g = bix::CodeGrant::FromJson(premio);
    if (!g) return;
    Check(g->zanuis >= 0 && g->escudo >= 0);
    for (const auto& i : g->items) Check(i.tipo >= 0 && i.tipo <= 8 && i.idx >= 0 && i.pagado >= 0);
    Check(g->TotalZanuis() >= 0);
    const auto cards = bix::CodesRules::Cards(*g);
    for (const auto& c : cards) Check(c.zanuis >= 0);
    for (int first = 0; first <= static_cast<int>(cards.size()); first += 3) {
        const int shown = bix::CodesRules::PageSize(static_cast<int>(cards.size()), first, 3);
        Check(shown >= 0 && shown <= 3 && first + shown <= static_cast<int>(cards.size()));
    }
    (void)bix::CodesRules::ShieldLabel(g->escudo);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace bix;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto reply = BackendReply::Parse(text, "transporte");
    if (reply.ok) {
        (void)Inventario::FromJson(reply.data);
        auto copy = reply;
        (void)copy.CheckScriptError();
        if (auto it = reply.data.find("FunctionResult"); it != reply.data.end()) {
            (void)ScriptFlagResult::FromJson(*it);
            (void)RegistroCodigoResult::FromJson(*it);
            (void)TopTenResult::FromJson(*it);
            if (auto r = Result::FromJson(*it)) (void)r->mensaje.size();
            if (const auto* premio = Json::Member(*it, "premio")) Grant(*premio);
        }
        // The player data records: the look and the experience read from their texts.
        (void)PlayFabController::AvatarFromUserData(reply.data);
        (void)PlayFabController::UserDataInt(reply.data, "exp");
    } else if (reply.errorMessage.empty()) {
        __builtin_trap();  // a failure always carries something to show
    }
    if (auto l = LogrosPlayFab::FromJson(text)) (void)LogrosPlayFab::FromJson(l->ToJson());
    // A grant as the code script's own answer, without the envelope.
    if (auto j = Json::Parse(text)) Grant(*j);
    return 0;
}
