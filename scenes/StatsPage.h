#pragma once

namespace bix {

class GameObject;
class Transform;

namespace StatsPage {
// Page 1 of the menu: the statistics hub (under the UI root, so its loads go on while the page is out
// of view), the page with its tabs and views, and the statistics pop-ups over it.
void Build(GameObject& page, Transform& uiRoot);
}  // namespace StatsPage

}  // namespace bix
