#pragma once
// PhotoGallerySdk: the stand-in of the native photo-gallery plug-in, which copies a picture file
// into the device's gallery. There is no gallery in this build, so every save is recorded in order
// and answered as scripted (success unless told otherwise, or by a handler). One instance per
// engine world; main thread only.

#include <functional>
#include <string>
#include <vector>

namespace sdk {

class PhotoGallerySdk {
public:
    struct SaveCall {
        std::string path;
        std::string title;
        // The gallery folder a file was saved into; empty for pictures.
        std::string folder;
    };
    using Handler = std::function<bool(const std::string& path, const std::string& title)>;

    // The stand-in of the current engine's world, or one process-wide fallback without an engine.
    static PhotoGallerySdk& Current();

    // Saves the file under the title; true when the picture reached the gallery.
    bool SaveImageToGallery(const std::string& path, const std::string& title);
    // Saves any media file into the gallery folder under the file name.
    bool SaveFileToGallery(const std::string& path, const std::string& folder, const std::string& fileName);

    // --- Script ---
    // The answer of later saves (without a handler).
    void SetSaveResult(bool success) { saveResult_ = success; }
    // Answers later saves instead of the fixed result; empty to go back to it.
    void SetHandler(Handler handler) { handler_ = std::move(handler); }
    const std::vector<SaveCall>& calls() const { return calls_; }

private:
    bool saveResult_ = true;
    Handler handler_;
    std::vector<SaveCall> calls_;
};

} // namespace sdk
