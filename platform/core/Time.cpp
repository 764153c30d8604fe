/*
 * Answers time queries from one shared TimeState. BeginFrame and Advance move its scaled and
 * unscaled totals, while real runs also read the steady clock, so their realtimeSinceStartup moves
 * on within a frame. A virtual run reads the unscaled total instead and stands still between those
 * two calls. The device offset enters only the wall clock.
 */
#include "platform/core/Time.h"

#include <chrono>
#include <ctime>

namespace bix {
namespace {
struct TimeState {
    float delta = 0, unscaledDelta = 0, scale = 1;
    double scaled = 0, unscaled = 0, advanced = 0;
    int64_t frames = 0;
    bool isVirtual = false;
    double startWall = 0;    // epoch seconds at Reset
    double startSteady = 0;  // steady seconds at Reset
    double deviceOffset = 0;
};
TimeState& S() {
    static TimeState s;
    return s;
}
double SteadyNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
double SystemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
// Sets the start times during static initialisation, so the clocks have a base before the engine
// calls Reset.
struct Init {
    Init() { Time::Reset(false); }
} init;
}  // namespace

float Time::deltaTime() {
    return S().delta;
}
float Time::unscaledDeltaTime() {
    return S().unscaledDelta;
}
double Time::time() {
    return S().scaled;
}
double Time::unscaledTime() {
    return S().unscaled;
}
double Time::realtimeSinceStartup() {
    return S().isVirtual ? S().unscaled : SteadyNow() - S().startSteady + S().advanced;
}
int64_t Time::frameCount() {
    return S().frames;
}
float Time::timeScale() {
    return S().scale;
}
void Time::set_timeScale(float scale) {
    // Negative scales become 0, which freezes scaled time.
    S().scale = scale < 0 ? 0 : scale;
}

double Time::WallNow() {
    // The system clock is read at Reset; from then on the wall time grows with Monotonic.
    return Monotonic() + S().startWall + S().deviceOffset;
}
double Time::UtcNow() {
    return WallNow();
}
double Time::Monotonic() {
    // Virtual runs follow the frame clock; real runs follow the steady clock. Both include Advance().
    return S().isVirtual ? S().unscaled : SteadyNow() - S().startSteady + S().advanced;
}
int Time::UtcOffsetSeconds() {
    std::time_t t = static_cast<std::time_t>(WallNow());
    std::tm local{}, utc{};
    localtime_r(&t, &local);
    gmtime_r(&t, &utc);
    return static_cast<int>(std::difftime(std::mktime(&local), std::mktime(&utc)));
}

void Time::Reset(bool virtualClock, double startWall) {
    TimeState& s = S();
    // Also drops the time scale, frame count and device offset; a negative startWall means the
    // system time.
    s = TimeState{};
    s.isVirtual = virtualClock;
    s.startSteady = SteadyNow();
    s.startWall = startWall >= 0 ? startWall : SystemNow();
}

void Time::BeginFrame(double unscaledDt) {
    TimeState& s = S();
    if (unscaledDt < 0) unscaledDt = 0;
    s.unscaledDelta = static_cast<float>(unscaledDt);
    // With a scale of 0.5, a frame of 0.02 s adds 0.01 s of scaled time and the full 0.02 s of
    // unscaled time.
    s.delta = static_cast<float>(unscaledDt * s.scale);
    s.unscaled += unscaledDt;
    s.scaled += unscaledDt * s.scale;
    ++s.frames;
}

void Time::Advance(double seconds) {
    TimeState& s = S();
    if (seconds <= 0) return;
    // Real clocks add this field, while virtual ones already see the jump in unscaled. Deltas and
    // the frame count stay as they were.
    s.advanced += seconds;
    s.unscaled += seconds;
    s.scaled += seconds * s.scale;
}

void Time::SetDeviceClockOffset(double seconds) {
    S().deviceOffset = seconds;
}
double Time::DeviceClockOffset() {
    return S().deviceOffset;
}
bool Time::IsVirtual() {
    return S().isVirtual;
}

}  // namespace bix
