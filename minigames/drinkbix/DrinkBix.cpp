/*
 * Runs the bar through Next, which applies the level's tuning, seats at most one customer and
 * schedules itself again. Customers find the game through the static _s and report back with
 * Acierto, which turns their wishes into time.
 */
#include "minigames/drinkbix/DrinkBix.h"

#include "game/gameplay/GameServices.h"
#include "minigames/drinkbix/Bixstomer.h"
#include "minigames/drinkbix/DrinkBixRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"

namespace bix {

void DrinkBix::Awake() {
    for (auto& c : customers)
        if (c) c->gameObject().SetActive(false);
    GameControllerClass::Awake();
}

void DrinkBix::Start() {
    CallTimeBar();
    GameServices::MusicTo(BG_sound);
    AddNivel(4, 0, 0.35f);
    // This has to be set before Next, because a customer shown there reads its colours and hair
    // through _s in OnEnable.
    _s = Ref<DrinkBix>(this);
    multiplier = 1;
    Next();
    Prefs::SetInt("j" + std::to_string(GameID), 1);
}

int DrinkBix::CustomersShown() const {
    int n = 0;
    for (auto& c : customers)
        if (c && c->gameObject().activeSelf()) ++n;
    return n;
}

void DrinkBix::Next() {
    max_customers = DrinkBixRules::MaxCustomers(nivel);
    new_customer_time = DrinkBixRules::NewCustomerTime(nivel);
    DrinkRow row = DrinkBixRules::Row(nivel);
    if (row.changed && !L_Niveles.empty()) {
        L_Niveles[0].aciertosNecesarios = row.hits;
        L_Niveles[0].tiempoError = row.errorSeconds;
    }
    multiplier = DrinkBixRules::Multiplier(nivel, multiplier);

    no_customers = CustomersShown();
    if (no_customers < max_customers) {
        std::vector<bool> shown;
        // An empty reference is marked as taken, so it is not offered as a free seat. A shown, an
        // empty and a hidden entry become true, true, false, leaving only seat 2.
        for (auto& c : customers) shown.push_back(!c || c->gameObject().activeSelf());
        int seat = DrinkBixRules::PickSeat(shown);
        if (seat >= 0) {
            customers[static_cast<std::size_t>(seat)]->gameObject().SetActive(true);
            ++no_customers;
        }
        Invoke("Next", new_customer_time);
    } else {
        // With the bar full, it looks again in half a second for a seat that has been freed.
        Invoke("Next", 0.5f);
    }
}

bool DrinkBix::Acierto(float seconds) {
    // Bonus time only counts while the clock runs, as the base type's own time per hit does: the demo
    // level must not bank seconds for the real game.
    if (iniciar) tiempoRestante += multiplier * seconds;
    return GameControllerClass::Acierto();
}

const MethodTable& DrinkBix::Methods() const {
    static const MethodTable table =
        MethodTable::Of<DrinkBix>({{"Next", &DrinkBix::Next}}, &GameControllerClass::Methods());
    return table;
}

}  // namespace bix
