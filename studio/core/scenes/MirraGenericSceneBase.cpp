/*
 * Runs a scene from registration to teardown: registering links it to the scene module and takes
 * the scene id, Start runs the set-up hooks, OnLoadingFinished leads to PlayStart, and Clear
 * undoes these steps in reverse order. After a switch the finish signal brings OnLoadingFinished;
 * without one, Start schedules the call itself. The back key and the common back button meet in
 * OnBackButtonClick, which enters BackSceneID.
 */
#include "studio/core/scenes/MirraGenericSceneBase.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/IMirraSceneGlobalData.h"
#include "studio/core/scenes/MirraSceneModuleBase.h"
#include "studio/core/util/WaitUtil.h"
#include "studio/ui/MirraUINormalButton.h"

namespace studio {

void MirraGenericSceneBase::OnRegister() {
    fw::GameView::OnRegister();
    RegisterInModule();
}

void MirraGenericSceneBase::RegisterInModule() {
    if (auto module = MirraRoot::TryGetInstance<MirraSceneModuleBase>()) {
        module->set_SceneManager(this);
        // Without a module in the context, m_SceneID keeps the value a derived constructor gave
        // it, or None.
        m_SceneID = module->Data().sceneId;
    }
}

void MirraGenericSceneBase::AddListeners() {
    fw::GameView::AddListeners();
    SubscribeToBackButtonEvent();
    uiButtonClickSignal = MirraRoot::TryGetInstance<MirraUIButtonClickSignal>();
    if (uiButtonClickSignal) {
        // A lambda cannot be named again for removal, so the returned id is kept; 0 means no
        // subscription. The lambda captures this, so it must be removed before the manager goes.
        _uiClickListener = uiButtonClickSignal->AddListener(
            [this](MirraUINormalButton* const& button) { OnUIButtonClick(button); });
    }
    if (loadFinishedSignal) {
        loadFinishedSignal->AddListener(this, &MirraGenericSceneBase::OnLoadingFinished);
    }
    if (loadStartSignal) {
        loadStartSignal->AddListener(this, &MirraGenericSceneBase::OnLoadingStart);
    }
}

void MirraGenericSceneBase::RemoveListeners() {
    UnSubscribeFromBackButtonEvent();
    if (uiButtonClickSignal && _uiClickListener != 0) {
        uiButtonClickSignal->RemoveListener(_uiClickListener);
    }
    _uiClickListener = 0;
    if (loadFinishedSignal) {
        loadFinishedSignal->RemoveListener(this, &MirraGenericSceneBase::OnLoadingFinished);
    }
    if (loadStartSignal) {
        loadStartSignal->RemoveListener(this, &MirraGenericSceneBase::OnLoadingStart);
    }
    fw::GameView::RemoveListeners();
}

void MirraGenericSceneBase::SubscribeToBackButtonEvent() {
    if (auto service = MirraRoot::TryGetInstance<fw::IBackButtonService>()) {
        service->AddListener(this);
        // Stays false when no service was found, and UnSubscribeFromBackButtonEvent then returns
        // at once.
        _subscribedToBack = true;
    }
}

void MirraGenericSceneBase::UnSubscribeFromBackButtonEvent() {
    if (!_subscribedToBack) {
        return;
    }
    _subscribedToBack = false;
    if (auto service = MirraRoot::TryGetInstance<fw::IBackButtonService>()) {
        service->RemoveListener(this);
    }
}

void MirraGenericSceneBase::Start() {
    fw::GameView::Start();
    // initScene comes first because it sets m_MainController, which the later hooks may use.
    initScene();
    initCharacter();
    initUI();
    auto global = MirraRoot::TryGetInstance<IMirraSceneGlobalData>();
    // The scene switch sets the current id before it loads the scene. After a switch to Map this
    // reads Map, the block is skipped and the finish signal alone starts play; entering it then
    // would call PlayStart twice.
    if (global && global->CurSceneID() == MirraSceneID::None) {
        // Opened without a switch (the first scene, or a scene started on its own).
        global->SetSceneIDs(m_SceneID, MirraSceneID::None);
        // Stands in for the finish signal that no switch will send; the one-frame delay puts
        // PlayStart after the set-up hooks.
        StartCoroutine(MirraWait::WaitForFrame(1, [this] { OnLoadingFinished(); }), "FirstLoadingFinished");
    }
}

void MirraGenericSceneBase::initScene() {
    m_MainController = MirraMainController::Instance();
}

void MirraGenericSceneBase::Clear() {
    PlayEnd();
    cleanUI();
    cleanCharacter();
    cleanScene();
}

void MirraGenericSceneBase::OnLoadingFinished() {
    MirraMainController::CorrectDragThreshold();
    PlayStart();
}

bool MirraGenericSceneBase::OnBackButtonPress() {
    engine::Debug::LogError("Scene OnBackButtonPress");
    MirraMainController* main = MirraMainController::Instance();
    // A missing main controller does not block the key; the checks simply go on.
    if (main != nullptr && !main->TouchEnable()) {
        return true;
    }
    engine::Debug::LogError("Scene OnBackButtonPress11111");
    if (MirraMainController::isPopupShowing()) {
        return true;
    }
    engine::Debug::LogError("Scene OnBackButtonPress22222");
    // Tested here as well as in OnBackButtonClick, so that a scene with no back scene gets the
    // service's default action on the key, while its back button only logs and stays.
    if (BackSceneID != MirraSceneID::None) {
        OnBackButtonClick();
    } else if (auto service = MirraRoot::TryGetInstance<fw::IBackButtonService>()) {
        service->DefaultBackButtonAction();
    }
    return true;
}

void MirraGenericSceneBase::OnBackButtonClick() {
    if (BackSceneID == MirraSceneID::None) {
        engine::Debug::LogError("MirraGenericSceneBase->OnBackButtonClick: scene " + SceneName(m_SceneID) +
                                " has no back scene; staying");
        return;
    }
    MirraMainController::EnterScene(BackSceneID);
}

void MirraGenericSceneBase::OnUIButtonClick(bool useButtonId, int buttonId, const std::string& buttonKey) {
    // Only one of the two values is used: with useButtonId true, the id Common_Back leads to
    // OnBackButtonClick and buttonKey is ignored.
    if (useButtonId) {
        OnButtonClickWithButtonId(buttonId);
    } else {
        OnButtonClickWithButtonName(buttonKey);
    }
}

void MirraGenericSceneBase::OnUIButtonClick(MirraUINormalButton* button) {
    if (button != nullptr) {
        OnUIButtonClick(button->UseButtonID(), static_cast<int>(button->ButtonID()), button->ButtonKey());
    }
}

void MirraGenericSceneBase::OnButtonClickWithButtonId(int buttonId) {
    if (buttonId == kCommonBackButtonId) {
        OnBackButtonClick();
    }
}

engine::Routine MirraGenericSceneBase::ClearLoadAssets() {
    co_yield engine::WaitForEndOfFrame{};
    co_yield engine::WaitForEndOfFrame{};
    engine::Resources::UnloadUnusedAssets();
}

} // namespace studio

HF_REGISTER_COMPONENT(studio::MirraGenericSceneBase)
