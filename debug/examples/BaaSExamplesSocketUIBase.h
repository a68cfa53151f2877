#pragma once
// BaaSExamplesSocketUIBase: the shared base of the example screens that build game-server
// connections of their own, one per simulated user or device: the server name field and set-up
// button, every server a press built (the buttons of earlier presses still act on theirs) and the
// output that shows what the socket reports. When the screen goes, the output detaches and every
// server disconnects; each server lives until its disconnect ended. A copy has no servers of its own.

#include "debug/examples/BaaSExamplesThreadOutput.h"
#include "debug/examples/BaaSExamplesUIBase.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/InputField.h"

#include <memory>
#include <string>
#include <vector>

namespace online {
class NakamaServer;
}

namespace debug {

class BaaSExamplesSocketUIBase : public BaaSExamplesUIBase {
public:
    BaaSExamplesSocketUIBase() = default;
    BaaSExamplesSocketUIBase(const BaaSExamplesSocketUIBase& other)
        : BaaSExamplesUIBase(other), serverNameField(other.serverNameField), setupButton(other.setupButton),
          defaultServerName(other.defaultServerName) {}

    engine::Ref<engine::InputField> serverNameField;
    engine::Ref<engine::Button> setupButton;
    std::string defaultServerName = "test";

    void ClearUI() override;

protected:
    using ServerPtr = std::shared_ptr<online::NakamaServer>;

    // Main thread: the output shows its messages in this screen's label through `dispatcher`.
    void AttachOutput(studio::IThreadDispatcher* dispatcher) {
        engine::Ref<BaaSExamplesSocketUIBase> self(this);
        output_->Attach(dispatcher, [self](const std::string& message) {
            if (self) self->OutputResult(message);
        });
    }

    std::vector<ServerPtr> servers_;
    std::shared_ptr<BaaSExamplesThreadOutput> output_ = std::make_shared<BaaSExamplesThreadOutput>();
};

} // namespace debug
