#include "runtime/sdk/ShareSheetSdk.h"

#include "runtime/engine/core/Engine.h"

namespace sdk {

ShareSheetSdk& ShareSheetSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<ShareSheetSdk>();
    }
    static ShareSheetSdk fallback;
    return fallback;
}

void ShareSheetSdk::ShareFile(const std::string& path, const std::string& text, const std::string& type) {
    calls_.push_back({path, text, type});
    if (listener_) {
        listener_(calls_.back());
    }
}

} // namespace sdk
