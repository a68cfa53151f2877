#pragma once
// NativeAlertSdk: the stand-in of the native alert dialog: a title, a message and two buttons.
// Nothing is shown in this build: every alert is recorded in order, and the script (a test or the
// program) presses one of its buttons; with an automatic answer set, each alert is answered with
// that button as it opens. One instance per engine world; main thread only.
//
//     auto& alerts = sdk::NativeAlertSdk::Current();
//     alerts.set_AutoAnswer(1);            // every alert answers its second button
//     alerts.Alerts().back().title;        // "Server Change"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

class NativeAlertSdk {
public:
    struct Alert {
        std::string title;
        std::string message;
        std::string firstButton;
        std::string secondButton;
        // The pressed button (0 first, 1 second, -1 cancelled); none while open.
        std::optional<int> pressed;
    };

    static NativeAlertSdk& Current();

    // Opens the alert; onPressed hears the button once it is pressed. Answers the alert's index.
    std::size_t Show(Alert alert, std::function<void(int)> onPressed);
    // Presses a button of the open alert at the index; false when it is not open.
    bool Press(std::size_t index, int button);
    // Cancels the open alert at the index (the back key, a tap outside): onPressed hears -1.
    bool Cancel(std::size_t index);

    const std::vector<Alert>& Alerts() const { return alerts_; }
    void set_AutoAnswer(std::optional<int> button) { autoAnswer_ = button; }

private:
    std::vector<Alert> alerts_;
    std::vector<std::function<void(int)>> handlers_;
    std::optional<int> autoAnswer_;
};

} // namespace sdk
