/*
 * Shows one dressage competition as a card with its price, demands, level lock and rest countdown.
 * Create builds the card from a template, fills it and connects its buttons; RefreshUI later puts
 * another offer on the same card. The owner sets the paid and resting states, and Update keeps the
 * price colour and the countdown current from the player's record. Clicks go back to the owner
 * through OnSelect and OnSpeedUpItem, so the card itself charges nothing.
 */
#include "game/competition/CompetitionDemandElement.h"

#include "game/competition/DemandCell.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/DressageUiTool.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameGoodsToosKit.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/CommonLock.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

// Looked up at each use and possibly null, so callers test it: the lock then counts the level as
// 0, and the texts stay as they are.
std::shared_ptr<GameRecordStateModel> Record() {
    return studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
}

const char* PriceColor(bool enough) {
    return enough ? "FFFFFF" : "FF0000";
}

} // namespace

CompetitionDemandElement::CompetitionDemandElement(const CompetitionDemandElement&) = default;

// The order is fixed: FindParts sets the references InitUI writes to, InitUI reads Index and Data,
// and InitLock needs the lockLevel that InitUI loads.
CompetitionDemandElement* CompetitionDemandElement::Create(int index, const CompetitionDemand& demand,
                                                           engine::Transform* parent) {
    engine::GameObject* go = DressageUiTool::FromTemplate(kTemplatePath, parent);
    CompetitionDemandElement* card = go->GetComponent<CompetitionDemandElement>();
    // The template may already carry the component; adding a second one would leave two cards on
    // one object.
    if (card == nullptr) {
        card = go->AddComponent<CompetitionDemandElement>();
    }
    card->FindParts();
    card->Index = index;
    card->Data = demand;
    card->InitUI();
    // The listeners hold this reference instead of the raw pointer, so a click that arrives after
    // the card is destroyed finds null and does nothing.
    engine::Ref<CompetitionDemandElement> self(card);
    card->selectButton->onClick().AddListener([self] {
        if (CompetitionDemandElement* c = self.get()) {
            c->DoClickEvent();
        }
    });
    card->rushButton->onClick().AddListener([self] {
        if (CompetitionDemandElement* c = self.get()) {
            c->ClickRush();
        }
    });
    card->lockPlaneButton->onClick().AddListener([self] {
        if (CompetitionDemandElement* c = self.get()) {
            c->ClickLockPlane();
        }
    });
    card->InitLock();
    return card;
}

// Looks up just the references that are still empty, so ones already set keep both their object
// and its active state. Parents come before the texts inside them: titleText, costText and the
// rest texts are searched under objects found a few lines earlier.
void CompetitionDemandElement::FindParts() {
    engine::Transform* root = transform();
    auto object = [root](engine::Ref<engine::GameObject>& ref, const char* name, bool active) {
        if (!ref) {
            engine::GameObject* go = DressageUiTool::Child(root, name);
            go->SetActive(active);
            ref = engine::Ref<engine::GameObject>(go);
        }
    };
    auto text = [](engine::Ref<engine::Text>& ref, engine::Transform* parent, const char* name) {
        if (!ref) {
            ref = engine::Ref<engine::Text>(DressageUiTool::TextChild(parent, name));
        }
    };
    auto button = [root](engine::Ref<engine::Button>& ref, const char* name) {
        if (!ref) {
            ref = engine::Ref<engine::Button>(DressageUiTool::ButtonChild(root, name));
        }
    };
    object(titleObj, "TitleObj", true);
    text(titleText, titleObj->transform(), "TitleText");
    text(rewardText, root, "RewardText");
    object(purchaseObj, "PurchaseObj", true);
    object(continueObj, "ContinueObj", false);
    text(costText, purchaseObj->transform(), "CostText");
    button(selectButton, "SelectButton");
    if (!demandRoot) {
        demandRoot = engine::Ref<engine::Transform>(DressageUiTool::Child(root, "DemandRoot")->transform());
    }
    object(refreshObj, "RefreshObj", false);
    text(refreshTimeText, refreshObj->transform(), "RefreshTimeText");
    text(rushText, refreshObj->transform(), "RushText");
    if (!rushButton) {
        rushButton =
            engine::Ref<engine::Button>(DressageUiTool::ButtonChild(refreshObj->transform(), "RushButton"));
    }
    object(guideHand, "GuideHand", false);
    button(lockPlaneButton, "LockPlane");
    text(lockText, lockPlaneButton->transform(), "LockText");
    if (!levelLock) {
        engine::GameObject* go = DressageUiTool::Child(root, "LevelLock");
        CommonLock* lock = go->GetComponent<CommonLock>();
        levelLock = engine::Ref<CommonLock>(lock != nullptr ? lock : go->AddComponent<CommonLock>());
    }
}

