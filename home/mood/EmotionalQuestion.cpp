/*
 * Runs one round of the mood question, from restoring kept answers to paying the reward. Start
 * loads the kept answers, Answer changes a scale, and Collect starts one EmoSubmit routine for
 * each answered scale that is not stored yet. The routines share sent, expected_ and failed_, and
 * the last reply hands over to Finished, which pays and closes or keeps the answers for another
 * try. While sending_ is set the answers are frozen, so the reward paid matches what was sent.
 */
#include "home/mood/EmotionalQuestion.h"

#include <cstdio>

#include "core/backend/DataService.h"
#include "core/profile/Bix.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/ObjExplosion.h"
#include "core/ui/pop.h"
#include "home/homepage/BubbleSchedule.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/device/TrustedClock.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"

namespace bix {

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
// A chosen face wears its ring; the other face of a chosen scale fades, so the choice reads at a glance.
void Mark(const Ref<GameObject>& face, bool chosen, bool otherChosen) {
    GameObject* g = face.get();
    if (!g) return;
    if (Transform* ring = g->transform().Find("Ring")) ring->gameObject().SetActive(chosen);
    // Fading depends on the opposite face being chosen, so an unanswered scale shows both faces at
    // full strength.
    const float a = otherChosen ? 0.45f : 1;
    if (auto* art = g->GetComponent<Sprite>()) art->color = Color(1, 1, 1, a);
    // The button paints its face again whenever it shows, so it has to know the faded colour too.
    if (auto* b = g->GetComponent<Button>()) {
        b->normal = Color(1, 1, 1, a);
        b->pressed = Color(0.8f, 0.8f, 0.8f, a);
    }
    g->transform().localScale = chosen ? Vector3(1.12f, 1.12f, 1) : Vector3::one();
}
BubbleSchedule::Date Today() {
    return BubbleSchedule::LocalDate(TrustedClock::UtcNow());
}
// Compares the day kept in Prefs with today on the trusted clock. Finished writes these three keys
// after a fully stored round, so a failed round leaves the question open.
bool AnsweredToday() {
    const BubbleSchedule::Date last{Prefs::GetInt("Emo_lastyear"), Prefs::GetInt("Emo_lastmonth"),
                                    Prefs::GetInt("Emo_lastday")};
    return BubbleSchedule::AnsweredToday(last, Today());
}
}  // namespace

const MethodTable& EmotionalQuestion::Methods() const {
    static const auto table = MethodTable::Of<EmotionalQuestion>({
        {"SELECT_SAD", &EmotionalQuestion::SELECT_SAD},
        {"SELECT_HAPPY", &EmotionalQuestion::SELECT_HAPPY},
        {"SELECT_TIRED", &EmotionalQuestion::SELECT_TIRED},
        {"SELECT_ENERGETIC", &EmotionalQuestion::SELECT_ENERGETIC},
        {"SELECT_ANGRY", &EmotionalQuestion::SELECT_ANGRY},
        {"SELECT_RELAXED", &EmotionalQuestion::SELECT_RELAXED},
        {"Collect", &EmotionalQuestion::Collect},
        {"CLOSE", &EmotionalQuestion::CLOSE},
    });
    return table;
}

// Pays 5 zanuis per answered scale, and 1 exp on top for the full set; a count outside 1 to 3 pays
// nothing.
EmotionalQuestion::Reward EmotionalQuestion::RewardFor(int answered) {
    switch (answered) {
        case 1:
            return {5, 0};
        case 2:
            return {10, 0};
        case 3:
            return {15, 1};
        default:
            return {0, 0};
    }
}

void EmotionalQuestion::Start() {
    Show(LOAD, false);
    if (error_txt) error_txt->gameObject().SetActive(false);
    // Answers a failed send kept, as long as they are today's question's.
    const std::string kept = Prefs::GetString(kPendingKey);
    int v[3] = {0, 0, 0}, mask = 0;
    // All four numbers must parse, or the text is dropped below. For example "1,-1,0,1" brings
    // back happy and tired, leaves the third scale open, and marks the first as stored already.
    if (!kept.empty() && !AnsweredToday() &&
        std::sscanf(kept.c_str(), "%d,%d,%d,%d", &v[0], &v[1], &v[2], &mask) == 4) {
        for (int i = 0; i < 3; ++i) {
            // Kept numbers are cut to -1, 0 or 1, the values Paint and EmoSubmit work with.
            packs[i].value = v[i] < 0 ? -1 : v[i] > 0 ? 1 : 0;
            // Bit i of the mask belongs to packs[i]; a scale without an answer does not count as
            // stored, whatever its bit says.
            stored_[i] = packs[i].value != 0 && (mask >> i & 1);
        }
    } else if (!kept.empty()) {
        Prefs::DeleteKey(kPendingKey);
    }
    for (int p = 1; p <= 3; ++p) Paint(p);
    // The totals are filled in here instead of through Set_Reward, which would also bounce the
    // badge and play the tap effect on opening.
    reward = 0;
    for (const Pack& p : packs) reward += p.value != 0;
    if (reward_txt) reward_txt->set_text(std::to_string(reward));
    const Reward r = RewardFor(reward);
    if (zanuis_txt) zanuis_txt->set_text("+" + std::to_string(r.zanuis));
    if (exp_txt) exp_txt->set_text("+" + std::to_string(r.exp));
}

void EmotionalQuestion::Paint(int pack) {
    const Pack& p = packs[pack - 1];
    Mark(p.negative, p.value<0, p.value> 0);
    Mark(p.positive, p.value > 0, p.value < 0);
}

