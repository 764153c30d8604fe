/*
 * Keeps two deadlines, for the shield and the lives, as ticks in memory and as text in the local
 * save. Reads pull the saved value into the field and writes push the field out, so a changed
 * field outlasts the run only once WriteTimestamp has stored it. Time left is the deadline minus
 * now, and now comes from one replaceable clock.
 */
#include "core/save/TimeController.h"

#include <cmath>

#include "core/save/DeadlineText.h"
#include "core/save/OfflineSqlScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/TrustedClock.h"

namespace bix {
namespace {
std::function<double()>& Clock() {
    static std::function<double()> c;
    return c;
}
int64_t ParseStored(const std::optional<std::string>& text) {
    if (!text) return 0;  // never written: the earliest moment, long past
    if (auto t = DeadlineText::Parse(*text)) return *t;
    LogError("plazo guardado ilegible: \"" + *text + "\"; se toma como vencido");
    return 0;
}
}  // namespace

void TimeController::SetClock(std::function<double()> clock) {
    Clock() = std::move(clock);
}

double TimeController::Now() {
    return Clock() ? Clock()() : TrustedClock::UtcNow();
}
int64_t TimeController::NowTicks() {
    return DeadlineText::FromUnixSeconds(Now());
}

void TimeController::Awake() {
    if (!ClaimSingleton(_TimeController)) return;
    DontDestroyOnLoad(gameObject());
}

void TimeController::Start() {
    escudos = ReadTimestamp("escudos");
    vidas = ReadTimestamp("vidas");
}

// Stores both before the app goes to the background, where the system may end it without a quit
// call. On return the saved values replace the ones in memory.
void TimeController::OnApplicationPause(bool paused) {
    if (paused) {
        WriteTimestamp("escudos");
        WriteTimestamp("vidas");
    } else {
        escudos = ReadTimestamp("escudos");
        vidas = ReadTimestamp("vidas");
    }
}

void TimeController::OnApplicationQuit() {
    WriteTimestamp("escudos");
    WriteTimestamp("vidas");
}

// A shield grows from the deadline already held, so two calls add up; lives are counted from now
// and replace the old deadline. Exactly 1000 for the shield means 1000 years, while 999 adds 999
// seconds.
void TimeController::McFly(std::string_view key, float seconds) {
    if (key == "escudos") {
        escudos = seconds == kPermanentShield ? DeadlineText::AddYears(escudos, 1000)
                                              : DeadlineText::AddSeconds(escudos, seconds);
    } else if (key == "vidas") {
        vidas = DeadlineText::AddSeconds(NowTicks(), seconds);
    } else {
        return;
    }
    WriteTimestamp(key);
}

// Refreshes the deadline from the save and stores it again: one 90 seconds ahead returns 90, one
// 90 seconds past returns 0 and is stored as the present.
float TimeController::SaberRestante(std::string_view key) {
    if (key != "escudos" && key != "vidas" && key != "cheat") return 0;
    int64_t deadline = ReadTimestamp(key);
    double diff = static_cast<double>(deadline - NowTicks()) / DeadlineText::kTicksPerSecond;
    float left = diff < 0 ? 0.0f : static_cast<float>(diff);
    // A passed deadline becomes the present; a future one stays where it was.
    int64_t anchored = DeadlineText::AddSeconds(NowTicks(), left);
    if (key == "escudos")
        escudos = anchored;
    else
        vidas = anchored;
    // WriteTimestamp ignores the cheat key, and its value now sits in vidas, so it is stored under
    // the lives key, which updates both the row and the mirror.
    WriteTimestamp(key == "cheat" ? "vidas" : key);
    return left;
}

void TimeController::SoyGroot(const std::string& valor) {
    escudos = ParseStored(valor);
    WriteTimestamp("escudos");
}

void TimeController::WriteTimestamp(std::string_view key) {
    auto* save = OfflineSqlScript::_OfflineSave.get();
    if (!save) return;
    if (key == "escudos") {
        save->ActualizarEscudo(DeadlineText::Format(escudos));
    } else if (key == "vidas") {
        std::string text = DeadlineText::Format(vidas);
        save->ActualizarVidas(text);
        save->GuardarCheats(text);
    }
}

int64_t TimeController::ReadTimestamp(std::string_view key) {
    bool lives = key == "vidas" || key == "cheat";
    if (key != "escudos" && !lives) return 0;
    // The cheat key shares the lives field, so reading it overwrites vidas.
    int64_t& field = lives ? vidas : escudos;
    auto* save = OfflineSqlScript::_OfflineSave.get();
    if (!save) {
        field = NowTicks();
        return field;
    }
    auto row = save->GetData();
    // The outer result tells whether the query worked, the inner optional whether a row exists.
    if (!row) return field;  // unreadable save: keep what memory holds
    if (!row->has_value()) {
        field = NowTicks();  // no account yet: nothing pending
        return field;
    }
    if (key == "escudos") {
        field = ParseStored((*row)->escudo);
    } else if (key == "vidas") {
        field = ParseStored((*row)->tiempoRest);
    } else {
        auto mirror = save->GetCheats();
        if (mirror && mirror->has_value())
            field = ParseStored((*mirror)->tiempoReset);
        else
            field = ParseStored((*row)->tiempoRest);  // no mirror: the row's own deadline
    }
    return field;
}

}  // namespace bix
