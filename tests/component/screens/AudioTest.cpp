// The audio service's source choice, loops, mutes and cross-fade, and the settings toggles on it.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "core/ui/AudioController.h"
#include "core/ui/AudioPlayThese.h"
#include "core/ui/CheckAudio.h"
#include "core/ui/MusicSFXonoff.h"
#include "core/ui/VibrationBtn.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Prefs.h"
#include "platform/device/Device.h"

namespace bix::test {
namespace {

// Checks which source plays, loops, is muted or fades after each call on an AudioController.
// Effects go through L_FuntesFX and music through L_FuntesMusica; of the mixers in L_Faders, the
// first shows the cross-fade snapshot and the second holds the value that Quitar reads. The two
// test tones last five seconds, so a source started in a case is still busy when its checks run.
// The later cases add settings toggles and players that are never handed the controller, and check
// the stored Prefs value along with the effect on the sources.
class AudioTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The bank is built before the batch ends, so the controller already has its sources when
        // the first frame runs.
        world().BeginBatch();
        GameObject& go = world().Create("_AudioController");
        audio = &go.Add<AudioController>();
        audio->BuildBank(3);  // three fired sources and the reserved last one
        world().EndBatch();
        Frames(1);
        longClip = AudioClip::Tone("long", 440, 5);
        otherClip = AudioClip::Tone("other", 660, 5);
    }
    // One flag per effects source in bank order; the fourth is the reserved one.
    std::vector<bool> Playing() const {
        std::vector<bool> out;
        for (auto& s : audio->L_FuntesFX) out.push_back(s->isPlaying());
        return out;
    }
    float Quitar() const {
        float db = 0;
        audio->L_Faders[1]->GetFloat("quitar", db);
        return db;
    }
    AudioController* audio = nullptr;
    Clip longClip, otherClip;
};

TEST_F(AudioTest, EffectsTakeTheFirstFreeSourceAndDropWhenAllAreBusy) {
    ASSERT_EQ(audio->L_FuntesFX.size(), 4u);
    audio->ShootThis(longClip);
    EXPECT_EQ(Playing(), (std::vector<bool>{true, false, false, false}));
    // The first source is busy, so this goes to index 1, where the volume is checked below.
    audio->ShootThis(otherClip, 0.5f);
    audio->ShootThis(longClip);
    EXPECT_EQ(Playing(), (std::vector<bool>{true, true, true, false}));
    EXPECT_FLOAT_EQ(audio->L_FuntesFX[1]->volume, 0.5f);
    audio->ShootThis(otherClip);  // nothing free: dropped, nothing cut, the last source stays out
    EXPECT_EQ(Playing(), (std::vector<bool>{true, true, true, false}));
    // The first source still holds the clip it was given first, so the dropped effect did not take
    // over the oldest one.
    EXPECT_EQ(audio->L_FuntesFX[0]->clip, longClip);
}

TEST_F(AudioTest, EffectsByIndexAreTheGamesSounds) {
    // Fatal because the loop and the call with index 4 below rely on the table being filled.
    ASSERT_EQ(audio->L_FX.size(), 11u);
    for (size_t i = 0; i < audio->L_FX.size(); ++i) {
        ASSERT_TRUE(audio->L_FX[i]) << i;
        // A minimum length catches a clip that exists but holds next to no sound.
        EXPECT_GT(audio->L_FX[i]->length, 0.02f) << i;
    }
    audio->ShootThis(4);
    EXPECT_EQ(audio->L_FuntesFX[0]->clip, audio->L_FX[4]);
    audio->ShootThis(42);  // outside the table: nothing
    // Source 0 is still busy with clip 4, so a sound started for 42 would show on source 1.
    EXPECT_FALSE(audio->L_FuntesFX[1]->isPlaying());
}

