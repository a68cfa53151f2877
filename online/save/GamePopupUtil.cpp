#include "online/save/GamePopupUtil.h"

#include "online/client/BaaSManager.h"
#include "runtime/base/Format.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {
struct LinkRewardState {
    bool showing = false;
};
} // namespace

bool GamePopupUtil::IsLinkRewardGrantEffectShowing() {
    return studio::detail::World<LinkRewardState>().showing;
}

void GamePopupUtil::set_IsLinkRewardGrantEffectShowing(bool showing) {
    studio::detail::World<LinkRewardState>().showing = showing;
}

// The popup templates are not part of this build yet: every request is answered as one that cannot be
// shown, which the callers treat as no decision.
void GamePopupUtil::ShowSelectionPopup(PopupType popupType, std::shared_ptr<PopupShowOptions>,
                                       std::shared_ptr<IPopupExtraInfo>, std::function<void(int)> endAction) {
    BaaSManager::Instance()->Logger().LogVerbose(base::Format("{0}->{1}: show popup: {2}", "GamePopupUtil",
                                                              "ShowSelectionPopup", static_cast<int>(popupType)));
    if (endAction) {
        endAction(-1);
    }
}

void GamePopupUtil::ShowGrantLinkRewardEffectPopup(std::shared_ptr<ILinkRewardContent>,
                                                   std::function<void()> endAction) {
    if (endAction) {
        endAction();
    }
}

} // namespace online
