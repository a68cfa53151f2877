#pragma once
// UrlOpenerSdk: the stand-in of the operating system's "open this address" call (a web page in the
// browser, or an app's own link scheme). Nothing is opened in this build: every address is recorded
// in order for tests and the program's log. One instance per engine world; main thread only.

#include <string>
#include <vector>

namespace sdk {

class UrlOpenerSdk {
public:
    static UrlOpenerSdk& Current();

    void OpenURL(const std::string& url) { opened_.push_back(url); }

    // --- Record ---
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

} // namespace sdk
