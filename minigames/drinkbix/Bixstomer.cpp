/*
 * Runs one customer as a small state machine that is dealt afresh each time its object is enabled.
 * Taps move it from the cup wish to the waiting drink and on to the carrots, while Update counts
 * down the patience of the current phase and fails it at zero. Each result is reported to the
 * shared DrinkBix instance through Acierto or Error. Success and failure both lead to state 3,
 * where taps and timers do nothing, and a delayed END then hides the object and so frees the seat.
 */
#include "minigames/drinkbix/Bixstomer.h"

#include "game/gameplay/GameServices.h"
#include "minigames/drinkbix/DrinkBix.h"
#include "minigames/drinkbix/DrinkBixRules.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {

void Bixstomer::OnEnable() {
    // A seat shown again must not hear the last customer's pending hide.
    CancelInvoke();
    DrinkBix* game = DrinkBix::_s.get();
    if (game && !game->bix_colors.empty()) {
        const std::size_t n = game->bix_colors.size();
        const std::size_t left = static_cast<std::size_t>(Random::Range(0, static_cast<int>(n)));
        // The right side's colour is derived from the left index, the palette size and a second
        // roll, so the left one has to be drawn first.
        const std::size_t right = DrinkBixRules::OtherColour(left, n, Random::Range(0, 1000));
        for (auto* s : {patch_left.get(), ear_left.get()})
            if (s) s->color = game->bix_colors[left];
        for (auto* s : {patch_right.get(), ear_right.get()})
            if (s) s->color = game->bix_colors[right];
    }
    if (game && !game->bix_hairs.empty() && hair)
        hair->set_path(game->bix_hairs[static_cast<std::size_t>(
            Random::Range(0, static_cast<int>(game->bix_hairs.size())))]);
    GameServices::PlayClip(snd_enter);

    if (animator) {
        // The same object serves many customers, so a trigger left set by the previous one could
        // fire in the new entrance.
        animator->Rebind();  // back to the entrance, as a fresh customer
        for (const char* t : {"SMALLFILL", "BIGFILL", "NUMBER", "CLICK", "HAPPY", "UNHAPPY"})
            animator->ResetTrigger(t);
    }
    state = 0;

    // One roll settles the cup and its three times together. The cup number uses the same values
    // as the game's tool, which lets Tap compare the two directly.
    const CupWish wish = DrinkBixRules::Cup(Random::Range(0, 100));
    if (animator) animator->SetBool("SMALL", wish.cup == 0);
    wait_time = wish.wait_time;
    overtime = wish.overtime;
    extra_time = wish.extra_time;
    cup = wish.cup;
    if (smallCup) smallCup->SetActive(cup == 0);
    if (bigCup) bigCup->SetActive(cup == 1);

    no_carrots = DrinkBixRules::CarrotsWanted(Random::Range(0.0f, 100.0f));
    if (no_text) no_text->set_text(std::to_string(no_carrots));
    carrots = 0;
    number_time = DrinkBixRules::NumberTime(no_carrots);
    // The patience bar is stopped and put back to its starting scale here. It runs only once Tap
    // restarts it for the carrot phase.
    if (no_tween) {
        no_tween->set_enabled(false);
        no_tween->Sample(0);
    }
    TimerColours(green, light_green);
}

void Bixstomer::Update() {
    const float dt = Time::deltaTime();
    // Both times run from the moment the cup is given. wait_time reaching zero only makes the
    // drink ready to close, while overtime reaching zero loses the customer.
    if (state == 1) {
        wait_time -= dt;
        overtime -= dt;
        if (overtime <= 0) {
            PlayOneOf(snd_error);
            if (DrinkBix::_s) DrinkBix::_s->Error();
            Invoke("END", 0.72f);
            // Leaving state 1 at once keeps the next frame from reporting the same error again
            // during the 0.72 s before END.
            state = 3;
        }
    } else if (state == 2) {
        number_time -= dt;
        if (number_time <= 0) {
            Trigger("UNHAPPY");
            if (DrinkBix::_s) DrinkBix::_s->Error();
            Invoke("END", 1.47f);
            state = 3;
        }
    }
}

