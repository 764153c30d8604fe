/*
 * Fills the two mood charts with one pack's weekly shares and keeps the buttons, title and panels
 * in step. Load_Emo marks the selection and starts Chain, which collects the weeks in local arrays
 * and hands them to the charts at the end. generation_ ties the two together: each accepted
 * selection and each disable raises it, and a chain that resumes with an older number quits
 * without touching anything.
 */
#include "stats/mood/MoodEvolution.h"

#include <ctime>
#include <string>

#include "core/backend/DataService.h"
#include "core/profile/Bix.h"
#include "core/ui/MenuFeedback.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/TrustedClock.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"
#include "stats/charts/SVGbarChart.h"

namespace bix {
namespace {

void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

int CurrentMonth() {
    const std::time_t t = static_cast<std::time_t>(TrustedClock::UtcNow());
    std::tm tm{};
    gmtime_r(&t, &tm);
    // tm_mon counts from 0, so January becomes 1 here.
    return tm.tm_mon + 1;
}

}  // namespace

void MoodEvolution::Open() {
    Show(PROFILE, false);
    gameObject().SetActive(true);
    const auto labels = EvolutionMath::Months(month > 0 ? month : CurrentMonth());
    for (size_t i = 0; i < months.size(); ++i)
        if (Label* l = months[i].get()) l->set_text(Localization::Get("Month/" + std::to_string(labels[i])));
    Load_Emo(1);
}

void MoodEvolution::Close() {
    MenuFeedback::Effect(1);
    Show(PROFILE, true);
    gameObject().SetActive(false);
}

void MoodEvolution::OnDisable() {
    ++generation_;  // the load stops with the view; the next opening loads again
    StopAllCoroutines();
    // Reset by hand because the stopped chain no longer reaches its own Busy(false).
    loading_ = false;
}

void MoodEvolution::Retry() {
    MenuFeedback::Effect(5);
    Load_Emo(pack_);
}

void MoodEvolution::Load_Emo(int pack) {
    // pack - 1 later indexes the three-entry colour arrays in Chain, so other numbers must not get
    // past here.
    if (pack < 1 || pack > 3) return;
    pack_ = pack;
    for (size_t i = 0; i < btns.size(); ++i)
        if (GameObject* b = btns[i].get()) {
            const bool on = static_cast<int>(i) + 1 == pack;
            b->transform().localScale = on ? Vector3(1.12f, 1.12f, 1) : Vector3::one();
            if (on)
                if (GameObject* sq = select_square.get()) {
                    const Vector3 p = b->transform().localPosition;
                    sq->transform().localPosition = Vector3(p.x, p.y, sq->transform().localPosition.z);
                }
        }
    if (Label* t = title.get()) t->set_text(Localization::Get("Mood/pack" + std::to_string(pack)));
    ++generation_;  // the load before this one stops here
    StopAllCoroutines();
    // Cleared before Busy, which reads failed_ to decide whether the error panel shows.
    failed_ = false;
    Busy(true);
    StartCoroutine(Chain(pack, generation_));
}

void MoodEvolution::Busy(bool on) {
    loading_ = on;
    // After a failure these stay hidden although nothing loads any more; the error panel shows
    // instead.
    for (auto& o : L_ObjetosCambioActive) Show(o, !on && !failed_);
    Show(LOAD, on);
    Show(error, failed_);
}

Routine MoodEvolution::Chain(int pack, uint64_t generation) {
    std::array<float, EvolutionMath::kPoints> top{}, bottom{};
    const std::string id = std::to_string(Bix::_bix ? Bix::_bix->get_id() : -1);
    for (int mes = 1; mes <= EvolutionMath::kMonths; ++mes)
        for (int semanas = 0; semanas < EvolutionMath::kWeeks; ++semanas) {
            const HttpFields form{{"idUser", id},
                                  {"pack", std::to_string(pack)},
                                  {"semana", std::to_string(semanas)},
                                  {"restaMes", std::to_string(EvolutionMath::RestaMes(mes))}};
            const std::string reply = co_await DataService::Post("/Evo/evofeels", form, *this);
            // The wait may outlast the selection; setting failed_ or calling Busy from here would
            // then disturb the newer load.
            if (generation != generation_) co_return;
            auto count = MoodCount::Read(reply);
            if (!count) {
                Log("[MoodEvolution] Error en el servidor: pack " + std::to_string(pack));
                // Set before Busy(false), which would otherwise bring the content back instead of
                // the error.
                failed_ = true;
                Busy(false);
                co_return;
            }
            const auto point = EvolutionMath::Mood(*count);
            // The position comes from week and month, not from a running count, so it does not
            // depend on the order of the requests.
            const auto slot = static_cast<size_t>(EvolutionMath::Slot(semanas, mes));
            top[slot] = point.top;
            bottom[slot] = point.bottom;
        }
    // Every week read: both charts take the whole load at once.
    const auto p = static_cast<size_t>(pack - 1);
    if (SVGbarChart* c = top_chart.get()) {
        c->chart_color = topColors[p];
        c->values.assign(top.begin(), top.end());
        c->UpdateChart();
    }
    if (SVGbarChart* c = bot_chart.get()) {
        c->chart_color = bottomColors[p];
        c->values.assign(bottom.begin(), bottom.end());
        c->UpdateChart();
    }
    // Changes only after a complete load, so after a failure shown_ can differ from pack_.
    shown_ = pack;
    Busy(false);
}

}  // namespace bix
