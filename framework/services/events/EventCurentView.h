#pragma once
// EventCurentView: shows the banner of the event the player takes part in (the first asset of the
// available event, its value used as the address). Without a current and an available event, or
// without an asset, it shows nothing new. A view of the main context; owned by the engine.

#include "framework/kernel/injection/GameView.h"
#include "framework/net/RemoteImageService.h"
#include "framework/services/events/EventSystemService.h"
#include "runtime/engine/core/Ref.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class RawImage;
}

namespace fw {

class EventCurentView : public MainView {
    HF_COMPONENT(EventCurentView, "fw::EventCurentView")
    HF_INJECTABLE(EventCurentView, MainView);

public:
    EventCurentView() = default;
    EventCurentView(const EventCurentView& other) : MainView(other), bannerImage(other.bannerImage) {}

    HF_INJECT(std::shared_ptr<EventSystemService>, eventSystemService);
    HF_INJECT(std::shared_ptr<RemoteImageService>, remoteImageService);

    engine::Ref<engine::RawImage> bannerImage;

    std::vector<EventStateData> currentEventData;
    std::vector<EventConfigData> availableEventData;
    std::optional<EventStateData> currentEvent;
    std::optional<EventConfigData> availableEvent;

    void Awake() override;
    void Start() override;
    // A button action without effect.
    void Go() {}
};

} // namespace fw
