#pragma once
// The evolution views of the intelligences, the capacities and the games: one measure week by week
// over the last five months, 20 bars (oldest on the left) with a line through their tops.
//
// A selection loads its 20 weeks one request after the other, oldest first. Only one load runs: a new
// selection stops the one before, so the marked button, the title and the chart always name the same
// thing. A week whose request fails, or whose reply does not read as one number, stops the load and
// says so with a retry; the chart keeps the last complete load and is drawn only from a load that
// read every week. Leaving the tab closes the view and drops the replies still on their way.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue/Capacidad.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/net/HttpRequest.h"
#include "stats/compare/CompareMath.h"

namespace bix {

class Capacities;
class GameObject;
class Label;
class SVGbarChart;
class SVGlineChart;
struct BixGame;

class WeeklyEvolution : public Component {
public:
    using Points = std::array<float, EvolutionMath::kPoints>;

    Ref<Label> title;
    Ref<SVGbarChart> chart;
    Ref<SVGlineChart> line;  // the trend through the bar tops
    Ref<GameObject> LOAD, PROFILE, COMPARATIVE, error;
    Ref<GameObject> empty;  // nothing to choose yet: what to do to get it
    Ref<GameObject> grid;   // the parent of the buttons a view builds
    std::vector<Ref<GameObject>> btns;
    std::vector<std::string> selections;  // what each button loads
    Ref<GameObject> select_square;
    std::array<Ref<Label>, 6> months;
    std::array<Ref<Label>, 3> axis;  // the values of the base line, the middle and the top lines
    float plot_height = 600;         // the length of a bar at the top of the axis
    std::vector<Ref<GameObject>> L_ObjetosCambioActive;  // hidden while a load runs
    std::vector<Ref<Component>> pausedWhileOpen;         // views under this one that must not redraw
    int month = 0;                                       // the month labels' current month; 0 reads the clock
    Color chart_color = Color::FromHex("#8E5BD9");

    void Open();   // from its tab: the first selection
    void Close();  // back to the tab
    void Choose(size_t button);
    void Retry();

    const std::string& selection() const { return selection_; }
    const std::string& shown() const { return shown_; }  // what the chart shows, empty before any load
    bool loading() const { return loading_; }
    bool failed() const { return failed_; }
    const Points& values() const { return values_; }
    float axisTop() const { return top_; }

    // The value at the top of the axis: the smallest of 10, 20, 50 and 100 that holds every point, so
    // a few low weeks still read; 100 when there is nothing above 0 (or nothing that is a number).
    static float AxisTop(const Points& points);
    // The trend's points (slot, value): only the weeks with plays, so it never runs along a week the
    // player did not play as if it scored 0.
    static std::vector<Vector2> Trend(const Points& points);

    void OnDisable() override;

protected:
    // What each kind asks for and how it reads, titles and colours a load.
    virtual void BuildButtons() {}
    virtual const char* Endpoint() const = 0;
    virtual HttpFields Form(const std::string& selection, int semanas, int mes) const = 0;
    virtual std::optional<float> Point(std::string_view reply) const = 0;
    virtual std::string Title(const std::string& selection) const = 0;
    virtual Color ColourOf(const std::string& selection) const = 0;
    static std::string UserId();

private:
    void Load(size_t button);
    void Mark(size_t button);
    void Busy(bool on);
    void Restore();
    Routine Chain(std::string selection, uint64_t generation);
    std::string selection_, shown_;
    Points values_{};
    float top_ = 100;
    bool built_ = false, open_ = false, loading_ = false, failed_ = false;
    uint64_t generation_ = 0;
};

// "/Evo/ints": one intelligence, by IntelligenceCode ("Emo" asked as "Inter").
class Stats_IntelEvolution : public WeeklyEvolution {
public:
    std::array<Color, 7> intel_colors{};  // IconOrder
    static HttpFields Request(const std::string& userId, const std::string& code, int semanas, int mes);

protected:
    const char* Endpoint() const override { return "/Evo/ints"; }
    HttpFields Form(const std::string& selection, int semanas, int mes) const override;
    std::optional<float> Point(std::string_view reply) const override;
    std::string Title(const std::string& selection) const override;
    Color ColourOf(const std::string& selection) const override;
};

// "/Evo/caps": one capacity, by its index in the capacity list; its sub-capacities are asked together.
// Only capacities with data have a button, and the view opens on the first of them.
class Stats_CapEvolution : public WeeklyEvolution {
public:
    static constexpr const char* kButtonPrefab = "Stats/EvoCapButton";
    Ref<Capacities> cap;
    std::vector<Capacidad> capacities;  // from the capacities tab, else the hub
    static HttpFields Request(const std::string& userId, const Capacidad& c, int semanas, int mes);
    // The indices of the capacities that have data, in list order, for the values the screen shows.
    static std::vector<size_t> WithData(const std::vector<Capacidad>& caps,
                                        const std::function<std::optional<int>(int)>& value);

protected:
    void BuildButtons() override;
    const char* Endpoint() const override { return "/Evo/caps"; }
    HttpFields Form(const std::string& selection, int semanas, int mes) const override;
    std::optional<float> Point(std::string_view reply) const override;
    std::string Title(const std::string& selection) const override;
    Color ColourOf(const std::string& selection) const override;

private:
    const Capacidad* At(const std::string& selection) const;
};

// "/Evo/juegos": one game, by its index in the catalogue; the game is named by its id, as the game
// comparison names it. The reply is a fraction, drawn as a percent.
class Stats_GameEvol : public WeeklyEvolution {
public:
    static constexpr const char* kButtonPrefab = "Stats/EvoGameButton";
    static HttpFields Request(const std::string& userId, const BixGame& g, int semanas, int mes);

protected:
    void BuildButtons() override;
    const char* Endpoint() const override { return "/Evo/juegos"; }
    HttpFields Form(const std::string& selection, int semanas, int mes) const override;
    std::optional<float> Point(std::string_view reply) const override;
    std::string Title(const std::string& selection) const override;
    Color ColourOf(const std::string& selection) const override;

private:
    const BixGame* At(const std::string& selection) const;
};

}  // namespace bix
