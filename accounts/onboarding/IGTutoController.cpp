#include "accounts/onboarding/IGTutoController.h"

#include <algorithm>

#include "accounts/login/PendingLink.h"
#include "accounts/onboarding/LastPop.h"
#include "accounts/onboarding/ScrollBGcolorizer.h"
#include "accounts/signup/Registro.h"
#include "core/profile/AvatarLook.h"
#include "core/profile/Bix.h"
#include "core/profile/TutorialProgress.h"
#include "core/startup/LanguageChoice.h"
#include "core/startup/SceneNames.h"
#include "core/ui/AudioController.h"
#include "core/ui/LogrosBanner.h"
#include "core/ui/ScreenHooks.h"
#include "core/ui/TopUI.h"
#include "core/ui/pop.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"

namespace bix {

namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
constexpr const char* kHandSound = "audio/onboarding/hand.ogg";
}  // namespace

const MethodTable& IGTutoController::Methods() const {
    static const auto table = MethodTable::Of<IGTutoController>({
        {"MoveTo", &IGTutoController::MoveTo},
        {"EnableShop", &IGTutoController::EnableShop},
        {"EnableGames", &IGTutoController::EnableGames},
        {"OpenLastPop", &IGTutoController::OpenLastPop},
        {"StartFirstGame", &IGTutoController::StartFirstGame},
        {"LandingPlay", &IGTutoController::LandingPlay},
        {"OpenLogin", &IGTutoController::OpenLogin},
        {"PendingLogin", &IGTutoController::PendingLogin},
        {"CloseLogin", &IGTutoController::CloseLogin},
        {"OpenSignup", &IGTutoController::OpenSignup},
        {"CloseSignup", &IGTutoController::CloseSignup},
        {"OpenSignupFromEnd", &IGTutoController::OpenSignupFromEnd},
        {"GoHomePage", &IGTutoController::GoHomePage},
        {"WardrobeHand", &IGTutoController::WardrobeHand},
        {"GamesHand", &IGTutoController::GamesHand},
        {"ShopHand", &IGTutoController::ShopHand},
    });
    return table;
}

OnboardingState IGTutoController::StoredState() {
    OnboardingState s;
    Bix* bix = Bix::_bix.get();
    s.hasAccount = bix && bix->get_exist();
    s.named = Prefs::GetInt("NameSet", 0) != 0 && bix && bix->alias_name != "vacio";
    s.slidesSeen = Prefs::GetInt("tutoSlides", 0) == 1;
    s.stepDone = TutorialProgress::StepDone();
    s.games = TutorialProgress::GamesPlayed();
    return s;
}

// The flag and the lives are set as the scene wakes, before the menu's own start reads them.
void IGTutoController::Awake() {
    _TutoController = Ref<IGTutoController>(this);
    Bix* bix = Bix::_bix.get();
    if (bix) bix->tuto = true;
    // From here a restart comes back to the tutorial until it ends, whatever level the games bring.
    if (!Prefs::HasKey("tutoPaso")) TutorialProgress::SetStepDone(TutorialProgress::kNone);
    phase_ = StoredState().Decide();
    Log(std::string("Tutorial: ") + ToString(phase_));
    if (bix) SetTutorialLives(*bix, PhaseLives(phase_));
    // Without an account the profile has read no look: the mascot starts as every new one does.
    if (bix && !bix->get_exist()) AvatarLook{}.WriteTo(*bix);
}

// Lives below the capacity go through the recharge rule, so the countdown matches them: setting the
// count alone would leave an old countdown that the one-second step turns back into lives.
void IGTutoController::SetTutorialLives(Bix& bix, int n) {
    bix.SetLifes(bix.get_max());
    for (int i = std::max(0, n); i < bix.get_max(); ++i) bix.one_down();
}

int IGTutoController::PhaseLives(OnboardingPhase p) {
    using P = OnboardingPhase;
    if (p == P::Slides || p == P::Cage || p == P::MiniIntro || p == P::FirstGame)
        return TutorialProgress::kGames;
    // The end pop fills the lives anyway; a restart there must not meet the no-lives panel.
    if (p == P::End) return TutorialProgress::kGames;
    if (p == P::Shop) return 0;
    return TutorialProgress::Lives();
}

void IGTutoController::Start() {
    Show(phase_);
    // The language comes first: until it is chosen its panel covers everything.
    SetActive(panelIdiomas, !LanguageChoice::Chosen());
    // After the re-link sign-out the slides give way to the login, which links the e-mail again.
    // Once the slides have started, which stands them at their first page.
    if (LanguageChoice::Chosen() && phase_ == OnboardingPhase::Slides && PendingLink::Take())
        Invoke("PendingLogin", 0.05f);
}

