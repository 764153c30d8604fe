#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

AudioSystem* g_audio = nullptr;
bool g_reportedNoDevice = false;

struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double pos = 0;   // frames into the clip
    double step = 1;  // clip frames per device frame
    float gain = 1;
    bool loop = false;
    bool active = false;
    unsigned long long generation = 0;
};

bool EndsWith(const std::string& s, const char* suffix) {
    size_t n = std::char_traits<char>::length(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

}  // namespace

struct AudioSystem::Impl {
    bool sdlAudio = false, open = false;
    int frequency = 44100, channels = 2;
    std::vector<AudioSource*> sources;
    mutable std::mutex lock;  // voices are read by the device's thread
    std::unordered_map<const AudioSource*, Voice> voices;
    std::vector<float> mixBuffer;

    static void Mix(void* self, Uint8* stream, int len) {
        static_cast<Impl*>(self)->Fill(reinterpret_cast<int16_t*>(stream), len / 2);
    }

    void Fill(int16_t* out, int samples) {
        int ch = std::max(channels, 1);
        int frames = samples / ch;
        if (mixBuffer.size() < static_cast<size_t>(samples)) mixBuffer.resize(static_cast<size_t>(samples));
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
                    size_t i1 = i0 + 1 < n ? i0 + 1 : (v.loop ? 0 : i0);
                    float frac = static_cast<float>(v.pos - static_cast<double>(i0));
                    for (int k = 0; k < ch; ++k) {
                        int kc = std::min(k, cc - 1);
                        float a = c.samples[i0 * static_cast<size_t>(cc) + static_cast<size_t>(kc)];
                        float b = c.samples[i1 * static_cast<size_t>(cc) + static_cast<size_t>(kc)];
                        mixBuffer[static_cast<size_t>(f * ch + k)] += (a + (b - a) * frac) * v.gain;
                    }
                    v.pos += v.step;
                    if (v.pos >= static_cast<double>(n)) {
                        if (v.loop && n > 0)
                            v.pos = std::fmod(v.pos, static_cast<double>(n));
                        else
                            v.active = false;
                    }
                }
            }
        }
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
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            why = Mix_GetError();
        } else {
            Uint16 format = 0;
            Mix_QuerySpec(&impl_->frequency, &format, &impl_->channels);
            if (format != AUDIO_S16SYS || impl_->channels < 1) {
                why = "the device wants a sample format the game does not mix";
                Mix_CloseAudio();
            } else {
                Mix_Init(MIX_INIT_OGG);
                impl_->open = true;
                Mix_HookMusic(&Impl::Mix, impl_.get());
            }
        }
    }
    if (!impl_->open) {
        impl_->frequency = 44100;
        impl_->channels = 2;
        if (!g_reportedNoDevice) {
            g_reportedNoDevice = true;
            LogWarning("no audio device, the game runs silent: " + why);
        }
    }
}

void AudioSystem::Shutdown() {
    if (impl_->open) {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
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

void AudioSystem::Register(AudioSource& s) {
    if (!g_audio) return;
    auto& v = g_audio->impl_->sources;
    if (std::find(v.begin(), v.end(), &s) == v.end()) v.push_back(&s);
}

void AudioSystem::Unregister(AudioSource& s) {
    if (!g_audio) return;
    std::erase(g_audio->impl_->sources, &s);
    std::lock_guard<std::mutex> g(g_audio->impl_->lock);
    g_audio->impl_->voices.erase(&s);
}

void AudioSystem::EndFrame() {
    if (!impl_->open) return;
    std::lock_guard<std::mutex> g(impl_->lock);
    for (AudioSource* s : impl_->sources) {
        Voice& v = impl_->voices[s];
        bool playing = s->isPlaying() && s->clip;
        if (s->generation() != v.generation || v.clip != s->clip) {
            v.generation = s->generation();
            v.clip = s->clip;
            v.pos = v.clip ? static_cast<double>(s->time()) * v.clip->frequency : 0;
            v.active = playing;
        }
        if (!playing) v.active = false;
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
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            LogError("sound " + name + " could not be read: " + Mix_GetError());
            return nullptr;
        }
        clip->frequency = impl_->frequency;
        clip->channels = impl_->channels;
        const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
        clip->samples.assign(s, s + chunk->alen / 2);
        Mix_FreeChunk(chunk);
        clip->length = static_cast<float>(clip->frames()) / static_cast<float>(clip->frequency);
        return clip;
    }
    // Silent run: only the length matters, and only WAV files tell it without a decoder.
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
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
