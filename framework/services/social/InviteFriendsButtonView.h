#pragma once
// InviteFriendsButtonView: invites friends through the social network, logging in first when the
// player is not logged in. A view of the main context; owned by the engine.
#include "framework/kernel/injection/GameView.h"
#include "framework/services/KernelServices.h"

#include <memory>

namespace fw {

class InviteFriendsButtonView : public MainView {
    HF_COMPONENT(InviteFriendsButtonView, "fw::InviteFriendsButtonView")
    HF_INJECTABLE(InviteFriendsButtonView, MainView);

public:
    InviteFriendsButtonView() = default;
    InviteFriendsButtonView(const InviteFriendsButtonView& other) : MainView(other) {}

    HF_INJECT(std::shared_ptr<ISocialNetworkService>, socialNetwork);

    // The button's click.
    void OnClick();

protected:
    // Hooks the click of the object's button.
    void AddListeners() override;

private:
    bool _hooked = false;
};

} // namespace fw
