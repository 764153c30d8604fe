#pragma once

namespace bix {

class GameObject;

namespace ShopPage {
// Page 0 of the menu: the shield deals in a scrolled list and the confirmation panel.
void Build(GameObject& page);
}  // namespace ShopPage

}  // namespace bix
