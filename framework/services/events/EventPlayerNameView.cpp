/*
 * Takes the player's name from an input field and registers the player for the first available
 * event. Awake reads the events, Start picks one, and OnClick does nothing until an event has been
 * picked.
 */
#include "framework/services/events/EventPlayerNameView.h"

#include "framework/net/NetworkCheck.h"
#include "framework/net/PlayerInfoService.h"
#include "framework/services/events/EventSystemService.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/ui/InputField.h"

namespace fw {

void EventPlayerNameView::Awake() {
    MainView::Awake();
    if (eventSystemService) {
        availableEventData = eventSystemService->GetAvailableEvents();
    }
}

void EventPlayerNameView::Start() {
    MainView::Start();
    if (!availableEventData.empty()) {
        availableEvent = availableEventData.front();
    }
}

bool EventPlayerNameView::IsValidName(const std::string& name) {
    if (name.empty() || name == " ") {
        return false;
    }
    std::size_t characters = 0;
    for (const char c : name) {
        // Counts characters, not bytes: UTF-8 continuation bytes have the top bits 10 and are
        // skipped. "é" is the bytes C3 A9 and counts as one.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++characters;
        }
    }
    // The limit itself is already too long: a name of exactly kMaxNameLength characters is
    // refused.
    return characters < kMaxNameLength;
}

void EventPlayerNameView::OnClick() {
    engine::InputField* input = nameTextInput.get();
    if (input == nullptr || !availableEvent || !eventSystemService || !networkCheck) {
        return;
    }
    const std::string name = input->text();
    if (!networkCheck->HasInternetConnection() || !IsValidName(name)) {
        return;
    }
    // The name is stored before the registration starts, and it stays stored if the registration
    // fails.
    if (playerInfoService) {
        playerInfoService->SetPlayerName(name);
    }
    eventSystemService->RegisterToEvent(availableEvent->id).Catch([](const std::exception& error) {
        engine::Debug::LogWarning(std::string("EventPlayerNameView: registration failed: ") + error.what());
    });
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::EventPlayerNameView)
