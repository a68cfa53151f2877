#pragma once
// CPSubmitControl: the photo stage of the contest preparation scene: it checks the entry's cost,
// hands the entry to the multiplayer bridge, and charges the cost only once the server accepted
// it; then the game returns to the map. While the write is awaited touch is off and the busy
// indicator "FashionContest_Submit" shows; every end of the write (a failed or faulted one
// included) turns them back. A component of the scene; the scene owns it.

#include "game/ui/ComPopupBase.h"
#include "game/ui/RoleData.h"
#include "online/contest/FashionContestItemData.h"
#include "online/contest/MPContestSubmitData.h"
#include "online/contest/MultiplayerWriteResultData.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class ComPopupBase;
class ContestEnergyView;
class ContestDiamondView;

class CPSubmitControl : public engine::MonoBehaviour {
    HF_COMPONENT(CPSubmitControl, "game::CPSubmitControl")
public:
    static constexpr const char* kIndicatorKey = "FashionContest_Submit";
    static constexpr int kPremiumCost = 10;
    static constexpr int kTextureMaxSize = 500;

    // What a submit tap leads to before anything is uploaded.
    enum class EntryCheck { Submit, NotEnoughGems, NotEnoughEnergy, Unknown };

    CPSubmitControl() = default;
    CPSubmitControl(const CPSubmitControl&) = default;

    std::vector<engine::Ref<engine::GameObject>> m_ActiveArray;
    engine::Ref<engine::GameObject> m_ShotRoot;
    engine::Ref<engine::GameObject> m_ButtonSubmit;
    engine::Ref<engine::GameObject> m_ButtonSubmitDiamond;
    engine::Ref<engine::Text> m_ButtonSubmitDiamondText;
    engine::Ref<ContestEnergyView> m_EnergyView;
    engine::Ref<ContestDiamondView> m_DiamondView;
    engine::Ref<engine::GameObject> m_FlyDiamondEnd;
    std::function<void(RoleType)> OnDressUpAction;
    // Where the stage leads once the entry is done; the scene switch to the map by default.
    std::function<void()> OnLeaveToMap;
    // Opens the store at its gems; GameStorePopup by default.
    std::function<void()> OnOpenGemStore;

    online::MPContestSubmitData m_SubmitData;
    std::optional<online::FashionContestItemData> m_ContestItemData;

    void Start() override;
    void Show();
    void Hide();
    void UpdateDiamondColor();
    static EntryCheck CheckEntry(const online::FashionContestItemData& contest, int gems, bool energyLeft);
    // Checks the cost (the gems store or the no-energy popup when it falls short), then TrySubmit.
    void GoSubmit();
    void TrySubmit();
    void OnWriteResult(std::shared_ptr<online::MultiplayerWriteResultData> result);
    void PlayConsume();
    static std::string GetErrorInfo(int code);
    // Handled while the photo view pops in (nothing happens) or is open (it closes); not handled
    // without a photo view, so the scene goes back to dressing.
    bool OnBackButtonPress();
    void CloseScreenShot();
    bool m_InShowScreenShot = false;
    engine::Ref<engine::GameObject> m_ButtonShot;

    bool InSubmit() const { return m_InSubmit; }
    bool InConsume() const { return m_InConsume; }
    // The text of the last "Failed Submission" popup; empty when none showed.
    const std::string& LastErrorText() const { return m_LastErrorText; }
    // The "Failed Submission" popup while it shows.
    ComPopupBase* ErrorPopup() const { return m_ErrorPopup.get(); }

private:
    engine::Routine SubmitRoutine();
    void SetTouch(bool enable);
    void LeaveToMap();
    bool IsPremium() const;

    bool m_InSubmit = false;
    bool m_InConsume = false;
    std::string m_LastErrorText;
    engine::Ref<ComPopupBase> m_ErrorPopup;
};

} // namespace game
