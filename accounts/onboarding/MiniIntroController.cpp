/*
 * Walks the player through the four top bar steps with a coroutine per step. Enabling the object
 * resets the profile to its starting values and launches the first step; after that each press of
 * the button goes through AddStep, which launches the next one or hands over to the tutorial
 * controller. The step field is the shared state: NextStep raises it first and then uses it to
 * pick the texts, the item and the pointer's place.
 */
#include "accounts/onboarding/MiniIntroController.h"

#include <array>

#include "accounts/onboarding/IGTutoController.h"
#include "core/profile/Bix.h"
#include "core/ui/AudioController.h"
#include "core/ui/TopUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Label.h"
#include "platform/ui/LocalizedLabel.h"

namespace bix {

namespace {
struct StepTexts {
    const char* title;
    const char* desc;
};
// The order is the order of the steps: step 1 reads entry 0, step 4 reads entry 3. The length of
// this table also decides when the intro ends.
constexpr std::array<StepTexts, 4> kSteps = {{{"Tutorial/exp_title", "Tutorial/exp_desc"},
                                              {"Tutorial/vidas_title", "Tutorial/vidas_desc"},
                                              {"Tutorial/zanuis_title", "Tutorial/zanuis_desc"},
                                              {"Tutorial/vestidor_title", "Tutorial/vestidor_desc"}}};
}  // namespace

const MethodTable& MiniIntroController::Methods() const {
    static const auto table =
        MethodTable::Of<MiniIntroController>({{"AddStep", &MiniIntroController::AddStep}});
    return table;
}

void MiniIntroController::OnEnable() {
    step = 0;
    // Items revealed by an earlier run are hidden again, so each step has something to reveal.
    for (auto& f : L_Fakes)
        if (f) f->SetActive(false);
    if (Bix* bix = Bix::_bix.get()) {
        Log("Hago la movida de las zanuis");
        // The tutorial starts every player from no zanuis; the fourth step gives exactly 1000.
        bix->add_zanuis(-bix->get_zanuis());
        bix->set_zanuis(0);
        bix->SetLifes(3);
        bix->set_level_1();
    }
    if (TopUI* bar = TopUI::_ui.get()) {
        bar->UpdateUI();
        if (bar->NoTime) bar->NoTime->set_text("MAX");
    }
    if (btn_Next) btn_Next->SetActive(true);
    StartCoroutine(NextStep());
}

void MiniIntroController::AddStep() {
    if (AudioController* a = AudioController::_AudioControl.get()) a->ShootThis(0);
    // NextStep has already counted the step on screen, so step is 4 while the fourth text shows
    // and the next press leaves the intro.
    if (step >= static_cast<int>(kSteps.size())) {
        // Past the last step the button leads on to the first game.
        if (IGTutoController* c = IGTutoController::_TutoController.get()) c->MiniIntroDone();
        return;
    }
    StartCoroutine(NextStep());
}

void MiniIntroController::Point(int item) {
    GameObject* p = pointer.get();
    if (!p) return;
    // A negative item hides the hand. An item without an entry in L_Fakes leaves the hand visible
    // where it last stood.
    p->SetActive(item >= 0);
    if (item < 0 || item >= static_cast<int>(L_Fakes.size()) || !L_Fakes[static_cast<size_t>(item)]) return;
    Vector3 at = L_Fakes[static_cast<size_t>(item)]->transform().position();
    // Only x and y follow the item; z is set to 0 whatever depth the item has.
    p->transform().set_position(Vector3(at.x, at.y, 0));
}

Routine MiniIntroController::NextStep() {
    step += 1;
    if (step > static_cast<int>(kSteps.size())) co_return;
    const auto& t = kSteps[static_cast<size_t>(step - 1)];
    if (title) title->set_term(t.title);
    if (desc) desc->set_term(t.desc);
    // The button stays hidden through the wait because step is read again afterwards; a press in
    // between would raise it and make this run reveal the wrong item.
    if (btn_Next) btn_Next->SetActive(false);
    co_await WaitForSeconds{0.3f};
    // Steps 1 to 3 reveal items 0 to 2, so L_Fakes needs at least three entries. Step 4 has no
    // item in the list: it hides the hand and gives the zanuis instead.
    if (step <= 3) {
        if (auto& item = L_Fakes[static_cast<size_t>(step - 1)]) item->SetActive(true);
        if (AudioController* a = AudioController::_AudioControl.get()) a->ShootThis(1);
        Point(step - 1);
    } else {
        Point(-1);
        if (Bix* bix = Bix::_bix.get()) bix->add_zanuis(kStartZanuis);
        if (AudioController* a = AudioController::_AudioControl.get()) a->ShootThis(2);
    }
    if (TopUI* bar = TopUI::_ui.get()) {
        // The bar is redrawn after the zanuis are added, so the fourth step shows the new amount,
        // and the text is put back to MAX after each redraw.
        bar->UpdateUI();
        if (bar->NoTime) bar->NoTime->set_text("MAX");
    }
    if (btn_Next) btn_Next->SetActive(true);
}

}  // namespace bix
