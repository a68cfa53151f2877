#pragma once
// MessagesView: a badge counting new messages (ended events, new app requests for the player, or
// both). With none it shows only its no-new-messages objects and leaves the counter text alone.
// Refreshed on registration, on every RequestReceivedSignal and every ended event. A view of the
// main context; owned by the engine.
#include "framework/kernel/injection/GameView.h"
#include "framework/net/RequestReceivedSignal.h"
#include "framework/net/RequestStateModel.h"
#include "framework/services/events/EventSystemService.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/inject/OptionalInject.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace fw {

enum class MessagesViewCounterType { Events = 0, Requests = 1, All = 2 };

class MessagesView : public MainView {
    HF_COMPONENT(MessagesView, "fw::MessagesView")
    HF_INJECTABLE(MessagesView, MainView);

public:
    MessagesView() = default;
    MessagesView(const MessagesView& other)
        : MainView(other), newCounter(other.newCounter), messagesType(other.messagesType),
          newMessagesArrivedUI(other.newMessagesArrivedUI), noNewMessagesUI(other.noNewMessagesUI) {}

    engine::Ref<engine::Text> newCounter;
    MessagesViewCounterType messagesType = MessagesViewCounterType::All;
    std::vector<engine::Ref<engine::GameObject>> newMessagesArrivedUI;
    std::vector<engine::Ref<engine::GameObject>> noNewMessagesUI;

    HF_INJECT(std::shared_ptr<RequestStateModel>, requestsStateModel);
    HF_INJECT(std::shared_ptr<RequestReceivedSignal>, requestReceivedSignal);
    // A badge of requests alone works without the event system.
    HF_INJECT_OPTIONAL(std::shared_ptr<EventSystemService>, eventSystemService);
    HF_INJECT_OPTIONAL(std::shared_ptr<EventEndedSignal>, eventEndedSignal);

    int Count() const;
    void Refresh();

protected:
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    inject::ListenerId _requestListener = 0;
    inject::ListenerId _eventListener = 0;
};

} // namespace fw
