/*
 * Hands a non-empty url to the device to open, and exposes Ir by name through the method table.
 */
#include "core/ui/UrlManager.h"

#include "platform/device/Device.h"

namespace bix {

void UrlManager::Ir() {
    if (!url.empty()) Device::OpenURL(url);
}

const MethodTable& UrlManager::Methods() const {
    static const MethodTable table = MethodTable::Of<UrlManager>({{"Ir", &UrlManager::Ir}});
    return table;
}

}  // namespace bix
