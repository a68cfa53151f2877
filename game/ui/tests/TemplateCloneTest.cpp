// A component cloned from its template has the template's settings and none of its state, for
// every component type the program registers, not only those a list names: each type is added by
// its registered name to a template (which gets no callbacks), the settings its bases hold are set
// away from their defaults and some state is set, and the engine's clone of it must show the one
// and not the other. A type added later is checked without being named here. The table below adds,
// for the types with settings or state of their own beyond their bases', a setting the clone keeps
// and runtime members it starts afresh.
#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/GameView.h"
#include "game/care/ActivityBase.h"
#include "game/care/ActivityFillBar.h"
#include "game/care/ActivityHartUiControl.h"
#include "game/care/BucketItemControl.h"
#include "game/care/BucketView.h"
#include "game/care/BuyFeedFoodsPopView.h"
#include "game/care/CleanStableControl.h"
#include "game/care/CleanStableItemControl.h"
#include "game/care/CleaningLeafFollow.h"
#include "game/care/FeedFtueHandAni.h"
#include "game/care/FeedGuideControl.h"
#include "game/care/FeedHorseListItemView.h"
#include "game/care/FeedHorseView.h"
#include "game/care/FeedPlanItemView.h"
#include "game/care/GameFeedStirItem.h"
#include "game/care/ShowerItemControl.h"
#include "game/care/ShowerPlayerControl.h"
#include "game/care/StableClevisDragTool.h"
#include "game/care/ToFeedPopup.h"
#include "game/care/WheatStackDragTool.h"
#include "game/competition/BetterGearPopup.h"
#include "game/competition/CompetitionSceneManager.h"
#include "game/competition/CountDownProgress.h"
#include "game/competition/DemandCell.h"
#include "game/competition/DressageSelectCompetitionUIControl.h"
#include "game/competition/LabelNeededControl.h"
#include "game/competition/LevelItem.h"
#include "game/competition/MiniGameSceneManager.h"
#include "game/competition/MiniGameVSView.h"
#include "game/competition/NeedElement.h"
#include "game/competition/NoEnergyTip.h"
#include "game/competition/SelectLumoraUIControl.h"
#include "game/core/ABTestManager.h"
#include "game/core/ComAssetBundleManager.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "game/core/analytics/GameDDNALoadingTime.h"
#include "game/dress/DressSceneManager.h"
#include "game/dress/FCOutfitListPopups.h"
#include "game/dress/GameVotePanel.h"
#include "game/map/GameBuildingUIHorseShoesControl.h"
#include "game/map/MainSceneBuildingUiInfo.h"
#include "game/map/MainSceneManager.h"
#include "game/map/MainScenePlanListView.h"
#include "game/map/RoleAiBehavior.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/store/ads/MirraAdsControl.h"
#include "game/store/core/GameConnectivityManager.h"
#include "game/store/core/MirraLockableStateControl.h"
#include "game/store/core/MirraStoreControl.h"
#include "game/store/core/MirraStoreControl_old.h"
#include "game/store/core/StoreItemStateListener.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/training/DrawTip.h"
#include "game/training/FreeRideSceneManager.h"
#include "game/training/TrainingGirlSceneManager.h"
#include "game/training/TrainingSceneManager.h"
#include "game/ui/ComPopupBase.h"
#include "game/world/ComHorseFootAudio.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/core/Component.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/inject/View.h"
#include "studio/core/scenes/MirraGenericSceneBase.h"
#include "studio/core/scenes/MirraSceneSignals.h"
#include "studio/core/store/MirraStoreUpdateStateSignal.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kClonePath = "Tests/EveryRegisteredComponent";

class TemplateCloneTest : public hftest::EngineFixture {};

// What a template's bases are given before it is cloned, and what the clone must show.
void SetAwayFromDefaults(engine::Component& c) {
    if (auto* behaviour = dynamic_cast<engine::Behaviour*>(&c)) {
        behaviour->set_enabled(false);
    }
    if (auto* view = dynamic_cast<inject::View*>(&c)) {
        view->set_requiresContext(false);
        view->set_autoRegisterWithContext(false);
    }
    if (auto* view = dynamic_cast<fw::GameView*>(&c)) {
        view->gameStateModel = std::make_shared<fw::GameStateModel>();
    }
    if (auto* popup = dynamic_cast<game::ComPopupBase*>(&c)) {
        popup->popupKey = "a template's key";
        popup->forceOnTop = !popup->forceOnTop;
        popup->scaleAniTime = 0.125f;
        popup->toScale = engine::Vector3(2.0f, 3.0f, 4.0f);
        popup->m_DDNAPopupName = "a template's event";
        popup->autoOpenType = 2;
        popup->handleBackEvent = true;
        popup->maxAnimTime = 9.0f;
        popup->onClose.Subscribe([](game::ComPopupBase*) {});
        popup->ShowUisCompleteAction.push_back([] {});
    }
    if (auto* scene = dynamic_cast<studio::MirraGenericSceneBase*>(&c)) {
        scene->BackSceneID = studio::MirraSceneID::Training;
        scene->loadFinishedSignal = std::make_shared<studio::MirraSceneLoadingFinishSignal>();
    }
    if (auto* scene = dynamic_cast<game::GameGenericSceneBase*>(&c)) {
        scene->nextSceneId = studio::MirraSceneID::Dress;
        scene->isCheckingStory = true;
        scene->waitfoSpecialLogic = true;
        scene->recordStateModel = std::make_shared<game::GameRecordStateModel>();
    }
}

