/*
 * Derives the visibility of each decoration from two inputs: whether its festival runs and whether
 * the horse choice hides them all. InitScene, the hide switch and the festival signal all end in
 * RefreshDecorates, which works everything out afresh. The listener is held from InitScene until
 * OnDestroy.
 */
#include "online/liveops/FestivalMainSceneControl.h"

#include "game/core/GameGlobalData.h"
#include "game/core/MirraRootData.h"
#include "game/ui/ComPopupData.h"
#include "online/liveops/FestivalControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(online::FestivalMainSceneControl)

namespace online {

void FestivalMainSceneControl::InitScene() {
    FestivalControl* festivals = game::MirraRootData::FestivalControl();
    // Calling this again with the same control adds no second listener. For a new control the old
    // listener goes first, while festivalListener still holds its id.
    if (festivals != nullptr && listenedControl.get() != festivals) {
        if (FestivalControl* old = listenedControl.get()) {
            old->FestivalSateChangeSignal.RemoveListener(festivalListener);
        }
        listenedControl = festivals;
        festivalListener = festivals->FestivalSateChangeSignal.AddListener(
            this, &FestivalMainSceneControl::OnFestivalSateChange);
    }
    RefreshDecorates();
}

void FestivalMainSceneControl::HideDecorateInChooseHorse(bool hide) {
    hiddenForHorseChoice = hide;
    RefreshDecorates();
}

void FestivalMainSceneControl::CheckDressageIntroPopup() {
    auto global = studio::MirraRoot::TryGetInstance<game::GameGlobalData>();
    if (!global) {
        return;
    }
    const game::ComPopupData popup(kDressageIntroPopup, kDressageIntroPopup, "", 1);
    global->AddPopupToDic(&popup, false);
}

void FestivalMainSceneControl::OnDestroy() {
    if (FestivalControl* festivals = listenedControl.get()) {
        festivals->FestivalSateChangeSignal.RemoveListener(festivalListener);
    }
    listenedControl = nullptr;
}

void FestivalMainSceneControl::RefreshDecorates() {
    FestivalControl* festivals = listenedControl.get();
    for (const FestivalDecorate& decorate : m_Decorates) {
        // Entries whose object is unset are skipped.
        if (engine::GameObject* root = decorate.root.get()) {
            const bool running = festivals != nullptr && festivals->IsInFestival(decorate.festival);
            // Both conditions are applied here, so a festival that starts during the horse choice
            // stays hidden until the choice ends.
            root->SetActive(running && !hiddenForHorseChoice);
        }
    }
}

// The arguments are not needed, since the refresh asks the control about each decoration's
// festival.
void FestivalMainSceneControl::OnFestivalSateChange(const std::string&, FestivalEventProgress,
                                                    FestivalEventProgress) {
    RefreshDecorates();
}

} // namespace online
