/*
 * Turns the state of the registered sources into sound. On the game's side, EndFrame copies each
 * source into a Voice; on the device's thread, SDL calls Mix, and Fill adds the voices into one
 * buffer. The voice map is the meeting point of the two threads and is touched only under the
 * lock. Decode supplies clips as 16-bit samples when a device is open, and otherwise little more
 * than a length. Start must come before sources can register, and Shutdown stops the callback
 * before it clears what the callback reads.
 */
#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace bix {
namespace {

// The running instance, set by Start and cleared by Shutdown; while it is null, Register and
// Unregister do nothing.
AudioSystem* g_audio = nullptr;
// Outlives the module object, so a second Start in the same process does not warn again.
bool g_reportedNoDevice = false;

// The device's copy of one source. EndFrame writes it and Fill advances it, so the callback never
// reads an AudioSource. Sharing ownership of the clip keeps its samples alive while they are
// mixed.
struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double pos = 0;   // frames into the clip
    double step = 1;  // clip frames per device frame
    float gain = 1;
    bool loop = false;
    bool active = false;
    unsigned long long generation = 0;
};

// Only s is folded to lower case, so the suffix must be given in lower case: "A.OGG" matches
// ".ogg".
bool EndsWith(const std::string& s, const char* suffix) {
    size_t n = std::char_traits<char>::length(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

// A WAV file as 16-bit samples at its own rate, with at most `maxChannels` channels (SDL converts
// other sample formats).
bool DecodeWav(const std::string& path, int maxChannels, std::vector<int16_t>& out, int& freq, int& ch,
               std::string& error) {
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) {
        error = SDL_GetError();
        return false;
    }
    // Channels are only ever reduced: with a limit of 2, mono stays 1 and six channels become 2.
    int channels = std::clamp<int>(spec.channels, 1, std::max(maxChannels, 1));
    bool ok = spec.freq > 0 && spec.channels > 0;
    // Samples already in the native 16-bit layout are copied as they are. The converter gets the
    // same rate on both sides, so it never resamples.
    if (ok && (spec.format != AUDIO_S16SYS || channels != spec.channels)) {
        SDL_AudioCVT cvt;
        ok = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                               static_cast<Uint8>(channels), spec.freq) >= 0;
        std::vector<Uint8> work;
        if (ok) {
            // SDL converts in place, so the buffer needs room for the largest intermediate size.
            // 1000 bytes of 8-bit sound become 2000 bytes at 16 bits, which needs a len_mult of at
            // least 2.
            work.resize(static_cast<size_t>(len) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
            std::copy(buf, buf + len, work.begin());
            cvt.buf = work.data();
            cvt.len = static_cast<int>(len);
            ok = SDL_ConvertAudio(&cvt) == 0;
        }
        if (ok) {
            const auto* s = reinterpret_cast<const int16_t*>(work.data());
            // len_cvt is the converted size in bytes, two to a sample.
            out.assign(s, s + cvt.len_cvt / 2);
        }
    } else if (ok) {
        const auto* s = reinterpret_cast<const int16_t*>(buf);
        out.assign(s, s + len / 2);
    }
    SDL_FreeWAV(buf);
    if (!ok) {
        error = SDL_GetError();
        return false;
    }
    // Drops a partial last frame, since the mixer indexes by whole frames: 7 stereo samples become
    // 6.
    out.resize(out.size() / static_cast<size_t>(channels) * static_cast<size_t>(channels));
    freq = spec.freq;
    ch = channels;
    return true;
}

// An Ogg Vorbis file decoded whole, at its own rate and channels.
bool DecodeOgg(const std::string& path, std::vector<int16_t>& out, int& freq, int& ch, std::string& error) {
    OggVorbis_File vf;
    // Once this succeeds, every way out has to call ov_clear, which also closes the file.
    if (ov_fopen(path.c_str(), &vf) != 0) {
        error = "not an Ogg Vorbis file";
        return false;
    }
    vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->rate <= 0) {
        ov_clear(&vf);
        error = "no audio stream";
        return false;
    }
    ch = info->channels;
    freq = static_cast<int>(info->rate);
    ogg_int64_t total = ov_pcm_total(&vf, -1);
    // Only a size hint to avoid regrowth; the total is negative when the stream cannot tell its
    // length, and the loop below works without it.
    if (total > 0) out.reserve(static_cast<size_t>(total) * static_cast<size_t>(ch));
    char buf[8192];
    int section = 0;
    const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    for (;;) {
        // Asks for signed 16-bit samples in native byte order. The result is a byte count that may
        // be well below the buffer size, and 0 marks the end of the stream.
        long n = ov_read(&vf, buf, sizeof buf, bigEndian, 2, 1, &section);
        if (n == OV_HOLE) continue;  // a gap in the stream: go on after it
        if (n < 0) {
            ov_clear(&vf);
            error = "damaged Ogg Vorbis stream";
            return false;
        }
        if (n == 0) break;
        const auto* s = reinterpret_cast<const int16_t*>(buf);
        out.insert(out.end(), s, s + n / 2);
    }
    ov_clear(&vf);
    out.resize(out.size() / static_cast<size_t>(ch) * static_cast<size_t>(ch));
    return true;
}

}  // namespace

