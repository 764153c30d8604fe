/*
 * Checks how sounds are started, silenced and timed by running real engine frames and reading the
 * results back. Most tests build a bank or a single source on a game object, start clips, step the
 * clock with Frames and compare positions, gains or source indices with hand-worked times. Sixty
 * frames make one second, so the frame counts are durations. Time scale, resource path and log
 * sink are process-wide state, so a test that changes one has to put it back. The last test builds
 * its own engines, because its environment must be set before an engine starts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/audio/AudioBank.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
#include "unit/platform/EngineFixture.h"

namespace bix::test {
namespace {

// A silent mono 16-bit WAV of the given length.
void WriteWav(const std::filesystem::path& path, float seconds, int rate = 22050) {
    // The cast drops a part frame: 0.25 s at 22050 Hz is 5512.5, so 5512 frames and 11024 data
    // bytes are written. The clip then lasts 0.24998 s, which is why its length is compared with a
    // tolerance.
    auto frames = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    uint32_t data = frames * 2;
    std::ofstream f(path, std::ios::binary);
    // Both helpers write the integer's bytes as they lie in memory. WAV fields are little-endian,
    // so the header comes out right on a little-endian host.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header minus 8 gives 36, plus
    // the samples.
    u32(36 + data);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(data);
    std::vector<char> zeros(data, 0);
    f.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

class AudioTest : public EngineTest {
protected:
    std::shared_ptr<const AudioClip> Clip(const char* name, float seconds) {
        // At 1000 samples a second in one channel, the sample count is the length in milliseconds:
        // 0.5 s gives 500 samples. The values are all zero, since only the length matters here.
        return AudioClip::FromSamples(name, std::vector<int16_t>(static_cast<size_t>(seconds * 1000)), 1000,
                                      1);
    }
    AudioBank& Bank(int n, int scan = -1) {
        GameObject& go = world().Create("_AudioController");
        auto& b = go.Add<AudioBank>();
        b.AddSources(n);
        b.scanCount = scan;
        return b;
    }
    // Turns the returned pointer into a position the tables can state. A null pointer, which is
    // what a dropped sound returns, matches no source and gives -1.
    int IndexOf(AudioBank& b, AudioSource* s) {
        for (size_t i = 0; i < b.sources().size(); ++i)
            if (b.sources()[i].get() == s) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(AudioTest, EffectsTakeTheFirstFreeScannedSourceAndDropWhenAllAreBusy) {
    AudioBank& bank = Bank(3, 2);  // the last source is kept out of the scan
    auto tap = Clip("tap", 0.5f), pop = Clip("pop", 1.0f);
    struct Step {
        float wait;
        std::shared_ptr<const AudioClip> clip;
        int expected;  // source index, -1 dropped
    };
    // On the clock, tap holds source 0 until 0.5 s and pop holds source 1 until 1.0 s. At 0.6 s
    // pop takes source 0 until 1.6 s, and at 1.1 s tap takes source 1. The last tap comes at that
    // same moment, so both are busy again. Each row depends on the ones before it, so the order
    // matters.
    const Step steps[] = {
        {0, tap, 0},    {0, pop, 1}, {0, tap, -1},  // both scanned sources busy: dropped, nothing cut
        {0.6f, pop, 0},                             // the tap ended, its source is free again
        {0.5f, tap, 1},                             // pop on 1 ended at 1.0 s
        {0, tap, -1},
    };
    for (const Step& s : steps) {
        // Adding 0.5 rounds to the nearest frame, so a product such as 35.999 still gives 36
        // frames for 0.6 s. A wait of 0 runs no frame at all.
        Frames(static_cast<int>(s.wait * 60 + 0.5f));
        AudioSource* src = bank.PlayOneShot(s.clip);
        EXPECT_EQ(IndexOf(bank, src), s.expected) << s.clip->name << " after " << s.wait;
    }
    // The final tap was dropped in this same frame, so had the scan reached the third source it
    // would be playing now.
    EXPECT_FALSE(bank.sources()[2]->isPlaying());
    EXPECT_FALSE(bank.PlayOneShot(nullptr));
}

TEST_F(AudioTest, StopEndsOnlyTheFirstSourceWithThatClipAndUnloopLetsLoopsFinish) {
    AudioBank& bank = Bank(3);
    auto loop = Clip("engine", 1.0f);
    AudioSource* a = bank.PlayLoop(loop, 0.5f);
    AudioSource* b = bank.PlayLoop(loop);
    ASSERT_TRUE(a && b);
    // Both sources hold the same clip, so one Stop call ends one of them, the earlier in bank
    // order.
    EXPECT_TRUE(bank.Stop(loop));
    EXPECT_FALSE(a->isPlaying());
    // The stopped source is back at full volume, so the next sound to use it does not inherit a
    // lower level.
    EXPECT_EQ(a->volume, 1);
    EXPECT_TRUE(b->isPlaying());

    Frames(150);  // 2.5 passes
    EXPECT_TRUE(b->isPlaying());
    // Unloop does not cut the sound: it plays on to the end of the current pass. After 150 + 27
    // frames the clock is at 2.95 s, and four more frames bring it to 3.02 s, past the third pass.
    bank.Unloop();
    Frames(27);  // 2.95 s: still in its third pass
    EXPECT_TRUE(b->isPlaying());
    Frames(4);  // past 3 s
    EXPECT_FALSE(b->isPlaying());
    // Stop reports whether it found a source playing the clip, and by now there is none.
    EXPECT_FALSE(bank.Stop(loop));

    bank.PlayOneShot(loop);
    bank.PlayOneShot(loop);
    bank.StopAll();
    EXPECT_EQ(bank.playingCount(), 0);
}

TEST_F(AudioTest, MuteToggleAndMixerParameterSilence) {
    auto fx = std::make_shared<AudioMixer>("FX");
    fx->ExposeParameter("quitar", -6);
    GameObject& go = world().Create("_AudioController");
    auto& bank = go.Add<AudioBank>();
    bank.AddSources(2, fx);
    AudioSource* s = bank.PlayOneShot(Clip("tap", 1));
    ASSERT_TRUE(s);
    // -6 dB is a factor of about 0.501. The mixer is shared by pointer, so later changes made
    // through fx reach a sound that is already playing.
    EXPECT_NEAR(s->effectiveGain(), AudioMixer::DbToLinear(-6), 1e-6f);
    bank.ToggleMute();
    EXPECT_EQ(s->effectiveGain(), 0);
    EXPECT_TRUE(s->isPlaying());  // muted, not stopped
    bank.ToggleMute();
    // The second source never played, so this shows that the toggle covers idle sources too.
    EXPECT_FALSE(bank.sources()[1]->mute);
    EXPECT_TRUE(fx->SetFloat("quitar", -80));
    // -80 dB is the mixer's floor and must give exactly 0, not the 0.0001 that the plain formula
    // yields.
    EXPECT_EQ(s->effectiveGain(), 0);
    float db = 0;
    EXPECT_TRUE(fx->GetFloat("quitar", db));
    EXPECT_EQ(db, -80);
    EXPECT_FALSE(fx->SetFloat("volume", 0));  // only exposed parameters can be set
}

TEST_F(AudioTest, SnapshotsAreReachedByTimedTransitionsEvenWhilePaused) {
    AudioMixer music("Music");
    music.AddSnapshot("Default", 0);
    music.AddSnapshot("FadeOut", -80);
    music.AddSnapshot("FadeIn", -20);
    EXPECT_EQ(music.snapshot(), "Default");
    EXPECT_EQ(music.gain(), 1);

    Time::set_timeScale(0);  // the in-game pause does not hold a fade
    EXPECT_TRUE(music.TransitionTo("FadeOut", 2));
    // The snapshot name changes as soon as the transition begins, while the volume is still on its
    // way.
    EXPECT_EQ(music.snapshot(), "FadeOut");
    Frames(60);
    EXPECT_TRUE(music.transitioning());
    // The fade is linear in decibels, not in gain: one second of a two-second fade from 0 to -80
    // gives -40.
    EXPECT_NEAR(music.volumeDb(), -40, 0.01f);
    // The new fade starts at the current -40, not at FadeOut's -80, so half of its second reaches
    // -30.
    EXPECT_TRUE(music.TransitionTo("FadeIn", 1));  // from where it is
    Frames(30);
    EXPECT_NEAR(music.volumeDb(), -30, 0.01f);
    // One frame more than the remaining half second, so rounding in the summed frame times cannot
    // leave the fade unfinished.
    Frames(31);
    EXPECT_FALSE(music.transitioning());
    EXPECT_NEAR(music.volumeDb(), -20, 1e-4f);
    // A duration of zero takes effect within the call, with no frame needed.
    EXPECT_TRUE(music.TransitionTo("Default", 0));
    EXPECT_EQ(music.volumeDb(), 0);
    EXPECT_FALSE(music.TransitionTo("Nowhere", 1));
    EXPECT_EQ(music.snapshot(), "Default");
    Time::set_timeScale(1);

    struct Case {
        float db, gain;
    };
    // The gain is 10^(dB/20), so -20 gives 0.1. Anything below the floor counts as silence.
    for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-80, 0}, Case{-200, 0}})
        EXPECT_NEAR(AudioMixer::DbToLinear(c.db), c.gain, 1e-4f) << c.db;
    EXPECT_EQ(AudioMixer::LinearToDb(0), -80);
}

TEST_F(AudioTest, MusicPitchPauseAndSeekFollowTheClock) {
    GameObject& go = world().Create("Music");
    auto& music = go.Add<AudioSource>();
    music.clip = Clip("theme", 2);
    music.Play();
    Frames(30);
    EXPECT_NEAR(music.time(), 0.5f, 1e-3f);
    music.set_pitch(2);  // the game speeds the music up as levels rise
    Frames(30);
    // At pitch 2 the half second of game time covers one second of the clip: 0.5 + 1.0 = 1.5.
    EXPECT_NEAR(music.time(), 1.5f, 1e-3f);
    music.Pause();
    Frames(60);
    EXPECT_NEAR(music.time(), 1.5f, 1e-3f);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(music.isPaused());
    music.UnPause();
    Frames(16);
    EXPECT_FALSE(music.isPlaying());  // 1.5 + 2 × 16/60 > 2: over
    music.set_pitch(1);
    music.set_loop(true);
    music.Play();
    music.set_time(1.9f);
    Frames(12);
    EXPECT_TRUE(music.isPlaying());
    // Twelve frames are 0.2 s, so 1.9 runs to 2.1 and wraps round the 2 s clip to 0.1.
    EXPECT_NEAR(music.time(), 0.1f, 1e-3f);
    go.SetActive(false);  // a hidden source stops
    // Showing the object again does not resume the sound; it has to be played anew.
    go.SetActive(true);
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioTest, DeviceUnderTheDummyDriverSoundsPlayingSources) {
    AudioSystem* audio = AudioSystem::Get();
    ASSERT_TRUE(audio);
    if (!audio->deviceOpen()) GTEST_SKIP() << "no dummy audio driver in this SDL";
    AudioBank& bank = Bank(2);
    bank.PlayOneShot(AudioClip::Tone("beep", 880, 0.2f));
    Frames(1);
    EXPECT_EQ(audio->soundingVoices(), 1);
    // A muted source still plays but takes no voice, so the count drops to 0 after the next frame.
    bank.SetMute(true);
    Frames(1);
    EXPECT_EQ(audio->soundingVoices(), 0);
    bank.SetMute(false);
    Frames(20);  // the clip's time is over on the game's clock
    EXPECT_EQ(audio->soundingVoices(), 0);
}

// Without any device: no crash, one log line, and clips keep their lengths.
TEST(AudioWithoutDeviceTest, RunsSilentAndLogsOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The process id keeps test processes running side by side out of each other's folders.
    auto dir = std::filesystem::temp_directory_path() / ("bix-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "res" / "audio");
    WriteWav(dir / "res" / "audio" / "tap.wav", 0.25f);
    std::string oldRes = Paths::Resources();
    Paths::SetResources((dir / "res").string());
    std::vector<std::string> warnings;
    // The lambda holds a reference to warnings, so the old sink must be back in place before that
    // vector is gone.
    auto old = Logger::SetSink([&](LogLevel l, std::string_view t) {
        if (l >= LogLevel::Warning) warnings.emplace_back(t);
    });
    // Two engines in one process show which messages are logged once per process and which once
    // per engine.
    for (int run = 0; run < 2; ++run) {
        EngineOptions o;
        o.headless = true;
        o.openDisplay = false;
        o.dataDir = dir.string();
        Engine engine(o);
        ASSERT_TRUE(AudioSystem::Get());
        EXPECT_FALSE(AudioSystem::Get()->deviceOpen());
        auto clip = AudioClip::Load("audio/tap.wav");
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->length, 0.25f, 1e-3f);
        EXPECT_FALSE(AudioClip::Load("audio/missing.wav"));
        GameObject& go = World::Get().Create("fx");
        auto& bank = go.Add<AudioBank>();
        bank.AddSources(1);
        EXPECT_TRUE(bank.PlayOneShot(clip));
        // The only source is still busy. Sixteen frames are 0.267 s, just past the clip's 0.25 s,
        // so the next call succeeds even though no device plays anything.
        EXPECT_FALSE(bank.PlayOneShot(clip));
        engine.RunFrames(16);
        EXPECT_TRUE(bank.PlayOneShot(clip));
    }
    Logger::SetSink(old);
    Paths::SetResources(oldRes);
    unsetenv("SDL_AUDIODRIVER");
    std::filesystem::remove_all(dir);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](auto& w) { return w.find("no audio device") != std::string::npos; }),
              1);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](auto& w) { return w.find("missing.wav") != std::string::npos; }),
              2);  // once per run: each engine starts with a fresh cache
}

}  // namespace
}  // namespace bix::test
