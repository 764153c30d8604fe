#pragma once
#include <cstdint>

namespace bix {

// Frame time, the global time scale and the clocks. Everything in the game reads time from here,
// so headless runs and tests can drive a virtual clock.
class Time {
public:
    // Frame time.
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();          // scaled seconds since start
    static double unscaledTime();  // unscaled seconds since start
    static double realtimeSinceStartup();
    static int64_t frameCount();
    static float timeScale();
    static void set_timeScale(float scale);

    // Clocks, in seconds since the Unix epoch.
    static double WallNow();        // the device clock: local-time display and anything the player may change
    static double UtcNow();         // same instant as WallNow (kept separate for readability at call sites)
    static double Monotonic();      // never jumps with the device clock; restarts at 0 on each boot
    static int UtcOffsetSeconds();  // local time minus UTC now

    // Control, for the engine loop, the headless runner and tests.
    static void Reset(bool virtualClock, double startWall = -1);
    static void BeginFrame(double unscaledDt);         // advances frame time by dt (virtual clocks follow)
    static void Advance(double seconds);               // moves every clock and frame time by seconds at once
    static void SetDeviceClockOffset(double seconds);  // simulates the player changing the device clock
    static double DeviceClockOffset();
    static bool IsVirtual();
};

}  // namespace bix