// A component type's own setting, set on the template and kept by the clone, and its runtime
// members, set on the template and started afresh in the clone.
struct OwnMembers {
    std::function<void(engine::Component&)> arrange;
    std::function<void(const engine::Component& clone, const engine::Component& original)> check;
};

template <class T>
OwnMembers Members(std::function<void(T&)> arrange, std::function<void(const T&, const T&)> check) {
    return {[arrange](engine::Component& c) { arrange(dynamic_cast<T&>(c)); },
            [check](const engine::Component& clone, const engine::Component& original) {
                check(dynamic_cast<const T&>(clone), dynamic_cast<const T&>(original));
            }};
}

template <class T> OwnMembers OutfitPopupMembers() {
    return Members<T>(
        [](T& p) {
            p.m_LoadCount = 16;
            p.m_Loading = engine::Ref<engine::GameObject>(p.gameObject());
            p.SetUserID("another rider");
        },
        [](const T& clone, const T& from) {
            EXPECT_EQ(clone.m_LoadCount, 16);
            EXPECT_EQ(clone.m_Loading.get(), from.m_Loading.get());
            EXPECT_TRUE(clone.UserID().empty()) << "whose outfits a clone lists is set when it opens";
        });
}

std::map<std::string, OwnMembers> MapAndStoreRows();

