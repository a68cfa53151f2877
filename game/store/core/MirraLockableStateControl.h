#pragma once
// MirraLockableStateControl: the view of one lockable item's lock: it shows exactly one of its lock
// labels (free by video, locked, in-game price, level too low, or none once owned), follows
// rewarded-video readiness and store purchases, and answers the item's tap (a video, the mini or
// main store). It does nothing until the view that shows the item calls InitState. Owned by the
// engine; it lives with the item's object.

#include "framework/kernel/injection/GameView.h"
#include "game/store/core/IMirraLockableStateControl.h"
#include "game/store/core/MirraLockableItemData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}
namespace studio {
class MirraStoreUpdateStateSignal;
}

namespace game {

class IMirraLockStateModel;
class UpdateRvStatusSignal;

// The lock label a MirraLockableStateControl shows (MirraLockableStateControl::LabelState).
enum class LockableLabelState { None = 0, GetFree = 1, Lock = 2, Price = 3, Level = 4 };

// What a MirraLockableStateControl holds once it runs; a clone of its template starts without it.
struct MirraLockableStateControlRun {
    // Found in the game context when the listeners are added, unless set before.
    std::shared_ptr<UpdateRvStatusSignal> refreshRvSignal;
    std::shared_ptr<studio::MirraStoreUpdateStateSignal> updateStateSignal;
};

struct MirraLockableStateControlHeld {
    std::shared_ptr<IMirraLockStateModel> m_StateModel;
    bool m_IsInited = false;
    LockableLabelState m_LabelState = LockableLabelState::None;
};

class MirraLockableStateControl : public fw::GameView,
                                  public IMirraLockableStateControl,
                                  public base::FreshOnCopyFields<MirraLockableStateControlRun>,
                                  protected base::FreshOnCopyFields<MirraLockableStateControlHeld> {
    HF_COMPONENT(MirraLockableStateControl, "game::MirraLockableStateControl")
    HF_INJECTABLE(MirraLockableStateControl, fw::GameView);

public:
    using LabelState = LockableLabelState;

    MirraLockableStateControl() = default;
    MirraLockableStateControl(const MirraLockableStateControl&) = default;

    // Set on the component; any may be missing.
    engine::Ref<engine::GameObject> m_GetFreeLabel;
    engine::Ref<engine::GameObject> m_LockLabel;
    engine::Ref<engine::GameObject> m_PriceLabel;
    engine::Ref<engine::GameObject> m_LevelLabel;

    // Runs after a video unlocked the item.
    std::function<void()> onTempUnlocked;

    // Whether a tap must wait because a rewarded video is being asked for (for any item) or its
    // answer arrived this frame. Per engine world; none: the running ads control answers.
    static void set_IsRVRequesting(std::function<bool()> probe);
    static const char* LabelStateName(LabelState state);

    std::string GetRVKey() const override { return m_StateData.itemId; }
    void OnRvReleased() override;

    virtual void InitState(const MirraLockableItemData& data, std::shared_ptr<IMirraLockStateModel> model);
    virtual void InitPriceLabel();
    virtual void InitLevelLabel();
    // Also sends the video impression event for an RV item, on every evaluation.
    virtual LabelState GetLabelState();
    virtual void UpdateState();
    virtual void SetState(LabelState state) { (void)state; }
    virtual int GetGameLevel() { return 1; }
    virtual void SetLevelState(bool show);
    // Records the item as bought when it shows its price; paying is the caller's part.
    virtual bool Purchase();

    // The item's tap.
    void TryUnlock();
    bool IsLocked() const;
    bool IsPurchased() const { return m_LabelState == LabelState::None; }
    bool IsInited() const { return m_IsInited; }
    LabelState CurLabelState() const { return m_LabelState; }
    const MirraLockableItemData& StateData() const { return m_StateData; }

    engine::GameObject* GetFreeLabel() const;
    engine::GameObject* LockLabel() const;
    engine::GameObject* PriceLabel() const;
    engine::GameObject* LevelLabel() const;
    std::string FlurryKey() const;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

    MirraLockableItemData m_StateData;

private:
    static void ShowLabel(engine::GameObject* label, bool show);
    static void SetFirstText(engine::GameObject* label, int value);
};

} // namespace game