struct AudioSystem::Impl {
    bool sdlAudio = false, open = false;
    SDL_AudioDeviceID device = 0;
    int frequency = 44100, channels = 2;
    // Not owned. A source takes itself out when disabled or destroyed; the callback never looks at
    // this list, so it needs no lock.
    std::vector<AudioSource*> sources;
    mutable std::mutex lock;  // voices are read by the device's thread
    // Keyed by address, so an entry must go when its source does, or a new source at the same
    // address would inherit the old voice.
    std::unordered_map<const AudioSource*, Voice> voices;
    // Used only by the callback, and kept between calls so that it allocates only when a larger
    // buffer is asked for.
    std::vector<float> mixBuffer;

    // A static function because SDL takes a plain C callback; self is the userdata set in Start.
    // len is in bytes: 4096 bytes are 2048 samples, or 1024 stereo frames.
    static void Mix(void* self, Uint8* stream, int len) {
        static_cast<Impl*>(self)->Fill(reinterpret_cast<int16_t*>(stream), len / 2);
    }

    void Fill(int16_t* out, int samples) {
        int ch = std::max(channels, 1);
        int frames = samples / ch;
        if (mixBuffer.size() < static_cast<size_t>(samples)) mixBuffer.resize(static_cast<size_t>(samples));
        // Voices are added on top of this, so with nothing to play the device gets silence.
        std::fill(mixBuffer.begin(), mixBuffer.begin() + samples, 0.0f);
        {
            std::lock_guard<std::mutex> g(lock);
            for (auto& [src, v] : voices) {
                if (!v.active || !v.clip || v.clip->samples.empty() || v.gain <= 0) continue;
                const AudioClip& c = *v.clip;
                const size_t n = c.frames();
                const int cc = c.channels;
                for (int f = 0; f < frames && v.active; ++f) {
                    size_t i0 = static_cast<size_t>(v.pos);
                    // The neighbour to blend towards. Past the last frame a loop blends into frame
                    // 0, while a single pass repeats its last frame.
                    size_t i1 = i0 + 1 < n ? i0 + 1 : (v.loop ? 0 : i0);
                    // At position 10.25, frames 10 and 11 with values 100 and 200 give 125.
                    float frac = static_cast<float>(v.pos - static_cast<double>(i0));
                    for (int k = 0; k < ch; ++k) {
                        // A clip with fewer channels than the device repeats its last one, which
                        // puts mono on both sides.
                        int kc = std::min(k, cc - 1);
                        float a = c.samples[i0 * static_cast<size_t>(cc) + static_cast<size_t>(kc)];
                        float b = c.samples[i1 * static_cast<size_t>(cc) + static_cast<size_t>(kc)];
                        mixBuffer[static_cast<size_t>(f * ch + k)] += (a + (b - a) * frac) * v.gain;
                    }
                    v.pos += v.step;
                    // Wrapping with fmod keeps the overshoot, so loops stay in time: 1000.5 in a
                    // 1000-frame clip goes on at 0.5. A clip that does not loop goes inactive
                    // here, in the middle of a buffer if need be.
                    if (v.pos >= static_cast<double>(n)) {
                        if (v.loop && n > 0)
                            v.pos = std::fmod(v.pos, static_cast<double>(n));
                        else
                            v.active = false;
                    }
                }
            }
        }
        // The sum is limited only at the end, so loud voices can cancel each other first. Two
        // samples of 20000 add up to 40000 and come out as 32767.
        for (int i = 0; i < samples; ++i)
            out[i] = static_cast<int16_t>(std::clamp(mixBuffer[static_cast<size_t>(i)], -32768.0f, 32767.0f));
    }
};

