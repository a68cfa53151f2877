/*
 * Runs the level-up show from opening to the popups that follow it. Start sets up the screen and
 * goes straight to OnShowFinished, whose routine collects the unlocks, opens the gift box and
 * waits until it is gone. CloseBtnClick then shows the unlock popup if there are clothes or
 * buildings for it and holds FinishClose back until that one closes; otherwise it finishes at
 * once. handleBackEvent blocks closing while the gift box is up, and _closeRequested lets the
 * close sequence run once. ClosePopup turns the sound back on and, after the first level-up, opens
 * the starter pack.
 */
#include "game/progress/rewards/LevelUpPopup.h"

#include "framework/data/LooseCommit.h"
#include "game/competition/DressageFTUEIntro.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGeneralGLD.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/map/BuildingStateManager.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/progress/rewards/LevelUpUnlockPopup.h"
#include "game/store/offers/SpecialOfferControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/GameRateUsPopup.h"
#include "game/ui/RateUsTool.h"
#include "game/world/ComHorseFootAudio.h"
#include "runtime/base/Format.h"
#include "runtime/base/Number.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Graphic.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/data/MirraSignals.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/MirraSceneSignals.h"

#include <algorithm>

namespace game {

namespace {
// The key is absent before the first level-up, -1 once Start has armed the offer and 1 once
// ClosePopup has set its end time.
constexpr const char* kOfferStepKey = "specialOfferStepKey";

bool IsGirlClothes(ClothesType type) {
    return type == ClothesType::HeadGear || type == ClothesType::Tops || type == ClothesType::Pants ||
           type == ClothesType::Shoes || type == ClothesType::Hair;
}
bool IsHorseTack(ClothesType type) {
    return type == ClothesType::Saddle || type == ClothesType::Bridle || type == ClothesType::LegWarmers;
}

// The lambdas hold a Ref and test it at each call, and the link ties the tween to the group, so a
// popup destroyed in mid-fade is not written to.
void FadeOut(engine::Ref<engine::CanvasGroup> group, float seconds) {
    if (!group) {
        return;
    }
    tween::Tween::To([group] { return group ? group->alpha() : 0.0f; },
                     [group](float a) {
                         if (group) {
                             group->set_alpha(a);
                         }
                     },
                     0.0f, seconds)
        .SetUpdate(true)
        .SetLink([group] { return group.IsAlive(); });
}

bool Built(BuildingStateManager* buildings, BuildingType type) {
    const BuildingStateStruct* state = buildings != nullptr ? buildings->GetBuildingStateStruct(type) : nullptr;
    return state != nullptr && state->Level >= 1;
}
} // namespace

LevelUpPopup* LevelUpPopup::Open(int level) {
    auto* popup = ComPopupManager::ShowPopupOf<LevelUpPopup>(kTemplatePath, PrePopHideType::HideAll, "LevelUpPopup->Open");
    if (popup != nullptr) {
        // Set after the popup is created, so Start has to run later than this line: it reads
        // curLevel for the title, and the unlock search uses it too. Otherwise the default 2 would
        // be shown.
        popup->curLevel = level;
    }
    return popup;
}

bool LevelUpPopup::IsUnlockableClothesType(ClothesType type) { return IsGirlClothes(type) || IsHorseTack(type); }

// With the rider house built and the horse house not, a top stays, a saddle goes and hair with the
// horse role goes. Types in neither group stay whatever is built, and null entries are dropped.
std::vector<ClothesDataPtr> LevelUpPopup::UsableClothes(std::vector<ClothesDataPtr> clothes, bool riderHouseBuilt,
                                                        bool horseHouseBuilt) {
    std::erase_if(clothes, [&](const ClothesDataPtr& cloth) {
        if (!cloth) {
            return true;
        }
        const bool horseHair = cloth->type == ClothesType::Hair &&
                               std::find(cloth->roleList.begin(), cloth->roleList.end(), ClothesDefine::horse) !=
                                   cloth->roleList.end();
        return horseHair || (IsGirlClothes(cloth->type) && !riderHouseBuilt) ||
               (IsHorseTack(cloth->type) && !horseHouseBuilt);
    });
    return clothes;
}

// Runs in Start and again in FinishClose, where it undoes the layer 19 that the experience bar
// gets while the gift box is up. A bar that does not exist is skipped.
void LevelUpPopup::PutBarsBack() {
    for (ComUiBarBase* bar : std::initializer_list<ComUiBarBase*>{UiCoinControl::instance(), UiEnergyControl::instance(),
                                                                 UiDiamondControl::instance(), UiXpControl::instance()}) {
        if (bar != nullptr) {
            bar->HideUiAtLowLayer(ComUiBarBase::kDefaultLayer);
        }
    }
}

// Does not call the base Start, so the listeners, the show signal and the call to OnShowFinished
// are made here.
void LevelUpPopup::Start() {
    // No entrance of its own: the popup is up at once and its routine carries the show.
    AddListeners();
    if (popupShowSignal) {
        popupShowSignal->Dispatch(popupKey);
    }
    PutBarsBack();
    selfCanvas = engine::Ref<engine::Canvas>(GetComponent<engine::Canvas>());
    if (engine::Text* title = lvText.get()) {
        title->set_text(base::Format(studio::GameLocalization::Get("txt_level_text"), curLevel));
    }
    OnShowFinished();
    studio::MirraAudio::StopBgMusic();
    ComHorseFootAudio::set_enableSFX(false);
    // Only the key's presence is tested, so neither -1 nor 1 is armed again. A -1 still in the
    // record is taken up by the next ClosePopup.
    if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>(); record && !record->HasKey(kOfferStepKey)) {
        // The first level-up ever: the starter pack window opens when this popup closes.
        const fw::LooseCommit step("the starter pack window's step mark; it pays nothing");
        record->SetData(kOfferStepKey, -1);
    }
}

