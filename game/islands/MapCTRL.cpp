/*
 * Scrolls the strip of islands, tells drags from taps, and zooms onto an island and back. The
 * pointer handlers record the finger in y0, mousey1 and mousey2 and leave a glide in inertia,
 * which Update spends frame by frame. A tap goes to the island's OpenIsland, which calls back into
 * ZOOM and SetGradient. scroll_enabled hands the position over to the tweens while an island is
 * open, and overworld tells which of the two states the map is in.
 */
#include "game/islands/MapCTRL.h"

#include <cmath>

#include "core/ui/MenuFeedback.h"
#include "core/ui/QuadGradient.h"
#include "game/islands/IslandCTRL.h"
#include "game/islands/IslandsMapRules.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/TapArea.h"
#include "platform/ui/Button.h"

namespace bix {

namespace R = IslandsMapRules;

void MapCTRL::Awake() {
    // A map that does not get the singleton skips the rest, including the line that turns
    // scrolling on.
    if (!ClaimSingleton(_map)) return;
    butt_num = transform().childCount();
    // The scroll range is the last island's distance from the strip's origin: with it at y -2400,
    // y1 is 2400, and scrolling that far brings it to where the origin sat at scroll 0.
    y1 = butt_num > 0 ? std::fabs(transform().GetChild(butt_num - 1)->localPosition.y) : 0;
    scroll_enabled = true;
    SetGradient(top_bg_color, mid_bg_color, bot_bg_color);
}

IslandCTRL* MapCTRL::Island(int i) const {
    // The range check also takes the -1 that HitIsland returns for a miss, so OnPointerUp needs no
    // test of its own.
    if (i < 0 || i >= transform().childCount()) return nullptr;
    return transform().GetChild(i)->gameObject().GetComponent<IslandCTRL>();
}

void MapCTRL::Update() {
    // While an island is open, and for a moment after, the position belongs to the zoom tween;
    // writing it here would undo the tween's movement.
    if (!scroll_enabled) return;
    // During a press inertia is 0, so this step only clamps, and a drag beyond either end is
    // pulled back into 0 ... y1.
    R::ScrollState s = R::Step({transform().localPosition.y, inertia}, y1, Time::deltaTime());
    inertia = s.inertia;
    transform().localPosition = {0, s.y, 0};
    // The tap box stays where the screen is while the strip moves under it.
    if (auto* box = gameObject().GetComponent<TapArea>()) box->offset = {0, R::kColliderY - s.y};
}

void MapCTRL::OnPointerDown(const PointerEvent& e) {
    if (!scroll_enabled) return;
    y0 = transform().localPosition.y;
    mousey1 = e.world.y;
    mousey2 = e.world.y;
    inertia_stop = inertia != 0;  // a press that stops a glide is no tap
    // Cleared only after inertia_stop has read it; the other order would make the press that stops
    // a glide count as a tap.
    inertia = 0;
}

void MapCTRL::OnPointerDrag(const PointerEvent& e) {
    if (!scroll_enabled) return;
    mousey2 = e.world.y;
    if (!isDragging && R::DragStarts(mousey1, mousey2, butt_num)) isDragging = true;
    // Measured from where the press began, not added up step by step, so the first drag step
    // includes the threshold: a finger 0.05 up moves the map 38.4 units from y0.
    if (isDragging) transform().localPosition = {0, R::DragY(y0, mousey1, mousey2), 0};
}

void MapCTRL::OnPointerUp(const PointerEvent& e) {
    if (!scroll_enabled) return;
    if (isDragging) {
        // mousey2 still holds the last drag event's position, so only the travel since then feeds
        // the glide: 0.02 more at release gives an inertia of 0.08.
        inertia = (e.world.y - mousey2) * R::kInertiaGain;
        mousey1 = e.world.y;
    } else if (!inertia_stop) {
        // Every child takes a slot, even one without an IslandCTRL, so the index of a hit is also
        // the child index that Island and selected_island use.
        std::vector<Vector2> centres;
        for (int i = 0; i < transform().childCount(); ++i)
            centres.push_back(transform().GetChild(i)->position().xy());
        const int hit = R::HitIsland(centres, e.world.xy());
        if (IslandCTRL* island = Island(hit)) {
            selected_island = hit;
            island->OpenIsland();
        }
    }
    isDragging = false;
    inertia_stop = false;
}

void MapCTRL::PlayInterface(bool zoomed) {
    if (switch_tween) {
        switch_tween->Play(zoomed);
        // Away while an island is open, so it takes no tap.
        if (auto* b = switch_tween->gameObject().GetComponent<Button>()) b->set_enabled(!zoomed);
    }
    for (auto& t : interface_tweens)
        if (t) t->Play(zoomed);
    if (label_tween) label_tween->Play(zoomed);
}

void MapCTRL::ZOOM(Vector3 p) {
    overworld = false;
    scroll_enabled = false;
    CancelInvoke("EnableScroll");  // a zoom-out's pending return of the scroll must not undo this one
    PlayInterface(true);
    // Relies on the caller having set selected_island to the island being opened, as OpenIsland
    // does.
    for (int i = 0; i < transform().childCount(); ++i)
        if (IslandCTRL* island = Island(i); island && i != selected_island) island->OUT();
    if (auto* s = gameObject().GetComponent<TweenScale>()) s->PlayForward();
    if (auto* m = gameObject().GetComponent<TweenPosition>()) {
        // Starting from the current scroll position lets the reverse play in ZOOM_OUT return the
        // strip to the place it was opened from.
        m->from = transform().localPosition;
        m->to = R::ZoomTarget(p);
        m->ResetToBeginning();
        m->PlayForward();
    }
    if (!zoom_clip.empty()) MenuFeedback::PlayClip(zoom_clip);
}

void MapCTRL::ZOOM_OUT() {
    if (overworld) return;  // a second tap of the back button while it slides away
    // Starts out true as well, so a zoom-out with no island open does nothing.
    overworld = true;
    if (WindowPop) WindowPop->SetActive(false);
    PlayInterface(false);
    if (IslandCTRL* open = Island(selected_island)) {
        open->Bump();
        if (open->bandana) open->bandana->PlayReverse();
    }
    for (int i = 0; i < transform().childCount(); ++i)
        if (IslandCTRL* island = Island(i); island && i != selected_island) island->IN();
    if (auto* s = gameObject().GetComponent<TweenScale>()) s->PlayReverse();
    if (auto* m = gameObject().GetComponent<TweenPosition>()) m->PlayReverse();
    // OpenIsland put the island's colours on the sky; this brings back the map's own.
    SetGradient(top_bg_color, mid_bg_color, bot_bg_color);
    // Scrolling waits 0.45 s so that Update does not write the position while the tween is running
    // back.
    Invoke("EnableScroll", R::kScrollBackDelay);
    if (!zoom_out_clip.empty()) MenuFeedback::PlayClip(zoom_out_clip);
}

void MapCTRL::Activate() {
    gameObject().SetActive(true);
    if (map_interface) map_interface->SetActive(true);
}

void MapCTRL::DeActivate() {
    gameObject().SetActive(false);
    if (map_interface) map_interface->SetActive(false);
}

void MapCTRL::SetGradient(Color top, Color mid, Color bot) {
    // The middle colour is the lower edge of the top quad and the upper edge of the bottom one, so
    // the gradient runs on across their join.
    const R::QuadCorners t = R::TopQuad(top, mid), b = R::BottomQuad(mid, bot);
    if (top_gra) top_gra->SetTargets(t.topLeft, t.topRight, t.botLeft, t.botRight);
    if (bot_gra) bot_gra->SetTargets(b.topLeft, b.topRight, b.botLeft, b.botRight);
}

const MethodTable& MapCTRL::Methods() const {
    static const MethodTable table = MethodTable::Of<MapCTRL>({{"ZOOM_OUT", &MapCTRL::ZOOM_OUT},
                                                               {"Activate", &MapCTRL::Activate},
                                                               {"DeActivate", &MapCTRL::DeActivate},
                                                               {"EnableScroll", &MapCTRL::EnableScroll}});
    return table;
}

}  // namespace bix
