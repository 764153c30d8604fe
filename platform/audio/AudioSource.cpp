/*
 * Keeps a source's playback state as arithmetic on the unscaled clock, with no reference to what
 * the device has played. A start position and start time form an anchor, from which Position works
 * out the current place, and any change of speed moves the anchor first. Play, UnPause and
 * set_time bump the generation, which tells the mixer to take its position from here again.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Time.h"

namespace bix {

AudioSource::~AudioSource() {
    if (registered_) AudioSystem::Unregister(*this);
}

void AudioSource::OnEnable() {
    AudioSystem::Register(*this);
    registered_ = true;
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Unregister(*this);
    registered_ = false;
}

double AudioSource::Position(double now) const {
    if (!playing_) return startPos_;
    if (paused_) return startPos_;
    // Not wrapped or capped: a 3 s clip looping for 7.5 s gives 7.5, and callers reduce it.
    return startPos_ + (now - startTime_) * pitch_;
}

void AudioSource::Rebase() {
    double now = Time::unscaledTime();
    startPos_ = Position(now);
    startTime_ = now;
}

void AudioSource::set_pitch(float p) {
    if (p < 0) p = 0;
    // Must come before the new pitch, or time already played would be rescaled. After 2 s at pitch
    // 1, a change to 0.5 gives 2.5 one second later, not 1.5.
    Rebase();
    pitch_ = p;
}

void AudioSource::set_loop(bool on) {
    if (on == loop_) return;
    Rebase();
    double len = clip ? clip->length : 0;
    // At 7.5 s in a 3 s clip this leaves 1.5; unwrapped, isPlaying would turn false at once.
    if (!on && len > 0 && startPos_ > len) startPos_ = std::fmod(startPos_, len);  // finish this pass
    loop_ = on;
}

void AudioSource::Play() {
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    startPos_ = 0;
    startTime_ = Time::unscaledTime();
    ++generation_;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    startPos_ = 0;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    Rebase();
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    startTime_ = Time::unscaledTime();
    ++generation_;
}

bool AudioSource::isPlaying() const {
    if (!playing_ || paused_ || !clip) return false;
    if (loop_) return true;
    return Position(Time::unscaledTime()) < clip->length;
}

float AudioSource::time() const {
    double len = clip ? clip->length : 0;
    double p = Position(Time::unscaledTime());
    if (len <= 0) return 0;
    if (loop_) return static_cast<float>(std::fmod(p, len));
    return static_cast<float>(std::min(p, len));
}

void AudioSource::set_time(float seconds) {
    startPos_ = std::max(0.0f, seconds);
    startTime_ = Time::unscaledTime();
    ++generation_;
}

float AudioSource::effectiveGain() const {
    if (mute) return 0;
    float g = volume < 0 ? 0 : volume;
    if (output) g *= output->gain();
    return g;
}

}  // namespace bix
