#pragma once
// The batch load both asset managers share: loads every name through the manager's deferred load
// (as any type), collects what loaded under its name and calls the handler once when every load
// has ended, at once when there are no names. A load that ends without success leaves its name out
// (it reads as an empty Ref). A name given twice is loaded twice; the map keeps one entry.
#include "framework/kernel/assets/IAssetManager.h"

namespace fw {

void LoadResourceBatch(IAssetManager& manager, const std::vector<std::string>& names,
                       LoadedResourcesHandler handler);

} // namespace fw
