/*
 * Hands popup and busy-indicator requests to whatever the save manager currently offers. The
 * callback form does the work; the awaitable form wraps it, so both end with the same index. With
 * no manager, indicator calls do nothing, while a popup request still gets an answer.
 */
#include "online/save/module/PopupUtil.h"

#include "online/client/BaaSManager.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/IBaaSSaveAdapter.h"
#include "runtime/async/TaskCompletionSource.h"

namespace online {

void PopupUtil::ShowSelectionPopup(PopupType popupType, std::shared_ptr<PopupShowOptions> showOptions,
                                   std::shared_ptr<IPopupExtraInfo> extraInfo, std::function<void(int)> endAction) {
    auto* manager = BaaSSaveManager::Instance();
    IBaaSSaveAdapter* adapter = manager ? manager->Adapter() : nullptr;
    if (!adapter) {
        BaaSManager::Instance()->Logger().LogError("PopupUtil->ShowSelectionPopup: no adapter for popup " +
                                                   std::to_string(static_cast<int>(popupType)));
        // Answering -1 here keeps the awaitable form from waiting forever. The callback runs
        // before this function returns, so a caller must be ready for an immediate answer.
        if (endAction) {
            endAction(-1);
        }
        return;
    }
    adapter->ShowSelectionPopup(popupType, std::move(showOptions), std::move(extraInfo), std::move(endAction));
}

async::Task<int> PopupUtil::ShowSelectionPopupAsync(PopupType popupType, std::shared_ptr<PopupShowOptions> showOptions,
                                                    std::shared_ptr<IPopupExtraInfo> extraInfo) {
    async::TaskCompletionSource<int> tcs;
    ShowSelectionPopup(popupType, std::move(showOptions), std::move(extraInfo),
                       [tcs](int index) mutable { tcs.TrySetResult(index); });
    return tcs.Task();
}

void PopupUtil::ShowProgressIndicator(const std::string& key) {
    if (auto* manager = BaaSSaveManager::Instance()) {
        manager->ShowProcessIndicator(key, true);
    }
}

void PopupUtil::HideProgressIndicator(const std::string& key) {
    if (auto* manager = BaaSSaveManager::Instance()) {
        manager->HideProcessIndicator(key);
    }
}

} // namespace online
