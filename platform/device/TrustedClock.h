#pragma once
#include <functional>
#include <string>

namespace bix {

// What the trusted clock is built from. The default reads the OS; tests put their own in.
struct ClockSource {
    std::function<std::string()> bootId;  // changes at every boot of the device
    std::function<double()> sinceBoot;    // seconds since boot, never set by the player, counts sleep
    std::function<double()> deviceUtc;    // the device clock, which the player may change
    static ClockSource System();
};

// UTC now, independent of changes of the device clock, across restarts and reboots (docs/trusted-clock.md).
// Within one boot it runs on the boot clock from an anchor kept in the data folder; after a reboot it
// re-anchors on the device clock but never behind the last moment it ever gave out.
class TrustedClock {
public:
    static double UtcNow();  // epoch seconds
    static void Save();      // records the last moment given out (the app calls it at pause and quit)

    static void SetSource(ClockSource source);  // and forgets the in-memory anchor
    static void Forget();                       // reload from the data folder on the next read
    static std::string path();
};

}  // namespace bix
