#pragma once
#include <map>
#include <string>
#include <string_view>

namespace bix {

// A group of sources with one volume in decibels. The volume comes from snapshots, reached by timed
// transitions (linear in decibels, on unscaled time, so a paused game still fades), plus exposed
// parameters that game code sets directly (a mute stage at -80 dB, say). At -80 dB or below it is
// silent.
class AudioMixer {
public:
    explicit AudioMixer(std::string name = "Master") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    void AddSnapshot(std::string name, float volumeDb);
    bool HasSnapshot(std::string_view name) const { return snapshots_.count(std::string(name)) > 0; }
    // From the current volume to the snapshot's over `seconds`; false for an unknown snapshot.
    bool TransitionTo(std::string_view snapshot, float seconds);
    const std::string& snapshot() const { return target_; }  // the last one transitioned to
    bool transitioning() const;
    float snapshotDb() const;

    void ExposeParameter(std::string name, float db = 0);
    bool SetFloat(std::string_view name, float db);
    bool GetFloat(std::string_view name, float& db) const;

    float volumeDb() const;  // snapshot plus parameters
    float gain() const;      // linear

    static constexpr float kSilentDb = -80;
    static float DbToLinear(float db);
    static float LinearToDb(float gain);

private:
    std::string name_;
    std::map<std::string, float, std::less<>> snapshots_;
    std::map<std::string, float, std::less<>> params_;
    std::string target_;
    float fromDb_ = 0, toDb_ = 0;
    double start_ = 0, duration_ = 0;
};

}  // namespace bix
