/*
 * Runs the orbit game board by board. Start schedules Next, which sets up looks, planets and
 * cannons from the current row; shots then call OutOfBullets after each verdict, and once the
 * board is cleared or lost it schedules Next again. Planets move between PlanetsOFF and PlanetsON,
 * and their object names hold the state of play: a slot name until hit, "White" afterwards. Delays
 * go through Invoke and CancelInvoke drops the pending ones, so the order of these calls matters.
 */
#include "minigames/orbit/OrbitGame.h"

#include <algorithm>

#include "game/gameplay/GameServices.h"
#include "minigames/orbit/OrbitCannon.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix {

namespace {
constexpr float kNextBoard = 0.5f;
constexpr float kPraise = 1.5f;
constexpr float kPraiseOffAtBoard = 0.85f;
const std::string kNone;
}  // namespace

void OrbitGame::Start() {
    CallTimeBar();
    GameServices::MusicTo(BG_sound);
    AddNivel(4, 0, 1);
    // Shots reach the game through this static reference, and without it a shot that enters a
    // planet is not judged.
    _s = Ref<OrbitGame>(this);
    Prefs::SetInt("j" + std::to_string(GameID), 1);
    for (auto& p : PlanetsOFF)
        if (p) p->SetActive(false);
    Invoke("Next", kNextBoard);
}

void OrbitGame::Update() {
    if (Orbits) Orbits->transform().localEulerAngles.z += rotate_speed * Time::deltaTime();
    ClockStep();
}

OrbitCannon* OrbitGame::Cannon(int i) const {
    const Ref<OrbitCannon>* c[] = {&CannonL, &CannonC, &CannonR};
    return i >= 0 && i < 3 ? c[i]->get() : nullptr;
}

Color OrbitGame::SlotColor(int slot) const {
    return slot == 0 ? blue : slot == 1 ? green : red;
}

// Returns a reference, so the fallback has to be an object that outlives the call, which is why
// kNone sits at namespace level.
const std::string& OrbitGame::SlotShot(int slot) const {
    return slot == 0 ? blue_zanui : slot == 1 ? green_zanui : slot == 2 ? red_zanui : kNone;
}

void OrbitGame::UpdateDiff(const OrbitRow& row) {
    planet_blue = row.planets[0];
    planet_green = row.planets[1];
    planet_red = row.planets[2];
    bullet_blue = row.shots[0];
    bullet_green = row.shots[1];
    bullet_red = row.shots[2];
    rotate_speed = OrbitRules::RotateSpeed(row.direction, row.speed, Random::Range(0, 100));
    // Both lists are covered because Next calls this before it deals the planets, when it is not
    // yet known which ones the board will use.
    for (auto* list : {&PlanetsOFF, &PlanetsON})
        for (auto& p : *list) {
            if (!p) continue;
            if (auto* tw = p->GetComponent<TweenScale>()) tw->to = {row.size, row.size, 0.04f};
            p->transform().localEulerAngles.z = Random::Range(0.0f, 360.0f);
        }
    // Drops the praise timer left from the last board as well. Next sets its own FeedbackOFF after
    // this call; set earlier, it would be cancelled here.
    CancelInvoke();
    next_lvl = OrbitRules::NextMark(row);
    if (!L_Niveles.empty()) {
        L_Niveles[0].tiempoAcierto = row.perHit;
        L_Niveles[0].tiempoError = row.perError;
    }
}

void OrbitGame::Next() {
    color = 0;
    for (auto& b : Bullets)
        if (b) b->SetActive(false);

    // Three different looks of the seven for the three slots.
    const int looks = static_cast<int>(std::min({Colors.size(), Blasters.size(), SVGBullets.size()}));
    // Draws again on a repeat until three different looks are found. The smallest list sets the
    // limit, so one index fits all three lists: sizes 7, 7 and 5 allow 0 to 4. With fewer than
    // three looks the previous ones stay.
    std::vector<int> pick;
    while (looks >= 3 && pick.size() < 3) {
        int i = Random::Range(0, looks);
        if (std::find(pick.begin(), pick.end(), i) == pick.end()) pick.push_back(i);
    }
    if (pick.size() == 3) {
        // One index serves colour, cannon and shot drawing, so they match. Blue, green and red are
        // just slot names from here on: with picks 4, 0, 2 the blue slot wears look 4.
        auto at = [&](int slot) { return static_cast<size_t>(pick[static_cast<size_t>(slot)]); };
        blue = Colors[at(0)], green = Colors[at(1)], red = Colors[at(2)];
        blue_blaster = Blasters[at(0)], green_blaster = Blasters[at(1)], red_blaster = Blasters[at(2)];
        blue_zanui = SVGBullets[at(0)], green_zanui = SVGBullets[at(1)], red_zanui = SVGBullets[at(2)];
    }

    // Compared before UpdateDiff replaces next_lvl with the new row's mark. The row goes up by at
    // most one per board, however many hits were made.
    if (aciertos_totales >= next_lvl) custom_lvl += 1;
    UpdateDiff(OrbitRules::Row(custom_lvl));

    for (auto& p : PlanetsON)
        if (p) {
            p->SetActive(false);
            PlanetsOFF.push_back(p);
        }
    PlanetsON.clear();
    const int counts[3] = {planet_blue, planet_green, planet_red};
    // Deals planets at random without repeats: counts 2, 1, 0 give two blue planets and one green.
    // Dealing stops early if PlanetsOFF runs out.
    for (int slot = 0; slot < 3; ++slot)
        for (int n = 0; n < counts[slot] && !PlanetsOFF.empty(); ++n) {
            size_t i = static_cast<size_t>(Random::Range(0, static_cast<int>(PlanetsOFF.size())));
            Ref<GameObject> p = PlanetsOFF[i];
            PlanetsOFF.erase(PlanetsOFF.begin() + static_cast<long>(i));
            if (!p) continue;
            p->SetActive(true);
            if (auto* s = p->GetComponent<Sprite>()) s->color = SlotColor(slot);
            // Restores a slot name on planets that ended the last board as "White"; hits and the
            // count of planets left both go by it.
            p->name = OrbitRules::SlotName(slot);
            PlanetsON.push_back(p);
        }
    for (auto& p : PlanetsON)
        if (auto* tw = p->GetComponent<TweenScale>()) tw->Restart();

    for (int c = 0; c < 3; ++c)
        if (OrbitCannon* cannon = Cannon(c)) {
            // Cannons that are not armed below keep color -1, which is how OutOfBullets passes
            // them on as unarmed.
            cannon->bullet_num = -1;
            cannon->color = -1;
            cannon->gameObject().SetActive(false);
        }
    const std::array<int, 3> shots = {bullet_blue, bullet_green, bullet_red};
    const std::array<int, 3> arm = OrbitRules::Arm(shots);
    for (int c = 0; c < 3; ++c)
        if (OrbitCannon* cannon = Cannon(c); cannon && arm[static_cast<size_t>(c)] >= 0) {
            const int slot = arm[static_cast<size_t>(c)];
            cannon->gameObject().SetActive(true);
            cannon->Arm(slot, shots[static_cast<size_t>(slot)]);
            if (cannon->blaster)
                cannon->blaster->set_path(slot == 0 ? blue_blaster : slot == 1 ? green_blaster : red_blaster);
            Color tint = SlotColor(slot);
            tint.a = 0.85f;
            for (auto& r : cannon->Colorize)
                if (r) r->color = tint;
        }

    if (Orbits) Orbits->transform().localEulerAngles.z = Random::Range(0.0f, 360.0f);
    // Replaces the timer UpdateDiff cancelled. After a cleared board the praise starts to leave
    // 0.5 + 0.85 = 1.35 seconds after the last hit, not 1.5.
    Invoke("FeedbackOFF", kPraiseOffAtBoard);
}

