#pragma once
#include <functional>

namespace bix {

class GameObject;
class Transform;

namespace StatsPage {
// Page 1 of the menu: the statistics hub (under the UI root, so its loads go on while the page is out
// of view), the page with its tabs and views, and the statistics pop-ups over it.
void Build(GameObject& page, Transform& uiRoot);

// The per-game rankings again, for the home page's rankings view: a title, a close button that calls
// `back`, and the rankings list. Each time it shows it starts a visit of the hub, so the summaries load
// even when the statistics page was never opened in this run. Build the statistics page first.
void HomeRankings(GameObject& view, std::function<void()> back);
}  // namespace StatsPage

}  // namespace bix
