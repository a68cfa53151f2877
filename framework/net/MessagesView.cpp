#include "framework/net/MessagesView.h"

#include "runtime/engine/core/GameObject.h"

namespace fw {

void MessagesView::OnRegister() {
    MainView::OnRegister();
    Refresh();
}

void MessagesView::AddListeners() {
    MainView::AddListeners();
    const engine::Ref<MessagesView> self(this);
    if (requestReceivedSignal) {
        _requestListener = requestReceivedSignal->AddListener([self](const std::vector<RequestStateData>&) {
            if (MessagesView* view = self.get()) {
                view->Refresh();
            }
        });
    }
    if (eventEndedSignal) {
        _eventListener = eventEndedSignal->AddListener([self](const std::string&) {
            if (MessagesView* view = self.get()) {
                view->Refresh();
            }
        });
    }
}

void MessagesView::RemoveListeners() {
    if (requestReceivedSignal) {
        requestReceivedSignal->RemoveListener(_requestListener);
    }
    if (eventEndedSignal) {
        eventEndedSignal->RemoveListener(_eventListener);
    }
    MainView::RemoveListeners();
}

int MessagesView::Count() const {
    const int events = eventSystemService && messagesType != MessagesViewCounterType::Requests
                           ? static_cast<int>(eventSystemService->GetEndedEvents().size())
                           : 0;
    const int requests = requestsStateModel && messagesType != MessagesViewCounterType::Events
                             ? requestsStateModel->NewRequestsCount()
                             : 0;
    return events + requests;
}

void MessagesView::Refresh() {
    const int count = Count();
    for (const auto& item : newMessagesArrivedUI) {
        if (engine::GameObject* object = item.get()) {
            object->SetActive(count >= 1);
        }
    }
    for (const auto& item : noNewMessagesUI) {
        if (engine::GameObject* object = item.get()) {
            object->SetActive(count < 1);
        }
    }
    if (count >= 1) {
        if (engine::Text* text = newCounter.get()) {
            text->set_text(std::to_string(count));
        }
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::MessagesView)
