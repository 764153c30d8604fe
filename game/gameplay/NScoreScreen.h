#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class GameControllerClass;
class NumberAnim;

// The end-of-game screen: title, the grant of zanuis and experience, the four counting figures,
// confetti, the coin burst, and the home, retry and share buttons.
class NScoreScreen : public Component {
public:
    static inline Ref<NScoreScreen> _score;

    Ref<GameObject> confetti;
    Ref<GameObject> double_reward;
    Ref<NumberAnim> highscore_na, speed_na, precision_na, time_na;
    bool recalcularTiempo = false;

    void OnEnd(int game_index, int zanahuis, int precision, float speed, int total_time, GameObject* THEbg,
               bool haveRecord, const std::string& game_name, GameControllerClass* game);

    void GoHome();
    void GoRetry();
    void GoSocial();
    void DOUBLE_REWARD();
    void HIGHSCORE_TEXT();
    void SPEED_TEXT();
    void PRECISION_TEXT();
    void TIME_TEXT();
    void ThrowConfetti();
    void ThrowZanuis();
    void SmallExplosionDelay();
    void BringThyTopBar();

    // What the screen shows, for the views and tests.
    const std::string& titleTerm() const { return titulo_; }
    const std::string& scoreText() const { return score_; }
    const std::string& rewardText() const { return reward_; }
    const std::string& expText() const { return exp_; }
    const std::string& captionTerm() const { return caption_; }
    const std::string& gameTitle() const { return gameTitle_; }
    const std::string& highscoreText() const { return highscoreText_; }
    const std::string& trigger() const { return trigger_; }
    bool highscoreMet() const { return highscore_met; }
    bool filled() const { return END; }
    int coinsThrown() const { return coins_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;

private:
    bool highscore_met = false;
    int game_id = 0;
    Ref<GameObject> BG;
    bool confeti_yes = false;
    bool END = false;
    int zanuis_cache = 0;
    float highscore_cache = 0;
    float speed_cache = 0, precision_cache = 0, time_cache = 0;
    std::string titulo_, score_, reward_, exp_, caption_, gameTitle_, highscoreText_, trigger_;
    int coins_ = 0;
};

}  // namespace bix
