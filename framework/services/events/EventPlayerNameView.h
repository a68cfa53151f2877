#pragma once
// EventPlayerNameView: takes the player's name in a text input and registers the player to the
// available event with it. A name registers when there is a connection and it is neither empty
// nor a single blank and shorter than 100 characters; the name is stored first. A view of the
// main context; owned by the engine.

#include "framework/kernel/injection/GameView.h"
#include "framework/net/NetworkCheck.h"
#include "framework/net/PlayerInfoService.h"
#include "framework/services/events/EventSystemService.h"
#include "runtime/engine/core/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class InputField;
}

namespace fw {

class EventPlayerNameView : public MainView {
    HF_COMPONENT(EventPlayerNameView, "fw::EventPlayerNameView")
    HF_INJECTABLE(EventPlayerNameView, MainView);

public:
    static constexpr std::size_t kMaxNameLength = 100;

    EventPlayerNameView() = default;
    EventPlayerNameView(const EventPlayerNameView& other) : MainView(other), nameTextInput(other.nameTextInput) {}

    HF_INJECT(std::shared_ptr<EventSystemService>, eventSystemService);
    HF_INJECT(std::shared_ptr<NetworkCheck>, networkCheck);
    // Stores the name in the social state.
    HF_INJECT(std::shared_ptr<PlayerInfoService>, playerInfoService);

    engine::Ref<engine::InputField> nameTextInput;

    std::vector<EventConfigData> availableEventData;
    std::optional<EventConfigData> availableEvent;

    void Awake() override;
    void Start() override;
    // The register button.
    void OnClick();
    // Not empty, not a single blank, fewer than 100 characters (counted as code points).
    static bool IsValidName(const std::string& name);
};

} // namespace fw