// Every type with settings or state of its own beyond its bases', by its registered name.
const std::map<std::string, OwnMembers>& OwnMembersByType() {
    using engine::GameObject;
    using engine::Ref;
    using engine::Transform;
    static const std::map<std::string, OwnMembers> table = [] {
        std::map<std::string, OwnMembers> rows = {
            {"game::CleanStableControl",
             Members<game::CleanStableControl>(
                 [](game::CleanStableControl& c) {
                     c.cleanStable9GridUI = Ref<GameObject>(c.gameObject());
                     c.recordStateModel = std::make_shared<game::GameRecordStateModel>();
                     c.cleanStableGridUI = Ref<GameObject>(c.gameObject());
                     c.herartCount = 1;
                     c.round = 7;
                 },
                 [](const game::CleanStableControl& clone, const game::CleanStableControl& from) {
                     EXPECT_EQ(clone.cleanStable9GridUI.get(), from.cleanStable9GridUI.get());
                     EXPECT_EQ(clone.recordStateModel, nullptr);
                     EXPECT_FALSE(clone.cleanStableGridUI);
                     EXPECT_EQ(clone.herartCount, 3);
                     EXPECT_EQ(clone.round, 0);
                 })},
            {"game::DrawTip", Members<game::DrawTip>(
                                  [](game::DrawTip& t) {
                                      t.m_ShowIconArray = {Ref<Transform>(t.transform())};
                                      t.heartCount = 1;
                                      t.isTwoTip = true;
                                  },
                                  [](const game::DrawTip& clone, const game::DrawTip& from) {
                                      ASSERT_EQ(clone.m_ShowIconArray.size(), 1u);
                                      EXPECT_EQ(clone.m_ShowIconArray[0].get(), from.transform());
                                      EXPECT_EQ(clone.heartCount, game::DrawTip::kHearts);
                                      EXPECT_FALSE(clone.isTwoTip);
                                      ASSERT_NE(clone.m_DrawConfigData, nullptr)
                                          << "a clone has a configuration of its own";
                                      EXPECT_NE(clone.m_DrawConfigData.get(), from.m_DrawConfigData.get());
                                  })},
            {"online::PopupVotingWorkInfo",
             Members<game::PopupVotingWorkInfo>(
                 [](game::PopupVotingWorkInfo& card) {
                     card.m_VoteIndex = 1;
                     card.likesGo = Ref<GameObject>(card.gameObject());
                     card.OnVoteAction = [](game::PopupVotingWorkInfo*) {};
                 },
                 [](const game::PopupVotingWorkInfo& clone, const game::PopupVotingWorkInfo& from) {
                     EXPECT_EQ(clone.m_VoteIndex, 1);
                     EXPECT_EQ(clone.likesGo.get(), from.likesGo.get());
                     EXPECT_FALSE(clone.OnVoteAction) << "the pair view wires its own cards";
                 })},
            {"online::PopupVotingWorkPairView",
             Members<game::PopupVotingWorkPairView>(
                 [](game::PopupVotingWorkPairView& view) {
                     view.m_VS = Ref<GameObject>(view.gameObject());
                     view.OnLikeHit.Subscribe([](game::VotingPairPtr, int, bool) {});
                     view.OnHiddenAction = [] {};
                 },
                 [](const game::PopupVotingWorkPairView& clone, const game::PopupVotingWorkPairView& from) {
                     EXPECT_EQ(clone.m_VS.get(), from.m_VS.get());
                     EXPECT_EQ(clone.OnLikeHit.ListenerCount(), 0u);
                     EXPECT_FALSE(clone.OnHiddenAction);
                 })},
            {"game::FCLikedOutfitsPopup", OutfitPopupMembers<game::FCLikedOutfitsPopup>()},
            {"game::FCUsedOutfitsPopup", OutfitPopupMembers<game::FCUsedOutfitsPopup>()},
            {"game::FCWardrobePopup", OutfitPopupMembers<game::FCWardrobePopup>()},
            {"game::FreeRideSceneManager",
             Members<game::FreeRideSceneManager>(
                 [](game::FreeRideSceneManager& m) {
                     m.interval = 1.0f;
                     m._curGuideProgress = game::FreeRideGuideProgress::GuidePick;
                     m._camParent = Ref<Transform>(m.transform());
                     m.OnTapOnce = [] {};
                 },
                 [](const game::FreeRideSceneManager& clone, const game::FreeRideSceneManager&) {
                     EXPECT_EQ(clone.interval, 5.0f);
                     EXPECT_EQ(clone._curGuideProgress, game::FreeRideGuideProgress::None);
                     EXPECT_FALSE(clone._camParent) << "the scene content places its pieces";
                     EXPECT_FALSE(clone.OnTapOnce);
                 })},
            {"game::TrainingGirlSceneManager",
             Members<game::TrainingGirlSceneManager>(
                 [](game::TrainingGirlSceneManager& m) { m._shadow = Ref<GameObject>(m.gameObject()); },
                 [](const game::TrainingGirlSceneManager& clone, const game::TrainingGirlSceneManager&) {
                     EXPECT_FALSE(clone._shadow) << "the scene content places its pieces";
                 })},
            {"game::TrainingSceneManager",
             Members<game::TrainingSceneManager>(
                 [](game::TrainingSceneManager& m) {
                     m.gameState = game::TrainingGameState::Taming;
                     m.gameName = "a template's game";
                     m.sceneRoot = Ref<Transform>(m.transform());
                 },
                 [](const game::TrainingSceneManager& clone, const game::TrainingSceneManager&) {
                     EXPECT_EQ(clone.gameState, game::TrainingGameState::None);
                     EXPECT_TRUE(clone.gameName.empty());
                     EXPECT_FALSE(clone.sceneRoot) << "the scene content places its pieces";
                 })},
            {"game::DressSceneManager",
             Members<game::DressSceneManager>(
                 [](game::DressSceneManager& m) {
                     m.rotateSpeed = 12.0f;
                     m.girlClothTypes = {game::ClothesType::Hair};
                     m.roleRoot = Ref<Transform>(m.transform());
                     m.roleKey = "horse";
                     m.tipStep = 3;
                 },
                 [](const game::DressSceneManager& clone, const game::DressSceneManager&) {
                     EXPECT_EQ(clone.rotateSpeed, 12.0f);
                     EXPECT_EQ(clone.girlClothTypes, std::vector<game::ClothesType>{game::ClothesType::Hair});
                     EXPECT_FALSE(clone.roleRoot) << "the scene content places its pieces";
                     EXPECT_EQ(clone.roleKey, "girl");
                     EXPECT_EQ(clone.tipStep, 100);
                 })},
            {"game::MiniGameSceneManager",
             Members<game::MiniGameSceneManager>(
                 [](game::MiniGameSceneManager& m) {
                     m.BgAudioObj = Ref<GameObject>(m.gameObject());
                     m.avatarSize = 9;
                     m.steps.push_back("figure 1");
                     m.enterDressageScene = [] {};
                 },
                 [](const game::MiniGameSceneManager& clone, const game::MiniGameSceneManager& from) {
                     EXPECT_EQ(clone.BgAudioObj.get(), from.BgAudioObj.get());
                     EXPECT_EQ(clone.avatarSize, 150);
                     EXPECT_TRUE(clone.steps.empty());
                     EXPECT_FALSE(clone.enterDressageScene);
                 })},
            {"game::CompetitionSceneManager",
             Members<game::CompetitionSceneManager>(
                 [](game::CompetitionSceneManager& m) {
                     m._podium = Ref<Transform>(m.transform());
                     m._opponentRoot = Ref<GameObject>(m.gameObject());
                     m.haveGuideJump = false;
                     m.pointerOnUI = true;
                     m._combo = 4;
                 },
                 [](const game::CompetitionSceneManager& clone, const game::CompetitionSceneManager& from) {
                     EXPECT_EQ(clone._podium.get(), from._podium.get());
                     EXPECT_EQ(clone._opponentRoot.get(), from._opponentRoot.get());
                     EXPECT_TRUE(clone.haveGuideJump);
                     EXPECT_FALSE(clone.pointerOnUI);
                     EXPECT_EQ(clone._combo, 0);
                 })},
        };
        rows.merge(MapAndStoreRows());
        return rows;
    }();
    return table;
}

