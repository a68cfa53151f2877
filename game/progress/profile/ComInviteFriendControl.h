#pragma once
// ComInviteFriendControl: the invite lists of the store's invite tab: invites received and invites
// sent, from the game record, redrawn when the record announces a change; and the store button
// that opens the invite popup. Owned by the engine with its screen.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/base/OrderedMap.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

// What a ComInviteFriendControl holds once it runs; a clone of its template starts without it.
struct ComInviteFriendControlHeld {
    inject::ListenerId inviteListener_{};
    bool listening_ = false;
};

class ComInviteFriendControl : public fw::GameView,
                               private base::FreshOnCopyFields<ComInviteFriendControlHeld> {
    HF_COMPONENT(ComInviteFriendControl, "game::ComInviteFriendControl")
public:
    static constexpr const char* kItemTemplate = "ComInviteFrinendItem";
    static constexpr const char* kInvitePopup = "ComInviteFriendPopup";

    ComInviteFriendControl() = default;
    ComInviteFriendControl(const ComInviteFriendControl&) = default;

    engine::Ref<engine::Transform> receiveGrid;
    engine::Ref<engine::Transform> sentGrid;
    std::vector<std::string> receiveIds;

    void UpdateUi();
    // Replaces the grid's items by one item per entry, in order, showing "{0} [{1}]" of key and value.
    void InitUsrGrid(engine::Transform* grid, const base::OrderedMap<std::string, std::string>& users);
    void OnChildBtnClick(const std::string& buttonName);

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace game
