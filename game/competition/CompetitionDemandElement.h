#pragma once
// CompetitionDemandElement: one card of the dressage choice screen: the competition's title and
// picture, its medal reward, its entry price (red while the player cannot pay it), one demand cell
// per outfit demand, a level lock, and after it was ridden a rest countdown with a gem rush button.
// The choice screen makes the cards (Create) and sets their actions; owned by the engine, a card
// lives with the screen's card root.

#include "game/competition/CompetitionDemand.h"
#include "game/competition/DressageCompetitionGLDData.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class CommonLock;
class DemandCell;

// What the CompetitionDemandElement holds once it runs; a clone of its template starts without it.
struct CompetitionDemandElementRun {
    int Index = 0;
    CompetitionDemand Data;
    CompetitionConfigStruct slotData;
    bool havePurchase = false;
    bool inRefresh = false;
    base::DateTime endTime;
    std::vector<engine::Ref<DemandCell>> demandCells;
    int SpeedUpCost = 0;
    bool isEnough = false;
    int cost = 0;
    int lockLevel = 0;
};

class CompetitionDemandElement : public engine::MonoBehaviour,
                                 public base::FreshOnCopyFields<CompetitionDemandElementRun> {
    HF_COMPONENT(CompetitionDemandElement, "game::CompetitionDemandElement")
public:
    static constexpr const char* kTemplatePath = "CompetitionDemandElement";
    static constexpr const char* pTextFormat = "<color=#{1}>{0}</color>";
    static constexpr const char* kRushFormat = "{2}  <color=#{1}>{0}</color>";

    CompetitionDemandElement() = default;
    CompetitionDemandElement(const CompetitionDemandElement& other);

    engine::Ref<engine::Text> titleText;
    // The title picture "dressage_competition_{0}" (index + 1) and the price's goods icon.
    std::string titleImage;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> costText;
    std::string costIcon;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Transform> demandRoot;
    engine::Ref<engine::GameObject> purchaseObj;
    engine::Ref<engine::GameObject> continueObj;
    engine::Ref<engine::GameObject> refreshObj;
    engine::Ref<engine::Text> refreshTimeText;
    engine::Ref<engine::Text> rushText;
    engine::Ref<engine::Button> rushButton;
    engine::Ref<engine::GameObject> titleObj;
    engine::Ref<engine::GameObject> guideHand;
    engine::Ref<engine::Button> lockPlaneButton;
    engine::Ref<CommonLock> levelLock;
    engine::Ref<engine::Text> lockText;

    std::function<void(int)> OnSelect;
    std::function<void(CompetitionDemandElement*)> OnSpeedUpItem;

    // A filled card under parent, its buttons wired and its lock set.
    static CompetitionDemandElement* Create(int index, const CompetitionDemand& demand,
                                            engine::Transform* parent);
    void InitUI();
    void InitLock();
    void RefreshUI(const CompetitionDemand& demand);
    // The purchase object while unpaid, the continue object once paid.
    void SetHavePurchase(bool paid);
    // While resting the countdown shows instead of the title (written at once).
    void SetRefreshState(bool resting, base::DateTime end);
    void SetRefreshText();
    // As a tap on the card.
    void DoClickEvent();
    void ShowGuide();
    void ShowScaleAnim();
    void HideAnim();
    // The rush button: acts only while resting.
    void ClickRush();
    // The lock plane: shakes the lock while locked.
    void ClickLockPlane();
    bool IsLocked() const;

    void Update() override;

protected:
private:
    void FindParts();
    void UpdateCostText();
};

} // namespace game
