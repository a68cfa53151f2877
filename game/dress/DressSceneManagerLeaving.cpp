// Leaving the dressing room: the buttons, paying for the items tried on, the outfit offer, the
// clothes flying to the wardrobe and the next scene.
#include "game/dress/DressSceneManager.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNAShopEnterData.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "framework/data/LooseCommit.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/care/StableTweens.h"
#include "game/competition/LevelInfoManager.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/DressCategoryBtn.h"
#include "game/dress/DressItemBtn.h"
#include "game/dress/DressNeedPayPopup.h"
#include "game/dress/DressNeedSkillPanel.h"
#include "game/dress/DressSceneContent.h"
#include "game/dress/DressUIControl.h"
#include "game/core/GameDressStateModel.h"
#include "game/map/GameBuildingModelCreator.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/progress/profile/ComSkillPopup.h"
#include "game/store/offers/ProRidingSuitPackPopup.h"
#include "game/store/offers/SuitPackTool.h"
#include "game/ui/ComPopupManager.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Ease.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

namespace game {

namespace {

// Without a record the player counts as level 1, so the unpaid-clothes check still gets a usable
// level.
int DressPlayerLevel() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    return record ? record->level() : 1;
}

} // namespace

// --- Buttons and leaving ---

void DressSceneManager::OnButtonClickWithButtonName(const std::string& buttonName) {
    // The three leaving buttons go through the payment check first, and their name travels along
    // as the key that EnterNewScene later turns into a destination. A name added here needs a
    // branch there too, or the player is checked for payment and then stays where they are.
    if (buttonName == "BackBtn" || buttonName == "CompleteBtn" || buttonName == "StartBtn") {
        CheckNeedPayClothes(buttonName);
        return;
    }
    if (buttonName == "DressListBtn") {
        if (GameRoleControl* role = curRoleControl.get()) {
            ComSkillPopup::Create({role});
        }
        return;
    }
    GameGenericSceneBase::OnButtonClickWithButtonName(buttonName);
}

// Follows the same path as the on-screen back button, so unpaid items are settled before leaving.
// It returns true even when the popup keeps the player in the room.
bool DressSceneManager::OnBackButtonPress() {
    CheckNeedPayClothes("BackBtn");
    return true;
}

// Decides between leaving at once and asking for payment. With no coin or gem price outstanding it
// feeds NothingToPay straight into ApplyPayResult, so both routes end in the same switch;
// otherwise the popup's close code arrives there later through the callback.
void DressSceneManager::CheckNeedPayClothes(const std::string& buttonName) {
    ZoomToFar();
    GameRoleControl* role = curRoleControl.get();
    DressUIControl::UnpaidClothes unpaid;
    if (role != nullptr) {
        unpaid = DressUIControl::CollectUnpaid(*role, DressPlayerLevel(), dressStateModel.get());
    }
    if (unpaid.coins <= 0 && unpaid.gems <= 0) {
        ApplyPayResult(DressNeedPayPopup::NothingToPay, buttonName, {});
        return;
    }
    DressNeedPayPopup* popup = DressNeedPayPopup::Create(
        unpaid.items, unpaid.coins, unpaid.gems, DressNeedPayPopup::SaveLooksOf({curRoleControl.get()}));
    if (popup == nullptr) {
        engine::Debug::LogError(std::string(kDressLog) + "CheckNeedPayClothes: the unpaid-clothes popup cannot open; " +
                                "the player stays with the trial items");
        return;
    }
    // The callback can run long after this method returns, so it holds refs that it tests before
    // use, and its own copies of the item list and button name, since the locals will be gone by
    // then.
    engine::Ref<DressSceneManager> self(this);
    engine::Ref<DressNeedPayPopup> pay(popup);
    std::vector<ClothesDataPtr> items = unpaid.items;
    popup->closeAc.push_back([self, pay, buttonName, items](int code) {
        if (DressSceneManager* scene = self.get()) {
            scene->ApplyPayResult(code, buttonName, items,
                                  pay ? pay->boughtItems() : std::vector<ClothesDataPtr>{});
        }
    });
}

