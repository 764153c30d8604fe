#pragma once
// A scroll view clipped to its window, for the menu's long pages.
#include "platform/render/Clip.h"
#include "platform/ui/ScrollView.h"
#include "scenes/MenuKit.h"

namespace bix::menukit {

// The view also takes the drags.
inline ScrollView& ClippedScroll(GameObject& go, Vector2 size, int order, int layer) {
    auto& view = go.Add<ScrollView>();
    auto& clip = go.GetComponent<Clip>() ? *go.GetComponent<Clip>() : go.Add<Clip>();
    clip.size = size;
    Tap(go, size, order, layer);
    return view;
}

}  // namespace bix::menukit
