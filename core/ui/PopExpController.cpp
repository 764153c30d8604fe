/*
 * Prepares the level cards shortly after the panel is shown, then reveals them in list order.
 * Start and OnEnable queue Ejecutar, which numbers the cards, resets their icon tweens and starts
 * the Execute coroutine.
 */
#include "core/ui/PopExpController.h"

#include "core/ui/LevelCard.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ScrollView.h"

namespace bix {

const std::vector<int>& PopExpController::Needs() {
    static const std::vector<int> needs{1,   4,   6,   10,  12,  16,   20,   25,   30,   50,   75,   100, 150,
                                        200, 250, 350, 500, 750, 1000, 1250, 1500, 1750, 2000, 3000, 5000};
    return needs;
}

const MethodTable& PopExpController::Methods() const {
    static const auto table = MethodTable::Of<PopExpController>(
        {{"Ejecutar", &PopExpController::Ejecutar}, {"Execute", &PopExpController::Execute}});
    return table;
}

void PopExpController::Start() {
    L_totalLvl = Needs();
    Invoke("Ejecutar", 0.3f);
}

void PopExpController::OnEnable() {
    ResetScroll();
    Invoke("Ejecutar", 0.3f);
}

void PopExpController::ResetScroll() {
    if (ScrollView* s = scrollView.get()) s->ResetPosition();
}

void PopExpController::Ejecutar() {
    if (L_totalLvl.empty()) L_totalLvl = Needs();
    for (size_t i = 0; i < L_Cards.size(); ++i) {
        LevelCard* card = L_Cards[i].get();
        if (!card) continue;
        if (TweenScale* ico = card->twn_icoExp.get()) {
            // The icon is shrunk to nothing and its tween rewound before the card appears.
            ico->set_value(Vector3::zero());
            ico->delay = 0;
            ico->ResetToBeginning();
        }
        card->lvl = static_cast<int>(i) + 1;
        // The first card is level 1 and needs 1, the 25th needs 5000; a card beyond the table gets
        // 0.
        card->necesarios = i < L_totalLvl.size() ? L_totalLvl[i] : 0;
    }
    // The call is delayed, so the panel may have been hidden by the time it runs.
    if (gameObject().activeInHierarchy()) StartCoroutine(Execute());
}

Routine PopExpController::Execute() {
    for (auto& ref : L_Cards) {
        if (LevelCard* card = ref.get()) card->gameObject().SetActive(true);
        // Returns the list to its start after each card is shown, one every 0.1 seconds.
        ResetScroll();
        co_await WaitForSeconds(0.1f);
    }
}

}  // namespace bix
