/*
 * Holds the player's standings for the statistics screens and loads them in two separate
 * coroutines. Chain fetches percentiles in a fixed order, intelligences, then games one by one,
 * then capacities, and is started by the first visit that finds a catalogue. Summaries works
 * through a queue of game ids and starts afresh with each such visit. Both record their failures
 * in state that Retry reads to carry on, and the getters answer from whatever has arrived so far,
 * with a fallback for the rest.
 */
#include "stats/hub/TOI.h"

#include <algorithm>

#include "core/backend/CommaReply.h"
#include "core/backend/DataService.h"
#include "core/backend/TopTenEntry.h"
#include "core/catalogue/BixGame.h"
#include "core/catalogue/GamesCatalogue.h"
#include "core/profile/Bix.h"
#include "game/catalogue/GameRanking.h"
#include "platform/core/Log.h"
#include "stats/model/Intelligences.h"
#include "stats/model/StatsFormat.h"

namespace bix {

namespace {
std::vector<BixGame>* Catalogue() {
    // Points at the live list, or is null without a profile. Code that waits for a reply asks
    // again afterwards instead of keeping the pointer.
    return Bix::_bix ? &Bix::_bix->tha_games : nullptr;
}
}  // namespace

std::string TOI::UserId() {
    return std::to_string(Bix::_bix ? Bix::_bix->get_id() : -1);
}

void TOI::Awake() {
    _TOI = *this;
    if (caps.empty()) caps = Capacidad::Load();
    // Each entry packs a sub-capacity id in x and its value in y, -1 until loaded. An id shared by
    // several capacities is added once. Ids pass through a float, which holds whole numbers
    // exactly up to 16777216.
    if (capacidades.empty())
        for (const Capacidad& c : caps)
            for (int s : c.subcapacidades)
                if (std::none_of(capacidades.begin(), capacidades.end(),
                                 [s](const Vector3& v) { return static_cast<int>(v.x) == s; }))
                    capacidades.emplace_back(static_cast<float>(s), -1.0f, 0.0f);
}

void TOI::OnDestroy() {
    // Cleared only if it still names this object, so destroying an older one does not unregister
    // its successor.
    if (_TOI.get() == this) _TOI = Ref<TOI>();
}

void TOI::BeginVisit() {
    // The new number makes a Summaries loop from an earlier visit stop at its next check.
    ++visit_;
    std::vector<BixGame>* games = Catalogue();
    if (!games) return;
    if (state_ == State::Idle) {
        const size_t n = games->size();
        // Placeholders let the getters answer before any reply. The per-game lists take the
        // catalogue's size at this moment, and Chain also stops at that size if the catalogue
        // grows later.
        percentiles.assign(7, -1);
        percentiles_juegos.assign(n, -1);
        loaded_percentiles_juegos.assign(n, false);
        ranking_ppl_juegos.assign(n, kDefaultRanked);
        init = true;
        state_ = State::Loading;
        Bump();
        StartCoroutine(Chain());
    }
    queue_.clear();
    asked_.clear();
    for (const BixGame& g : *games)
        if (!g.inDev) queue_.push_back(g.id);
    summariesRunning_ = true;
    StartCoroutine(Summaries(visit_));
    Bump();
}

void TOI::Retry() {
    if (state_ == State::Failed) {
        // Chain resumes where it failed, since step_ and nextGame_ still name the unfinished
        // request; results already read are not asked for again.
        state_ = State::Loading;
        StartCoroutine(Chain());
    }
    for (Asked& a : asked_)
        if (a.state == Summary::Failed) {
            a.state = Summary::Waiting;
            queue_.push_back(a.id);
        }
    // A running loop picks up the ids just queued, because it tests the queue on every turn. A
    // second loop is started only when none runs.
    if (!summariesRunning_ && !queue_.empty()) {
        summariesRunning_ = true;
        StartCoroutine(Summaries(visit_));
    }
    Bump();
}

void TOI::Fail() {
    state_ = State::Failed;
    Log("[TOI] Error en el servidor");
    Bump();
}

Routine TOI::Chain() {
    if (step_ == Step::Intelligences) {
        const HttpFields form{{"id", UserId()}};
        const std::string reply = co_await DataService::Post("/UserData/getperint", form, *this);
        auto values = PercentileListReply::Parse(reply, 7);
        if (!values) {
            Fail();
            co_return;
        }
        percentiles = *values;
        if (Bix::_bix) Bix::_bix->percentiles = *values;
        intels = true;
        step_ = Step::Games;
        Bump();
    }
    if (step_ == Step::Games) {
        while (true) {
            std::vector<BixGame>* games = Catalogue();
            if (!games || nextGame_ >= games->size() || nextGame_ >= percentiles_juegos.size()) break;
            const BixGame& g = (*games)[nextGame_];
            if (g.inDev) {  // a game still in development has no standing: no request
                percentiles_juegos[nextGame_] = GameStatsReply::kNotPlayed;
                loaded_percentiles_juegos[nextGame_] = true;
                ++nextGame_;
                continue;
            }
            // Copied before the wait, because g refers into a list that may change meanwhile.
            const int id = g.id;
            const HttpFields form{{"id", UserId()}, {"id_juego", std::to_string(id)}};
            const std::string reply = co_await DataService::Post("/Games/gamestats", form, *this);
            auto stats = GameStatsReply::Parse(reply);
            if (!stats) {
                Fail();
                co_return;
            }
            percentiles_juegos[nextGame_] = stats->percentile;
            loaded_percentiles_juegos[nextGame_] = true;
            ranking_ppl_juegos[nextGame_] = stats->ranked;
            // The catalogue may have changed while the request flew: the record is found again by id.
            if (std::vector<BixGame>* now = Catalogue())
                if (BixGame* rec = GamesCatalogue::Find(*now, id)) {
                    rec->partidasTotales = stats->partidas;
                    rec->aciertosUltima = stats->aciertosUltima;
                }
            // Advanced only once the reply is stored, so a failure leaves the index on the same
            // game for a retry.
            ++nextGame_;
            Bump();
        }
        init2 = true;
        step_ = Step::Capacities;
        Bump();
    }
    if (step_ == Step::Capacities) {
        std::string ids;
        // The order matters: the reply is matched to capacidades by position, not by id.
        for (const Vector3& c : capacidades)
            ids += (ids.empty() ? "" : ",") + std::to_string(static_cast<int>(c.x));
        std::optional<std::vector<int>> values;
        // With no sub-capacities there is nothing to ask, and the load finishes without a request.
        if (!capacidades.empty()) {
            const HttpFields form{{"id", UserId()}, {"caps", ids}};
            const std::string reply = co_await DataService::Post("/UserData/getpercap", form, *this);
            values = PercentileListReply::Parse(reply, capacidades.size());
            if (!values) {
                Fail();
                co_return;
            }
            for (size_t i = 0; i < capacidades.size(); ++i)
                capacidades[i] = Vector3(capacidades[i].x, static_cast<float>((*values)[i]), 0);
        }
        init3 = true;
        step_ = Step::Done;
    }
    state_ = State::Ready;
    Bump();
}

Routine TOI::Summaries(uint64_t visit) {
    while (visit == visit_ && !queue_.empty()) {
        const int id = queue_.front();
        queue_.erase(queue_.begin());
        // A retried game reuses its entry, so asked_ holds one state per game.
        auto it = std::find_if(asked_.begin(), asked_.end(), [id](const Asked& a) { return a.id == id; });
        if (it == asked_.end()) asked_.push_back({id, Summary::Waiting});
        const HttpFields form{{"idUser", UserId()}, {"idJuego", std::to_string(id)}};
        const std::string reply = co_await DataService::Post("/UserData/resumenJuego", form, *this);
        if (visit != visit_) co_return;  // an earlier visit's reply: a newer one is on its way
        // Totals, whole rows of eight and the rank: any other length is a reply cut short.
        const size_t fields = reply.empty() ? 0 : CommaReply(reply).size();
        // The test for 8 comes first because the unsigned subtraction would wrap below it. With
        // rows of eight, 8, 16 and 24 fields pass and 20 do not.
        auto summary = fields >= 8 && (fields - 8) % TopTenEntry::kFields == 0
                           ? GameRanking::ParseSummary(reply)
                           : std::nullopt;
        std::vector<BixGame>* games = Catalogue();
        BixGame* rec = games ? GamesCatalogue::Find(*games, id) : nullptr;
        // A reply that does not read whole changes nothing: no record is left half updated.
        if (summary && rec) GameRanking::Apply(*summary, *rec);
        for (Asked& a : asked_)
            if (a.id == id) a.state = summary ? Summary::Ready : Summary::Failed;
        if (!summary) Log("[TOI] Error en el servidor en juego: " + std::to_string(id));
        Bump();
    }
    // A loop from an earlier visit must not clear the flag, which by now belongs to the newer
    // loop.
    if (visit == visit_) summariesRunning_ = false;
}

TOI::Summary TOI::SummaryOf(int gameId) const {
    for (const Asked& a : asked_)
        if (a.id == gameId) return a.state;
    // A game that was never asked for reads the same as one still in the queue.
    return Summary::Waiting;
}

void TOI::SummaryFirst(int gameId) {
    // Only an id still in the queue moves to the front, to be asked for on the loop's next turn.
    // One already requested has left the queue and is not asked for twice.
    auto it = std::find(queue_.begin(), queue_.end(), gameId);
    if (it == queue_.end()) return;
    queue_.erase(it);
    queue_.insert(queue_.begin(), gameId);
}

bool TOI::AnySummaryFailed() const {
    return std::any_of(asked_.begin(), asked_.end(),
                       [](const Asked& a) { return a.state == Summary::Failed; });
}

int TOI::get_percentil(std::string_view code) const {
    // The code is turned into a position in kPercentileOrder; an unknown code gives -1, the same
    // as a percentile not yet loaded.
    const auto i = Intelligences::IndexIn(Intelligences::kPercentileOrder, code);
    return i ? get_percentil(*i) : -1;
}

int TOI::get_percentil(int index) const {
    return index >= 0 && index < static_cast<int>(percentiles.size())
               ? percentiles[static_cast<size_t>(index)]
               : -1;
}

int TOI::get_percentil_juego(int index) const {
    return index >= 0 && index < static_cast<int>(percentiles_juegos.size())
               ? percentiles_juegos[static_cast<size_t>(index)]
               : -1;
}

int TOI::get_rankings_ppl(int index) const {
    return index >= 0 && index < static_cast<int>(ranking_ppl_juegos.size())
               ? ranking_ppl_juegos[static_cast<size_t>(index)]
               : kDefaultRanked;
}

// Tells two cases apart: an unlisted id gives no value, while a listed one that is not loaded yet
// gives -1. getCap folds both into -1, so use capExists to know whether the id is listed.
std::optional<int> TOI::CapValue(int id) const {
    for (const Vector3& c : capacidades)
        if (static_cast<int>(c.x) == id) return static_cast<int>(c.y);
    return std::nullopt;
}

bool TOI::capExists(int id) const {
    return CapValue(id).has_value();
}

int TOI::getCap(int id) const {
    return CapValue(id).value_or(-1);
}

int TOI::getFilt(int id) const {
    for (const Vector3& c : capacidades)
        if (static_cast<int>(c.x) == id) return static_cast<int>(c.z);
    return -1;
}

}  // namespace bix