void EmotionalQuestion::Answer(int pack, int side) {
    // Taps during a send are ignored: the routines already carry their values, and Finished pays
    // from reward as it stands then.
    if (sending_ || pack < 1 || pack > 3 || (side != -1 && side != 1)) return;
    Pack& p = packs[pack - 1];
    // With value 1, another tap on side 1 gives 0, while a tap on side -1 switches straight to -1.
    p.value = p.value == side ? 0 : side;
    stored_[pack - 1] = false;  // a changed answer is a new one to send
    Paint(pack);
    Set_Reward();
}

void EmotionalQuestion::Set_Reward() {
    reward = 0;
    for (const Pack& p : packs) reward += p.value != 0;
    if (reward_txt) reward_txt->set_text(std::to_string(reward));
    const Reward r = RewardFor(reward);
    if (zanuis_txt) zanuis_txt->set_text("+" + std::to_string(r.zanuis));
    if (exp_txt) exp_txt->set_text("+" + std::to_string(r.exp));
    if (TweenScale* boop = reward_anim.get()) {
        // Rewinding first makes a quick second tap bounce the badge from the start again.
        boop->ResetToBeginning();
        boop->PlayForward();
    }
    MenuFeedback::Effect(kTapEffect);
}

void EmotionalQuestion::Collect() {
    // A second tap while replies are due would reset the counters under the running routines and
    // send the same answers twice.
    if (sending_) return;
    MenuFeedback::Event("Pregunta_Emocional", {{"Respuestas", std::to_string(reward)}});
    // Nothing answered, or today is answered already (the reward is once a day): nothing to send.
    if (reward == 0 || AnsweredToday()) {
        Prefs::DeleteKey(kPendingKey);
        CLOSE();
        return;
    }
    sending_ = true;
    failed_ = false;
    sent = 0;
    expected_ = 0;
    Show(CONTENT, false);
    Show(LOAD, true);
    if (error_txt) error_txt->gameObject().SetActive(false);
    // With values 1, -1, 0 and the first scale stored already, one send starts, for pack 2, and
    // expected_ ends at 1.
    for (int pack = 1; pack <= 3; ++pack) {
        if (packs[pack - 1].value == 0 || stored_[pack - 1]) continue;
        ++expected_;
        StartCoroutine(EmoSubmit(pack, packs[pack - 1].value));
    }
    if (expected_ == 0) Finished();  // every answer was stored by an earlier try
}

// Sends one scale and records the outcome in stored_, which lets a later Collect skip it. Without
// a loaded profile the id goes out as -1.
Routine EmotionalQuestion::EmoSubmit(int pack, int valor) {
    const HttpFields fields{{"id", std::to_string(Bix::_bix ? Bix::_bix->get_id() : -1)},
                            {"pack", std::to_string(pack)},
                            {"emocion", "0"},
                            {"valor", std::to_string(valor)}};
    const std::string reply = co_await DataService::Post("/UserData/setfeels", fields, *this);
    Log("Esto nos devuelve la primera consulta " + reply);
    // Any other reply, an empty one included, fails the round, but scales that did get through
    // stay marked as stored.
    if (reply == "correcto")
        stored_[pack - 1] = true;
    else
        failed_ = true;
    // Replies may come back in any order; the one that brings sent up to expected_ settles the
    // round.
    if (++sent == expected_) Finished();
}

void EmotionalQuestion::Finished() {
    // This has to be cleared before the CLOSE below, which would otherwise take the round as
    // unfinished and write back the pending key just deleted.
    sending_ = false;
    if (failed_) {
        // Not every answer reached the service: keep them, say so, pay nothing and leave today open.
        SavePending();
        Show(LOAD, false);
        Show(CONTENT, true);
        if (error_txt) {
            error_txt->set_text(Localization::Get("Home/mood_error"));
            error_txt->gameObject().SetActive(true);
        }
        return;
    }
    Prefs::DeleteKey(kPendingKey);
    // reward counts every answered scale, not just this round's sends: two stored earlier and one
    // now still pay 15 zanuis and 1 exp.
    const Reward r = RewardFor(reward);
    if (Bix::_bix) {
        if (r.exp > 0)
            Bix::_bix->add_zanuis(r.zanuis, r.exp);
        else
            Bix::_bix->add_zanuis(r.zanuis);
    }
    if (ObjExplosion::_obj) ObjExplosion::_obj->SetExplosion(r.zanuis, 1);
    MenuFeedback::Effect(kCollectEffect);
    const BubbleSchedule::Date today = Today();
    Prefs::SetInt("Emo_lastday", today.day);
    Prefs::SetInt("Emo_lastmonth", today.month);
    Prefs::SetInt("Emo_lastyear", today.year);
    CLOSE();
}

// Writes the three values and the stored mask in the order Start reads them. Values -1, 1, 0 with
// the second scale stored give "-1,1,0,2".
void EmotionalQuestion::SavePending() const {
    int mask = 0;
    for (int i = 0; i < 3; ++i) mask |= stored_[i] ? 1 << i : 0;
    Prefs::SetString(kPendingKey, std::to_string(packs[0].value) + "," + std::to_string(packs[1].value) +
                                      "," + std::to_string(packs[2].value) + "," + std::to_string(mask));
}

void EmotionalQuestion::CLOSE() {
    // Answers still on their way are dropped with the pop-up; today stays open, nothing is paid.
    if (sending_) SavePending();
    // Stopping the routines keeps a late reply from reaching Finished and paying after the close.
    // A scale whose reply was dropped is still unmarked in stored_, so it is sent again next time.
    StopAllCoroutines();
    sending_ = false;
    if (pop::_pop) pop::_pop->ClosePop();
}

}  // namespace bix