void IGTutoController::PendingLogin() {
    if (GameObject* s = slides.get())
        if (auto* pager = s->GetComponent<ScrollBGcolorizer>()) pager->SlidesOut();
    OpenLogin();
}

void IGTutoController::OnDestroy() {
    if (_TutoController.get() == this) _TutoController = {};
}

void IGTutoController::SetTopBarItems(bool exp, bool lives, bool zanuis) {
    TopUI* bar = TopUI::_ui.get();
    if (!bar) return;
    if (bar->exp_anim) bar->exp_anim->gameObject().SetActive(exp);
    if (bar->lives_group) bar->lives_group->SetActive(lives);
    if (bar->zanuis_anim) bar->zanuis_anim->gameObject().SetActive(zanuis);
}

void IGTutoController::Show(OnboardingPhase p) {
    using P = OnboardingPhase;
    Bix* bix = Bix::_bix.get();
    const bool early = p == P::Slides || p == P::Cage;
    SetActive(slides, p == P::Slides);
    SetActive(intro, p == P::Cage);
    // The free mascot stands in only where the scene has no home page: the home page's own mascot,
    // with its name plate, is the one the steps happen on.
    const bool homeMascot = static_cast<bool>(ScreenHooks::Get().tutoOpenWardrobe);
    SetActive(mainScene, !early && !homeMascot && p != P::Games && p != P::Shop && p != P::End);
    SetActive(miniTuto, false);
    SetActive(toWelcome, false);
    SetActive(lastPop, false);
    for (auto& h : L_Manos) SetActive(h, false);
    SetActive(topBar, !early);
    if (name_Player && bix) name_Player->set_text(bix->alias_name);
    if (auto& name = ScreenHooks::Get().homeUpdateName) name();  // the name given a moment ago
    // The mascot's steps happen on the home page, whichever page a game came back to.
    if (p == P::MiniIntro || p == P::FirstGame || p == P::Wardrobe) {
        Prefs::SetInt("MenuGoTo", 2);
        Invoke("GoHomePage", 0.1f);
    }
    switch (p) {
        case P::Slides:
        case P::Cage:
            break;
        case P::MiniIntro:
            SetTopBarItems(false, false, false);
            SetActive(miniTuto, true);
            break;
        case P::FirstGame:
            SetTopBarItems(true, true, true);
            SetActive(toWelcome, true);
            break;
        case P::Wardrobe:
            SetTopBarItems(true, true, true);
            if (bix) SetTutorialLives(*bix, TutorialProgress::Lives());
            ShowHand(0);
            break;
        case P::Games:
            SetTopBarItems(true, true, true);
            if (bix) {
                if (bix->get_level() < 1) bix->set_level_1();
                SetTutorialLives(*bix, TutorialProgress::Lives());
            }
            to = 1;
            Invoke("MoveTo", 1.5f);
            break;
        case P::Shop:
            SetTopBarItems(true, true, true);
            if (bix) SetTutorialLives(*bix, 0);
            to = 2;
            Invoke("MoveTo", 3.0f);
            break;
        case P::End:
            SetTopBarItems(true, true, true);
            OpenLastPop();
            break;
    }
    if (TopUI* bar = TopUI::_ui.get()) bar->UpdateUI();
}

void IGTutoController::ShowHand(int i) {
    for (size_t k = 0; k < L_Manos.size(); ++k) SetActive(L_Manos[k], static_cast<int>(k) == i);
}

void IGTutoController::GoHomePage() {
    if (auto& home = ScreenHooks::Get().menuGoHome) home();
}

void IGTutoController::OpenLogin() {
    SetActive(signupPanel, false);
    SetActive(loginPanel, true);
}
void IGTutoController::CloseLogin() {
    SetActive(loginPanel, false);
}
void IGTutoController::OpenSignup() {
    SetActive(loginPanel, false);
    SetActive(signupPanel, true);
}
// The end pop's offer: the same form, whose answers pay on the pop and whose end leaves the tutorial
// through it, so the rewards are paid on that path too.
void IGTutoController::OpenSignupFromEnd() {
    GameObject* panel = signupPanel.get();
    GameObject* pop = lastPop.get();
    if (!panel || !pop) return;
    auto* form = panel->GetComponent<Registro>();
    auto* last = pop->GetComponent<LastPop>();
    if (!form || !last) return;
    form->popFinTuto = true;
    Ref<LastPop> target(*last);
    form->onAnswer = [target](int slot) {
        if (target) target->Reward(slot);
    };
    form->onDone = [target] {
        if (target) target->IrseTuto();
    };
    SetActive(loginPanel, false);
    panel->SetActive(true);
}

void IGTutoController::CloseSignup() {
    SetActive(signupPanel, false);
}

