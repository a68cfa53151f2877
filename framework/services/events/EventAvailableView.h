#pragma once
// EventAvailableView: shows the available live event: its banner (asset 0) and prize image (asset
// 1), each downloaded through the remote image cache. Without an available event, or without the
// asset, the widget keeps what it shows. A view of the main context; owned by the engine.

#include "framework/kernel/injection/GameView.h"
#include "framework/net/RemoteImageService.h"
#include "framework/services/events/EventConfigModel.h"
#include "framework/services/events/EventSystemService.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <memory>
#include <optional>

namespace engine {
class RawImage;
class Text;
class WebRequest;
} // namespace engine

namespace fw {

class EventAvailableView : public MainView {
    HF_COMPONENT(EventAvailableView, "fw::EventAvailableView")
    HF_INJECTABLE(EventAvailableView, MainView);

public:
    EventAvailableView() = default;
    EventAvailableView(const EventAvailableView& other)
        : MainView(other), bannerImage(other.bannerImage), prizeImage(other.prizeImage),
          eventCounter(other.eventCounter) {}

    HF_INJECT(std::shared_ptr<EventSystemService>, eventSystemService);
    HF_INJECT(std::shared_ptr<RemoteImageService>, remoteImageService);
    HF_INJECT(std::shared_ptr<EventConfigModel>, eventConfigModel);

    // Scene fields.
    engine::Ref<engine::RawImage> bannerImage;
    engine::Ref<engine::RawImage> prizeImage;
    engine::Ref<engine::Text> eventCounter;

    // The shown event; none when no event was available at start.
    std::optional<EventConfigData> eventData;

    void Start() override;
    virtual void RegisterToEvent() {}

    // Waits for the download and, when it gave a texture, shows it on the widget.
    static engine::Routine LoadImage(std::shared_ptr<engine::WebRequest> request, engine::Ref<engine::RawImage> image);
};

} // namespace fw