// Counts the planets still to hit per slot and compares them with each cannon's slot and shots. A
// missing cannon is passed as unarmed with no shots.
void OrbitGame::OutOfBullets() {
    std::array<int, 3> left = {0, 0, 0};
    for (auto& p : PlanetsON)
        if (p && p->name != "White") {
            int slot = OrbitRules::SlotOf(p->name);
            if (slot >= 0) left[static_cast<size_t>(slot)] += 1;
        }
    std::array<int, 3> armed{}, ammo{};
    for (int c = 0; c < 3; ++c) {
        OrbitCannon* cannon = Cannon(c);
        armed[static_cast<size_t>(c)] = cannon ? cannon->color : -1;
        ammo[static_cast<size_t>(c)] = cannon ? cannon->bullet_num : 0;
    }
    switch (OrbitRules::State(left, armed, ammo)) {
        case OrbitRules::Board::Cleared:
            // Cancelling first keeps a single Next pending if another shot is judged during the
            // wait; the wait then starts over. FeedbackON has to follow, as it sets a timer of its
            // own.
            CancelInvoke();
            Invoke("Next", kNextBoard);
            FeedbackON();
            break;
        case OrbitRules::Board::Lost:
            CancelInvoke();
            Invoke("Next", kNextBoard);
            FeedbackOFF();
            break;
        case OrbitRules::Board::Going:
            break;
    }
}

void OrbitGame::Feedback(const Color& c, const std::string& term) {
    if (!feedback_text) return;
    feedback_text->color = c;
    feedback_text->set_text(Localization::Get(term));
    if (auto* tw = feedback_text->GetComponent<TweenScale>()) tw->PlayForward();
    Invoke("FeedbackOFF", kPraise);
}

void OrbitGame::FeedbackON() {
    // The upper bound is excluded, so the ending is 0, 1 or 2.
    Feedback(feedback_color_good, "Juego/feedback_17_" + std::to_string(Random::Range(0, 3)));
}

void OrbitGame::FeedbackBAD() {
    Feedback(feedback_color_bad, "Juego/feedback_17_oops");
}

void OrbitGame::FeedbackOFF() {
    if (feedback_text)
        if (auto* tw = feedback_text->GetComponent<TweenScale>()) tw->PlayReverse();
}

void OrbitGame::BlockON() {
    Invoke("BlockOFF", block_time);
}

void OrbitGame::BlockOFF() {
    Invoke("BlockON", block_time);
}

void OrbitGame::PlayHit() {
    if (AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(hit_snd);
}

void OrbitGame::PlayError() {
    if (error_snd && AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(error_snd);
}

const MethodTable& OrbitGame::Methods() const {
    // Invoke is given names, not pointers, so a method scheduled by name needs its entry here. The
    // table is built once, on the first call, and linked to the base class's table.
    static const MethodTable table = MethodTable::Of<OrbitGame>(
        {
            {"Next", &OrbitGame::Next},
            {"OutOfBullets", &OrbitGame::OutOfBullets},
            {"FeedbackON", &OrbitGame::FeedbackON},
            {"FeedbackBAD", &OrbitGame::FeedbackBAD},
            {"FeedbackOFF", &OrbitGame::FeedbackOFF},
            {"BlockON", &OrbitGame::BlockON},
            {"BlockOFF", &OrbitGame::BlockOFF},
            {"MoveAgain", &OrbitGame::MoveAgain},
        },
        &GameControllerClass::Methods());
    return table;
}

}  // namespace bix
