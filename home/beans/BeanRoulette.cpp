/*
 * Plays out a draw whose result is known before the wheel moves. Start asks the service through
 * Retry and Draw, and the spin button appears once pick is set. Press and Release wind the wheel
 * and call Throw, which fixes the start and end angles; Update then moves the wheel between them
 * and calls SpinEnd, which books PrizePass. Accept plants the bean. The status field guards this
 * order: it goes from Idle to Spinning to Stopped and never back.
 */
#include "home/beans/BeanRoulette.h"

#include <algorithm>
#include <cmath>

#include "core/achievements/Logros.h"
#include "core/backend/DataService.h"
#include "core/profile/Bix.h"
#include "core/ui/AudioController.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/ScreenHooks.h"
#include "core/ui/pop.h"
#include "home/beans/BeanRules.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix {

namespace {
constexpr const char* kSpinLoop = "audio/beans/spin.ogg";
constexpr const char* kClak = "audio/beans/clak.ogg";
constexpr const char* kPrize = "audio/beans/prize.ogg";
constexpr const char* kWind = "audio/beans/wind.ogg";
constexpr float kWindFor = 0.9f;     // the longest wind-up
// A full wind-up therefore turns the wheel by 20 * 0.9 = 18 degrees.
constexpr float kWindSpeed = 20.0f;  // degrees per second while winding

void Play(const char* path, float volume = 1) {
    if (AudioController* a = AudioController::_AudioControl.get()) a->ShootThis(std::string(path), volume);
}
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
float EaseOut(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    const float u = 1 - x;
    // Fast at first, slow at the end: at half the time x is 0.5 and the result 1 - 0.125 = 0.875.
    return 1 - u * u * u;
}
}  // namespace

const MethodTable& BeanRoulette::Methods() const {
    static const auto table = MethodTable::Of<BeanRoulette>({
        {"Throw", &BeanRoulette::Throw},
        {"SpinEnd", &BeanRoulette::SpinEnd},
        {"PrizePass", &BeanRoulette::PrizePass},
        {"Accept", &BeanRoulette::Accept},
        {"Close", &BeanRoulette::Close},
        {"Retry", &BeanRoulette::Retry},
    });
    return table;
}

int BeanRoulette::get_pick() const {
    if (pick >= 0) return pick;
    return Bix::_bix ? Bix::_bix->get_habichuela() : -1;
}

float BeanRoulette::Wheel() const {
    return wheel ? wheel->transform().localEulerAngles.z : 0;
}

void BeanRoulette::SetWheel(float z) {
    if (GameObject* w = wheel.get()) w->transform().localEulerAngles = Vector3(0, 0, z);
}

void BeanRoulette::Start() {
    // Records the colours before Paint changes them. A missing sprite still adds an entry, so that
    // indexes match those of sectors.
    for (const auto& s : sectors) cheese_color.push_back(s ? s->color : Color::white());
    Show(prize_panel, false);
    Show(close_btn, true);
    Retry();
}

// Serves the first request as well as later ones, and so resets all three objects.
void BeanRoulette::Retry() {
    Show(error_obj, false);
    Show(wait_obj, true);
    Show(spin_btn, false);
    StartCoroutine(Draw());
}

Routine BeanRoulette::Draw() {
    const int id = Bix::_bix ? Bix::_bix->get_id() : -1;
    const HttpFields fields{{"user", std::to_string(id)}};
    const std::string reply = co_await DataService::Post("/Presents/tirada", fields, *this);
    Show(wait_obj, false);
    // Accepts a single digit below kTiers and nothing else, so pick is always a valid tier once
    // set.
    if (reply.size() == 1 && reply[0] >= '0' && reply[0] < '0' + BeanRules::kTiers) {
        pick = reply[0] - '0';
        Show(spin_btn, true);
        co_return;
    }
    // "plantada" (a bean grows already, planted from another device) or no answer: nothing to spin.
    Log("tirada: " + reply);
    Show(error_obj, true);
}