// Finishes a leave request according to how the popup closed. `unpaid` is what the role was trying
// on when the popup opened, while `bought` is what the popup reports as paid. A code outside the
// three cases changes nothing but the style read-out, and the player stays.
void DressSceneManager::ApplyPayResult(int code, const std::string& buttonName,
                                       const std::vector<ClothesDataPtr>& unpaid,
                                       const std::vector<ClothesDataPtr>& bought) {
    GameRoleControl* role = curRoleControl.get();
    switch (code) {
    case DressNeedPayPopup::Remove:
        // Set before anything is taken off, because OnTakeOnClothEvent moves the item selection to
        // a replacement garment only while this flag is up.
        haveTakeOffCloth = true;
        if (role != nullptr) {
            for (const ClothesDataPtr& item : unpaid) {
                TakeOffTrial(*role, item);
            }
            role->PlayAnimState("idle");
        }
        // Both refreshes read what the role wears now, so they must follow the take-off loop.
        UpdateSkillUis();
        UpdateItemSelect();
        if (role != nullptr) {
            // The guard must be a named local: it lasts to the end of this block and so covers the
            // save below.
            const fw::LooseCommit guard("the look without the trial items taken off: only worn clothes change");
            role->SaveRoleCloth();
        }
        // Only the back button still leaves after a removal. With CompleteBtn or StartBtn the
        // player stays in the room, without the trial items.
        if (buttonName == "BackBtn") {
            EnterNewScene(buttonName);
        }
        break;
    case DressNeedPayPopup::Buy: {
        // Stays up until DelayedLeave has changed the scene, or is dropped below as soon as an
        // outfit offer takes over.
        waitfoSpecialLogic = true;
        const bool horse = IsHorse();
        UiMissionControl* missions = UiMissionControl::instance();
        // The popup owned the items in its commit; those it bought are the ones paid now.
        const std::vector<ClothesDataPtr>& paid = bought;
        for (const ClothesDataPtr& item : unpaid) {
            if (missions != nullptr) {
                missions->CompleteDressMission(horse ? MissionType::BuyHorseClothes : MissionType::BuyGirlClothes,
                                               *item);
            }
            DressItemBtn::CompleteDressMission(*item);
        }
        // Ownership and the transaction record cover just the items the popup reports as bought.
        // If it reports none, no transaction is sent, but the effect, the offer pick and the leave
        // still go on.
        if (!paid.empty()) {
            analytics::Products received;
            analytics::Products spent;
            int coins = 0;
            int gems = 0;
            for (const ClothesDataPtr& item : paid) {
                SuitPackTool::BuyNewCloth(*item, false);
                received.AddClothData(*item, !item->specialOfferTag.empty() && SuitPackTool::PackEnable(item->specialOfferTag));
                // Coins when the item has a coin price, else gems: what the popup charged.
                coins += item->coin >= 1 ? item->coin : 0;
                // An item adds to one total only: coin 300 with diamond 5 adds 300 coins and no
                // gems, while coin 0 with diamond 5 adds 5 gems.
                gems += item->coin >= 1 ? 0 : item->diamond;
            }
            if (coins > 0) {
                spent.AddVirtualCurrency("Coin", coins);
            }
            if (gems > 0) {
                spent.AddVirtualCurrency("Gem", gems);
            }
            ActivityMission visit = VisitMission();
            visit.SetFreePlay();
            game::GameDDNATransactionData::LunchDDNA(&received, &spent, false);
        }
        bool effect = false;
        // The buttons are those of the open category, so an item from another category has no
        // button to play the effect on. If no button matches, the leave below waits 0.8 seconds
        // instead of 1.
        for (const auto& button : allItemBtns) {
            if (DressItemBtn* b = button.get(); b != nullptr && b->selfData &&
                std::any_of(unpaid.begin(), unpaid.end(), [b](const ClothesDataPtr& c) { return c->id == b->selfData->id; })) {
                b->PlayBuyEffect();
                effect = true;
            }
        }
        const std::string offer = PickOutfitOffer(paid, engine::Random::value());
        if (!offer.empty()) {
            if (recordStateModel) {
                // Storing the tag as a key is what makes PickOutfitOffer skip it from now on, so
                // an outfit is offered once even if the player declines it.
                recordStateModel->SetData(offer, 1);
            }
            waitfoSpecialLogic = false;
            StartCoroutine(OutfitOffer(offer), "DressOutfitOffer");
        } else {
            StartCoroutine(DelayedLeave(effect ? 1.0f : 0.8f, buttonName), "DressDelayedLeave");
        }
        break;
    }
    case DressNeedPayPopup::NothingToPay:
        EnterNewScene(buttonName);
        break;
    default:
        break;
    }
    UpdateStyles();
}