void Bixstomer::Tap() {
    if (Time::timeScale() <= 0) return;  // paused
    DrinkBix* game = DrinkBix::_s.get();
    if (!game || game->ended()) return;
    switch (state) {
        case 0:
            // A cup is 0 or 1, so the carrot tool, 2, is always wrong here. A wrong tool costs an
            // error but leaves the state at 0, and the customer can be tapped again.
            if (game->tool == cup) {
                Trigger(cup == 1 ? "BIGFILL" : "SMALLFILL");
                state = 1;
                PlayOneOf(snd_grab);
                game->Acierto(0.9f);
            } else {
                GameServices::PlayClip(snd_nono);
                Trigger("FILLERROR");
                game->Error();
            }
            break;
        case 1:
            if (wait_time > 0) break;  // not ready yet: the tap does nothing
            Trigger("NUMBER");
            game->Acierto(extra_time);
            GameServices::PlayClip(snd_close);
            if (smallCup) smallCup->SetActive(false);
            if (bigCup) bigCup->SetActive(false);
            if (no_tween) {
                // number_time has not been touched since OnEnable, so the bar empties over the
                // same span that Update is about to count down. The red warning comes at 62% of
                // it: after 3.1 s when number_time is 5.
                no_tween->duration = number_time;
                no_tween->Restart();
            }
            Invoke("ChangeToRed", 0.62f * number_time);
            state = 2;
            break;
        case 2:
            if (game->tool == 2) {
                carrots += 1;
                Trigger("CLICK");
                PlayOneOf(snd_drop);
                // Each carrot drops the pending check and starts a new 0.35 s wait, so the count
                // is judged only after the player pauses. Carrots at 0, 0.2 and 0.4 s lead to one
                // check at 0.75 s.
                CancelInvoke();
                Invoke("CheckCarrots", 0.35f);
            } else {
                game->Error();
            }
            break;
        default:
            break;
    }
}

void Bixstomer::CheckCarrots() {
    // The patience may have run out between the last carrot and this check: the customer has already
    // left unhappy, and a late verdict would count a second result for it.
    if (state != 2) return;
    DrinkBix* game = DrinkBix::_s.get();
    switch (DrinkBixRules::Carrots(carrots, no_carrots)) {
        case CarrotVerdict::Served:
            // The cancel must precede the Invoke of END, or it would drop that too and the seat
            // would stay taken.
            CancelInvoke();
            // The reward grows with the order: 4 carrots are worth 0.6 s before the game's
            // multiplier.
            if (game) game->Acierto(0.15f * static_cast<float>(no_carrots));
            Trigger("HAPPY");
            Invoke("END", 1.66f);
            GameServices::PlayClip(snd_slurp);
            TimerColours(green, light_green);
            state = 3;
            break;
        case CarrotVerdict::TooMany:
            CancelInvoke();
            if (game) game->Error();
            Trigger("UNHAPPY");
            Invoke("END", 1.47f);
            TimerColours(red, light_red);
            state = 3;
            break;
        // Too few carrots so far: the state stays 2 and the next carrot schedules another check,
        // unless the patience runs out first.
        case CarrotVerdict::Waiting:
            break;
    }
}

void Bixstomer::END() {
    CancelInvoke();
    // Hiding the object is what frees the seat, as DrinkBix counts and fills seats by their active
    // flag.
    gameObject().SetActive(false);
}

void Bixstomer::ChangeToRed() {
    TimerColours(red, light_red);
}

void Bixstomer::HAPPY_END() {
    // The upper bound is exclusive, so 51 to 99 pass and the clip plays 49 times in 100.
    if (Random::Range(0, 100) > 50) GameServices::PlayClip(snd_happy);
    END();
}

void Bixstomer::PlayErrorSnd() {
    PlayOneOf(snd_error);
}
void Bixstomer::PlayAngrySnd() {
    PlayOneOf(snd_angry);
}
void Bixstomer::PlayCoinSnd() {
    GameServices::PlayClip(snd_coin);
}

void Bixstomer::TimerColours(const Color& top, const Color& back) {
    if (timer_top_svg) timer_top_svg->color = top;
    if (timer_svg) timer_svg->color = back;
}

void Bixstomer::Trigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}

void Bixstomer::PlayOneOf(const std::vector<std::string>& clips) {
    // An empty list stays silent; without this return the index below would point into nothing.
    if (clips.empty()) return;
    GameServices::PlayClip(clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))]);
}

const MethodTable& Bixstomer::Methods() const {
    // Invoke is given its targets as strings, so a renamed method needs its entry here and its
    // callers changed together.
    static const MethodTable table = MethodTable::Of<Bixstomer>({
        {"END", &Bixstomer::END},
        {"ChangeToRed", &Bixstomer::ChangeToRed},
        {"HAPPY_END", &Bixstomer::HAPPY_END},
        {"PlayErrorSnd", &Bixstomer::PlayErrorSnd},
        {"PlayAngrySnd", &Bixstomer::PlayAngrySnd},
        {"PlayCoinSnd", &Bixstomer::PlayCoinSnd},
        {"CheckCarrots", &Bixstomer::CheckCarrots},
        {"Tap", &Bixstomer::Tap},
    });
    return table;
}

}  // namespace bix