void LevelUpPopup::OnShowFinished() {
    ComPopupBase::OnShowFinished();
    // The back key waits for the gift box.
    handleBackEvent = false;
    StartCoroutine(ShowRewardPanelEffect(), "ShowRewardPanelEffect");
}

// The lists are cleared first so a second run does not double them. Levels are matched by
// equality: at level 5 an item of level 4 is not listed. The marks go into the record's own list,
// without duplicates, and are stored by a later save.
void LevelUpPopup::CollectUnlocks(GameRecordStateModel& record) {
    unlockClothes.clear();
    unlockAllTypes.clear();
    unlockActivity.clear();
    for (const ClothesDataPtr& cloth : GameAssetsControl::allCloth()) {
        if (cloth && IsUnlockableClothesType(cloth->type) && cloth->level == curLevel && cloth->showStatus > 0) {
            unlockClothes.push_back(cloth);
        }
    }
    if (GameGeneralGLD* general = GameAssetsControl::gameGeneralGLD()) {
        const int row = general->GetStartIndexByName("Unlock Jump Skill");
        int level = 0;
        if (row >= 0 && base::TryParseInt(general->CellOrEmpty(row, 1), level) && level == curLevel) {
            unlockActivity.emplace_back(kTamingIcon);
        }
    }
    auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    GameUpgradesGLD* upgrades = GameAssetsControl::gameUpgradesGLD();
    if (buildings && upgrades != nullptr) {
        for (BuildingType type : BuildingStateManager::initTypes()) {
            const BuildingStateStruct* state = buildings->GetBuildingStateStruct(type);
            // A building that already stands is left out: with curLevel 5 and a first unlock level
            // of 5, one at level 0 is listed and one at level 1 is not.
            if (state != nullptr && state->Level < 1 &&
                upgrades->GetBulidingUpgradeFirstUnlockLevel(static_cast<int>(type)) == curLevel) {
                unlockAllTypes.push_back(type);
            }
        }
    }
    std::vector<std::string>& marked = record.newAvailableItems();
    auto mark = [&marked](const std::string& id) {
        if (std::find(marked.begin(), marked.end(), id) == marked.end()) {
            marked.push_back(id);
        }
    };
    // Marked before UsableClothes filters the list, so a saddle is marked new even while the horse
    // house is not built.
    for (const ClothesDataPtr& cloth : unlockClothes) {
        mark(cloth->id);
    }
    for (BuildingType type : unlockAllTypes) {
        mark(BuildingTypeName(static_cast<int>(type)));
    }
}

engine::Routine LevelUpPopup::ShowRewardPanelEffect() {
    studio::MirraAudio::PlaySound("level_up");
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // Done before the box opens so that the new marks are in the record when the gift's commit
    // saves it.
    if (record) {
        CollectUnlocks(*record);
    }
    ComGiftRewardPopup* gift = ComGiftRewardPopup::ShowGiftBox(GiftType::LevelUp, true, PrePopHideType::HideGrayBg);
    if (engine::Graphic* dim = grayBg.get()) {
        dim->transform()->set_localScale(engine::Vector3::one());
    }
    // The level's pending show is taken off in the gift's own commit: a save in between would
    // store it shown with its gift not granted.
    auto takeOff = [record, level = curLevel] {
        // Captures the record and the level by value, not the popup, so it does not depend on the
        // popup being alive. Pending levels 4 and 5 with level 4 shown leave 5.
        if (record) {
            std::vector<int> pending = record->lvUpEffect();
            std::erase(pending, level);
            record->set_lvUpEffect(std::move(pending));
        }
    };
    // The experience bar opens the popup for the first level in lvUpEffect, so a level left there
    // would come up again. This save also stores the marks made by CollectUnlocks.
    if (gift == nullptr && record) {
        const fw::LooseCommit noBox(
            "the gift box could not open; the level's show is dropped with nothing paid");
        takeOff();
        if (!record->SaveState()) {
            engine::Debug::LogError("LevelUpPopup: the game record was not saved");
        }
    }
    if (gift != nullptr) {
        gift->writesWithGrant = takeOff;
        gift->curLevel = curLevel;
        giftBox = engine::Ref<ComGiftRewardPopup>(gift);
        engine::Ref<LevelUpPopup> self(this);
        gift->giftShowedEvent = [self] {
            LevelUpPopup* popup = self.get();
            if (popup == nullptr) {
                return;
            }
            if (engine::Canvas* canvas = popup->selfCanvas.get()) {
                canvas->set_sortingOrder(20);
            }
            if (engine::Text* title = popup->lvText.get()) {
                title->gameObject()->SetActive(false);
            }
            if (UiXpControl* xp = UiXpControl::instance()) {
                xp->HideUiAtLowLayer(19);
            }
        };
    }
    // Checks once a frame. The Ref turns empty if the box is destroyed without closing, and stays
    // empty when none opened, so the routine does not hang on a missing box.
    while (giftBox && !giftBox->isClosed()) {
        co_yield nullptr;
    }
    FadeOut(flagUi1, alphaAniTime);
    FadeOut(flagUi2, alphaAniTime);
    // Has to be true before the call below, which returns at once otherwise. The fades are not
    // waited for.
    handleBackEvent = true;
    CloseBtnClick();
}

