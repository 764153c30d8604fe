#pragma once
#include <functional>
#include <vector>

namespace bix {

// The pace and checks of the emotion-stickers game, apart from the scene so they can be tested alone.
class EmotionStickersRules {
public:
    static constexpr int kHitsPerLevel = 3;
    static constexpr float kSecondsPerHit = 0.75f;
    static constexpr float kSecondsPerError = 1;
    static constexpr float kFirstSpawn = 3;

    // Seconds between two appearances; no floor, so from level 55 a try comes every frame.
    static float SpawnInterval(int nivel);
    // A sticker's lifetime; no floor, so from level 182 a sticker times out in the frame it shows.
    static float Lifetime(int nivel);
    // With every spot busy the next try comes sooner.
    static float BusyRetry(float interval) { return interval * 0.32f; }

    // An idle spot drawn uniformly among the idle ones (draws from a shrinking working copy until
    // one is idle), or -1 when every spot is busy. draw(n) returns an integer in [0, n).
    static int PickIdle(const std::vector<bool>& busy, const std::function<int(int)>& draw);

    // A draw in [0, 10) below 5 shows the second look, else the first.
    static bool SecondLook(int draw) { return draw < 5; }

    // A tap collects the sticker only while its emotion is the chosen one (-1: none chosen yet).
    static bool IsHit(int stickerEmotion, int chosen) { return chosen >= 0 && stickerEmotion == chosen; }

    // The time bar's x scale: the share of life left, kept within [0, full] so a lifetime of 0 or
    // below never divides by zero or shows a bar longer than full.
    static float BarScale(float left, float lifetime, float full);
};

}  // namespace bix
