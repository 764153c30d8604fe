/*
 * Shifts this object so that one of its children lies at the clip's centre in the parent's scroll
 * view. Recenter picks the child and CenterOn moves to it, either at once or with a spring,
 * raising onCenter on arrival. Without a ScrollView on the parent both do nothing.
 */
#include "platform/ui/CenterOnChild.h"

#include <cmath>
#include <vector>

#include "platform/render/Clip.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPanel.h"

namespace bix {

ScrollView* CenterOnChild::View() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().GetComponent<ScrollView>() : nullptr;
}

void CenterOnChild::Recenter() {
    ScrollView* view = View();
    if (!view) return;
    const Clip* clip = view->GetComponent<Clip>();
    Vector2 mid = clip ? clip->offset : Vector2{};
    bool horizontal = view->movement != ScrollView::Movement::Vertical;
    std::vector<Transform*> kids;
    for (Transform* c : transform().children())
        if (c->gameObject().activeSelf()) kids.push_back(c);
    if (kids.empty()) return;
    // Distance of each child from the centre along the scrolling axis, in the view's units.
    auto along = [&](Transform* c) {
        Vector3 p = view->transform().InverseTransformPoint(c->position());
        return horizontal ? p.x - mid.x : p.y - mid.y;
    };
    // The strict comparison keeps the earlier child when two are equally near.
    size_t best = 0;
    for (size_t i = 1; i < kids.size(); ++i)
        if (std::fabs(along(kids[i])) < std::fabs(along(kids[best]))) best = i;
    Vector2 drag = view->dragDelta();
    float d = horizontal ? drag.x : drag.y;
    // The extra step applies only while the last centred child is still the nearest, so a drag
    // that already reached another child does not skip past it. With a threshold of 60, a sideways
    // drag of -80 that leaves child 1 nearest goes to child 2.
    if (centered_ && &kids[best]->gameObject() == centered_.get() && std::fabs(d) > nextPageThreshold) {
        // Content dragged left (negative) shows the next child; upwards (positive) shows the next one down.
        bool next = horizontal ? d < 0 : d > 0;
        if (next && best + 1 < kids.size())
            ++best;
        else if (!next && best > 0)
            --best;
    }
    CenterOn(*kids[best]);
}

void CenterOnChild::CenterOn(Transform& child, bool instant) {
    ScrollView* view = View();
    if (!view) return;
    const Clip* clip = view->GetComponent<Clip>();
    Vector2 mid = clip ? clip->offset : Vector2{};
    Vector3 p = view->transform().InverseTransformPoint(child.position());
    // The view sits on the parent, so this offset is in the same space as localPosition: a child
    // at x 150 with the centre at 0 gives -150.
    Vector3 offset{mid.x - p.x, mid.y - p.y, 0};
    if (view->movement == ScrollView::Movement::Horizontal) offset.y = 0;
    if (view->movement == ScrollView::Movement::Vertical) offset.x = 0;
    Vector3 target = transform().localPosition + offset;
    centered_ = &child.gameObject();
    if (instant) {
        transform().localPosition = target;
        onCenter.Raise(child.gameObject());
        return;
    }
    // The child may be destroyed while the spring runs; the Ref then yields null and no event is
    // raised.
    Ref<GameObject> c(&child.gameObject());
    SpringPanel& sp = SpringPanel::Begin(gameObject(), target, springStrength);
    sp.onFinished = [this, c] {
        if (GameObject* g = c.get()) onCenter.Raise(*g);
    };
}

}  // namespace bix
