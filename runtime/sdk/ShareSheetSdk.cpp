#include "runtime/sdk/ShareSheetSdk.h"

#include "runtime/engine/core/Engine.h"

#include <utility>

namespace sdk {

ShareSheetSdk& ShareSheetSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<ShareSheetSdk>();
    }
    static ShareSheetSdk fallback;
    return fallback;
}

void ShareSheetSdk::ShareFile(const std::string& path, const std::string& text, const std::string& type) {
    ShareCall call;
    call.path = path;
    call.text = text;
    call.type = type;
    Share(std::move(call));
}

void ShareSheetSdk::Share(ShareCall call) {
    calls_.push_back(std::move(call));
    if (listener_) {
        listener_(calls_.back());
    }
}

} // namespace sdk
