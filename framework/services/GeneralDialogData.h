#pragma once
// What a general dialog shows: a title, a message, an optional picture (a template path) and a row
// of buttons, each with its own action run when it is pressed (before the dialog closes). Callers
// build and fill the record before GeneralDialogService::Show; the dialog keeps it while open.

#include "runtime/inject/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace fw {

class BasicDialogButtonData {
public:
    std::string caption = "Caption";

    BasicDialogButtonData() = default;
    explicit BasicDialogButtonData(std::string caption_) : caption(std::move(caption_)) {}
    virtual ~BasicDialogButtonData() = default;

    // A plain button only closes the dialog.
    virtual void Dispatch() {}
};

class DialogButtonData : public BasicDialogButtonData {
public:
    std::function<void()> dispatchAction = [] {};

    DialogButtonData() = default;
    DialogButtonData(std::string caption_, std::function<void()> action)
        : BasicDialogButtonData(std::move(caption_)), dispatchAction(std::move(action)) {}

    void Dispatch() override {
        if (dispatchAction) {
            dispatchAction();
        }
    }
};

// Dispatches a signal with the arguments given when the button was made.
class SignalDialogButtonData : public BasicDialogButtonData {
public:
    SignalDialogButtonData() = default;
    template <class S, class... V>
    requires std::is_base_of_v<inject::SignalBase, S>
    SignalDialogButtonData(std::string caption_, std::shared_ptr<S> signal, V... args)
        : BasicDialogButtonData(std::move(caption_)),
          dispatch_([signal, values = std::make_tuple(std::move(args)...)] {
              if (signal) {
                  std::apply([&](const auto&... v) { signal->Dispatch(v...); }, values);
              }
          }) {}

    void Dispatch() override {
        if (dispatch_) {
            dispatch_();
        }
    }

private:
    std::function<void()> dispatch_;
};

struct GeneralDialogData {
    std::string title = "Title";
    std::string message = "Message";
    // Empty: no picture.
    std::string imagePrefabPath;
    bool hasCloseButton = true;
    std::vector<std::shared_ptr<BasicDialogButtonData>> buttons;
};

} // namespace fw