TEST_F(AudioTest, StopThisStopsOnlyTheFirstSourcePlayingTheClip) {
    audio->ShootThis(longClip);
    audio->ShootThis(longClip);
    // Sources 0 and 1 both play this clip, and one call stops just the first. The other needs its
    // own call or StopAll.
    audio->StopThis(longClip);
    EXPECT_EQ(Playing(), (std::vector<bool>{false, true, false, false}));
    audio->StopAll();
    EXPECT_EQ(Playing(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(AudioTest, UnloopLetsLoopsEndAfterTheirPass) {
    audio->LoopThis(longClip, 0.8f);
    EXPECT_TRUE(audio->L_FuntesFX[0]->loop());
    // Clears the loop flag without stopping the source, so the pass under way is heard to its end.
    audio->Unloop();
    EXPECT_FALSE(audio->L_FuntesFX[0]->loop());
    EXPECT_TRUE(audio->L_FuntesFX[0]->isPlaying());
}

TEST_F(AudioTest, MuteTable) {
    // The steps run on one controller, so each starts from the state the last one left. Index 1
    // flips the effects: the first row mutes them and the second brings them back along with the
    // mixer value. Index 0 mutes the music and leaves the effects alone, and index 2 brings the
    // music back.
    struct Step {
        int index;
        bool fxMuted, lastMuted, musicMuted;
        float quitar;
    } steps[] = {
        {1, true, true, false, AudioController::kQuitarOff},
        {1, false, false, false, AudioController::kQuitarOn},
        {0, false, false, true, AudioController::kQuitarOn},
        {2, false, false, false, AudioController::kQuitarOn},
        {7, false, false, false, AudioController::kQuitarOn},  // other values do nothing
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.index);
        audio->Mute(s.index);
        EXPECT_EQ(audio->L_FuntesFX[0]->mute, s.fxMuted);
        // The reserved source is muted with the others even though ShootThis passes over it.
        EXPECT_EQ(audio->L_FuntesFX.back()->mute, s.lastMuted);
        EXPECT_EQ(audio->L_FuntesMusica[0]->mute, s.musicMuted);
        EXPECT_FLOAT_EQ(Quitar(), s.quitar);
    }
}

TEST_F(AudioTest, CrossFadePlaysTheLatestClipOnce) {
    audio->DoFadeIn(longClip);
    EXPECT_TRUE(audio->L_FuntesMusica[0]->isPlaying());
    // The mixer turns to FadeOut within this call, while the new clip waits for the swap. That gap
    // is where the next DoFadeTo comes in.
    audio->DoFadeTo(otherClip);
    EXPECT_EQ(audio->L_Faders[0]->snapshot(), "FadeOut");
    const Clip third = AudioClip::Tone("third", 330, 5);
    audio->DoFadeTo(third);  // before the first fade-in ran: it replaces the pending clip
    Frames(60);
    EXPECT_EQ(audio->L_FuntesMusica[0]->clip, third);
    // A finished fade leaves neither the flag nor a waiting clip behind; either one left over
    // could set off a second swap.
    EXPECT_FALSE(audio->fadeTo);
    EXPECT_FALSE(audio->nextClip);
    EXPECT_EQ(audio->L_Faders[0]->snapshot(), "FadeIn");
}

TEST_F(AudioTest, MusicPitchAndVolume) {
    audio->SpeedUp(1.25f);
    EXPECT_FLOAT_EQ(audio->GetPitch(), 1.25f);
    audio->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(audio->L_FuntesMusica[0]->volume, 0.5f);
    audio->DoFadeIn(longClip);  // a new piece starts at normal pitch and volume
    EXPECT_FLOAT_EQ(audio->GetPitch(), 1);
    EXPECT_FLOAT_EQ(audio->L_FuntesMusica[0]->volume, 1);
}

TEST_F(AudioTest, EffectsToggleOffAndOnLeavesThemUnmuted) {
    auto& toggle = world().Create("SFX").Add<MusicSFXonoff>();
    // Makes the toggle act on the effects; left unset, as in the music case below, it acts on the
    // music.
    toggle.SFX = true;
    Frames(1);
    EXPECT_EQ(toggle.on, 1);
    toggle.CLICK();
    // The fallback of -1 differs from both stored values, so a key that was never written cannot
    // pass for "off".
    EXPECT_EQ(Prefs::GetInt("SFX", -1), 0);
    EXPECT_TRUE(audio->L_FuntesFX[0]->mute);
    // The second click has to undo the source mute and the mixer value as well as the stored
    // setting.
    toggle.CLICK();
    EXPECT_EQ(Prefs::GetInt("SFX", -1), 1);
    EXPECT_FALSE(audio->L_FuntesFX[0]->mute);
    EXPECT_FLOAT_EQ(Quitar(), AudioController::kQuitarOn);
}

TEST_F(AudioTest, MusicToggleStoresThenMutes) {
    auto& toggle = world().Create("Music").Add<MusicSFXonoff>();
    Frames(1);
    toggle.CLICK();
    EXPECT_EQ(Prefs::GetInt("Music", -1), 0);
    EXPECT_TRUE(audio->L_FuntesMusica[0]->mute);
}

TEST_F(AudioTest, CheckAudioFollowsTheEffectsSetting) {
    GameObject& go = world().Create("Ambience");
    auto& src = go.Add<AudioSource>();
    // A level other than 1 shows that the source's own volume comes back, not simply full volume.
    src.volume = 0.4f;
    go.Add<CheckAudio>();
    Frames(1);
    Prefs::SetInt("SFX", 0);
    // The component looks at the setting on a timer and not when it changes, so the wait has to
    // cover a whole interval: 190 frames are a little over 3 s at 60 a second.
    Frames(190);  // the next check, 3 s on
    EXPECT_FLOAT_EQ(src.volume, 0);
    Prefs::SetInt("SFX", 1);
    Frames(190);
    EXPECT_FLOAT_EQ(src.volume, 0.4f);
}

TEST_F(AudioTest, PlayTheseIgnoresIndicesPastItsClips) {
    auto& these = world().Create("These").Add<AudioPlayThese>();
    these.audios = {longClip, otherClip, longClip};
    these.PlayThis(5);
    EXPECT_EQ(Playing(), (std::vector<bool>{false, false, false, false}));
    // Index 1 holds the one clip that differs from its neighbours, so an index off by one would
    // show.
    these.PlayThis(1);
    EXPECT_EQ(audio->L_FuntesFX[0]->clip, otherClip);
}

TEST_F(AudioTest, VibrationToggleBuzzesOnlyWhenTurnedOn) {
    auto& toggle = world().Create("Vibration").Add<VibrationBtn>();
    Frames(1);
    // The count is kept statically and may hold buzzes from earlier tests, so the checks compare
    // against a reading taken here.
    const int before = Device::vibrations();
    toggle.CLICK();  // off
    EXPECT_EQ(Device::vibrations(), before);
    EXPECT_FALSE(bix->vib);
    EXPECT_EQ(Prefs::GetInt("Vibration", -1), 0);
    toggle.CLICK();  // on
    EXPECT_EQ(Device::vibrations(), before + 1);
    EXPECT_TRUE(bix->vib);
}

}  // namespace
}  // namespace bix::test
