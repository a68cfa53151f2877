/*
 * Picks the first available event when the view starts and loads its images into two widgets.
 * Start copies the event into eventData, asks the config model for its assets and runs one
 * LoadImage routine per image, so the banner and the prize load independently. LoadImage is static
 * and uses no view state, which lets other views share it.
 */
#include "framework/services/events/EventAvailableView.h"

#include "framework/net/RemoteImageService.h"
#include "framework/services/events/EventConfigModel.h"
#include "framework/services/events/EventSystemService.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/render/Texture.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/web/DownloadHandlerTexture.h"
#include "runtime/engine/web/WebRequest.h"

namespace fw {

engine::Routine EventAvailableView::LoadImage(std::shared_ptr<engine::WebRequest> request,
                                              engine::Ref<engine::RawImage> image) {
    if (!request) {
        co_return;
    }
    // The predicate holds its own share of the request, so the request outlives the wait.
    engine::WaitUntil done{[request] { return request->isDone(); }};
    co_yield std::move(done);
    engine::Ref<engine::Object> content = engine::DownloadHandlerTexture::GetContent(*request);
    auto* texture = dynamic_cast<engine::Texture*>(content.get());
    // The widget is looked up after the wait, as it may have gone while the download ran.
    engine::RawImage* widget = image.get();
    if (texture != nullptr && widget != nullptr) {
        widget->set_texture(texture);
    }
}

void EventAvailableView::Start() {
    MainView::Start();
    if (!eventSystemService || !eventConfigModel || !remoteImageService) {
        return;
    }
    const std::vector<EventConfigData> available = eventSystemService->GetAvailableEvents();
    if (available.empty()) {
        engine::Debug::LogWarning("EventAvailableView: no available event to show");
        return;
    }
    eventData = available.front();
    const std::vector<AssetData> assets = eventConfigModel->GetAssets(eventData->id);
    if (assets.size() > 0) {
        StartCoroutine(LoadImage(remoteImageService->LoadRemoteImage(assets[0]), bannerImage), "LoadBanner");
    }
    // The two size checks are separate, so an event with one asset still gets its banner.
    if (assets.size() > 1) {
        StartCoroutine(LoadImage(remoteImageService->LoadRemoteImage(assets[1]), prizeImage), "LoadPrize");
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::EventAvailableView)
