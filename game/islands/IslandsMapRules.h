#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace bix {

// The numbers and rules of the islands map, apart from its objects, so they can be tested as tables.
// Map positions are in the map's local units; the pointer and the islands' hit rule in world units.
namespace IslandsMapRules {

constexpr float kUnitsPerWorld = 768;         // map units moved per world unit of finger travel
constexpr float kDragThreshold = 0.04f;       // world units before a press becomes a drag
constexpr int kDragIslands = 3;               // a map of this many islands or fewer never drags
constexpr float kInertiaGain = 4;             // glide speed per world unit of the last drag step
constexpr float kInertiaDecay = 0.25f * 200;  // glide speed lost per second
constexpr float kTapReach = 0.3f;             // world units from an island's centre, in x and y
constexpr float kColliderY = -36.30655f;      // the map's tap box, kept in place while the map moves
constexpr float kZoomScale = 1.6f;            // newer map: how much the map grows onto an island
constexpr float kZoomLift = 145;              // newer map: the open island sits this far above centre
constexpr float kCameraScale = 1.8f;          // older map: the camera's zoom
constexpr float kCameraDrop = 445;            // older map: the islands' offset below the map's origin
constexpr float kScrollBackDelay = 0.45f;     // seconds after zooming out before the map scrolls again

// The glide speed one frame later: toward 0 by the decay, never past it.
float DecayInertia(float inertia, float dt);
// Scroll y kept within 0 ... y1.
float ClampScroll(float y, float y1);
// One frame of the map's own scrolling: the glide moves the map, then the speed decays and the
// position is clamped.
struct ScrollState {
    float y = 0;
    float inertia = 0;
};
ScrollState Step(ScrollState s, float y1, float dt);
// Whether the finger has gone far enough, on a map with enough islands, for a drag.
bool DragStarts(float mousey1, float mousey2, int islands);
// Map y while dragging.
float DragY(float y0, float mousey1, float mousey2);
// The first island whose centre lies strictly within reach of the pointer in x and y; -1 for none.
int HitIsland(const std::vector<Vector2>& islands, Vector2 pointer);
// Where the newer map moves to show the island at local position p.
Vector3 ZoomTarget(Vector3 p);
// Where the older map's camera moves to show the island at local position p.
Vector3 CameraTarget(Vector3 p);
// A fade moved toward its target by at most speed, landing exactly on it.
float FadeStep(float current, float target, float speed);

// The two gradient quads from the three sky colours: corners in the order top-left, top-right,
// bottom-left, bottom-right.
struct QuadCorners {
    Color topLeft, topRight, botLeft, botRight;
};
QuadCorners TopQuad(Color top, Color mid);
QuadCorners BottomQuad(Color mid, Color bot);

}  // namespace IslandsMapRules
}  // namespace bix
