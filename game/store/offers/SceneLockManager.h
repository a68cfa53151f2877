#pragma once
// SceneLockManager: the popup "Store_SceneLock" that covers a scene the player may not use yet. The
// scene unlocks by buying a store item (offered through the mini store, which the popup opens by
// itself after a delay) or when an unlock time on the device clock is reached; leaving the popup
// leaves the scene. The item and the unlock time are set by the opener (ShowSceneLockPopup) and
// kept per engine world until the next opening. Owned by the engine; it lives with its popup.

#include "game/store/core/MirraMiniStoreOpenType.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Coroutine.h"
#include "studio/core/store/MirraStoreID.h"
#include "studio/ui/MirraGenericPopupBase.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

// What a SceneLockManager holds once it runs; a clone of its template starts without it.
struct SceneLockManagerHeld {
    bool m_OpeningMiniStore = false;
    engine::Coroutine m_CountRoutine;
    inject::ListenerId m_ClosedListener = 0;
};

class SceneLockManager : public studio::MirraGenericPopupBase,
                         private base::FreshOnCopyFields<SceneLockManagerHeld> {
    HF_COMPONENT(SceneLockManager, "game::SceneLockManager")
    HF_INJECTABLE(SceneLockManager, studio::MirraGenericPopupBase);

public:
    using MiniStoreOpener = std::function<void(studio::MirraStoreID, MirraMiniStoreOpenType)>;

    SceneLockManager() = default;
    SceneLockManager(const SceneLockManager&) = default;

    // The store item whose purchase unlocks the scene; the time the scene unlocks by itself.
    static studio::MirraStoreID OpenMiniStoreID();
    static base::DateTime UnlockTime();
    // Sets the item and the unlock time (now when none is given) and shows the popup without mask
    // and sound.
    static void ShowSceneLockPopup(studio::MirraStoreID id, std::optional<base::DateTime> unlockTime = std::nullopt);
    // Opens the mini store for the item; by default the popup "Store_Mini". Replaced by the store.
    static void set_MiniStoreOpener(MiniStoreOpener opener);

    engine::Ref<engine::Image> homeButton; // the leave button's picture
    engine::Ref<engine::Image> backButton; // carries the back picture
    float autoOpenDelay = 2.0f;
    bool AutoOpenMiniStore = true;
    engine::Ref<engine::Text> m_CountTimeText;
    engine::Ref<engine::GameObject> countDownPanel;
    std::string needCountDownScene; // carried by the template only

    bool OpeningMiniStore() const { return m_OpeningMiniStore; }

    void OpenMiniStore(MirraMiniStoreOpenType openType);
    void OnPopupClose(const std::string& popupKey);
    void OnFinishTimeCountDown();
    void InitCountPanel();
    // Leaves: closes at once and enters the scene to go back to, or the map.
    void CloseBtnClick() override;
    void ShowPopup() override;
    void OnButtonClickWithButtonName(const std::string& name) override;

    // Hours of the day part, minutes and seconds: "{0:D2}:{1:D2}:{2:D2}".
    static std::string CountText(const base::TimeSpan& remaining);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    engine::Routine TimeCount();
    engine::Routine AutoOpen();
    void StartCountDown();
};

} // namespace game