// Runs again for each new offer, so everything taken from Data and the slot is set anew here. The
// price is first written as a plain number, which is what remains if UpdateCostText finds no
// record to compare with.
void CompetitionDemandElement::InitUI() {
    titleText->set_text(DressageCompetitionDataManager::GetCompetitionName(Data.TitleName));
    // Index counts from 0 and the picture names from 1: the first card uses
    // "dressage_competition_1".
    titleImage = base::Format("dressage_competition_{0}", Index + 1);
    slotData = DressageCompetitionGLDData::Current().Slot(Index);
    lockLevel = slotData.UnlockLevel;
    rewardText->set_text(std::to_string(Data.RewardCount));
    cost = Data.EntryCost();
    costText->set_text(std::to_string(cost));
    costIcon = GameGoodsToosKit::GetGoodsIcon(Data.PaysInGems() ? "Gem" : "Coin");
    // The old cells go first, or a refreshed card would show the previous offer's demands beside
    // the new ones.
    for (const engine::Ref<DemandCell>& cell : demandCells) {
        if (DemandCell* c = cell.get()) {
            engine::Object::Destroy(c->gameObject());
        }
    }
    demandCells.clear();
    for (const LabelDemandStruct& demand : Data.DemandPool) {
        demandCells.emplace_back(DemandCell::Create(demand, demandRoot.get()));
    }
    UpdateCostText();
}

// Reaching the unlock level exactly is enough: with lockLevel 5, level 4 is locked and level 5 is
// open.
bool CompetitionDemandElement::IsLocked() const {
    auto record = Record();
    return (record ? record->level() : 0) < lockLevel;
}

// The text is set only while locked, since it sits under the plane that is hidden otherwise.
void CompetitionDemandElement::InitLock() {
    const bool locked = IsLocked();
    levelLock->SetLock(lockLevel, locked);
    lockPlaneButton->gameObject()->SetActive(locked);
    if (locked) {
        lockText->set_text(studio::GameLocalization::Format("txt_skill_train_lock", lockLevel));
    }
}

// InitLock follows InitUI because the unlock level is read again there. The paid and resting
// states are left alone, and the button listeners from Create stay connected.
void CompetitionDemandElement::RefreshUI(const CompetitionDemand& demand) {
    Data = demand;
    InitUI();
    InitLock();
}

// The flag also stops Update from repainting the price, which is hidden once paid.
void CompetitionDemandElement::SetHavePurchase(bool paid) {
    havePurchase = paid;
    purchaseObj->SetActive(!paid);
    continueObj->SetActive(paid);
}

// endTime is stored before SetRefreshText, which counts down to it. The card does not end the rest
// by itself: at zero it keeps showing zero until this is called with resting false.
void CompetitionDemandElement::SetRefreshState(bool resting, base::DateTime end) {
    inRefresh = resting;
    endTime = end;
    refreshObj->SetActive(resting);
    titleObj->SetActive(!resting);
    if (resting) {
        SetRefreshText();
    }
}

void CompetitionDemandElement::SetRefreshText() {
    auto record = Record();
    if (!record) {
        return;
    }
    // Once the end has passed the difference is negative; it is held at zero so that neither the
    // countdown nor the price sees a negative time.
    base::TimeSpan left = endTime - record->nowTime();
    if (left.Ticks() < 0) {
        left = base::TimeSpan(0);
    }
    refreshTimeText->set_text(GameGlobalData::GetTimeStr(left));
    // A rest from an extreme table cell lasts longer than an int of seconds: the price holds it
    // there, so it costs the last band's price.
    SpeedUpCost = record->GetDiamonByTime(std::floor(left.TotalSeconds()));
    rushText->set_text(base::Format(kRushFormat, SpeedUpCost, PriceColor(record->diamond() >= SpeedUpCost),
                                    studio::GameLocalization::Get("txt_com_btn_rush")));
}

// Compares with the balance of the currency the offer is paid in. A balance equal to the price is
// enough.
void CompetitionDemandElement::UpdateCostText() {
    auto record = Record();
    if (!record) {
        return;
    }
    const int owned = Data.PaysInGems() ? record->diamond() : record->coinNum();
    isEnough = owned >= cost;
    costText->set_text(base::Format(pTextFormat, cost, PriceColor(isEnough)));
}

// Both texts are redone on every call, because the balance and the clock change without the card
// being told.
void CompetitionDemandElement::Update() {
    if (!havePurchase) {
        UpdateCostText();
    }
    if (inRefresh) {
        SetRefreshText();
    }
}

// The guide hand has done its job with the first click. Lock, rest and price are not tested here;
// the listener gets only the card's index.
void CompetitionDemandElement::DoClickEvent() {
    if (guideHand && guideHand->activeSelf()) {
        guideHand->SetActive(false);
    }
    if (OnSelect) {
        OnSelect(Index);
    }
}

void CompetitionDemandElement::ShowGuide() {
    guideHand->SetActive(true);
}

// Cells are held by reference and may already be destroyed, so each is tested before use.
void CompetitionDemandElement::ShowScaleAnim() {
    for (const engine::Ref<DemandCell>& cell : demandCells) {
        if (DemandCell* c = cell.get()) {
            c->PlayAnim();
        }
    }
}

void CompetitionDemandElement::HideAnim() {
    for (const engine::Ref<DemandCell>& cell : demandCells) {
        if (DemandCell* c = cell.get()) {
            c->HideAnim();
        }
    }
}

// A click outside a rest is ignored. The listener gets the card itself, whose SpeedUpCost is the
// price last shown.
void CompetitionDemandElement::ClickRush() {
    if (inRefresh && OnSpeedUpItem) {
        OnSpeedUpItem(this);
    }
}

// The level is checked again at the click, since it may have risen after InitLock showed the
// plane; in that case the lock does not shake.
void CompetitionDemandElement::ClickLockPlane() {
    if (IsLocked()) {
        levelLock->ShakeLock();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::CompetitionDemandElement)