void ExpectTheTemplatesSettings(const engine::Component& original, const engine::Component& clone,
                                const std::string& type) {
    SCOPED_TRACE(type);
    EXPECT_EQ(clone.GetTypeName(), original.GetTypeName());
    if (auto* behaviour = dynamic_cast<const engine::Behaviour*>(&clone)) {
        EXPECT_FALSE(behaviour->enabled());
    }
    if (auto* view = dynamic_cast<const inject::View*>(&clone)) {
        EXPECT_FALSE(view->requiresContext());
        EXPECT_FALSE(view->autoRegisterWithContext());
        EXPECT_FALSE(view->registeredWithContext());
    }
    if (auto* view = dynamic_cast<const fw::GameView*>(&clone)) {
        EXPECT_EQ(view->gameStateModel, nullptr) << "a clone is given its own when it registers";
    }
    if (auto* popup = dynamic_cast<const game::ComPopupBase*>(&clone)) {
        const auto& from = dynamic_cast<const game::ComPopupBase&>(original);
        EXPECT_EQ(popup->popupKey, "a template's key");
        EXPECT_EQ(popup->forceOnTop, from.forceOnTop);
        EXPECT_EQ(popup->scaleAniTime, 0.125f);
        EXPECT_EQ(popup->toScale.y, 3.0f);
        EXPECT_EQ(popup->m_DDNAPopupName, "a template's event");
        EXPECT_EQ(popup->autoOpenType, 2);
        EXPECT_FALSE(popup->handleBackEvent) << "a clone takes no input before its own entrance";
        EXPECT_EQ(popup->maxAnimTime, 0.0f) << "a clone works out its effects' length when it starts";
        EXPECT_EQ(popup->onClose.ListenerCount(), 0u) << "whoever opened the template listens to it";
        EXPECT_TRUE(popup->ShowUisCompleteAction.empty());
    }
    if (auto* scene = dynamic_cast<const studio::MirraGenericSceneBase*>(&clone)) {
        const auto& from = dynamic_cast<const studio::MirraGenericSceneBase&>(original);
        EXPECT_EQ(scene->BackSceneID, studio::MirraSceneID::Training);
        EXPECT_EQ(scene->SceneID(), from.SceneID()) << "the scene a manager is made for";
        EXPECT_EQ(scene->loadFinishedSignal, nullptr);
    }
    if (auto* scene = dynamic_cast<const game::GameGenericSceneBase*>(&clone)) {
        EXPECT_EQ(scene->nextSceneId, studio::MirraSceneID::Dress);
        EXPECT_FALSE(scene->isCheckingStory) << "a clone has no story check of its template's";
        EXPECT_FALSE(scene->waitfoSpecialLogic);
        EXPECT_EQ(scene->recordStateModel, nullptr);
    }
}

// A row of the table whose check needs only the clone.
template <class T> std::pair<const std::string, OwnMembers> Own(void (*set)(T&), void (*expect)(const T&)) {
    return {T::kTypeName, Members<T>(set, [expect](const T& clone, const T&) { expect(clone); })};
}

engine::Ref<engine::GameObject> HolderOf(engine::Component& c) {
    return engine::Ref<engine::GameObject>(c.gameObject());
}

