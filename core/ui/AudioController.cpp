/*
 * Plays short effects on a fixed bank of sources and cross-fades one music source through mixer
 * snapshots. Effect requests by index, path or clip end in Fire, which takes the first idle source
 * and drops the request when there is none. To change the music, DoFadeTo stores the clip and
 * calls DoFadeOut, which starts the fade and schedules DoFadeIn by name to swap the clip and start
 * it. The clip, source and mixer lists start empty and BuildBank fills them, so it has to come
 * before the playing calls.
 */
#include "core/ui/AudioController.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace bix {

const MethodTable& AudioController::Methods() const {
    // The casts choose one overload each of DoFadeIn and ShootThis, whose names alone would be
    // ambiguous here. The scheduled "DoFadeIn" therefore reaches the version without parameters,
    // which takes its clip from nextClip.
    static const auto table = MethodTable::Of<AudioController>({
        {"DoFadeIn", static_cast<void (AudioController::*)()>(&AudioController::DoFadeIn)},
        {"DoFadeOut", &AudioController::DoFadeOut},
        {"StopAll", &AudioController::StopAll},
        {"Unloop", &AudioController::Unloop},
        {"Mute", &AudioController::Mute},
        {"ShootThis", static_cast<void (AudioController::*)(int)>(&AudioController::ShootThis)},
    });
    return table;
}

const std::vector<std::string>& AudioController::EffectPaths() {
    static const std::vector<std::string> paths{
        "audio/fx00_tap.wav",          "audio/fx01_pop.wav",     "audio/fx02_success.wav",
        "audio/fx03_score_end.wav",    "audio/fx04_tooltip.wav", "audio/fx05_tab.wav",
        "audio/fx06_correct.wav",      "audio/fx07_wrong.wav",   "audio/fx08_jingle.wav",
        "audio/fx09_reward_close.wav", "audio/fx10_locked.wav"};
    return paths;
}

void AudioController::Awake() {
    // Only the instance that obtains the singleton slot goes on to survive scene loads.
    if (!ClaimSingleton(_AudioControl)) return;
    DontDestroyOnLoad(gameObject());
}

void AudioController::BuildBank(int effects) {
    auto music = std::make_shared<AudioMixer>("Music");
    music->AddSnapshot(defaultSnap, 0);
    music->AddSnapshot(fadeIn, 0);
    music->AddSnapshot(fadeOut, AudioMixer::kSilentDb);
    music->TransitionTo(defaultSnap, 0);
    // The effects mixer gets no fade snapshots, and the fades address mixer 0 only, so effect
    // levels stay put while the music changes.
    auto fx = std::make_shared<AudioMixer>("Effects");
    fx->AddSnapshot(defaultSnap, 0);
    fx->TransitionTo(defaultSnap, 0);
    fx->ExposeParameter("quitar", kQuitarOn);
    L_Faders = {music, fx};
    L_FX.clear();
    for (const auto& p : EffectPaths()) L_FX.push_back(AudioClip::Load(p));
    // The bound is inclusive: effects = 6 creates FX0 to FX6, and the loops that stop at i + 1 <
    // size() use FX0 to FX5.
    for (int i = 0; i <= effects; ++i) {
        GameObject& go = World::Get().Create("FX" + std::to_string(i), &transform());
        auto& s = go.Add<AudioSource>();
        s.output = fx;
        L_FuntesFX.emplace_back(s);
    }
    GameObject& go = World::Get().Create("Music", &transform());
    auto& m = go.Add<AudioSource>();
    m.output = music;
    m.set_loop(true);
    L_FuntesMusica.emplace_back(m);
}

// Writing i + 1 < size() instead of i < size() - 1 matters for an empty bank, where the unsigned
// subtraction would wrap to a huge count.
AudioSource* AudioController::FreeSource() const {
    // The last source is kept out of the fired bank.
    for (size_t i = 0; i + 1 < L_FuntesFX.size(); ++i)
        if (AudioSource* s = L_FuntesFX[i].get(); s && !s->isPlaying()) return s;
    return nullptr;
}

void AudioController::Fire(const Clip& clip, float volume, bool loop) {
    if (!clip) return;
    AudioSource* s = FreeSource();
    if (!s) return;  // a burst larger than the bank drops the excess
    // Volume and loop are set on each use because the source still holds those of its previous
    // clip.
    s->volume = volume;
    s->clip = clip;
    s->set_loop(loop);
    s->Play();
}

void AudioController::ShootThis(int index) {
    ShootThis(index, 1);
}

void AudioController::ShootThis(int index, float volume) {
    if (index < 0 || index >= static_cast<int>(L_FX.size())) return;
    Fire(L_FX[index], volume, false);
}

void AudioController::ShootThis(const Clip& clip) {
    Fire(clip, 1, false);
}
void AudioController::ShootThis(const Clip& clip, float volume) {
    Fire(clip, volume, false);
}