void BeanRoulette::Press() {
    // Before the service answers there is no tier to stop on, so winding is refused too.
    if (status != Idle || !ready()) return;
    hold_ = true;
    held_ = 0;
    Play(kWind, 0.5f);
}

void BeanRoulette::Release() {
    // A release without an accepted press does nothing, such as one that began before the draw
    // arrived.
    if (!hold_) return;
    hold_ = false;
    Throw();
}

void BeanRoulette::Throw() {
    if (status != Idle || !ready()) return;
    // Set first: from here Press, Throw and Close all refuse, so the spin cannot be restarted or
    // left by the button.
    status = Spinning;
    Show(spin_btn, false);
    Show(close_btn, false);
    // A sector of the drawn tier, then a stop within 12 degrees of its middle.
    std::vector<int> ofTier;
    // Several sectors may share a tier; one is chosen at random, which varies the stop but not the
    // prize.
    for (int s = 0; s < BeanRules::kSectors; ++s)
        if (BeanRules::SectorTier(s) == pick) ofTier.push_back(s);
    const int sector = ofTier[static_cast<size_t>(Random::Range(0, static_cast<int>(ofTier.size())))];
    const float stop =
        BeanRules::StopAngle(BeanRules::CentreAngle(sector), Random::Range(0, 3), Random::Range(-2.0f, 2.0f));
    // Whole turns do not change how the wheel looks. From 18 degrees with Loops at 5, from_ is
    // 1818, and a stop at 130 makes a turn of 1688 degrees. The loop below ensures at least one
    // full turn even if Loops is small.
    from_ = Wheel() + Loops * 360.0f;
    // The wheel turns clockwise: from the wound angle plus whole turns down to the stop.
    to_ = stop;
    while (to_ > from_ - 360.0f) to_ -= 360.0f;
    spun_ = 0;
    MenuFeedback::Event("Spin_bix", {{"Event", "Tirada"}});
    if (AudioController* a = AudioController::_AudioControl.get()) a->DoFadeIn(std::string(kSpinLoop));
    CancelInvoke();
}

void BeanRoulette::SpinEnd() {
    // Ends the spinning branch of Update and makes Paint leave the sectors alone, so the colours
    // set below stay.
    status = Stopped;
    for (size_t i = 0; i < sectors.size(); ++i) {
        Sprite* s = sectors[i].get();
        if (!s) continue;
        const bool lit = BeanRules::InWindow(BeanRules::SectorAngle(static_cast<int>(i), Wheel()));
        s->color = BeanRules::Lit(cheese_color[i], darken, lit ? 1.0f : 0.0f);
    }
    if (AudioController* a = AudioController::_AudioControl.get()) a->DoFadeOut();
    // Half a second with the winning sector lit before the panel covers the view.
    Invoke("PrizePass", 0.5f);
}

void BeanRoulette::PrizePass() {
    // Also reachable by name through Methods, hence the check that the wheel has stopped.
    if (status != Stopped) return;
    Play(kPrize);
    const BeanRules::Tier* tier = BeanRules::TierOf(get_pick());
    if (!tier) return;
    if (prize_art) prize_art->set_path(tier->art);
    if (hours)
        hours->set_text(std::to_string(tier->hours) + " " +
                        Localization::GetPlural("Global/Horas", tier->hours));
    if (typeobean) typeobean->set_text(Localization::Get(tier->nameTerm));
    Show(prize_panel, true);
    if (TweenScale* pop = prize_pop.get()) pop->Restart();
}

void BeanRoulette::Accept() {
    // accepted_ keeps a second tap, or Close after Accept, from planting and counting twice.
    if (status != Stopped || accepted_ || !Bix::_bix) return;
    accepted_ = true;
    // Must come before the planted hook, whose listeners may read the new bean from the profile.
    Bix::_bix->set_habichuela(pick);
    if (Logros* l = Logros::_o.get()) l->add_interacciones(1, 1);  // the first spin opens the bean corner
    Prefs::SetInt(kSpunKey, 1);
    if (auto& planted = ScreenHooks::Get().homeBeanPlanted) planted();
    if (pop::_pop) pop::_pop->ClosePop();
}

