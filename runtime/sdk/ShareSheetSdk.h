#pragma once
// ShareSheetSdk: the stand-in of the device's native share sheet, which offers a file with a text
// to the apps that take its type. There is no share sheet in this build: every share is recorded
// in order and a listener (tests) hears each one. One instance per engine world; main thread only.

#include <functional>
#include <string>
#include <vector>

namespace sdk {

class ShareSheetSdk {
public:
    struct ShareCall {
        std::string path;
        std::string text;
        std::string type;
        // The share sheet's further settings: a link and a subject to go with the text, and
        // whether to ask which app takes it (with a title for that question).
        std::string link;
        std::string subject;
        bool chooser = false;
        std::string chooserTitle;
        // The one app that takes the share (its package); empty for the share sheet.
        std::string targetPackage;
    };
    using Listener = std::function<void(const ShareCall& call)>;

    // The stand-in of the current engine's world, or one process-wide fallback without an engine.
    static ShareSheetSdk& Current();

    void ShareFile(const std::string& path, const std::string& text, const std::string& type);
    void Share(ShareCall call);

    // --- Script ---
    void SetListener(Listener listener) { listener_ = std::move(listener); }
    const std::vector<ShareCall>& calls() const { return calls_; }

private:
    Listener listener_;
    std::vector<ShareCall> calls_;
};

} // namespace sdk