// Blocks touch while the buy effect plays, then leaves. The strings are taken by value because a
// coroutine outlives the caller's references.
engine::Routine DressSceneManager::DelayedLeave(float seconds, std::string buttonName) {
    studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
    co_yield engine::WaitForSeconds{seconds};
    hold.Release();
    EnterNewScene(buttonName);
    waitfoSpecialLogic = false;
}

// Picks one outfit tag among the bought items, or returns an empty string when there is nothing to
// offer. The caller passes in the random number, so the same input gives the same pick.
std::string DressSceneManager::PickOutfitOffer(const std::vector<ClothesDataPtr>& paid, float random01) const {
    std::vector<std::string> candidates;
    for (const ClothesDataPtr& item : paid) {
        const std::string& tag = item->specialOfferTag;
        // A tag qualifies once, however many bought items carry it, so two pieces of one outfit do
        // not double its chance. Tags already recorded and outfits with nothing left to own are
        // dropped.
        if (tag.empty() || std::find(candidates.begin(), candidates.end(), tag) != candidates.end() ||
            (recordStateModel && recordStateModel->HasKey(tag)) || SuitPackTool::UnownedClothes(tag).empty()) {
            continue;
        }
        candidates.push_back(tag);
    }
    if (candidates.empty()) {
        return {};
    }
    // With three candidates, 0.7 gives 2.1 and so index 2. A random value of exactly 1 would give
    // 3, one past the end, which the minimum brings back to 2.
    const auto pick = std::min(static_cast<std::size_t>(random01 * static_cast<float>(candidates.size())),
                               candidates.size() - 1);
    return candidates[pick];
}

// Shows the offer, waits for it to close, then waits for the screen to clear before leaving.
engine::Routine DressSceneManager::OutfitOffer(std::string tag) {
    co_yield engine::WaitForSeconds{0.5f};
    engine::Ref<ComPopupBase> offer;
    // Asked again because half a second has passed since the pick. If nothing is left to own, no
    // popup opens and the routine goes straight on to the leave.
    if (!SuitPackTool::UnownedClothes(tag).empty()) {
        game::GameDDNAShopEnterData::EnterStarterPackPopup(tag);
        offer = engine::Ref<ComPopupBase>(ProRidingSuitPackPopup::Open(tag));
    }
    while (offer && !offer->isClosed()) {
        co_yield nullptr;
    }
    // Touch is held only after the offer has closed, since the player needs it to answer the
    // offer.
    studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
    co_yield engine::WaitForSeconds{1.0f};
    // Leaves only when the grey background is down and no popup is open in the same pass. Clothes
    // flying to the wardrobe raise that background, so their animation finishes before the scene
    // changes.
    for (;;) {
        ComPopupManager* popups = ComPopupManager::Instance();
        const bool grey = tempGrayBg && tempGrayBg->activeSelf();
        if (!grey && !(popups != nullptr && popups->hasPopup())) {
            break;
        }
        co_yield nullptr;
    }
    hold.Release();
    // Whatever button started the leave, the offer's end leaves as the back button does.
    EnterNewScene("BackBtn");
}

