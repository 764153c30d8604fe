#pragma once
// The statistics hub: every number the statistics views show, loaded from the data service.
//
// It starts on the first visit of the statistics page and loads, one request at a time: the seven
// intelligences ("/UserData/getperint"), one standing per catalogue game ("/Games/gamestats"), then
// the sub-capacities ("/UserData/getpercap"). A step whose reply is empty, short or does not read
// stops the chain in `Failed`; Retry() goes on from that step. Each visit of the page also refreshes
// every game's summary and top ten ("/UserData/resumenJuego"), at most once per game per visit, into
// the catalogue records; a reply from an earlier visit, or an older request of the same game, is
// dropped. Views read the hub and redraw when `revision()` changes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue/Capacidad.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bix {

struct BixGame;

class TOI : public Component {
public:
    static inline Ref<TOI> _TOI;  // the last hub made
    static constexpr int kDefaultRanked = 5000;

    enum class Step { Intelligences, Games, Capacities, Done };
    enum class State { Idle, Loading, Ready, Failed };

    std::vector<int> percentiles;                 // PercentileOrder, -1 without data
    std::vector<int> percentiles_juegos;          // catalogue order; -1 not loaded, above 100 not played
    std::vector<bool> loaded_percentiles_juegos;  // catalogue order
    std::vector<int> ranking_ppl_juegos;          // catalogue order
    std::vector<Vector3> capacidades;             // (sub-capacity id, value or -1, filter average)
    std::vector<Capacidad> caps;                  // the capacities the screen shows
    bool init = false;                            // started
    bool init2 = false;                           // every game answered
    bool init3 = false;                           // the sub-capacities answered
    bool intels = false;                          // the intelligences answered

    void Awake() override;
    void OnDestroy() override;

    // The first visit starts the chain; later calls only start a new visit's summaries.
    void BeginVisit();
    void Retry();  // the failed step again, and the summaries that failed in this visit
    State state() const { return state_; }
    Step step() const { return step_; }
    uint64_t revision() const { return revision_; }
    uint64_t visit() const { return visit_; }

    int get_percentil(std::string_view code) const;
    int get_percentil(int index) const;
    int get_percentil_juego(int index) const;
    int get_rankings_ppl(int index) const;
    bool capExists(int id) const;
    int getCap(int id) const;
    int getFilt(int id) const;
    std::optional<int> CapValue(int id) const;  // nullopt when the screen does not list the id

    // This visit's summary of a game: asked for, arrived, or failed.
    enum class Summary { Waiting, Ready, Failed };
    Summary SummaryOf(int gameId) const;
    void SummaryFirst(int gameId);  // the player wants this one now: it goes to the head of the queue
    bool AnySummaryFailed() const;

private:
    Routine Chain();
    Routine Summaries(uint64_t visit);
    void Bump() { ++revision_; }
    void Fail();
    static std::string UserId();

    State state_ = State::Idle;
    Step step_ = Step::Intelligences;
    size_t nextGame_ = 0;  // the per-game step's next catalogue index
    uint64_t revision_ = 0;
    uint64_t visit_ = 0;
    bool summariesRunning_ = false;
    std::vector<int> queue_;  // game ids still to ask for in this visit
    struct Asked {
        int id;
        Summary state;
    };
    std::vector<Asked> asked_;  // this visit's summaries
};

}  // namespace bix
