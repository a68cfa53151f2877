/*
 * Lets a tester flip the cloud sync switch kept by GameGLDtoCDP and see its state. Both Start and
 * OnClick draw from the switch itself, so the button holds no state of its own that could drift
 * from it.
 */
#include "online/save/game/CDPiCloundToggleBtn.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "online/save/GameGLDtoCDP.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"

HF_REGISTER_COMPONENT(online::CDPiCloundToggleBtn)

namespace online {

void CDPiCloundToggleBtn::Start() {
    studio::MirraUINormalButton::Start();
    // The fallback must come before SetActive below, which uses activeGo without a test.
    if (!activeGo) {
        activeGo = engine::Ref<engine::GameObject>(gameObject());
    }
    const bool development = fw::BuildSettings::IsDevelopmentBuild();
    activeGo->SetActive(development);
    if (development) {
        ShowToggleState(GameGLDtoCDP::Instance()->IsICloudSyncEnabled());
    }
}

void CDPiCloundToggleBtn::OnClick() {
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        return;
    }
    GameGLDtoCDP* blob = GameGLDtoCDP::Instance();
    blob->set_IsICloudSyncEnabled(!blob->IsICloudSyncEnabled());
    // The switch is read again after being set, so the icons show the value it really holds.
    ShowToggleState(blob->IsICloudSyncEnabled());
    studio::MirraUINormalButton::OnClick();
}

void CDPiCloundToggleBtn::ShowToggleState(bool on) {
    if (engine::GameObject* ui = toggleOnUi.get()) {
        ui->SetActive(on);
    }
    if (engine::GameObject* ui = toggleOffUi.get()) {
        ui->SetActive(!on);
    }
}

} // namespace online