void AudioController::ShootThis(const std::vector<Clip>& clips) {
    if (clips.empty()) return;
    // The index relies on Range leaving out its integer upper bound; size() itself would read past
    // the end.
    ShootThis(clips[Random::Range(0, static_cast<int>(clips.size()))]);
}

void AudioController::ShootThis(const std::string& path, float volume) {
    Fire(AudioClip::Load(path), volume, false);
}

void AudioController::ShootThis(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    ShootThis(paths[Random::Range(0, static_cast<int>(paths.size()))]);
}

void AudioController::LoopThis(const Clip& clip, float volume) {
    // A looping clip keeps its source busy, so the bank is one source smaller until StopThis,
    // StopAll or Unloop ends the loop.
    Fire(clip, volume, true);
}

void AudioController::StopThis(const Clip& clip) {
    for (size_t i = 0; i + 1 < L_FuntesFX.size(); ++i) {
        AudioSource* s = L_FuntesFX[i].get();
        // Clips are compared by pointer, and the return below means that only the first playing
        // match stops; a second source on the same clip carries on.
        if (!s || !s->isPlaying() || s->clip != clip) continue;
        s->volume = 1;
        s->set_loop(false);
        s->Stop();
        return;
    }
}

void AudioController::StopAll() {
    for (size_t i = 0; i + 1 < L_FuntesFX.size(); ++i)
        if (AudioSource* s = L_FuntesFX[i].get()) {
            s->volume = 1;
            s->set_loop(false);
            s->Stop();
        }
}

void AudioController::Unloop() {
    // Only the loop flag is cleared: Stop isn't called, so the clip isn't cut off as it is in
    // StopAll.
    for (size_t i = 0; i + 1 < L_FuntesFX.size(); ++i)
        if (AudioSource* s = L_FuntesFX[i].get()) s->set_loop(false);
}

// Index 0 or 2 flips the music and 1 the effects; other values do nothing. This is a toggle, so a
// second call undoes the first. The effects loop includes the reserved last source.
void AudioController::Mute(int index) {
    if (index == 0 || index == 2) {
        for (auto& r : L_FuntesMusica)
            if (AudioSource* s = r.get()) s->mute = !s->mute;
        return;
    }
    if (index != 1) return;
    for (auto& r : L_FuntesFX) {
        AudioSource* s = r.get();
        if (!s) continue;
        s->mute = !s->mute;
        if (AudioMixer* fx = Mixer(1)) fx->SetFloat("quitar", s->mute ? kQuitarOff : kQuitarOn);
    }
}

void AudioController::ChangeMuteFxSource(int index) {
    if (index < 0 || index >= static_cast<int>(L_FuntesFX.size())) return;
    if (AudioSource* s = L_FuntesFX[index].get()) s->mute = true;
}

AudioSource* AudioController::Music() const {
    return L_FuntesMusica.empty() ? nullptr : L_FuntesMusica[0].get();
}

void AudioController::DoFadeTo(const Clip& audio_clip) {
    // Has to be set before DoFadeOut, which reads it to decide whether a fade-in follows.
    fadeTo = true;
    nextClip = audio_clip;
    DoFadeOut();
}

void AudioController::DoFadeTo(const std::string& path) {
    DoFadeTo(AudioClip::Load(path));
}

void AudioController::DoFadeTo(int index) {
    fadeTo = true;
    siguienteClip = index;
    DoFadeOut();
}

void AudioController::DoFadeOut() {
    if (AudioMixer* m = Mixer(0)) m->TransitionTo(fadeOut, fadeOutTime);
    // With the default times the fade lasts 0.6 s and the swap comes at 0.7 s, so the old clip is
    // already silent when it is replaced.
    if (fadeTo) Invoke("DoFadeIn", crossFadeTime);
}

void AudioController::DoFadeIn() {
    if (!nextClip) return;
    // The local copy keeps the clip alive while nextClip is emptied, and an empty nextClip makes a
    // repeated scheduled call return at once.
    Clip c = nextClip;
    nextClip.reset();
    DoFadeIn(c);
}

void AudioController::DoFadeIn(const Clip& audio_clip) {
    AudioSource* m = Music();
    if (!m) return;
    m->volume = 1;
    m->set_pitch(1);
    m->clip = audio_clip;
    // The fade-in snapshot is at the default level, so reaching it is reaching the default: the music
    // rises over fadeInTime instead of jumping in.
    if (AudioMixer* mix = Mixer(0)) mix->TransitionTo(fadeIn, fadeInTime);
    // Without this, a later plain DoFadeOut would schedule another fade-in instead of just fading
    // out.
    fadeTo = false;
    m->Play();
}

void AudioController::DoFadeIn(const std::string& path) {
    DoFadeIn(AudioClip::Load(path));
}

void AudioController::SetVolume(float value) {
    if (AudioSource* m = Music()) m->volume = value;
}

void AudioController::SpeedUp(float value) {
    if (AudioSource* m = Music()) m->set_pitch(value);
}

float AudioController::GetPitch() const {
    AudioSource* m = Music();
    return m ? m->pitch() : 1;
}

}  // namespace bix
