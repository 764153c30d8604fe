#pragma once
#include <memory>

#include "platform/core/Component.h"

namespace bix {

class AudioClip;
class AudioMixer;

// Plays one clip at a time. Whether it is playing, and where, follows the game's unscaled clock (audio
// goes on while the game is paused), so the same run gives the same answers with a real device, the
// dummy driver of the tests, or no device at all; the device only makes it audible.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    bool mute = false;
    bool playOnAwake = false;
    std::shared_ptr<AudioMixer> output;  // null: straight to the device

    float pitch() const { return pitch_; }
    void set_pitch(float p);  // speed and pitch together; 0 holds the sound
    bool loop() const { return loop_; }
    void set_loop(bool on);  // turned off while playing, the clip ends after its current pass

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const { return playing_ && paused_; }
    float time() const;  // seconds into the clip
    void set_time(float seconds);

    // The gain the device should use now: volume, mute and the mixer together.
    float effectiveGain() const;
    // Bumped by every start or seek, so the device knows to restart its read position.
    unsigned long long generation() const { return generation_; }

    void OnEnable() override;
    void OnDisable() override;
    ~AudioSource() override;

private:
    double Position(double now) const;  // unwrapped seconds into the clip
    void Rebase();
    float pitch_ = 1;
    bool loop_ = false;
    bool playing_ = false, paused_ = false;
    double startPos_ = 0, startTime_ = 0;
    unsigned long long generation_ = 0;
    bool registered_ = false;
};

}  // namespace bix