// Starts one FlyCloth per garment, 0.3 seconds apart, and sets up the counters they share. A call
// for another scene is ignored.
void DressSceneManager::OnFlyClothes(studio::MirraSceneID sceneId,
                                     const std::map<ClothesType, engine::Ref<engine::GameObject>>& clothes) {
    if (sceneId != studio::MirraSceneID::Dress) {
        return;
    }
    appearFlyAmount = 0;
    totoalFlyAmount = 0;
    // A placeholder higher than the expected count keeps the routines from passing their meeting
    // point before the real number is known; it is replaced after the loop.
    readyFlyClothes = 100;
    int index = 0;
    for (const auto& [type, item] : clothes) {
        (void)type;
        ++totoalFlyAmount;
        StartCoroutine(FlyCloth(item, 0.3f * static_cast<float>(index++)), "DressFlyCloth");
    }
    readyFlyClothes = index;
}

engine::Routine DressSceneManager::FlyCloth(engine::Ref<engine::GameObject> item, float delay) {
    // The first routine to find the background down raises it and takes the touch hold for the
    // group; the others find it active and skip this.
    if (engine::GameObject* grey = tempGrayBg.get(); grey != nullptr && !grey->activeSelf()) {
        _flyHold = studio::MirraMainController::HoldTouch();
        grey->SetActive(true);
        if (grey->transform()->childCount() > 0) {
            engine::Transform* panel = grey->transform()->GetChild(0);
            panel->set_localScale(engine::Vector3::zero());
            stabletween::LocalScale(panel, engine::Vector3::one(), 0.25f, tween::Ease::OutBack);
        }
    }
    co_yield engine::WaitForSeconds{delay + 0.5f};
    studio::MirraAudio::PlaySound("store_tap_item");
    if (engine::GameObject* object = item.get()) {
        if (auto* particles = object->GetComponentInChildren<engine::ParticleSystem>()) {
            particles->Play();
        }
        stabletween::LocalScale(object->transform(), engine::Vector3::one(), 0.25f, tween::Ease::OutBack);
    }
    co_yield engine::WaitForSeconds{0.25f};
    ++appearFlyAmount;
    while (appearFlyAmount < readyFlyClothes) {
        co_yield nullptr;
    }
    co_yield engine::WaitForSeconds{1.0f + delay};
    // The object is looked up again after each wait because it may be gone by then. The counting
    // goes on regardless, so one lost garment cannot leave the others waiting.
    if (engine::GameObject* object = item.get()) {
        stabletween::LocalScale(object->transform(), engine::Vector3::zero(), 0.5f, tween::Ease::InBack);
    }
    co_yield engine::WaitForSeconds{0.5f};
    if (engine::GameObject* object = item.get()) {
        engine::Object::Destroy(object);
    }
    // The last routine to finish lowers the background and gives touch back, which also lets a
    // waiting OutfitOffer leave.
    if (--totoalFlyAmount <= 0) {
        if (engine::GameObject* grey = tempGrayBg.get()) {
            grey->SetActive(false);
        }
        _flyHold.reset();
        if (engine::GameObject* title = flyToTitle.get()) {
            if (auto* canvas = title->GetComponentInParent<engine::Canvas>()) {
                canvas->set_sortingOrder(1);
            }
        }
    }
}

// Maps the button name to a destination and remembers it in `lastLeave`. An unknown key is
// remembered but leads nowhere.
void DressSceneManager::EnterNewScene(const std::string& key) {
    lastLeave = key;
    if (key == "BackBtn") {
        // The level choice is dropped when going back or completing. The StartBtn branch leaves it
        // alone, because the competition scene is entered from there.
        if (needCheckSkill && levelInfoManager) {
            levelInfoManager->Reset();
        }
        OnBackButtonClick();
    } else if (key == "CompleteBtn") {
        if (needCheckSkill && levelInfoManager) {
            levelInfoManager->Reset();
        }
        studio::MirraMainController::EnterScene(nextSceneId);
    } else if (key == "StartBtn") {
        if (UiEnergyControl* energy = UiEnergyControl::instance()) {
            energy->AddValueForSave(0);
            energy->RefreshValue();
        }
        studio::MirraMainController::EnterScene(studio::MirraSceneID::Competition);
    }
}

} // namespace game
