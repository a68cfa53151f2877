/*
 * Fills two progress cards, highlights one of them and records which side the tester picks.
 * Start() and UseRemoteData() each test the build themselves, so a choice has no effect in other
 * builds even if it arrives before the panel has closed.
 */
#include "online/save/game/CDPConfirmPanel.h"

#include "game/core/analytics/GameDDNAPopUpData.h"
#include "game/core/GameRecordData.h"
#include "game/core/GameRecordStateModel.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "online/save/GameGLDtoCDP.h"
#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(online::CDPConfirmPanel)

namespace online {

void CDPConfirmPanel::Awake() {
    game::ComPopupBase::Awake();
    // Set after the base Awake(), so nothing the base does there can override it.
    forceHandleBackEvent = false;
}

void CDPConfirmPanel::Start() {
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        CloseWithoutAnimation();
        return;
    }
    game::ComPopupBase::Start();
}

void CDPConfirmPanel::SetData(const GLDtoCDPData& remote, const GLDtoCDPData& local) {
    CDPItemView* left = m_ItemLeft.get();
    CDPItemView* right = m_ItemRight.get();
    if (left != nullptr) {
        left->setData(local);
    }
    if (right != nullptr) {
        right->setData(remote);
    }
    // Compares the cards, not the data, so both must be filled first.
    CDPItemView* recommended = PopupSyncInfoSetter::DecideHighlightItem(left, right);
    for (CDPItemView* item : {left, right}) {
        if (item != nullptr) {
            item->SetHighlight(item == recommended, highlight);
        }
    }
}

void CDPConfirmPanel::UseRemoteData(bool remote) {
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        return;
    }
    // The choice and the result are stored before closing, so whatever the close sets off already
    // reads them.
    chooseRemote = remote;
    m_DDNAPopupResult = remote ? analytics::DDNAPopupResult::Cloud : analytics::DDNAPopupResult::Local;
    CloseBtnClick();
}

} // namespace online
