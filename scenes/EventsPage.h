#pragma once

namespace bix {

class GameObject;
class Transform;

namespace EventsPage {
// Page 4 of the menu: the events list with its history button, and the history pop-up's content in
// the pop-up layer's EventsHistoryPanel.
void Build(GameObject& page, Transform& uiRoot);
}  // namespace EventsPage

}  // namespace bix
