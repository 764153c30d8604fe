#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace bix {

struct BixGame;

// What the game frame needs of the player profile, the audio service, the game backend, the
// achievements and analytics, in one place: every call is safe when the service is absent (a game
// scene started on its own in a test), and does what the game needs when it is there.
class GameServices {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    // Profile.
    static bool HasProfile();
    static bool CanPlay();
    static std::string GameHit();  // "Escudo", "Vida", "intentos" or "Bloqueo"; "" without a profile
    static bool ShieldLeft();
    static int Lives();
    static float NextLifeSeconds();  // time until the next life comes back
    static bool Tutorial();          // the first-run tutorial is running
    static int PlayerLevel();
    static std::string PlayerId();
    static int Zanuis();
    static int& PopupBlock();
    static void AddZanuis(int zanuis, int exp);
    static BixGame* FindGame(int id);
    static void UpdateGameData(int id);
    static void ComprobarMonedero();

    // Feedback.
    static void Vibrate();
    static void Shake(float amplitude, float seconds);
    static void ShakeFor(float seconds);  // with the last amplitude
    static void PlayEffect(int index, float volume = 1);
    static void PlayClip(const std::string& path, float volume = 1);
    static void StopEffects();
    static void MusicTo(const std::string& clip);
    static void MusicFadeOut();
    static float MusicPitch();
    static void SetMusic(float pitch, float volume);
    static void SetMusicVolume(float volume);
    static void MusicSpeedUp(float pitch);
    static void CameraColor(float r, float g, float b, float a);
    static void CoinBurst(int coins, Vector3 worldFrom);
    static void TopBarIn();
    static void TopBarOut(bool atOnce);
    static void TopBarButtons(bool on);
    static void Share(const std::string& from);

    // Backend counters and achievements.
    // Counts the play and the score on the game backend when the profile carries its client; the
    // handlers hear the answers once each.
    using BackendHandler = void (*)(bool, const std::string&);
    static void CountPlay(int gameId, int score, BackendHandler onCount, BackendHandler onRanking);
    static void AddAchievement(int id, int amount);

    // Analytics.
    static void Analytics(const std::string& name, const Pairs& pairs);

    // A stored key as form text, whether it was stored as a number or as text.
    static std::string StoredText(const std::string& key);

    // The player whose results are never uploaded (a setting, empty for none).
    static bool IsExcludedAccount(const std::string& id);
};

}  // namespace bix
