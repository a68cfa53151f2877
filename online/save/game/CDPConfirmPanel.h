#pragma once
// CDPConfirmPanel: an older choice between the cross-device copy of the progress and the local
// one, kept for testers. The left card shows the local progress and the right card the remote
// one, and the better one is recommended (a full tie recommends the remote card). A choice keeps
// chooseRemote, reports "Cloud" or "Local" as the popup's result and closes it. The back key never
// closes it. Development builds only: in any other build it closes as soon as it starts and a
// choice does nothing. Owned by the engine with the popup.

#include "game/ui/ComPopupBase.h"
#include "online/save/game/PopupSyncInfoSetter.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class GameObject;
} // namespace engine

namespace online {

struct GLDtoCDPData;

class CDPConfirmPanel : public game::ComPopupBase {
    HF_COMPONENT(CDPConfirmPanel, "online::CDPConfirmPanel")
public:
    CDPConfirmPanel() = default;
    CDPConfirmPanel(const CDPConfirmPanel& other)
        : game::ComPopupBase(other), m_ItemLeft(other.m_ItemLeft), m_ItemRight(other.m_ItemRight),
          chooseRemote(other.chooseRemote), m_SubPopup(other.m_SubPopup), highlight(other.highlight) {}

    engine::Ref<CDPItemView> m_ItemLeft;
    engine::Ref<CDPItemView> m_ItemRight;
    bool chooseRemote = false;
    engine::Ref<engine::GameObject> m_SubPopup;
    PopupHighlightSetting highlight;

    void Awake() override;
    void Start() override;
    // Fills the left card with the local progress and the right card with the remote progress.
    void SetData(const GLDtoCDPData& remote, const GLDtoCDPData& local);
    void UseRemoteData(bool remote);
};

} // namespace online
