/*
 * Appends each save to a journal before answering from the handler or, failing that, the fixed
 * result.
 */
#include "runtime/sdk/PhotoGallerySdk.h"

#include "runtime/engine/core/Engine.h"

namespace sdk {

PhotoGallerySdk& PhotoGallerySdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<PhotoGallerySdk>();
    }
    static PhotoGallerySdk fallback;
    return fallback;
}

bool PhotoGallerySdk::SaveImageToGallery(const std::string& path, const std::string& title) {
    calls_.push_back({path, title, {}});
    return handler_ ? handler_(path, title) : saveResult_;
}

bool PhotoGallerySdk::SaveFileToGallery(const std::string& path, const std::string& folder,
                                        const std::string& fileName) {
    // The struct order is path, title, folder, so the file name lands in title; the handler hears
    // the name but not the folder.
    calls_.push_back({path, fileName, folder});
    return handler_ ? handler_(path, fileName) : saveResult_;
}

} // namespace sdk
