#pragma once

namespace bix {

class Scene;

// The boot scene's persistent objects of the profile: the local save ("DB Manager"), the deadline
// clocks, the achievements and the player object "Vore". A later boot keeps the first ones; the new
// copies remove themselves.
void CreateProfileObjects(Scene& scene);

}  // namespace bix
