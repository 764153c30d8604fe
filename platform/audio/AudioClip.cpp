/*
 * Supplies clips, either decoded from resource files or built from samples in memory. Load goes
 * through a cache keyed by path, so callers asking for the same path share one object; FromSamples
 * and Tone bypass it and make a new clip on each call.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <map>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace bix {
namespace {

std::map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> c;
    return c;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const AudioClip> clip;
    if (AudioSystem* a = AudioSystem::Get())
        clip = a->Decode(Paths::Resource(path), path);
    else
        LogError("sound " + path + " loaded before the audio system started");
    // Null is stored too, so later loads of that path return null without another decode until
    // ClearCache.
    cache[path] = clip;  // a missing file is reported once
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples,
                                                        int frequency, int channels) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->frequency = frequency > 0 ? frequency : 44100;
    c->channels = channels > 0 ? channels : 1;
    c->samples = std::move(samples);
    // Length counts frames, so the other fields must be set first: 88200 stereo samples at 44100
    // Hz are 44100 frames, or one second.
    c->length = static_cast<float>(c->frames()) / static_cast<float>(c->frequency);
    return c;
}

std::shared_ptr<const AudioClip> AudioClip::Tone(std::string name, float hz, float seconds, float amplitude) {
    const int rate = 44100;
    auto n = static_cast<size_t>(std::max(0.0f, seconds) * rate);
    std::vector<int16_t> s(n);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / rate;
        // A short fade at both ends keeps the beep from clicking.
        float edge = std::min({1.0f, t / 0.005f, (seconds - t) / 0.005f});
        // At t = 0.001 the edge factor is 0.2, reaching 1 at 5 ms. An amplitude of at most 1 keeps
        // the product within 16 bits.
        s[i] = static_cast<int16_t>(32767.0f * amplitude * edge * std::sin(2 * 3.14159265f * hz * t));
    }
    return FromSamples(std::move(name), std::move(s), rate, 1);
}

void AudioClip::ClearCache() {
    // Clips that callers still hold stay alive through their shared pointers.
    Cache().clear();
}

}  // namespace bix