void BeanRoulette::Close() {
    // Leaving in mid-spin would drop the throw before its bean is planted.
    if (status == Spinning) return;
    if (status == Stopped && !accepted_) {
        Accept();  // a drawn bean is always planted: it is the player's already
        return;
    }
    if (pop::_pop) pop::_pop->ClosePop();
}

void BeanRoulette::OnDestroy() {
    // SpinEnd normally fades the spin loop out; if the screen goes first, it is done here.
    if (status == Spinning)
        if (AudioController* a = AudioController::_AudioControl.get()) a->DoFadeOut();
}

void BeanRoulette::Paint() {
    const float wheelZ = Wheel();
    // Also bounded by cheese_color, which is filled in Start and could be shorter than sectors.
    for (size_t i = 0; i < sectors.size() && i < cheese_color.size(); ++i) {
        Sprite* s = sectors[i].get();
        if (!s) continue;
        if (status == Idle)
            s->color = BeanRules::Lit(cheese_color[i], darken,
                                      static_cast<int>(i) == BeanRules::ChaserSector(t) ? 1.0f : 0.0f);
        else if (status == Spinning)
            s->color =
                BeanRules::Lit(cheese_color[i], darken,
                               BeanRules::SpinLight(BeanRules::SectorAngle(static_cast<int>(i), wheelZ)));
    }
    // The rim lights swap once per unit of t: at 2.4 the second of each pair is white, at 3.1 the
    // first.
    const bool odd = static_cast<int>(std::floor(t)) % 2 == 1;
    // Stepping by pairs leaves an odd light at the end untouched.
    for (size_t i = 0; i + 1 < lights.size(); i += 2) {
        if (Sprite* a = lights[i].get()) a->color = odd ? Color::white() : light_dark;
        if (Sprite* b = lights[i + 1].get()) b->color = odd ? light_dark : Color::white();
    }
    Show(cartel_light, t <= BeanRules::ChaserWrap() * 0.5f);
}

void BeanRoulette::Update() {
    const float dt = Time::deltaTime();
    if (hold_ && status == Idle) {
        held_ += dt;
        // held_ grows before the test, so a long frame that passes the limit adds no angle.
        if (held_ <= kWindFor) SetWheel(Wheel() + kWindSpeed * dt);
    }
    if (status == Spinning) {
        spun_ += dt;
        const float k = EaseOut(spun_ / duration);
        // EaseOut clamps its input, so a last frame that runs past duration still lands exactly on
        // to_.
        SetWheel(from_ + (to_ - from_) * k);
        // The pin clicks each time a sector boundary passes under it.
        const int under =
            static_cast<int>(std::floor((210.0f - 120.0f - Wheel()) / BeanRules::kSectorDegrees + 0.5f));
        if (under != lastSector_) {
            // -1 means no sector noted yet: the first one is stored without a click.
            if (lastSector_ != -1) {
                Play(kClak, 0.6f);
                if (GameObject* p = pin.get()) p->transform().localEulerAngles = Vector3(0, 0, 18);
            }
            lastSector_ = under;
        }
        // Comes after SetWheel, because SpinEnd reads the wheel's angle to find the lit sector.
        if (spun_ >= duration) SpinEnd();
    }
    if (GameObject* p = pin.get()) {  // the pin falls back after each click
        const float z = p->transform().localEulerAngles.z;
        // Loses a share of its angle per frame: at dt 0.02, 18 degrees become 14.4. The lower
        // bound of 0 stops a frame longer than 0.1 seconds from swinging it to the other side.
        p->transform().localEulerAngles = Vector3(0, 0, z * std::max(0.0f, 1 - 10 * dt));
    }
    t += BeanRules::kChaserSpeed * dt;
    if (t >= BeanRules::ChaserWrap()) t = 0;
    // Last, so it paints with this frame's wheel angle, status and chaser clock.
    Paint();
}

}  // namespace bix
