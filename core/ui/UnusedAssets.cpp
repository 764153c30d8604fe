/*
 * Asks the renderer's drawing cache to unload unused drawings, doing nothing without a renderer or
 * cache.
 */
#include "core/ui/UnusedAssets.h"

#include "platform/render/DrawingCache.h"
#include "platform/render/Renderer.h"

namespace bix {

void UnusedAssets::Release() {
    if (Renderer* r = Renderer::Get())
        if (DrawingCache* d = r->drawings()) d->UnloadUnused();
}

}  // namespace bix
