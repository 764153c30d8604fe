#pragma once
// The look every evolution view of the statistics page shares (intelligences, capacities, games and
// the mood): the frame with its back button and title, and the week charts' parts. A chart's row is
// the base line from kPlotLeft to kPlotRight of its plot; each of the 20 weeks has an equal slot of it
// and its bar is kBarShare of the slot. Built here once so the views read as one family.
#include <array>
#include <functional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "stats/charts/SVGbarChart.h"

namespace bix {

class GameObject;
class Label;
class Stroke;
class Transform;

namespace evochart {

inline const Color kInk = Color::FromHex("#2B2350");
inline const Color kInkSoft = Color::FromHex("#5C577A");
inline const Color kGrid = Color::FromHex("#E3E0F0");
inline constexpr const char* kPurple = "#8E5BD9";
inline constexpr float kPlotLeft = -410, kPlotRight = 450;
inline constexpr float kBarShare = 0.7f;  // of its week's slot
inline constexpr float kChoicesY = 440;   // the row of choices under the title

// The 20 weeks' slots along the base line, from kPlotLeft.
std::vector<SVGbarChart::Slot> WeekSlots();

Stroke& Line(Transform& parent, const char* name, Vector2 from, Vector2 to, float width, Color c, int order,
             int layer);

// The view's frame on `view` (which already holds its component): the panel, which keeps a tap on it,
// the back button calling `back`, and the title, returned.
Label& Frame(GameObject& view, std::function<void()> back, int layer);

// The base line of `plot`, the grid lines at the half and the top of `height` (up from the base line
// for direction 1, down for -1) and the axis values beside them: "0", "50" and "100", returned so a
// view whose axis changes can rewrite them.
std::array<Ref<Label>, 3> Axes(Transform& plot, float height, float direction, int layer);

// The 20 bars standing on `plot`'s base line, up (direction 1) or hanging down (-1); a bar of 100 is
// `height` long. Each bar is Stats/chart_bar.svg filling its box, so it is as thick as its slot share.
SVGbarChart& Bars(Transform& plot, float height, float direction, int layer);

// A tick on `plot`'s base line where each block of four weeks starts and one where the row ends,
// reaching toward the month labels (direction -1 down, 1 up).
void MonthTicks(Transform& plot, float direction, int layer);

// The six month labels on a row at `y` of `parent` (whose x matches the plot's): each just after its
// month's tick, oldest on the left; the month that closes the row ends where the base line ends.
std::array<Ref<Label>, 6> MonthLabels(Transform& parent, float y, int layer);

// The loading mark with its caption, built hidden.
GameObject& Loading(Transform& parent, Vector2 pos, int layer);

// The marker behind the chosen choice, a sibling of the choices.
GameObject& Marker(Transform& parent, int layer);

}  // namespace evochart
}  // namespace bix
