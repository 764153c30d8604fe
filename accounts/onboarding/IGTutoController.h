#pragma once
#include <vector>

#include "accounts/onboarding/OnboardingPhase.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Bix;
class GameObject;
class Label;
class TapArea;

// The controller of the tutorial scene: decides from what is stored where the first run stands,
// shows that step, and moves the player on through the guide hands (wardrobe, games, shop) to the
// end-of-tutorial pop. Every step it finishes is stored before the next one shows, so a restart
// resumes at the right step.
class IGTutoController : public Component {
public:
    static inline Ref<IGTutoController> _TutoController;

    Ref<GameObject> panelIdiomas;  // the first-run language chooser
    Ref<GameObject> slides;        // introduction slides, then the landing
    Ref<GameObject> intro;         // the cage and the name panel
    Ref<GameObject> mainScene;     // the free mascot on its island, with its name plate
    Ref<Label> name_Player;
    Ref<GameObject> miniTuto;   // the four steps over the top bar
    Ref<GameObject> toWelcome;  // the welcome mission: the first game
    Ref<GameObject> lastPop;    // the end-of-tutorial pop
    Ref<GameObject> loginPanel;
    Ref<GameObject> signupPanel;
    Ref<GameObject> topBar;                      // the bar's items, hidden until the mini intro shows them
    std::vector<Ref<GameObject>> L_Manos;        // 0 wardrobe hand, 1 games hand, 2 shop hand
    int to = 0;                                  // MoveTo: 1 games page, 2 shop
    int firstGameId = 1;                         // the welcome mission's game
    static constexpr float kBannerPoll = 0.25f;  // how often the end pop looks whether the banner went

    OnboardingPhase phase() const { return phase_; }
    static OnboardingState StoredState();

    void Awake() override;
    void Start() override;
    static int PhaseLives(OnboardingPhase p);
    static void SetTutorialLives(Bix& bix, int n);
    void OnDestroy() override;

    // The landing's play entry: the slides are seen, the cage comes.
    void LandingPlay();
    void OpenLogin();
    void PendingLogin();  // the re-link sign-out's next start: straight to the login
    void CloseLogin();
    void OpenSignup();
    void CloseSignup();
    void OpenSignupFromEnd();
    void GoHomePage();
    // Called by the steps.
    void ChangeBix();     // the cage broke: the free mascot and the name panel
    void ShowMinituto();  // the account exists: the mini intro
    void MiniIntroDone();
    void StartFirstGame();  // the welcome mission's button
    void EnableGames();     // the wardrobe closed (or is not in this version)
    void MoveTo();
    void EnableShop();
    void OpenLastPop();

    // The hands.
    void WardrobeHand();
    void GamesHand();
    void ShopHand();

    const MethodTable& Methods() const override;

private:
    void Show(OnboardingPhase p);
    void ShowHand(int i);
    void SetTopBarItems(bool exp, bool lives, bool zanuis);
    void ShopStepDone();
    OnboardingPhase phase_ = OnboardingPhase::Slides;
};

}  // namespace bix
