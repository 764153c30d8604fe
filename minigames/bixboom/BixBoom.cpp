/*
 * Runs the waves of a typing game over a pool of reusable sticks, where an inactive stick is a
 * free one. Balance sets up a wave and calls NewDynamite, which drops one stick and schedules
 * itself until the wave's count is used up, then schedules the next Balance for after the longest
 * fuse. Update compares the typed text with the sticks, defuses a match, and starts the next wave
 * early once no stick is shown. The delayed calls go by name through the table in Methods.
 */
#include "minigames/bixboom/BixBoom.h"

#include "game/gameplay/GameServices.h"
#include "minigames/bixboom/DynamiteBixBoom.h"
#include "minigames/keypads/Keyboard.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"

namespace bix {

namespace {
constexpr int kPool = 15;
}  // namespace

void BixBoom::Start() {
    Prefs::SetInt("j" + std::to_string(GameID), 1);
    _GameController = Ref<BixBoom>(this);
    if (dynamites.empty()) BuildPool();
    GatherWords();
    Invoke("NewDynamite", 2);
    CallTimeBar();
    for (const BixBoomLevel& row : BixBoomRules::Levels()) AddNivel(row.hits, row.perHit, row.perError);
    Balance();
}

void BixBoom::BuildPool() {
    dynamites.clear();
    if (!iniDynamite) return;
    Transform* parent = &transform();
    // Stops at the first copy that cannot be made, so the pool may hold fewer than kPool sticks.
    for (int i = 0; i < kPool; ++i) {
        GameObject* copy = Prefabs::Instantiate("Games/BixBoom/Dynamite", parent);
        if (!copy) break;
        copy->name = "Dynamite" + std::to_string(i);
        auto* d = copy->GetComponent<DynamiteBixBoom>();
        if (!d) break;
        copy->SetActive(false);
        dynamites.push_back(Ref<DynamiteBixBoom>(*d));
    }
    // The stick already placed in the scene is not in the pool, so left active it would stand on
    // the stage without being counted or matched.
    iniDynamite->gameObject().SetActive(false);
}

void BixBoom::GatherWords() {
    auto list = [](const char* term, const char* fallback, const char* placeholder) {
        return BixBoomRules::WordList(Localization::Find(term).value_or(""), fallback, placeholder);
    };
    words2 = list("Juego/dos6", "OH", "DOS LETRAS");
    words3 = list("Juego/tres6", "UPS", "TRES LETRAS");
    words4 = list("Juego/cuatro6", "OOPS", "");
    words5 = list("Juego/cinco6", "WOOPS", "");
}

std::vector<std::string>& BixBoom::Words(int letters) {
    switch (letters) {
        case 2:
            return words2;
        case 3:
            return words3;
        case 4:
            return words4;
        default:
            return words5;
    }
}

void BixBoom::setting(int letters, int count, bool g, bool y, bool r) {
    noLetras = letters;
    dynamite_no = count;
    green = g;
    yellow = y;
    red = r;
}

void BixBoom::Balance() {
    BixBoomWave w = BixBoomRules::Wave(nivel);
    setting(w.letters, w.sticks, w.green, w.yellow, w.red);
    // A copy, since NewDynamite erases each word it draws and the full list is needed again for
    // later waves.
    word_pool = Words(noLetras);
    // The order is green, yellow, red, matching the colour flags passed to setting.
    const float lengths[3] = {green_state, yellow_state, red_state};
    BixBoomFuses f = BixBoomRules::Fuses(w, lengths, [](int n) { return Random::Range(0, n); });
    times = f.times;
    max_time = f.max_time;
    if (keyboard) keyboard->Clear();
    if (BixPanicMove) BixPanicMove->SetTrigger("MOVE");
    // When Update starts a wave early, the old wave's delayed Balance is still waiting and would
    // otherwise break into the new one.
    CancelInvoke();
    NewDynamite();
}

Vector3 BixBoom::FreeSpot() const {
    // A stick lands on a spot no shown stick holds, so every word stays readable.
    std::vector<Vector3> free;
    for (const Vector3& s : spots) {
        bool taken = false;
        // Compares the resting place rather than the current position, so a stick that is still
        // moving already holds its spot.
        for (const auto& d : dynamites)
            if (d && d->gameObject().activeSelf() && (d->rest - s).magnitude() < 0.01f) taken = true;
        if (!taken) free.push_back(s);
    }
    // With every spot held the sticks have to share, so any spot is drawn; with no spots set up
    // the result is the zero vector.
    if (free.empty())
        return spots.empty() ? Vector3{} : spots[Random::Range(0, static_cast<int>(spots.size()))];
    return free[Random::Range(0, static_cast<int>(free.size()))];
}

// Drops one stick of the wave. The count goes down even when the pool has no free stick, so the
// chain of delayed calls still reaches its end.
void BixBoom::NewDynamite() {
    DynamiteBixBoom* stick = nullptr;
    for (auto& d : dynamites)
        if (d && !d->gameObject().activeSelf()) {
            stick = d.get();
            break;
        }
    if (stick) {
        if (!times.empty()) {
            // Each fuse is drawn at random and removed, so the wave's set is dealt out exactly
            // once. When none are left, the stick keeps the time it had before.
            int i = Random::Range(0, static_cast<int>(times.size()));
            stick->time = times[i];
            times.erase(times.begin() + i);
        }
        // Covers a stick that kept a longer time from before, as the next wave is timed by
        // max_time.
        if (stick->time > max_time) max_time = stick->time;
        // Must come before the stick is activated: once shown, its old resting place would count
        // as taken.
        stick->rest = FreeSpot();
        stick->gameObject().SetActive(true);
        stick->CalculateAnim(green_state);
        // A short list runs dry in a long wave: it starts over rather than drawing from nothing.
        if (word_pool.empty()) word_pool = Words(noLetras);
        if (!word_pool.empty()) {
            int i = Random::Range(0, static_cast<int>(word_pool.size()));
            stick->SetWord(word_pool[i]);
            word_pool.erase(word_pool.begin() + i);
        }
    }
    --dynamite_no;
    // A wave of 3 drops sticks at 0, 0.15 and 0.3 seconds. The third call brings the count to 0
    // and schedules Balance, 7.95 seconds later if the longest fuse is 7.
    if (dynamite_no > 0) {
        CancelInvoke();
        Invoke("NewDynamite", 0.15f);
    } else {
        if (mecha_snd && !mecha_snd->isPlaying()) {
            // With effects switched off the loop still plays, at volume 0, so the isPlaying checks
            // work the same either way.
            mecha_snd->volume = Prefs::GetInt("SFX", 1) > 0 ? 0.72f : 0;
            mecha_snd->set_loop(true);
            mecha_snd->Play();
        }
        CancelInvoke();
        Invoke("Balance", max_time + 0.95f);
    }
}

int BixBoom::shownSticks() const {
    int n = 0;
    for (const auto& d : dynamites)
        if (d && d->gameObject().activeSelf()) ++n;
    return n;
}

void BixBoom::Shock() {
    if (BixPanic) BixPanic->SetTrigger("SHOCK");
}

void BixBoom::Update() {
    GameControllerClass::Update();
    if (ended()) {
        StopLoop();
        return;
    }
    const std::string typed = keyboard ? keyboard->input : std::string();
    if (typed != prev_input) {
        // Every pool slot gets an entry, even an empty reference, so the index Defused returns is
        // also the index in dynamites.
        std::vector<BixBoomRules::Stick> sticks;
        for (const auto& d : dynamites)
            sticks.push_back({d && d->gameObject().activeSelf(), d && d->isActive, d ? d->word() : ""});
        int hit = BixBoomRules::Defused(sticks, typed);
        if (hit >= 0) {
            DynamiteBixBoom& d = *dynamites[hit];
            for (auto& g : gud_texts)
                if (g && !g->gameObject().activeSelf()) {
                    g->set_text(d.word());
                    g->gameObject().SetActive(true);
                }
            Acierto();
            GameServices::PlayClip(Deactiv_snd, 0.82f);
            if (keyboard) keyboard->Clear();
            d.Defuse();
            // Looked up after Defuse, so the fuse sound goes on while another shown stick is still
            // armed.
            bool armed = false;
            for (const auto& s : dynamites)
                if (s && s->gameObject().activeSelf() && s->isActive) armed = true;
            if (!armed) StopLoop();
        }
    }
    // The pool check matters: with no sticks at all the count is always 0, and Balance would run
    // on every frame.
    if (!dynamites.empty() && shownSticks() == 0) Balance();
}

void BixBoom::StopLoop() {
    if (mecha_snd && mecha_snd->isPlaying()) mecha_snd->Stop();
}

void BixBoom::OnPause() {
    if (canvas) canvas->SetActive(false);
}

void BixBoom::OnUnpause() {
    if (canvas) canvas->SetActive(true);
}

void BixBoom::OnDestroy() {
    StopLoop();
    GameControllerClass::OnDestroy();
}

const MethodTable& BixBoom::Methods() const {
    // Balance and NewDynamite are given to Invoke as text, so renaming either means changing the
    // entry here and those strings together. The base class's table is passed along so that its
    // own names stay available.
    static const MethodTable table = MethodTable::Of<BixBoom>(
        {
            {"Balance", &BixBoom::Balance},
            {"NewDynamite", &BixBoom::NewDynamite},
        },
        &GameControllerClass::Methods());
    return table;
}

}  // namespace bix
