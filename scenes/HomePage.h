#pragma once

namespace bix {

class GameObject;
class MenuController;
class Transform;

// Page 2 of the menu: the mascot on the player's island and everything around it (HomeController),
// and the pop-ups the page opens (the "not in this version" notice, the blog, the news panel).
namespace HomePage {

// The page's content under the pager's Home page; the games dock button takes the island's colour.
GameObject& Build(Transform& page, MenuController& menu);

// Fills the pop-up layer's news panel (uiRoot "Pop/NewsPanel").
void Panels(Transform& uiRoot);

// The island colours: index 0 no island, n + 1 island n.
constexpr int kIslands = 6;
constexpr int kWardrobeLevel = 2;  // the wardrobe opens at this level
constexpr int kBeansLevel = 5;     // the bean corner shows from this level

}  // namespace HomePage
}  // namespace bix
