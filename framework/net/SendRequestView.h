#pragma once
// SendRequestView: a button that sends one kind of app request to one friend (the first id of
// friendID). It hides itself offline, while the games service is not signed in and for the
// player's own id; it shows its sent look while the player has an open request of that kind to
// the friend and its available look otherwise. A view of the main context; owned by the engine.
#include "framework/kernel/injection/GameView.h"
#include "framework/net/ModelSyncService.h"
#include "framework/net/NetworkCheck.h"
#include "framework/net/RequestsManager.h"
#include "framework/services/KernelServices.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace fw {

class SendRequestView : public MainView {
    HF_COMPONENT(SendRequestView, "fw::SendRequestView")
    HF_INJECTABLE(SendRequestView, MainView);

public:
    SendRequestView() = default;
    SendRequestView(const SendRequestView& other)
        : MainView(other), sendRequestButton(other.sendRequestButton), requestSent(other.requestSent),
          requestAvailable(other.requestAvailable), requestType(other.requestType), friendID(other.friendID) {
    }

    engine::Ref<engine::Button> sendRequestButton;
    engine::Ref<engine::Sprite> requestSent;
    engine::Ref<engine::Sprite> requestAvailable;
    requests::RequestType requestType = requests::RequestType::gift;
    std::vector<std::string> friendID;

    HF_INJECT(std::shared_ptr<RequestsManager>, requestManager);
    HF_INJECT(std::shared_ptr<ModelSyncService>, modelSyncService);
    HF_INJECT(std::shared_ptr<NetworkCheck>, networkCheck);
    HF_INJECT(std::shared_ptr<ISocialService>, socialService);

    // The button's click: sends to the friends unless a request to the first is still open.
    void OnClick();

protected:
    void OnRegister() override;

private:
    // Whether the player still has an open request of this kind to the first friend.
    bool RequestPending() const;
    void ShowSent(bool sent);
    bool _hooked = false;
};

} // namespace fw