AudioSystem::AudioSystem() : impl_(std::make_unique<Impl>()) {}
AudioSystem::~AudioSystem() {
    if (g_audio == this) g_audio = nullptr;
}

BIX_REGISTER_MODULE("audio", AudioSystem);

AudioSystem* AudioSystem::Get() {
    return g_audio;
}

void AudioSystem::Start(Engine& e) {
    g_audio = this;
    // Headless runs are silent; an SDL_AUDIODRIVER in the environment still wins over this hint.
    if (e.options().headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    AudioClip::ClearCache();
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else {
        impl_->sdlAudio = true;
        // The game mixes every voice itself (Impl::Fill), so it opens the device straight through SDL:
        // 16-bit samples, at the rate and channels the device prefers near 44.1 kHz stereo.
        SDL_AudioSpec want{}, have{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &Impl::Mix;
        // The callback holds this raw pointer, so Impl has to outlive the open device.
        want.userdata = impl_.get();
        impl_->device = SDL_OpenAudioDevice(
            nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
        if (impl_->device == 0) {
            why = SDL_GetError();
        } else if (have.format != AUDIO_S16SYS || have.channels < 1 || have.freq <= 0) {
            why = "the device wants a sample format the game does not mix";
            SDL_CloseAudioDevice(impl_->device);
            impl_->device = 0;
        } else {
            impl_->frequency = have.freq;
            impl_->channels = have.channels;
            impl_->open = true;
            // SDL opens devices paused. Fill reads the channel count without the lock, so it must
            // be stored before this call lets the callback run.
            SDL_PauseAudioDevice(impl_->device, 0);
        }
    }
    // Callers of frequency() and channels() still get usable values without a device.
    if (!impl_->open) {
        impl_->frequency = 44100;
        impl_->channels = 2;
        if (!g_reportedNoDevice) {
            g_reportedNoDevice = true;
            LogWarning("no audio device, the game runs silent: " + why);
        }
    }
}

// The device goes first, so nothing is mixing when the voices are cleared. The audio subsystem is
// released even if no device opened, to balance the successful init in Start.
void AudioSystem::Shutdown() {
    if (impl_->open) {
        SDL_CloseAudioDevice(impl_->device);  // waits for the callback to return
        impl_->device = 0;
        impl_->open = false;
    }
    {
        std::lock_guard<std::mutex> g(impl_->lock);
        impl_->voices.clear();
    }
    impl_->sources.clear();
    if (impl_->sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    impl_->sdlAudio = false;
    AudioClip::ClearCache();
    if (g_audio == this) g_audio = nullptr;
}

bool AudioSystem::deviceOpen() const {
    return impl_->open;
}
int AudioSystem::frequency() const {
    return impl_->frequency;
}
int AudioSystem::channels() const {
    return impl_->channels;
}

int AudioSystem::soundingVoices() const {
    std::lock_guard<std::mutex> g(impl_->lock);
    int n = 0;
    for (auto& [s, v] : impl_->voices) n += v.active && v.gain > 0;
    return n;
}

// Registering a source twice keeps one entry.
void AudioSystem::Register(AudioSource& s) {
    if (!g_audio) return;
    auto& v = g_audio->impl_->sources;
    if (std::find(v.begin(), v.end(), &s) == v.end()) v.push_back(&s);
}

void AudioSystem::Unregister(AudioSource& s) {
    if (!g_audio) return;
    std::erase(g_audio->impl_->sources, &s);
    // Waits for a mix in progress; after the erase the callback can no longer reach this voice.
    std::lock_guard<std::mutex> g(g_audio->impl_->lock);
    g_audio->impl_->voices.erase(&s);
}

// Holds the lock for the whole pass, so a buffer is mixed from one consistent set of voices.
void AudioSystem::EndFrame() {
    if (!impl_->open) return;
    std::lock_guard<std::mutex> g(impl_->lock);
    for (AudioSource* s : impl_->sources) {
        // Creates the voice the first time a source is seen.
        Voice& v = impl_->voices[s];
        bool playing = s->isPlaying() && s->clip;
        // The position is taken from the source only after a start, a seek or a change of clip. In
        // between the voice runs on its own steps; setting it every frame would make audible
        // jumps, as the game clock and the device do not advance in lockstep.
        if (s->generation() != v.generation || v.clip != s->clip) {
            v.generation = s->generation();
            v.clip = s->clip;
            // Seconds to clip frames: 1.5 s at 22050 Hz is frame 33075.
            v.pos = v.clip ? static_cast<double>(s->time()) * v.clip->frequency : 0;
            v.active = playing;
        }
        // Covers pause, stop and the end of the clip. Nothing here turns a voice back on, which is
        // why UnPause has to bump the generation.
        if (!playing) v.active = false;
        // A 22050 Hz clip on a 44100 Hz device moves 0.5 frames per output frame at pitch 1, and
        // 1.0 at pitch 2.
        if (v.clip)
            v.step = static_cast<double>(s->pitch()) * v.clip->frequency / std::max(impl_->frequency, 1);
        v.gain = s->effectiveGain();
        v.loop = s->loop();
    }
}

std::shared_ptr<const AudioClip> AudioSystem::Decode(const std::string& path, const std::string& name) const {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    if (impl_->open) {
        // Sounds are kept at their own rate and channels: the mixer steps through a clip at its rate
        // and spreads mono over both channels, so converting each to the device's format first (most
        // of its loading time: a third of the boot's first frame for the splash music) buys nothing.
        std::vector<int16_t> samples;
        int freq = 0, ch = 0;
        std::string error;
        // Any name that does not end in .ogg is read as WAV.
        if (EndsWith(path, ".ogg") ? DecodeOgg(path, samples, freq, ch, error)
                                   : DecodeWav(path, impl_->channels, samples, freq, ch, error)) {
            clip->frequency = freq;
            clip->channels = ch;
            clip->samples = std::move(samples);
            // 66150 frames at 44100 Hz last 1.5 s.
            clip->length = static_cast<float>(clip->frames()) / static_cast<float>(clip->frequency);
            return clip;
        }
        LogError("sound " + name + " could not be read: " + error);
        return nullptr;
    }
    // Silent run: only the length matters, and only WAV files tell it without a decoder.
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    // Opening the file is enough to report a missing sound in a silent run too.
    if (!rw) {
        LogError("sound " + name + " not found");
        return nullptr;
    }
    SDL_RWclose(rw);
    if (EndsWith(path, ".wav")) {
        SDL_AudioSpec spec;
        Uint8* buf = nullptr;
        Uint32 len = 0;
        if (SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) {
            // Length is bytes over bytes per second: 88200 bytes of 16-bit mono at 44100 Hz last 1
            // s.
            int bytes = SDL_AUDIO_BITSIZE(spec.format) / 8;
            if (bytes > 0 && spec.channels > 0 && spec.freq > 0)
                clip->length = static_cast<float>(len) / static_cast<float>(bytes * spec.channels) /
                               static_cast<float>(spec.freq);
            clip->frequency = spec.freq;
            clip->channels = spec.channels;
            SDL_FreeWAV(buf);
        }
    }
    return clip;
}

}  // namespace bix
