#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bix {

// A decoded sound. With an audio device it holds samples in the device's format; without one (audio
// off, or no device) it still knows its length when it is a WAV file, so timing behaves the same.
class AudioClip {
public:
    std::string name;
    float length = 0;  // seconds
    int frequency = 0;
    int channels = 0;
    std::vector<int16_t> samples;  // interleaved

    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }

    // resources/<path>, decoded once and shared; null (logged once) when missing or unreadable.
    static std::shared_ptr<const AudioClip> Load(const std::string& resourcePath);
    // Generated sound (tools, tests, the gallery's beep).
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<int16_t> samples,
                                                        int frequency, int channels);
    static std::shared_ptr<const AudioClip> Tone(std::string name, float hz, float seconds,
                                                 float amplitude = 0.3f);
    static void ClearCache();
};

}  // namespace bix