void IGTutoController::LandingPlay() {
    Prefs::SetInt("tutoSlides", 1);
    Prefs::Save();
    phase_ = OnboardingPhase::Cage;
    Show(phase_);
}

void IGTutoController::ChangeBix() {
    Log("Bix libre");
}

void IGTutoController::ShowMinituto() {
    phase_ = OnboardingPhase::MiniIntro;
    Show(phase_);
}

void IGTutoController::MiniIntroDone() {
    TutorialProgress::SetStepDone(TutorialProgress::kMiniIntro);
    phase_ = OnboardingPhase::FirstGame;
    Show(phase_);
}

void IGTutoController::StartFirstGame() {
    if (Bix* bix = Bix::_bix.get()) bix->remote()->Event("OnBoarding", {{"Event", "End"}});
    Prefs::SetInt("gameID", firstGameId);
    Prefs::SetInt("REPLAY", 0);
    Prefs::Save();
    SceneManager::LoadScene(kGameScene);
}

// The wardrobe hand: the wardrobe opens in its tutorial form, and closing it leads to the games. In a
// scene without the home page's wardrobe the hand leads straight on.
void IGTutoController::WardrobeHand() {
    if (AudioController* a = AudioController::_AudioControl.get()) a->ShootThis(kHandSound);
    SetActive(L_Manos.empty() ? Ref<GameObject>{} : L_Manos[0], false);
    auto& hooks = ScreenHooks::Get();
    Ref<IGTutoController> self(this);
    if (hooks.tutoOpenWardrobe) {
        SetActive(mainScene, false);  // the wardrobe dresses the home page's own mascot
        hooks.tutoOpenWardrobe([self] {
            if (self) self->EnableGames();
        });
        return;
    }
    Log("Tutorial: sin vestidor en esta versión, sigue a los juegos");
    EnableGames();
}

void IGTutoController::EnableGames() {
    TutorialProgress::SetStepDone(TutorialProgress::kWardrobe);
    phase_ = OnboardingPhase::Games;
    if (Bix* bix = Bix::_bix.get()) SetTutorialLives(*bix, TutorialProgress::Lives());
    if (TopUI* bar = TopUI::_ui.get()) bar->UpdateUI();
    ShowHand(1);
}

void IGTutoController::GamesHand() {
    if (AudioController* a = AudioController::_AudioControl.get()) a->ShootThis(kHandSound);
    ShowHand(-1);
    to = 1;
    MoveTo();
}

void IGTutoController::MoveTo() {
    SetTopBarItems(true, true, true);
    if (to == 1) {
        if (Bix* bix = Bix::_bix.get()) SetTutorialLives(*bix, TutorialProgress::Lives());
        SetActive(mainScene, false);
        if (auto& f = ScreenHooks::Get().menuGoGames) f();
    } else if (to == 2) {
        Invoke("EnableShop", 1.0f);
    }
    if (TopUI* bar = TopUI::_ui.get()) bar->UpdateUI();
}

void IGTutoController::EnableShop() {
    if (pop* layer = pop::_pop.get()) layer->OpenPop_med(0);
    ShowHand(2);
}

// The shop hand: the shop page, in its tutorial form when this version has one; leaving it (or its
// absence) ends the shop step with the end-of-tutorial pop.
void IGTutoController::ShopHand() {
    if (AudioController* a = AudioController::_AudioControl.get()) a->ShootThis(kHandSound);
    ShowHand(-1);
    to = 2;
    if (pop* layer = pop::_pop.get()) layer->ClosePop();
    auto& hooks = ScreenHooks::Get();
    Ref<IGTutoController> self(this);
    if (hooks.tutoOpenShop) {
        if (auto& f = hooks.menuGoShop) f();
        hooks.tutoOpenShop([self] {
            if (self) self->ShopStepDone();
        });
        return;
    }
    Log("Tutorial: sin tienda en esta versión, sigue al final");
    ShopStepDone();
}

void IGTutoController::ShopStepDone() {
    TutorialProgress::SetStepDone(TutorialProgress::kShop);
    phase_ = OnboardingPhase::End;
    OpenLastPop();
}

void IGTutoController::OpenLastPop() {
    // The end is level 2 from the moment it is reached: the bar says so at once, as the pop will.
    if (Bix* bix = Bix::_bix.get()) {
        LastPop::ReachEndLevel(*bix);
        if (TopUI* bar = TopUI::_ui.get()) bar->UpdateUI();
    }
    // The shop's purchase often brings an achievement, whose banner drops in where the pop's ribbon
    // sits: the pop comes once the banner has gone, so both are read.
    if (LogrosBanner::Showing()) {
        CancelInvoke("OpenLastPop");
        Invoke("OpenLastPop", kBannerPoll);
        return;
    }
    SetActive(lastPop, true);
}

}  // namespace bix
