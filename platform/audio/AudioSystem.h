#pragma once
#include <memory>
#include <string>

#include "platform/app/EngineModule.h"

namespace bix {

class AudioClip;
class AudioSource;

// Opens the audio device through SDL_mixer and sounds every playing AudioSource on it, mixing them
// itself (so pitch works on every source). Without a device (none present, or it refuses to open) the
// game runs silent: sources keep their state and timing, and the failure is logged once per run.
class AudioSystem : public EngineModule {
public:
    AudioSystem();
    ~AudioSystem() override;
    static AudioSystem* Get();

    int order() const override { return 30; }
    void Start(Engine& e) override;
    void EndFrame() override;
    void Shutdown() override;

    bool deviceOpen() const;
    int frequency() const;
    int channels() const;
    int soundingVoices() const;  // sources the device is playing now

    static void Register(AudioSource& s);
    static void Unregister(AudioSource& s);

    // Used by AudioClip::Load.
    std::shared_ptr<const AudioClip> Decode(const std::string& fullPath, const std::string& name) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bix
