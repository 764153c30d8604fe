#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class AudioClip;
class AudioMixer;
class AudioSource;

// A fixed bank of effect sources. A new effect takes the first source in the scanned range that is not
// playing; when all of them are busy the effect is dropped rather than cutting another one, so a
// burst of sounds never grows the bank. Sources beyond `scanCount` belong to the bank for muting but
// are never chosen.
class AudioBank : public Component {
public:
    int scanCount = -1;  // sources scanned for a free one; -1 all

    // Adds `count` sources on this object, routed to `output`.
    void AddSources(int count, std::shared_ptr<AudioMixer> output = nullptr);
    void Adopt(AudioSource& s);  // a source built elsewhere joins the bank
    const std::vector<Ref<AudioSource>>& sources() const { return sources_; }

    AudioSource* FindFree() const;
    // The chosen source, or null when the bank is full or the clip missing.
    AudioSource* PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1);
    AudioSource* PlayLoop(std::shared_ptr<const AudioClip> clip, float volume = 1);
    // Stops the first scanned source playing this clip; false when none was.
    bool Stop(const std::shared_ptr<const AudioClip>& clip);
    void StopAll();
    void Unloop();            // looping effects end after their current pass
    void SetMute(bool mute);  // every source of the bank, scanned or not
    void ToggleMute();
    int playingCount() const;

private:
    AudioSource* Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
    size_t Scanned() const;
    std::vector<Ref<AudioSource>> sources_;
};

}  // namespace bix