void LevelUpPopup::CloseBtnClick() {
    if (!handleBackEvent || _closeRequested) {
        return;
    }
    _closeRequested = true;
    auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    if (!unlockClothes.empty()) {
        unlockClothes = UsableClothes(std::move(unlockClothes), Built(buildings.get(), BuildingType::RiderHouse),
                                      Built(buildings.get(), BuildingType::HorseHouse));
    }
    if (!unlockClothes.empty() || !unlockAllTypes.empty()) {
        auto* unlock = ComPopupManager::ShowPopupOf<LevelUpUnlockPopup>(kUnlockTemplatePath, PrePopHideType::HideAll,
                                                                        "LevelUpPopup->CloseBtnClick");
        // If the unlock popup cannot open, control falls through to FinishClose and this popup
        // still closes. Its fields are filled after creation, so its Start, which builds the icons
        // from them, has to run later.
        if (unlock != nullptr) {
            unlock->curLv = curLevel;
            unlock->unlockClothes = unlockClothes;
            unlock->unlockBuildings = unlockAllTypes;
            unlock->unlockActivity = unlockActivity;
            engine::Ref<LevelUpPopup> self(this);
            // From here the unlock popup's closing drives FinishClose; this popup stays open until
            // then.
            unlock->onWillClose.Subscribe([self](ComPopupBase*) {
                if (LevelUpPopup* popup = self.get()) {
                    popup->FinishClose();
                    if (engine::Graphic* dim = popup->grayBg.get()) {
                        engine::Color c = dim->color();
                        c.a = 0.0f;
                        dim->set_color(c);
                    }
                }
            });
            return;
        }
    }
    FinishClose();
}

void LevelUpPopup::FinishClose() {
    PutBarsBack();
    ShowPopup();
    handleBackEvent = true;
    // Goes to the base directly: the override would return at once, since _closeRequested is
    // already true.
    ComPopupBase::CloseBtnClick();
}

void LevelUpPopup::ShowPopup() {
    ShowRateUS();
    if (curLevel == 3) {
        DressageFTUEIntro::CreateInQueue();
    }
}

void LevelUpPopup::ShowRateUS() {
    if (RateUsTool::LevelUpRateUsEnable()) {
        engine::Debug::Log("---------enter rateus");
        GameRateUsPopup::CreateQueue();
    }
}

void LevelUpPopup::ClosePopup() {
    // Keeps a second call from restoring the sound and going through the offer step again.
    if (isClosed()) {
        return;
    }
    ComPopupBase::ClosePopup();
    if (auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>()) {
        global->updateMusicSignal.Dispatch(true);
    }
    ComHorseFootAudio::set_enableSFX(true);
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // Holds only while the key is armed; once the 1 below is stored, the pack does not open from
    // here again. The offer ends 48 x 3600 = 172800 seconds from now.
    if (record && record->HasKey(kOfferStepKey) && record->GetInt(kOfferStepKey) == -1) {
        // Held at the calendar's end, which a clock near it reaches within the offer's hours.
        record->set_specialOfferTime(
            record->nowTimeAfter(base::SaturatedSpan(kStarterPackHours, base::SecondsPerHour)));
        // Stores the time and the step in one save.
        const fw::LooseCommit offer("the starter pack window's end time and step; it pays nothing");
        record->SetData(kOfferStepKey, 1);
        SpecialOfferControl::ShowStarterPackPopup("Starter pack", "auto_popUp", "Starter pack", "Starter pack");
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::LevelUpPopup)

HF_TEMPLATE(game::LevelUpPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::LevelUpPopup::kTemplatePath);
    // Sits on the same object as the popup, where Start looks for selfCanvas.
    root->AddComponent<engine::Canvas>();
    auto* popup = root->AddComponent<game::LevelUpPopup>();
    popup->grayBg = engine::GameObject::Create("GrayBg", root->transform())->AddComponent<engine::Image>();
    popup->lvText = engine::GameObject::Create("LvText", root->transform())->AddComponent<engine::Text>();
    popup->flagUi1 = engine::GameObject::Create("Flag1", root->transform())->AddComponent<engine::CanvasGroup>();
    popup->flagUi2 = engine::GameObject::Create("Flag2", root->transform())->AddComponent<engine::CanvasGroup>();
    return root;
})