std::map<std::string, OwnMembers> MapAndStoreRows() {
    return {
        Own<game::MainSceneBuildingUiInfo>(
            [](game::MainSceneBuildingUiInfo& c) {
                c.workFinishUiParent = HolderOf(c);
                c.uiShowed = true;
                c._HorseShoeRootY = 1.0f;
                c.upgradeTip = HolderOf(c);
            },
            [](const game::MainSceneBuildingUiInfo& c) {
                EXPECT_NE(c.workFinishUiParent.get(), nullptr);
                EXPECT_FALSE(c.isShowUi());
                EXPECT_EQ(c._HorseShoeRootY, 105.0f);
                EXPECT_EQ(c.upgradeTip.get(), nullptr);
            }),
        Own<game::GameBuildingUIHorseShoesControl>(
            [](game::GameBuildingUIHorseShoesControl& c) {
                c.rootY = 7.0f;
                c.level = 3;
            },
            [](const game::GameBuildingUIHorseShoesControl& c) {
                EXPECT_EQ(c.rootY, 7.0f);
                EXPECT_EQ(c.level, 0);
            }),
        Own<game::MainScenePlanListView>(
            [](game::MainScenePlanListView& c) {
                c.SetPlan({{"Carrot", 2}});
            },
            [](const game::MainScenePlanListView& c) {
                EXPECT_TRUE(c.entries().empty());
                EXPECT_TRUE(c.rows().empty());
            }),
        Own<game::RoleAiBehavior>(
            [](game::RoleAiBehavior& c) {
                c.avoidPos = engine::Vector3(1.0f, 2.0f, 3.0f);
                c.curStatus = game::RoleAiBehavior::Status::MoveCenter;
                c.startAI = true;
                c.stateStartEvent.Subscribe([](game::RoleAiBehavior::Status) {});
            },
            [](const game::RoleAiBehavior& c) {
                EXPECT_EQ(c.avoidPos.z, 3.0f);
                EXPECT_EQ(c.curStatus, game::RoleAiBehavior::Status::Idle);
                EXPECT_FALSE(c.startAI);
                EXPECT_EQ(c.stateStartEvent.ListenerCount(), 0u);
            }),
        Own<game::MirraLockableStateControl>(
            [](game::MirraLockableStateControl& c) {
                c.m_LockLabel = HolderOf(c);
                c.onTempUnlocked = [] {};
                c.refreshRvSignal = std::make_shared<game::UpdateRvStatusSignal>();
            },
            [](const game::MirraLockableStateControl& c) {
                EXPECT_NE(c.LockLabel(), nullptr);
                EXPECT_TRUE(static_cast<bool>(c.onTempUnlocked));
                EXPECT_EQ(c.refreshRvSignal, nullptr) << "found in the clone's own context";
                EXPECT_FALSE(c.IsInited());
            }),
        Own<game::GameStorePopup>(
            [](game::GameStorePopup& c) {
                c.openType = game::StoreOpenType::Energy;
                c.enableDailyDeal = false;
                c.CurGemNum = 5;
                c.curIndex = 2;
            },
            [](const game::GameStorePopup& c) {
                EXPECT_EQ(c.openType, game::StoreOpenType::Energy);
                EXPECT_FALSE(c.enableDailyDeal);
                EXPECT_EQ(c.CurGemNum, 0);
                EXPECT_EQ(c.curIndex, -1);
            }),
        Own<game::MirraAdsControl>(
            [](game::MirraAdsControl& c) {
                c.updateRvStatusSignal = std::make_shared<game::UpdateRvStatusSignal>();
            },
            [](const game::MirraAdsControl& c) { EXPECT_EQ(c.updateRvStatusSignal, nullptr); }),
        Own<game::GameConnectivityManager>(
            [](game::GameConnectivityManager& c) {
                c.m_ConfigData.url = "10.0.0.1:53";
                c.m_Connected = true;
                c.ResultAction = [](bool) {};
            },
            [](const game::GameConnectivityManager& c) {
                EXPECT_EQ(c.m_ConfigData.url, "10.0.0.1:53");
                EXPECT_FALSE(c.m_Connected);
                EXPECT_FALSE(static_cast<bool>(c.ResultAction));
            }),
        Own<game::MirraStoreControl_old>(
            [](game::MirraStoreControl_old& c) { c.showNoInternetPopup = [] {}; },
            [](const game::MirraStoreControl_old& c) {
                EXPECT_FALSE(static_cast<bool>(c.showNoInternetPopup));
            }),
        Own<game::StoreItemStateListener>(
            [](game::StoreItemStateListener& c) {
                c.StoreUpdateStateSignal = std::make_shared<studio::MirraStoreUpdateStateSignal>();
            },
            [](const game::StoreItemStateListener& c) {
                EXPECT_EQ(c.StoreUpdateStateSignal, nullptr);
                EXPECT_FALSE(c.IsListening());
            }),
        Own<game::UiMissionControl>(
            [](game::UiMissionControl& c) {
                c.shakeTime = 9;
                c.claimNum = 3;
                c.uiParent = HolderOf(c);
            },
            [](const game::UiMissionControl& c) {
                EXPECT_EQ(c.shakeTime, 4);
                EXPECT_EQ(c.claimNum, 0);
                EXPECT_EQ(c.uiParent.get(), nullptr) << "a clone finds its button when it starts";
            }),
        Own<game::MirraStoreControl>([](game::MirraStoreControl& c) { c.showNoInternetPopup = [] {}; },
                                     [](const game::MirraStoreControl& c) {
                                         EXPECT_FALSE(static_cast<bool>(c.showNoInternetPopup));
                                         EXPECT_FALSE(c.IsInitialised());
                                     }),
        Own<game::GameGoodsControl>(
            [](game::GameGoodsControl& c) {
                c.recordStateModel = std::make_shared<game::GameRecordStateModel>();
            },
            [](const game::GameGoodsControl& c) { EXPECT_EQ(c.recordStateModel, nullptr); }),
        Own<game::MainSceneManager>(
            [](game::MainSceneManager& c) {
                c.camMode = 1;
                c.curBgMusic = "a template's music";
                c.shieldCanvas = HolderOf(c);
            },
            [](const game::MainSceneManager& c) {
                EXPECT_EQ(c.camMode, 0);
                EXPECT_TRUE(c.curBgMusic.empty());
                EXPECT_EQ(c.shieldCanvas.get(), nullptr);
                EXPECT_EQ(c.introBgm, "intro_music");
            }),
        Own<game::ActivityBase>([](game::ActivityBase& c) { c.curStatus = game::GameStatus::Play; },
                                [](const game::ActivityBase& c) {
                                    EXPECT_EQ(c.curStatus, game::GameStatus::Play);
                                    EXPECT_EQ(c.countDownpopup.get(), nullptr);
                                }),
        Own<game::ActivityFillBar>(
            [](game::ActivityFillBar& c) {
                c.maxValue = 50.0f;
                c.isPlaying = true;
                c.onFullBarEvent.Subscribe([] {});
            },
            [](const game::ActivityFillBar& c) {
                EXPECT_EQ(c.maxValue, 50.0f);
                EXPECT_FALSE(c.isPlaying);
                EXPECT_EQ(c.onFullBarEvent.ListenerCount(), 0u);
            }),
        Own<game::ActivityHartUiControl>(
            [](game::ActivityHartUiControl& c) {
                c.curHartNum = 2;
                c.onLoseAllHartEvent = [] {};
            },
            [](const game::ActivityHartUiControl& c) {
                EXPECT_EQ(c.curHartNum, 2);
                EXPECT_FALSE(static_cast<bool>(c.onLoseAllHartEvent));
            }),
        Own<game::BucketItemControl>(
            [](game::BucketItemControl& c) {
                c.screenZ = 9.0f;
                c.isFinsh = true;
            },
            [](const game::BucketItemControl& c) {
                EXPECT_EQ(c.screenZ, 9.0f);
                EXPECT_FALSE(c.isFinsh);
            }),
        Own<game::BucketView>(
            [](game::BucketView& c) {
                c.relateBuildingType = game::BuildingType::HorseHouse;
                c.state = game::BucketView::Full;
                c.onDrag = true;
                c.FeedAniEvent.Subscribe([] {});
            },
            [](const game::BucketView& c) {
                EXPECT_EQ(c.relateBuildingType, game::BuildingType::HorseHouse);
                EXPECT_EQ(c.state, game::BucketView::Intro);
                EXPECT_FALSE(c.onDrag);
                EXPECT_EQ(c.FeedAniEvent.ListenerCount(), 0u);
            }),
        Own<game::BuyFeedFoodsPopView>(
            [](game::BuyFeedFoodsPopView& c) {
                c.ItemContent = engine::Ref<engine::Transform>(c.transform());
                c.shoesCountInt = 5;
                c._CanSendDDNAClick = false;
                c.buyBtnEvent = [] { return true; };
            },
            [](const game::BuyFeedFoodsPopView& c) {
                EXPECT_NE(c.ItemContent.get(), nullptr);
                EXPECT_EQ(c.shoesCountInt, 0);
                EXPECT_TRUE(c._CanSendDDNAClick);
                EXPECT_FALSE(static_cast<bool>(c.buyBtnEvent));
            }),
        Own<game::CleanStableItemControl>(
            [](game::CleanStableItemControl& c) {
                c.pooImg = HolderOf(c);
                c.isClick = false;
                c.isInit = true;
                c.OnTapRightAction.Subscribe([] {});
            },
            [](const game::CleanStableItemControl& c) {
                EXPECT_NE(c.pooImg.get(), nullptr);
                EXPECT_TRUE(c.isClick);
                EXPECT_FALSE(c.isInit);
                EXPECT_EQ(c.OnTapRightAction.ListenerCount(), 0u);
            }),
        Own<game::CleaningLeafFollow>(
            [](game::CleaningLeafFollow& c) {
                c.followBoneName = "a template's bone";
                c.isAdd = true;
            },
            [](const game::CleaningLeafFollow& c) {
                EXPECT_EQ(c.followBoneName, "a template's bone");
                EXPECT_FALSE(c.isAdd);
            }),
        Own<game::FeedFtueHandAni>([](game::FeedFtueHandAni& c) { c.timeDuration = 0.5f; },
                                   [](const game::FeedFtueHandAni& c) {
                                       EXPECT_EQ(c.timeDuration, 0.5f);
                                       EXPECT_EQ(c.shownFrame(), -1);
                                   }),
        Own<game::FeedGuideControl>(
            [](game::FeedGuideControl& c) {
                c.hand = HolderOf(c);
                c.shouldShowTip = false;
                c.ftueFeedEnd = true;
            },
            [](const game::FeedGuideControl& c) {
                EXPECT_NE(c.hand.get(), nullptr);
                EXPECT_TRUE(c.shouldShowTip);
                EXPECT_FALSE(c.ftueFeedEnd);
            }),
        Own<game::FeedHorseListItemView>(
            [](game::FeedHorseListItemView& c) {
                c.enableColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
                c.foodNum = 3;
                c.itemName = "Carrot";
                c.relateBuildingType = game::BuildingType::HorseHouse;
            },
            [](const game::FeedHorseListItemView& c) {
                EXPECT_EQ(c.enableColor.r, 1.0f);
                EXPECT_EQ(c.foodNum, 0);
                EXPECT_TRUE(c.itemName.empty());
                EXPECT_EQ(c.relateBuildingType, game::BuildingType::FeedingHouse);
            }),
        Own<game::FeedHorseView>(
            [](game::FeedHorseView& c) {
                c.PlanList = HolderOf(c);
                c.AllFoodsDic["Carrot"];
            },
            [](const game::FeedHorseView& c) {
                EXPECT_NE(c.PlanList.get(), nullptr);
                EXPECT_TRUE(c.AllFoodsDic.empty());
            }),
        Own<game::FeedPlanItemView>([](game::FeedPlanItemView& c) { c.set_Name("Carrot"); },
                                    [](const game::FeedPlanItemView& c) { EXPECT_TRUE(c.Name().empty()); }),
        Own<game::GameFeedStirItem>(
            [](game::GameFeedStirItem& c) {
                c.m_InDrag = false;
                c.OnProcessFill = [] {};
            },
            [](const game::GameFeedStirItem& c) {
                EXPECT_FALSE(c.m_InDrag);
                EXPECT_FALSE(static_cast<bool>(c.OnProcessFill));
            }),
        Own<game::ShowerItemControl>(
            [](game::ShowerItemControl& c) {
                c.cost = 7;
                c.isFinish = true;
                c.audioTimer = 9.0f;
                c.waterEnough = true;
            },
            [](const game::ShowerItemControl& c) {
                EXPECT_EQ(c.cost, 7);
                EXPECT_FALSE(c.isFinish);
                EXPECT_EQ(c.audioTimer, 0.5f);
                EXPECT_FALSE(c.haveEnoughGoods());
            }),
        Own<game::ShowerPlayerControl>(
            [](game::ShowerPlayerControl& c) { c.animRoot = engine::Ref<engine::Transform>(c.transform()); },
            [](const game::ShowerPlayerControl& c) {
                EXPECT_NE(c.animRoot.get(), nullptr);
                EXPECT_EQ(c.horse0Control.get(), nullptr);
            }),
        Own<game::StableClevisDragTool>(
            [](game::StableClevisDragTool& c) {
                c.triggerArea = 10.0f;
                c.isDragEnd = true;
                c.lastTip = "a template's tip";
                c.onWorkEvent.Subscribe([] {});
            },
            [](const game::StableClevisDragTool& c) {
                EXPECT_EQ(c.triggerArea, 10.0f);
                EXPECT_FALSE(c.isDragEnd);
                EXPECT_TRUE(c.lastTip.empty());
                EXPECT_EQ(c.onWorkEvent.ListenerCount(), 0u);
            }),
        Own<game::ToFeedPopup>(
            [](game::ToFeedPopup& c) {
                c._targetSceneId = studio::MirraSceneID::Map;
                c._enterTip = "a template's tip";
            },
            [](const game::ToFeedPopup& c) {
                EXPECT_EQ(c._targetSceneId, studio::MirraSceneID::None);
                EXPECT_TRUE(c._enterTip.empty());
            }),
        Own<game::WheatStackDragTool>(
            [](game::WheatStackDragTool& c) {
                c.enableChecking = true;
                c.isDragEnd = true;
                c.onWorkEvent.Subscribe([](game::StackItemControl*) {});
            },
            [](const game::WheatStackDragTool& c) {
                EXPECT_TRUE(c.enableChecking);
                EXPECT_FALSE(c.isDragEnd);
                EXPECT_EQ(c.onWorkEvent.ListenerCount(), 0u);
            }),
        Own<game::NoEnergyTip>(
            [](game::NoEnergyTip& c) { c.OnStart = [] {}; },
            [](const game::NoEnergyTip& c) { EXPECT_FALSE(static_cast<bool>(c.OnStart)); }),
        Own<game::MiniGameVSView>(
            [](game::MiniGameVSView& c) {
                c.letterScale = 2.0f;
                c.shown = true;
                c.VSShowEndEvent.Subscribe([] {});
            },
            [](const game::MiniGameVSView& c) {
                EXPECT_EQ(c.letterScale, 1.0f);
                EXPECT_FALSE(c.shown);
                EXPECT_EQ(c.VSShowEndEvent.ListenerCount(), 0u);
            }),
        Own<game::DemandCell>(
            [](game::DemandCell& c) {
                c.data.BestFitCloth = "a template's cloth";
                c.haveSet = true;
                c.isFit = true;
            },
            [](const game::DemandCell& c) {
                EXPECT_EQ(c.data.BestFitCloth, "a template's cloth");
                EXPECT_FALSE(c.haveSet);
                EXPECT_FALSE(c.isFit);
            }),
        Own<game::SelectLumoraUIControl>(
            [](game::SelectLumoraUIControl& c) {
                c.selectedImage = HolderOf(c);
                c.unselectScale = 0.5f;
                c.selected = true;
                c.haveInit = true;
            },
            [](const game::SelectLumoraUIControl& c) {
                EXPECT_NE(c.selectedImage.get(), nullptr);
                EXPECT_EQ(c.unselectScale, 0.9f);
                EXPECT_FALSE(c.selected);
                EXPECT_FALSE(c.haveInit);
            }),
        Own<game::LevelItem>([](game::LevelItem&) {},
                             [](const game::LevelItem& c) {
                                 EXPECT_EQ(c.index(), 0);
                                 EXPECT_EQ(c.state(), game::LevelState::Ready);
                             }),
        Own<game::BetterGearPopup>([](game::BetterGearPopup&) {},
                                   [](const game::BetterGearPopup& c) { EXPECT_TRUE(c.need().empty()); }),
        Own<game::CountDownProgress>(
            [](game::CountDownProgress& c) {
                c._istime = true;
                c.OnOver = [] {};
                c.BeginCountDown();
            },
            [](const game::CountDownProgress& c) {
                EXPECT_TRUE(c._istime);
                EXPECT_FALSE(static_cast<bool>(c.OnOver));
                EXPECT_FALSE(c.doCountDown());
            }),
        Own<game::NeedElement>([](game::NeedElement& c) { c._itemNameSuffix = "a template's suffix"; },
                               [](const game::NeedElement& c) {
                                   EXPECT_EQ(c._itemNameSuffix, "a template's suffix");
                                   EXPECT_TRUE(c.needData().empty());
                               }),
        Own<game::LabelNeededControl>(
            [](game::LabelNeededControl& c) {
                c._bgTransform = engine::Ref<engine::Transform>(c.transform());
                c._NeedStruct.emplace_back();
                c.backgroundHeight = 170.0f;
            },
            [](const game::LabelNeededControl& c) {
                EXPECT_NE(c._bgTransform.get(), nullptr);
                EXPECT_TRUE(c._NeedStruct.empty());
                EXPECT_EQ(c.backgroundHeight, 0.0f);
            }),
        Own<game::DressageSelectCompetitionUIControl>(
            [](game::DressageSelectCompetitionUIControl& c) {
                c.m_root = engine::Ref<engine::Transform>(c.transform());
                c.m_needGuide = true;
                c.m_localPosY = 1.0f;
                c.BackBtnEvent = [] {};
            },
            [](const game::DressageSelectCompetitionUIControl& c) {
                EXPECT_NE(c.m_root.get(), nullptr);
                EXPECT_FALSE(c.m_needGuide);
                EXPECT_EQ(c.m_localPosY, 681.0f);
                EXPECT_FALSE(static_cast<bool>(c.BackBtnEvent));
            }),
        Own<game::ABTestManager>(
            [](game::ABTestManager& c) {
                c.set_allABTestReady(true);
                c.OnCompleteAction.Subscribe([] {});
            },
            [](const game::ABTestManager& c) {
                EXPECT_FALSE(c.allABTestReady());
                EXPECT_EQ(c.OnCompleteAction.ListenerCount(), 0u);
            }),
        Own<game::ComAssetBundleManager>(
            [](game::ComAssetBundleManager& c) { c.remoteServerBase = "a template's server"; },
            [](const game::ComAssetBundleManager& c) {
                EXPECT_EQ(c.remoteServerBase, "a template's server");
                EXPECT_FALSE(c.IsBundleInProgress("a bundle"));
            }),
        Own<game::GameDDNALoadingTime>(
            [](game::GameDDNALoadingTime& c) { c.eventName = "a template's event"; },
            [](const game::GameDDNALoadingTime& c) { EXPECT_EQ(c.eventName, "a template's event"); }),
        Own<game::ComHorseFootAudio>(
            [](game::ComHorseFootAudio& c) {
                c.enableAudio = false;
                c.OnLand.Subscribe([](engine::GameObject*) {});
            },
            [](const game::ComHorseFootAudio& c) {
                EXPECT_FALSE(c.enableAudio);
                EXPECT_EQ(c.OnLand.ListenerCount(), 0u);
            }),
    };
}

