// The asset manager's row of the main binding table, in a file of its own: the asset manager's
// headers and the item tables' headers each declare a different fw::AssetType, so no file may
// include both (see MainContext.cpp).
#include "framework/kernel/assets/IAssetManager.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/injection/MainContext.h"

namespace fw {

void BindKernelAssetManager(MainContext& c) {
    c.injectionBinder().Bind<IAssetManager>().ToValue(c.container()->SharedAssetManager()).CrossContext();
}

void CheckKernelAssetManager(MainContext& c) {
    if (c.injectionBinder().GetBinding<IAssetManager>() == nullptr) {
        throw inject::InjectionException("IAssetManager is not bound");
    }
    c.injectionBinder().TryGetInstance<IAssetManager>();
}

} // namespace fw
