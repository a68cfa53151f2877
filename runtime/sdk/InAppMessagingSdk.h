#pragma once
// InAppMessagingSdk: the stand-in of the studio's in-app-messaging plug-in and the messaging
// service behind it. The game sets one listener per event (click, dismiss, impression, display
// error) and initialises it; a test or the program's demo then shows, clicks or dismisses a
// campaign message, on the calling thread or from a thread of its own (the real SDK does not say
// which thread it calls on). Calls are recorded in order. One instance per engine world; the
// listener slots are guarded by one lock because a delivering thread reads them.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace sdk {

class InAppMessagingSdk {
public:
    // A message as the native SDK describes it; the reason and action arrive as texts.
    struct Message {
        std::string campaignName;
        std::string campaignId;
        bool isTestMessage = false;
        std::map<std::string, std::string> data;
    };
    using ClickListener = std::function<void(const Message*, const std::string* actionUrl)>;
    using MessageListener = std::function<void(const Message*)>;
    using ErrorListener = std::function<void(const Message*, const std::string& reason)>;

    static InAppMessagingSdk& Current();

    // --- Plug-in calls ---
    bool getInstance();
    void setClickListener(ClickListener listener);
    void setDismissListener(MessageListener listener);
    void setImpressionListener(MessageListener listener);
    void setDisplayErrorListener(ErrorListener listener);
    void initialize();
    void triggerEvent(const std::string& eventName);

    // --- Script (any thread) ---
    void SetAvailable(bool available) { available_ = available; }
    void Click(const Message& message, const std::string& actionUrl);
    void Dismiss(const Message& message);
    void Impression(const Message& message);
    void DisplayError(const Message& message, const std::string& reason);
    // Runs the script step on a new thread and returns once it has ended.
    static void FromOwnThread(const std::function<void()>& step);

    // --- Record ---
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    bool available_ = true;
    std::vector<std::string> calls_;
    mutable std::mutex mutex_; // guards the four listeners
    ClickListener click_;
    MessageListener dismiss_;
    MessageListener impression_;
    ErrorListener error_;
};

} // namespace sdk
