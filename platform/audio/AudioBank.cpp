/*
 * Plays effects on whichever source of the bank is idle. Both play calls go through Start, which
 * takes the source FindFree picks and sets it up before playing. Choosing, stopping and unlooping
 * cover the scanned range only, while muting and counting go over the whole list. A reference may
 * yield null, so the loops test it before use.
 */
#include "platform/audio/AudioBank.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace bix {

void AudioBank::AddSources(int count, std::shared_ptr<AudioMixer> output) {
    for (int i = 0; i < count; ++i) {
        auto& s = gameObject().Add<AudioSource>();
        s.output = output;
        sources_.emplace_back(&s);
    }
}

void AudioBank::Adopt(AudioSource& s) {
    sources_.emplace_back(&s);
}

size_t AudioBank::Scanned() const {
    // A scanCount of 8 with 5 sources scans 5; a scanCount of 0 scans none, so every effect is
    // dropped.
    return scanCount < 0 ? sources_.size() : std::min(sources_.size(), static_cast<size_t>(scanCount));
}

AudioSource* AudioBank::FindFree() const {
    for (size_t i = 0; i < Scanned(); ++i)
        if (AudioSource* s = sources_[i].get(); s && !s->isPlaying()) return s;
    return nullptr;
}

AudioSource* AudioBank::Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip) return nullptr;
    AudioSource* s = FindFree();
    if (!s) return nullptr;
    // Sources are reused, so clip, volume and loop are all set again to replace what the previous
    // effect left.
    s->clip = std::move(clip);
    s->volume = volume;
    s->set_loop(loop);
    s->Play();
    return s;
}

AudioSource* AudioBank::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    return Start(std::move(clip), volume, false);
}

AudioSource* AudioBank::PlayLoop(std::shared_ptr<const AudioClip> clip, float volume) {
    return Start(std::move(clip), volume, true);
}

bool AudioBank::Stop(const std::shared_ptr<const AudioClip>& clip) {
    for (size_t i = 0; i < Scanned(); ++i) {
        AudioSource* s = sources_[i].get();
        // Clips match by pointer, not by content. An idle source can still hold the clip, hence
        // the isPlaying test; a clip playing on two sources takes two calls to silence.
        if (s && s->clip == clip && s->isPlaying()) {
            s->volume = 1;
            s->set_loop(false);
            s->Stop();
            return true;
        }
    }
    return false;
}

void AudioBank::StopAll() {
    for (size_t i = 0; i < Scanned(); ++i)
        if (AudioSource* s = sources_[i].get()) {
            s->volume = 1;
            s->set_loop(false);
            s->Stop();
        }
}

void AudioBank::Unloop() {
    for (size_t i = 0; i < Scanned(); ++i)
        if (AudioSource* s = sources_[i].get()) s->set_loop(false);
}

void AudioBank::SetMute(bool mute) {
    for (auto& r : sources_)
        if (AudioSource* s = r.get()) s->mute = mute;
}

void AudioBank::ToggleMute() {
    // Each source flips by itself, so a bank with some sources muted stays mixed, with the roles
    // swapped.
    for (auto& r : sources_)
        if (AudioSource* s = r.get()) s->mute = !s->mute;
}

int AudioBank::playingCount() const {
    int n = 0;
    for (auto& r : sources_)
        if (AudioSource* s = r.get(); s && s->isPlaying()) ++n;
    return n;
}

}  // namespace bix
