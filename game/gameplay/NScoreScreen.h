#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;
class GameObject;
class Label;
class LocalizedLabel;
class NumberAnim;
class Sprite;
struct BixGame;
struct GameResult;

// The end-of-game screen: title, the grant of zanuis and experience, the four counting figures,
// confetti, the coin burst, and the home, retry and share buttons. Its animator's timelines call the
// figure and burst steps by name.
class NScoreScreen : public Component {
public:
    static inline Ref<NScoreScreen> _score;

    Ref<LocalizedLabel> titulo;
    Ref<LocalizedLabel> cobayas_salvadas;
    Ref<Label> game_title;
    Ref<Label> score_text;
    Ref<Label> exp_text;
    Ref<Label> reward_text;
    Ref<Label> highscore_text;
    Ref<LocalizedLabel> highscore_caption, precision_caption;
    Ref<Sprite> highscore_icon, precision_icon;
    Ref<GameObject> confetti;
    Ref<NumberAnim> highscore_na, speed_na, precision_na, time_na;
    Ref<Label> txt_intentos;
    Ref<Animator> anim;
    bool recalcularTiempo = false;

    // Shows a finished game; `game` is its catalogue record (its best already counts this result).
    void OnEnd(const GameResult& result, GameObject* THEbg, const BixGame* game);

    void GoHome();
    void GoRetry();
    void GoSocial();
    void HIGHSCORE_TEXT();
    void SPEED_TEXT();
    void PRECISION_TEXT();
    void TIME_TEXT();
    void ThrowConfetti();
    void ThrowZanuis();
    void SmallExplosionDelay();
    void BringThyTopBar();

    // What the screen shows, for tests.
    const std::string& titleTerm() const { return titulo_; }
    const std::string& trigger() const { return trigger_; }
    bool highscoreMet() const { return highscore_met; }
    bool filled() const { return END; }
    int coinsThrown() const { return coins_; }
    int zanuisWon() const { return zanuis_cache; }
    float eventSecondsLeft() const { return highscore_cache; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;

private:
    void ShowEventClock();
    bool highscore_met = false;
    int game_id = 0;
    Ref<GameObject> BG;
    bool confeti_yes = false;
    bool END = false;
    int zanuis_cache = 0;
    float highscore_cache = 0;
    float speed_cache = 0, precision_cache = 0, time_cache = 0;
    std::string titulo_, trigger_;
    int coins_ = 0;
};

}  // namespace bix
