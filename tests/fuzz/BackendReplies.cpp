// The game backend's JSON answers through every reader: none may crash or throw.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/backend/BackendReply.h"
#include "core/backend/Inventario.h"
#include "core/backend/LogrosPlayFab.h"
#include "core/backend/RegistroCodigoResult.h"
#include "core/backend/ScriptFlagResult.h"
#include "core/backend/TopTenResult.h"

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
        }
    } else if (reply.errorMessage.empty()) {
        __builtin_trap();  // a failure always carries something to show
    }
    if (auto l = LogrosPlayFab::FromJson(text)) (void)LogrosPlayFab::FromJson(l->ToJson());
    return 0;
}
