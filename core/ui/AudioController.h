#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class AudioClip;
class AudioMixer;
class AudioSource;

using Clip = std::shared_ptr<const AudioClip>;

// The one audio service of the run: a fixed bank of effect sources (every one but the last takes fired
// effects) and the music source, cross-faded through the music mixer's snapshots; mutes for the
// settings toggles.
class AudioController : public Component {
public:
    static inline Ref<AudioController> _AudioControl;

    std::vector<std::shared_ptr<AudioMixer>> L_Faders;  // 0 music, 1 effects (parameter "quitar")
    std::vector<Clip> L_FX;                             // effects by index, 0..10
    std::vector<Ref<AudioSource>> L_FuntesFX;
    std::vector<Ref<AudioSource>> L_FuntesMusica;
    bool intro_used = false;
    bool fadeTo = false;
    int siguienteClip = 0;
    Clip nextClip;
    std::string fadeOut = "FadeOut", fadeIn = "FadeIn", defaultSnap = "Default";
    float fadeOutTime = 0.6f;
    float fadeInTime = 0.8f;
    float crossFadeTime = 0.7f;

    static constexpr float kQuitarOn = -6;
    static constexpr float kQuitarOff = -80;

    // The effect files by index, as tools/make-sounds writes them.
    static const std::vector<std::string>& EffectPaths();
    // Builds the bank on this object: `effects` fired sources plus the reserved last one, one music
    // source, the two mixers and the effect clips.
    void BuildBank(int effects = 6);

    // Effects.
    void ShootThis(int index);
    void ShootThis(int index, float volume);
    void ShootThis(const Clip& clip);
    void ShootThis(const Clip& clip, float volume);
    void ShootThis(const std::vector<Clip>& clips);
    void ShootThis(const std::string& path, float volume = 1);
    void ShootThis(const std::vector<std::string>& paths);
    void LoopThis(const Clip& clip, float volume = 1);
    void StopThis(const Clip& clip);
    void StopAll();
    void Unloop();
    void Mute(int index);
    void ChangeMuteFxSource(int index);

    // Music.
    void DoFadeTo(const Clip& audio_clip);
    void DoFadeTo(const std::string& path);
    void DoFadeTo(int index);
    void DoFadeOut();
    void DoFadeIn();
    void DoFadeIn(const Clip& audio_clip);
    void DoFadeIn(const std::string& path);
    void SetVolume(float value);
    void SpeedUp(float value);
    float GetPitch() const;

    // The first fired source that is free, or null when all are busy.
    AudioSource* FreeSource() const;

    void Awake() override;
    const MethodTable& Methods() const override;

private:
    AudioSource* Music() const;
    AudioMixer* Mixer(size_t i) const { return i < L_Faders.size() ? L_Faders[i].get() : nullptr; }
    void Fire(const Clip& clip, float volume, bool loop);
};

}  // namespace bix
