/*
 * Works out a group's volume in decibels and converts it to a linear gain. Nothing is updated per
 * frame: a transition only records its two levels, start and duration, and snapshotDb derives the
 * current level from the unscaled clock whenever it is asked. The exposed parameters are added on
 * top.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace bix {

void AudioMixer::AddSnapshot(std::string name, float db) {
    bool first = snapshots_.empty();
    snapshots_[name] = db;
    if (first) {  // the first snapshot is where the mixer starts
        target_ = std::move(name);
        fromDb_ = toDb_ = db;
        duration_ = 0;
    }
}

bool AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
    auto it = snapshots_.find(snapshot);
    if (it == snapshots_.end()) return false;
    // Read before the fields below change, since snapshotDb depends on them. A fade from 0 to -40
    // dB interrupted halfway goes on from -20.
    fromDb_ = snapshotDb();
    toDb_ = it->second;
    target_ = it->first;
    start_ = Time::unscaledTime();
    duration_ = std::max(0.0f, seconds);
    return true;
}

bool AudioMixer::transitioning() const {
    return duration_ > 0 && Time::unscaledTime() - start_ < duration_;
}

float AudioMixer::snapshotDb() const {
    if (duration_ <= 0) return toDb_;
    double t = (Time::unscaledTime() - start_) / duration_;
    if (t >= 1) return toDb_;
    // Fading from 0 to -80 dB over 2 seconds, the level after 0.5 seconds is -20.
    return fromDb_ + (toDb_ - fromDb_) * static_cast<float>(std::max(t, 0.0));
}

void AudioMixer::ExposeParameter(std::string name, float db) {
    params_[std::move(name)] = db;
}

bool AudioMixer::SetFloat(std::string_view name, float db) {
    auto it = params_.find(name);
    // Unknown names are refused, so ExposeParameter must come first.
    if (it == params_.end()) return false;
    it->second = db;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& db) const {
    auto it = params_.find(name);
    if (it == params_.end()) return false;
    db = it->second;
    return true;
}

float AudioMixer::volumeDb() const {
    float db = snapshotDb();
    for (auto& [n, v] : params_) db += v;
    return db;
}

float AudioMixer::gain() const {
    return DbToLinear(volumeDb());
}

float AudioMixer::DbToLinear(float db) {
    return db <= kSilentDb ? 0.0f : std::pow(10.0f, db / 20.0f);
}

float AudioMixer::LinearToDb(float g) {
    // A gain of 0.0001 is exactly -80 dB; stopping there also keeps zero and negative gains out of
    // log10.
    return g <= 0.0001f ? kSilentDb : std::max(kSilentDb, 20.0f * std::log10(g));
}

}  // namespace bix