TEST_F(TemplateCloneTest, EveryRegisteredComponentClonesWithItsTemplatesSettingsAndFreshState) {
    const std::vector<std::string> names = engine::ComponentTypes::Names();
    ASSERT_FALSE(names.empty());
    engine::Templates::Register(kClonePath, [names] {
        auto* root = engine::GameObject::Create("EveryRegisteredComponent");
        for (const std::string& name : names) {
            auto* holder = engine::GameObject::Create(name, root->transform());
            holder->AddComponent(name);
        }
        return root;
    });
    engine::GameObject* root = engine::Templates::Load(kClonePath);
    ASSERT_NE(root, nullptr);

    bool reachedPopup = false;
    bool reachedScene = false;
    std::set<std::string> ownMembersChecked;
    for (const std::string& name : names) {
        engine::Transform* holder = root->transform()->Find(name);
        ASSERT_NE(holder, nullptr) << name;
        engine::Component* original = nullptr;
        for (engine::Component* c : holder->gameObject()->GetComponents<engine::Component>()) {
            if (c->GetTypeName() == name) {
                original = c;
            }
        }
        if (original == nullptr) {
            continue; // the type cannot stand alone on an object (an engine part made another way)
        }
        SetAwayFromDefaults(*original);
        const auto own = OwnMembersByType().find(name);
        if (own != OwnMembersByType().end()) {
            own->second.arrange(*original);
        }
        const std::unique_ptr<engine::Component> clone = original->CloneComponent();
        ASSERT_NE(clone, nullptr) << name;
        ExpectTheTemplatesSettings(*original, *clone, name);
        if (own != OwnMembersByType().end()) {
            SCOPED_TRACE(name);
            own->second.check(*clone, *original);
            ownMembersChecked.insert(name);
        }
        reachedPopup = reachedPopup || dynamic_cast<game::ComPopupBase*>(original) != nullptr;
        reachedScene = reachedScene || dynamic_cast<game::GameGenericSceneBase*>(original) != nullptr;
    }
    EXPECT_TRUE(reachedPopup && reachedScene) << "the walk reaches the bases it checks";
    EXPECT_EQ(ownMembersChecked.size(), OwnMembersByType().size()) << "every type of the table is registered";
    engine::Templates::Unregister(kClonePath);
}

} // namespace
