/*
 * Both callbacks hand their dictionaries to ReceiveInfo, which folds them in the order given into
 * one ExtraInfo for ExtraInfoManager and ends quietly when the merge is empty or there is no
 * manager.
 */
#include "platform/messaging/InAppMessagingReceiver.h"

#include "platform/ExtraInfoManager.h"

namespace platform {

void InAppMessagingReceiver::OnActionInfoReceived(const std::optional<ActionInfo>& actionInfo,
                                                  const Data& extraInfo) {
    // Stands in for a missing action info; the loop skips an empty Data, and the named local keeps
    // its address valid through the call.
    const Data none;
    ReceiveInfo({actionInfo ? &actionInfo->Infos : &none, &extraInfo});
}

void InAppMessagingReceiver::OnDismissInfoReceived(const Data& extraInfo) {
    ReceiveInfo({&extraInfo});
}

void InAppMessagingReceiver::ReceiveInfo(std::initializer_list<const Data*> infos) {
    ExtraInfo merged;
    for (const Data* info : infos) {
        if (info == nullptr || !*info) {
            continue;
        }
        for (const auto& [k, v] : **info) {
            merged.emplace(k, v); // an earlier dictionary keeps its value
        }
    }
    if (merged.empty()) {
        return;
    }
    if (ExtraInfoManager* manager = ExtraInfoManager::Instance()) {
        manager->ReceiveInfo(merged, SOURCE);
    }
}

} // namespace platform
