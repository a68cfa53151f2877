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
#include "game/core/BuildingStateStruct.h"
#include "game/core/ComAssetBundleManager.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameGoodsData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameRewardData.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "game/core/analytics/GameDDNALoadingTime.h"
#include "game/dress/DressNeedSkillItem.h"
#include "game/dress/DressSceneManager.h"
#include "game/dress/FCLeaderboardsPopup.h"
#include "game/dress/FCLoopListView.h"
#include "game/dress/FCOutfitButtons.h"
#include "game/dress/FCOutfitListPopups.h"
#include "game/dress/FCOutfitPreviewPopup.h"
#include "game/dress/FCOutfitScrollView.h"
#include "game/dress/FCRankEventItemView.h"
#include "game/dress/FCRankGeneralLayer.h"
#include "game/dress/FCUIPosition.h"
#include "game/dress/FashionContestModule.h"
#include "game/dress/GameVotePanel.h"
#include "game/dress/MapFashionContestPopup.h"
#include "game/dress/PlayerProfilePopup.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/ComBuildingBusyPopup.h"
#include "game/map/ComSiloUpdatePopup.h"
#include "game/map/GameBuildingModelCreator.h"
#include "game/map/GameBuildingUIHorseShoesControl.h"
#include "game/map/GameCarRewardPopup.h"
#include "game/map/GameCarSendPopup.h"
#include "game/map/GameTruckRvButton.h"
#include "game/map/GameUpgradeBuildingBuyGoodsPopup.h"
#include "game/map/MainSceneBuildingUiInfo.h"
#include "game/map/MainSceneManager.h"
#include "game/map/MainScenePlanListView.h"
#include "game/map/MainSceneTrainingGirl.h"
#include "game/map/NeedGoodsElement.h"
#include "game/map/ProduceQueData.h"
#include "game/map/RoleAiBehavior.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "game/progress/hud/UISatisfactionControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiJumpControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/progress/rewards/ComEnergyNotEnoughPopupView.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/progress/rewards/LevelUpPopup.h"
#include "game/progress/rewards/LevelUpUnlockPopup.h"
#include "game/store/ads/MirraAdsControl.h"
#include "game/store/ads/MirraMoreAppButton.h"
#include "game/store/core/CommonIAPPrice.h"
#include "game/store/core/GameConnectivityManager.h"
#include "game/store/core/GameConnectivityTipPopup.h"
#include "game/store/core/MiniStoreManager.h"
#include "game/store/core/MirraLockableStateControl.h"
#include "game/store/core/MirraMainStorePopManager.h"
#include "game/store/core/MirraStoreControl.h"
#include "game/store/core/MirraStoreControl_old.h"
#include "game/store/core/StoreClickSignal.h"
#include "game/store/core/StoreItemStateListener.h"
#include "game/store/offers/ComSpecialSaleTipPopup.h"
#include "game/store/offers/GameTapResearchItemView.h"
#include "game/store/offers/GameTapResearchLoader.h"
#include "game/store/offers/ProRidingSuitPackPopup.h"
#include "game/store/offers/SceneLockManager.h"
#include "game/store/offers/SpecialOfferControl.h"
#include "game/store/offers/SpecialOfferOutfitItemControl.h"
#include "game/store/offers/SpecialOfferPopup.h"
#include "game/store/offers/SpecialOfferStoreUiControl.h"
#include "game/store/offers/StoreDailyDealUiControl.h"
#include "game/store/offers/StoreFestivalDecorateControl.h"
#include "game/store/offers/StoreSpecialOfferOutfitUIControl.h"
#include "game/store/offers/VipStoreItemPack.h"
#include "game/store/offers/VipStorePopup.h"
#include "game/store/popup/CommonBuyGoodsPopup.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/store/popup/StoreBuyConfirmPopView.h"
#include "game/store/wheels/GameSpinWheelControl.h"
#include "game/store/wheels/GameSpinWheelPopupControl.h"
#include "game/store/wheels/GameWheelItem.h"
#include "game/store/wheels/SpinWheelRewardPopup.h"
#include "game/training/CollectionItem.h"
#include "game/training/DrawGesturesTip.h"
#include "game/training/DrawTest.h"
#include "game/training/DrawTip.h"
#include "game/training/DrawTipModelControl.h"
#include "game/training/FreeRideSceneManager.h"
#include "game/training/FreeRideUIControl.h"
#include "game/training/FreeRiderPlayerContorl.h"
#include "game/training/PackUIControl.h"
#include "game/training/SelctPathItemControl.h"
#include "game/training/SelectPathPopup.h"
#include "game/training/TamingGameControl.h"
#include "game/training/TamingItemControl.h"
#include "game/training/TerrainManager.h"
#include "game/training/TrainingGameControl.h"
#include "game/training/TrainingGirlSceneManager.h"
#include "game/training/TrainingPlayerControl.h"
#include "game/training/TrainingPopupWinView.h"
#include "game/training/TrainingSceneManager.h"
#include "game/training/TrainningStateControl.h"
#include "game/training/UpSwipeGuideUnit.h"
#include "game/ui/ComDialogPlane.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ComUiBarBase.h"
#include "game/ui/DialogUnit.h"
#include "game/ui/MirraHandTipView.h"
#include "game/ui/SpriteAnimation.h"
#include "game/ui/promotions/PromoReceiver.h"
#include "game/ui/promotions/PromoUiPanel.h"
#include "game/world/ComHorseFootAudio.h"
#include "game/world/GameRoleControl.h"
#include "online/contest/game/FashionContestItemData.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/core/Component.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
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

// The test registers, loads and unregisters its template through this one constant. The three
// calls have to agree on the path, or the load would not find the builder and the unregister would
// leave it behind.
constexpr const char* kClonePath = "Tests/EveryRegisteredComponent";

// Adds nothing to the engine fixture. It gives this test a suite name of its own and brings in the
// fixture's set-up and tear-down around the body.
class TemplateCloneTest : public hftest::EngineFixture {};

// What a template's bases are given before it is cloned, and what the clone must show.
void SetAwayFromDefaults(engine::Component& c) {
    // The branches are separate tests rather than an else-if chain, so a component with several of
    // these bases goes through each branch that matches. Every value written here has its
    // counterpart in ExpectTheTemplatesSettings: a change to one side needs the same change on the
    // other, and a member added here but not there is copied without being checked.
    if (auto* behaviour = dynamic_cast<engine::Behaviour*>(&c)) {
        // The clone is expected to be disabled as well, so a clone that came up enabled instead of
        // taking its template's setting is reported.
        behaviour->set_enabled(false);
    }
    if (auto* view = dynamic_cast<inject::View*>(&c)) {
        // Both flags are settings and must still be off in the clone. The check also asks whether
        // the clone is registered with a context, which nothing here sets.
        view->set_requiresContext(false);
        view->set_autoRegisterWithContext(false);
    }
    if (auto* view = dynamic_cast<fw::GameView*>(&c)) {
        // The clone is expected to hold a null model. Giving the template a real one first is what
        // makes that null mean something; had both been null, a clone that shared the template's
        // model would pass too.
        view->gameStateModel = std::make_shared<fw::GameStateModel>();
    }
    if (auto* popup = dynamic_cast<game::ComPopupBase*>(&c)) {
        popup->popupKey = "a template's key";
        // Flipped instead of being set to a fixed value, so it differs from whatever the type's
        // own constructor chose. The written value can therefore vary from one popup type to
        // another, which is why the check compares the clone with the original and not with a
        // literal.
        popup->forceOnTop = !popup->forceOnTop;
        // An eighth has an exact binary form, and the check compares with the same literal, so
        // plain equality is enough and no tolerance is needed.
        popup->scaleAniTime = 0.125f;
        // The three axes differ, so a value read from the wrong axis is noticed. The check looks
        // at y alone and expects 3.
        popup->toScale = engine::Vector3(2.0f, 3.0f, 4.0f);
        popup->m_DDNAPopupName = "a template's event";
        popup->autoOpenType = 2;
        // From here to the end of the branch the members are runtime state: the clone must show
        // false, 0, no listeners and an empty list, although the template holds true, 9, one
        // listener and one callback.
        popup->handleBackEvent = true;
        popup->maxAnimTime = 9.0f;
        // What the listener does is of no matter, since the close event is never raised here. It
        // exists to bring the template's listener count to one, against the zero expected of the
        // clone.
        popup->onClose.Subscribe([](game::ComPopupBase*) {});
        popup->ShowUisCompleteAction.push_back([] {});
    }
    if (auto* scene = dynamic_cast<studio::MirraGenericSceneBase*>(&c)) {
        // The scene to go back to is a setting and travels with the clone. The signal on the next
        // line is state, and is made non-null so that its absence in the clone can be seen.
        scene->BackSceneID = studio::MirraSceneID::Training;
        scene->loadFinishedSignal = std::make_shared<studio::MirraSceneLoadingFinishSignal>();
    }
    if (auto* scene = dynamic_cast<game::GameGenericSceneBase*>(&c)) {
        // Of the four members set in this branch, this one alone is kept by the clone. The two
        // flags fall back to false and the record model to null.
        scene->nextSceneId = studio::MirraSceneID::Dress;
        scene->isCheckingStory = true;
        scene->waitfoSpecialLogic = true;
        scene->recordStateModel = std::make_shared<game::GameRecordStateModel>();
    }
}

// A component type's own setting, set on the template and kept by the clone, and its runtime
// members, set on the template and started afresh in the clone.
struct OwnMembers {
    // Run on the template's component just before it is cloned. It has to change both sorts of
    // member: those the clone keeps, and those it must start afresh, since a state member left at
    // its starting value would pass the check whether or not it was copied.
    std::function<void(engine::Component&)> arrange;
    // Run on the finished clone. The original is passed as well because a kept reference has no
    // literal to compare with: its target is an object made during the test and can be reached
    // only through the template.
    std::function<void(const engine::Component& clone, const engine::Component& original)> check;
};

// Wraps two functions written for T in the type-free form the table stores. T has to be spelled
// out by the caller, as it cannot be deduced from a lambda that is passed where a std::function is
// expected.
template <class T>
OwnMembers Members(std::function<void(T&)> arrange, std::function<void(const T&, const T&)> check) {
    // The cast is to a reference, so a row whose key and T do not belong together throws
    // std::bad_cast instead of going on with an object of the wrong type. The typed function is
    // captured by value, since the row is kept in the table long after this call has returned.
    return {[arrange](engine::Component& c) { arrange(dynamic_cast<T&>(c)); },
            [check](const engine::Component& clone, const engine::Component& original) {
                // Clone and original are cast separately. A clone that came out as a base of T
                // would throw here, even though the original passes its own cast.
                check(dynamic_cast<const T&>(clone), dynamic_cast<const T&>(original));
            }};
}

// The three outfit popups share these members and the same expectations, so one template serves
// their three rows. A member that behaves differently in one of them needs a row of its own
// instead.
template <class T> OwnMembers OutfitPopupMembers() {
    return Members<T>(
        [](T& p) {
            p.m_LoadCount = 16;
            // The template's own object is used as the target. Any live object would do, because
            // the check compares identities and does not look at what the object holds.
            p.m_Loading = engine::Ref<engine::GameObject>(p.gameObject());
            p.SetUserID("another rider");
        },
        [](const T& clone, const T& from) {
            EXPECT_EQ(clone.m_LoadCount, 16);
            // The clone points to the very object its template points to: copying one component
            // does not redirect its references to some new object. The same holds for the other
            // reference members that the rows below compare with the original.
            EXPECT_EQ(clone.m_Loading.get(), from.m_Loading.get());
            EXPECT_TRUE(clone.UserID().empty()) << "whose outfits a clone lists is set when it opens";
        });
}

// Declared ahead of its body because the table below merges its rows in, while the body relies on
// the helpers Own and HolderOf, which are defined after the table.
std::map<std::string, OwnMembers> MapAndStoreRows();

// Every type with settings or state of its own beyond its bases', by its registered name.
const std::map<std::string, OwnMembers>& OwnMembersByType() {
    using engine::GameObject;
    using engine::Ref;
    using engine::Transform;
    // Built on the first call and then shared. Callers receive a reference to the same map each
    // time, which is what allows the test to compare an iterator from one call with end() from
    // another.
    static const std::map<std::string, OwnMembers> table = [] {
        // Keys are the names under which the types are registered, which need not be their C++
        // names. Should a key appear twice in this list, std::map keeps the first row and drops
        // the second without a word, so a type must have a single row.
        std::map<std::string, OwnMembers> rows = {
            {"game::CleanStableControl",
             Members<game::CleanStableControl>(
                 [](game::CleanStableControl& c) {
                     // Two members with nearly the same name have opposite fates:
                     // cleanStable9GridUI is a setting and is kept, cleanStableGridUI is state and
                     // is dropped. Both are given the same object here, so the difference seen in
                     // the check comes from the cloning alone.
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
                     // Fresh does not always mean zero. The template was lowered to 1, and the
                     // clone must be back at 3, while its round count goes from 7 to 0.
                     EXPECT_EQ(clone.herartCount, 3);
                     EXPECT_EQ(clone.round, 0);
                 })},
            {"game::DrawTip", Members<game::DrawTip>(
                                  [](game::DrawTip& t) {
                                      // One entry is enough to show that the list is copied with
                                      // its contents; the check then looks at both its size and
                                      // the entry.
                                      t.m_ShowIconArray = {Ref<Transform>(t.transform())};
                                      t.heartCount = 1;
                                      t.isTwoTip = true;
                                  },
                                  [](const game::DrawTip& clone, const game::DrawTip& from) {
                                      // This has to be an assertion and not an expectation,
                                      // because the next line indexes the list and would read past
                                      // the end of an empty one. A failed ASSERT leaves this
                                      // lambda only; the walk over the other types goes on.
                                      ASSERT_EQ(clone.m_ShowIconArray.size(), 1u);
                                      EXPECT_EQ(clone.m_ShowIconArray[0].get(), from.transform());
                                      EXPECT_EQ(clone.heartCount, game::DrawTip::kHearts);
                                      EXPECT_FALSE(clone.isTwoTip);
                                      // The clone must have a configuration without anyone having
                                      // started it. With the pointer known to be set, the
                                      // comparison that follows shows that it is a different
                                      // object from the template's, so a change to one would not
                                      // reach the other.
                                      ASSERT_NE(clone.m_DrawConfigData, nullptr)
                                          << "a clone has a configuration of its own";
                                      EXPECT_NE(clone.m_DrawConfigData.get(), from.m_DrawConfigData.get());
                                  })},
            {"online::PopupVotingWorkInfo",
             Members<game::PopupVotingWorkInfo>(
                 [](game::PopupVotingWorkInfo& card) {
                     // This type's key says online:: while its class is game::. The lookup goes by
                     // registered name, so a key changed to match the class would no longer be
                     // found during the walk, and the count at the end of the test would fall
                     // short.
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
                     // The event is judged by its number of listeners: one on the template, none
                     // on the clone. The hidden callback beside it is a plain std::function and is
                     // judged by being empty.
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
                     // Despite its name, interval counts as state in this type. The template's 1
                     // is not carried over, and the clone begins at 5.
                     m.interval = 1.0f;
                     m._curGuideProgress = game::FreeRideGuideProgress::GuidePick;
                     // This reference is dropped by the clone, unlike those most rows keep, so the
                     // check tests that it is empty and has no use for the original.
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
                     // All three members of this row are state. The game name and root are given
                     // values so that the empty ones expected of the clone cannot be mistaken for
                     // members that were never set.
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
                     // The first two members are settings and the last three are state. The
                     // clothes list has one entry, so a clone that ended up with a different list,
                     // such as its type's own, shows up when the whole vectors are compared.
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
                     // The clone returns to "girl", not to an empty key, and its tip step to 100,
                     // not to 0. The template's "horse" and 3 were chosen to differ from both.
                     EXPECT_EQ(clone.roleKey, "girl");
                     EXPECT_EQ(clone.tipStep, 100);
                 })},
            {"game::MiniGameSceneManager",
             Members<game::MiniGameSceneManager>(
                 [](game::MiniGameSceneManager& m) {
                     m.BgAudioObj = Ref<GameObject>(m.gameObject());
                     // A size that reads like a setting but is state here: the template's 9 is
                     // discarded and the clone has 150.
                     m.avatarSize = 9;
                     m.steps.push_back("figure 1");
                     // The callback belongs to whoever set it on this template, and must not be
                     // reachable through the clone.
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
                     // Unlike the free-ride, training and dress managers, this one keeps its scene
                     // references: the podium and the opponents' root must be the same objects in
                     // the clone as in the template.
                     m._podium = Ref<Transform>(m.transform());
                     m._opponentRoot = Ref<GameObject>(m.gameObject());
                     // The flag starts out true, so the template is given false. Had it been set
                     // to true, the check could not tell a fresh flag from a copied one.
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
            {"game::TrainingGameControl",
             Members<game::TrainingGameControl>(
                 [](game::TrainingGameControl& c) {
                     c._obsatcleRoot = Ref<GameObject>(c.gameObject());
                     c._moveSpeed = 1.0f;
                     c.animIndex = 3;
                 },
                 [](const game::TrainingGameControl& clone, const game::TrainingGameControl& from) {
                     EXPECT_EQ(clone._obsatcleRoot.get(), from._obsatcleRoot.get());
                     // Compared with the class's constant instead of a number, so the row stays
                     // right if the starting speed is tuned. The template's 1 must differ from
                     // that constant for the comparison to prove anything.
                     EXPECT_EQ(clone._moveSpeed, game::TrainingGameControl::kMoveSpeed);
                     EXPECT_EQ(clone.animIndex, 0);
                 })},
            {"game::SelctPathItemControl",
             Members<game::SelctPathItemControl>(
                 [](game::SelctPathItemControl& c) {
                     // This type has no kept setting in its row: both members are results of use
                     // and have to be cleared, the cost from 9 to 0 and the red mark from true to
                     // false.
                     c.energyCost = 9;
                     c.isRedColor = true;
                 },
                 [](const game::SelctPathItemControl& clone, const game::SelctPathItemControl&) {
                     EXPECT_EQ(clone.energyCost, 0);
                     EXPECT_FALSE(clone.isRedColor);
                 })},
            {"game::SelectPathPopup",
             Members<game::SelectPathPopup>(
                 [](game::SelectPathPopup& p) {
                     p.Grid = Ref<Transform>(p.transform());
                     // A template whose button has been clicked must not produce clones that
                     // already count as clicked.
                     p.isClickBtn = true;
                 },
                 [](const game::SelectPathPopup& clone, const game::SelectPathPopup& from) {
                     EXPECT_EQ(clone.Grid.get(), from.Grid.get());
                     EXPECT_FALSE(clone.isClickBtn);
                 })},
            {"game::PackUIControl",
             Members<game::PackUIControl>(
                 [](game::PackUIControl& c) {
                     c._bgLayer = Ref<Transform>(c.transform());
                     // The entry's key is a newly made goods object and its value is null. That
                     // suffices, as the check asks whether the clone's map is empty and never
                     // looks an entry up.
                     c.CollectionDic[std::make_shared<game::GameGoodsData>()] = nullptr;
                 },
                 [](const game::PackUIControl& clone, const game::PackUIControl& from) {
                     EXPECT_EQ(clone._bgLayer.get(), from._bgLayer.get());
                     EXPECT_TRUE(clone.CollectionDic.empty());
                 })},
            {"game::TamingItemControl",
             Members<game::TamingItemControl>(
                 [](game::TamingItemControl& c) {
                     // The direction is a setting and is kept at 2, while the finished flag and
                     // the time-out callback from the template's own run are not.
                     c.direction = 2;
                     c.isFinish = true;
                     c.onTimeOut = [] {};
                 },
                 [](const game::TamingItemControl& clone, const game::TamingItemControl&) {
                     EXPECT_EQ(clone.direction, 2);
                     EXPECT_FALSE(clone.isFinish);
                     EXPECT_FALSE(clone.onTimeOut);
                 })},
            {"game::FreeRiderPlayerContorl",
             Members<game::FreeRiderPlayerContorl>(
                 [](game::FreeRiderPlayerContorl& c) {
                     // Both references are given the same transform. The clone must keep bagPos
                     // and drop target, so the outcome cannot be put down to the object they point
                     // at.
                     c.bagPos = Ref<Transform>(c.transform());
                     c.target = Ref<Transform>(c.transform());
                     c.SpeedPercent = 0.5f;
                     c.OnMoveOver = [] {};
                 },
                 [](const game::FreeRiderPlayerContorl& clone, const game::FreeRiderPlayerContorl& from) {
                     EXPECT_EQ(clone.bagPos.get(), from.bagPos.get());
                     EXPECT_FALSE(clone.target);
                     // Starts again from zero, not from the template's half speed, and has no
                     // target to move to and no callback for arriving.
                     EXPECT_EQ(clone.SpeedPercent, 0.0f);
                     EXPECT_FALSE(clone.OnMoveOver);
                 })},
            {"game::UpSwipeGuideUnit",
             Members<game::UpSwipeGuideUnit>(
                 [](game::UpSwipeGuideUnit& u) {
                     // A negative value is used for this setting, and it must arrive unchanged,
                     // sign included, while the count of rounds goes from 4 back to 0.
                     u.localY = -100.0f;
                     u.rounds = 4;
                 },
                 [](const game::UpSwipeGuideUnit& clone, const game::UpSwipeGuideUnit&) {
                     EXPECT_EQ(clone.localY, -100.0f);
                     EXPECT_EQ(clone.rounds, 0);
                 })},
            {"game::TrainningStateControl",
             Members<game::TrainningStateControl>(
                 [](game::TrainningStateControl& c) {
                     c._animRoot = Ref<Transform>(c.transform());
                     // The reference needs a real component of this type, so one is added to the
                     // template's object. The addition does not disturb the walk: the component
                     // under test has been picked out by then.
                     c.boyControl =
                         Ref<game::GameRoleControl>(c.gameObject()->AddComponent<game::GameRoleControl>());
                 },
                 [](const game::TrainningStateControl& clone, const game::TrainningStateControl& from) {
                     EXPECT_EQ(clone._animRoot.get(), from._animRoot.get());
                     EXPECT_FALSE(clone.boyControl);
                 })},
            {"game::FreeRideUIControl",
             Members<game::FreeRideUIControl>(
                 [](game::FreeRideUIControl& c) {
                     c._bagPlane = Ref<GameObject>(c.gameObject());
                     // The state is made through the public call instead of by writing members.
                     // One call affects two things the check reads back, the last tip's text and
                     // the number of tips shown, and the clone must have neither.
                     c.ShowTip("a template's tip");
                 },
                 [](const game::FreeRideUIControl& clone, const game::FreeRideUIControl& from) {
                     EXPECT_EQ(clone._bagPlane.get(), from._bagPlane.get());
                     EXPECT_TRUE(clone.lastTip().empty());
                     EXPECT_EQ(clone.tipCount(), 0);
                 })},
            {"game::TrainingPlayerControl",
             Members<game::TrainingPlayerControl>(
                 [](game::TrainingPlayerControl& c) {
                     c.moveRoot = Ref<Transform>(c.transform());
                     // The animator is a live component on the template's object, so the empty
                     // reference in the clone shows that it was left behind and not merely that
                     // there was none to copy.
                     c.horseAnim = Ref<engine::Animator>(c.gameObject()->AddComponent<engine::Animator>());
                 },
                 [](const game::TrainingPlayerControl& clone, const game::TrainingPlayerControl& from) {
                     EXPECT_EQ(clone.moveRoot.get(), from.moveRoot.get());
                     EXPECT_FALSE(clone.horseAnim);
                     // Nothing in the first function touches the animation names. The test makes
                     // no call that would prepare the clone either, so the clone has to know the
                     // name at index 4 as soon as it exists.
                     EXPECT_EQ(clone.GetAnimationName(4), "training_jump");
                 })},
            {"game::TrainingPopupWinView",
             Members<game::TrainingPopupWinView>(
                 [](game::TrainingPopupWinView& p) { p.isClose = true; },
                 [](const game::TrainingPopupWinView& clone, const game::TrainingPopupWinView&) {
                     EXPECT_FALSE(clone.isClose);
                 })},
            {"game::CollectionItem",
             Members<game::CollectionItem>(
                 [](game::CollectionItem& c) {
                     // Shows the usual split for an item view: the reference to its own parts is
                     // kept, while the goods it was showing are not, so a clone starts without
                     // data.
                     c._root = Ref<GameObject>(c.gameObject());
                     c._data = std::make_shared<game::GameGoodsData>();
                 },
                 [](const game::CollectionItem& clone, const game::CollectionItem& from) {
                     EXPECT_EQ(clone._root.get(), from._root.get());
                     EXPECT_EQ(clone._data, nullptr);
                 })},
            {"game::TerrainManager",
             Members<game::TerrainManager>(
                 [](game::TerrainManager& m) {
                     m._terrainRoot = Ref<Transform>(m.transform());
                     // The clone must return to 3, not to the template's 8. The goods list gets
                     // one entry for the same reason, since an empty list on both sides would
                     // prove nothing.
                     m.cacheCount = 8;
                     m.GoodsChangeList.push_back({"Carrot", 0.5f});
                 },
                 [](const game::TerrainManager& clone, const game::TerrainManager& from) {
                     EXPECT_EQ(clone._terrainRoot.get(), from._terrainRoot.get());
                     EXPECT_EQ(clone.cacheCount, 3);
                     EXPECT_TRUE(clone.GoodsChangeList.empty());
                 })},
            {"game::DrawTest", Members<game::DrawTest>(
                                   [](game::DrawTest& t) {
                                       t.m_CameraDistance = 4.0f;
                                       // Drawing is enabled in a fresh component, so it is
                                       // switched off in the template; the clone must come back
                                       // with it on. The camera distance is the setting, and stays
                                       // at 4.
                                       t.m_DrawEnable = false;
                                       t.m_PositionList.push_back(engine::Vector3(1.0f, 2.0f, 3.0f));
                                   },
                                   [](const game::DrawTest& clone, const game::DrawTest&) {
                                       EXPECT_EQ(clone.m_CameraDistance, 4.0f);
                                       EXPECT_TRUE(clone.m_DrawEnable);
                                       EXPECT_TRUE(clone.m_PositionList.empty());
                                   })},
            {"game::DrawGesturesTip",
             Members<game::DrawGesturesTip>(
                 [](game::DrawGesturesTip& t) {
                     t.m_TipRoot_01 = Ref<Transform>(t.transform());
                     // In this type the intro flag is a setting: the clone keeps it true. The tip
                     // model, a component made while the template was in use, is left out.
                     t.m_IntroMode = true;
                     t.m_TipModel_01 = Ref<game::DrawTipModelControl>(
                         t.gameObject()->AddComponent<game::DrawTipModelControl>());
                 },
                 [](const game::DrawGesturesTip& clone, const game::DrawGesturesTip& from) {
                     EXPECT_EQ(clone.m_TipRoot_01.get(), from.m_TipRoot_01.get());
                     EXPECT_TRUE(clone.m_IntroMode);
                     EXPECT_FALSE(clone.m_TipModel_01);
                 })},
            {"game::TamingGameControl",
             Members<game::TamingGameControl>(
                 [](game::TamingGameControl& c) {
                     // The interval is kept, whereas heartCount, count and isTamingGame are reset.
                     // The first two of those are compared with the class's constants, so this row
                     // does not repeat the game's numbers.
                     c.intervalTime = 0.5f;
                     c.heartCount = 1;
                     c.count = 7;
                     c.isTamingGame = true;
                 },
                 [](const game::TamingGameControl& clone, const game::TamingGameControl&) {
                     EXPECT_EQ(clone.intervalTime, 0.5f);
                     EXPECT_EQ(clone.heartCount, game::TamingGameControl::kHearts);
                     EXPECT_EQ(clone.count, game::TamingGameControl::kStartRounds);
                     EXPECT_FALSE(clone.isTamingGame);
                 })},
            {"game::FCLoadMoreButton",
             Members<game::FCLoadMoreButton>(
                 [](game::FCLoadMoreButton& b) {
                     // The loading mark is part of the button and is kept. The click callback is
                     // not: a clone's owner has to set one before a click can reach it.
                     b.m_Loading = Ref<GameObject>(b.gameObject());
                     b.OnClickAction = [](game::FCLoadMoreButton*) {};
                 },
                 [](const game::FCLoadMoreButton& clone, const game::FCLoadMoreButton& from) {
                     EXPECT_EQ(clone.m_Loading.get(), from.m_Loading.get());
                     EXPECT_FALSE(clone.OnClickAction);
                 })},
            {"game::FCLoadingButton",
             Members<game::FCLoadingButton>(
                 [](game::FCLoadingButton& b) {
                     b.OnClickAction = [] {};
                     b.SetInLoading(true);
                     b.m_Loading = Ref<GameObject>(b.gameObject());
                 },
                 [](const game::FCLoadingButton& clone, const game::FCLoadingButton& from) {
                     EXPECT_EQ(clone.m_Loading.get(), from.m_Loading.get());
                     EXPECT_FALSE(clone.OnClickAction);
                     // The template was put into the loading state through SetInLoading. A clone
                     // that took this over would begin as a button already waiting for an answer.
                     EXPECT_FALSE(clone.InLoading());
                 })},
            {"game::DressNeedSkillItem",
             Members<game::DressNeedSkillItem>(
                 [](game::DressNeedSkillItem& i) {
                     // One channel stands for the whole colour. The demanded value and the match
                     // mark below it are state: 40 goes back to 1, and true to false.
                     i.bgFromColor.r = 9;
                     i.needValue = 40;
                     i.isMatched = true;
                 },
                 [](const game::DressNeedSkillItem& clone, const game::DressNeedSkillItem&) {
                     EXPECT_EQ(clone.bgFromColor.r, 9);
                     EXPECT_EQ(clone.needValue, 1);
                     // The first function writes the member directly, and the check reads it
                     // through the accessor.
                     EXPECT_FALSE(clone.isMatch());
                 })},
            {"game::FCOutfitPreviewPopup",
             Members<game::FCOutfitPreviewPopup>(
                 [](game::FCOutfitPreviewPopup& p) {
                     p.m_DressItemsRoot = Ref<Transform>(p.transform());
                     p.m_HasSaveBarPos = true;
                 },
                 [](const game::FCOutfitPreviewPopup& clone, const game::FCOutfitPreviewPopup& from) {
                     EXPECT_EQ(clone.m_DressItemsRoot.get(), from.m_DressItemsRoot.get());
                     EXPECT_FALSE(clone.m_HasSaveBarPos);
                     // The pose is never set on the template. The clone must begin at -1, which is
                     // distinct from index 0, the first pose a list could hold.
                     EXPECT_EQ(clone.poseIndex(), -1);
                 })},
            {"game::FCRankEventItemView",
             Members<game::FCRankEventItemView>(
                 [](game::FCRankEventItemView& v) {
                     v.m_HeadDefault = Ref<GameObject>(v.gameObject());
                     v.m_RankIndex = 5;
                     v.OnClickAction = [](game::FCRankEventItemView*) {};
                 },
                 [](const game::FCRankEventItemView& clone, const game::FCRankEventItemView& from) {
                     EXPECT_EQ(clone.m_HeadDefault.get(), from.m_HeadDefault.get());
                     // The template was at index 5. A clone has no place in the ranking until it
                     // is given one, and reads 0.
                     EXPECT_EQ(clone.RankIndex(), 0);
                     EXPECT_FALSE(clone.OnClickAction);
                 })},
            {"game::PlayerProfilePopup",
             Members<game::PlayerProfilePopup>(
                 [](game::PlayerProfilePopup& p) { p.SetUserID("another rider"); },
                 [](const game::PlayerProfilePopup& clone, const game::PlayerProfilePopup&) {
                     EXPECT_TRUE(clone.UserID().empty())
                         << "whose profile a clone shows is set when it opens";
                 })},
            {"game::FashionContestModule",
             Members<game::FashionContestModule>(
                 [](game::FashionContestModule& m) {
                     // PositionList is a plain pointer to a vector that the component does not
                     // own. The vector is static so that it outlives this lambda; a local one
                     // would leave the template with a dangling pointer while it is being cloned
                     // and compared.
                     static const std::vector<Ref<game::FCUIPosition>> positions;
                     m.PositionList = &positions;
                 },
                 [](const game::FashionContestModule& clone, const game::FashionContestModule&) {
                     EXPECT_EQ(clone.PositionList, nullptr);
                 })},
            {"game::MapFashioncontestEnterPopup",
             Members<game::MapFashioncontestEnterPopup>(
                 [](game::MapFashioncontestEnterPopup& p) {
                     // The reference to the normal view is kept and the enter callback is dropped,
                     // so a clone cannot open a contest on behalf of the template's owner.
                     p.m_NormalRoot = Ref<GameObject>(p.gameObject());
                     p.EnterAction = [](const online::FashionContestItemData&) {};
                 },
                 [](const game::MapFashioncontestEnterPopup& clone,
                    const game::MapFashioncontestEnterPopup& from) {
                     EXPECT_EQ(clone.m_NormalRoot.get(), from.m_NormalRoot.get());
                     EXPECT_FALSE(clone.EnterAction);
                 })},
            {"game::FCRankGeneralItemView",
             Members<game::FCRankGeneralItemView>(
                 [](game::FCRankGeneralItemView& v) {
                     v.m_Normal = Ref<GameObject>(v.gameObject());
                     v.OnClickAction = [](game::FCRankGeneralItemView*) {};
                 },
                 [](const game::FCRankGeneralItemView& clone, const game::FCRankGeneralItemView& from) {
                     EXPECT_EQ(clone.m_Normal.get(), from.m_Normal.get());
                     EXPECT_FALSE(clone.OnClickAction);
                 })},
            {"game::FCRankGeneralGroup",
             Members<game::FCRankGeneralGroup>(
                 [](game::FCRankGeneralGroup& g) { g.title = "a template's board"; },
                 [](const game::FCRankGeneralGroup& clone, const game::FCRankGeneralGroup&) {
                     // The heading is filled in for the board being shown, so here a text counts
                     // as state and not as a setting.
                     EXPECT_TRUE(clone.title.empty());
                 })},
            {"game::FCOutfitScrollView",
             Members<game::FCOutfitScrollView>(
                 [](game::FCOutfitScrollView& v) {
                     // Written as CountPerRow and read back through ItemCountPerRow(), which must
                     // give the same 3 for the clone. The loading tip's status and the load-more
                     // callback start again from None and empty.
                     v.CountPerRow = 3;
                     v.mLoadingTipStatus = game::FCOutfitScrollView::LoadingTipStatus::WaitLoad;
                     v.LoadMoreAction = [] {};
                 },
                 [](const game::FCOutfitScrollView& clone, const game::FCOutfitScrollView&) {
                     EXPECT_EQ(clone.ItemCountPerRow(), 3);
                     EXPECT_EQ(clone.mLoadingTipStatus, game::FCOutfitScrollView::LoadingTipStatus::None);
                     EXPECT_FALSE(clone.LoadMoreAction);
                 })},
            {"game::FCLoopListView",
             Members<game::FCLoopListView>(
                 [](game::FCLoopListView& v) {
                     // The prefab list is a setting and is copied entry by entry; the one entry
                     // must still be the object that was put in here, not a copy of that object.
                     v.m_ItemPrefabs = {Ref<GameObject>(v.gameObject())};
                     v.mOnEndDragAction = [] {};
                 },
                 [](const game::FCLoopListView& clone, const game::FCLoopListView& from) {
                     // Guards the index on the next line, which would be undefined for an empty
                     // list.
                     ASSERT_EQ(clone.m_ItemPrefabs.size(), 1u);
                     EXPECT_EQ(clone.m_ItemPrefabs[0].get(), from.gameObject());
                     EXPECT_FALSE(clone.mOnEndDragAction);
                     // Being set up is not part of what the clone takes over: it has its prefabs,
                     // but its list still has to be initialised before use.
                     EXPECT_FALSE(clone.ListViewInited());
                 })},
            {"game::FCLeaderboardsButton",
             Members<game::FCLeaderboardsButton>(
                 [](game::FCLeaderboardsButton& b) {
                     b.m_Selected = Ref<GameObject>(b.gameObject());
                     b.OnClickAction = [] {};
                 },
                 [](const game::FCLeaderboardsButton& clone, const game::FCLeaderboardsButton& from) {
                     EXPECT_EQ(clone.m_Selected.get(), from.m_Selected.get());
                     EXPECT_FALSE(clone.OnClickAction);
                 })},
        };
        // The second set of rows is moved in node by node. A key that is already present stays
        // behind in the temporary map and is lost with it, so a type listed in both places would
        // be checked by the row above alone.
        rows.merge(MapAndStoreRows());
        return rows;
    }();
    return table;
}

// The counterpart of SetAwayFromDefaults, applied to every type whether it has a row or not. The
// literals below are the values written there. The original is needed where a value depends on the
// type: its name, the flipped forceOnTop and the scene identifier.
void ExpectTheTemplatesSettings(const engine::Component& original, const engine::Component& clone,
                                const std::string& type) {
    // Adds the type's name to any failure reported below. Without it a failure would give just the
    // line, which is the same for all the types that share a base.
    SCOPED_TRACE(type);
    // The clone has to be of the template's own type. A clone made as one of its bases would
    // report that base's name here, before any setting is looked at.
    EXPECT_EQ(clone.GetTypeName(), original.GetTypeName());
    if (auto* behaviour = dynamic_cast<const engine::Behaviour*>(&clone)) {
        EXPECT_FALSE(behaviour->enabled());
    }
    if (auto* view = dynamic_cast<const inject::View*>(&clone)) {
        EXPECT_FALSE(view->requiresContext());
        EXPECT_FALSE(view->autoRegisterWithContext());
        // Nothing sets this on the template. It makes sure that being cloned does not by itself
        // enter the view in a context.
        EXPECT_FALSE(view->registeredWithContext());
    }
    if (auto* view = dynamic_cast<const fw::GameView*>(&clone)) {
        EXPECT_EQ(view->gameStateModel, nullptr) << "a clone is given its own when it registers";
    }
    if (auto* popup = dynamic_cast<const game::ComPopupBase*>(&clone)) {
        // Cast by reference, since the original is expected to be of the clone's type. Were it not
        // a popup while the clone is one, this would throw and not be skipped.
        const auto& from = dynamic_cast<const game::ComPopupBase&>(original);
        EXPECT_EQ(popup->popupKey, "a template's key");
        EXPECT_EQ(popup->forceOnTop, from.forceOnTop);
        EXPECT_EQ(popup->scaleAniTime, 0.125f);
        // 3 is the y of the vector (2, 3, 4) written to the template.
        EXPECT_EQ(popup->toScale.y, 3.0f);
        EXPECT_EQ(popup->m_DDNAPopupName, "a template's event");
        EXPECT_EQ(popup->autoOpenType, 2);
        EXPECT_FALSE(popup->handleBackEvent) << "a clone takes no input before its own entrance";
        EXPECT_EQ(popup->maxAnimTime, 0.0f) << "a clone works out its effects' length when it starts";
        EXPECT_EQ(popup->onClose.ListenerCount(), 0u) << "whoever opened the template listens to it";
        EXPECT_TRUE(popup->ShowUisCompleteAction.empty());
    }
    if (auto* scene = dynamic_cast<const studio::MirraGenericSceneBase*>(&clone)) {
        // Needed for one comparison below, that of the scene identifiers. These differ between
        // manager types, so no literal could serve here.
        const auto& from = dynamic_cast<const studio::MirraGenericSceneBase&>(original);
        EXPECT_EQ(scene->BackSceneID, studio::MirraSceneID::Training);
        EXPECT_EQ(scene->SceneID(), from.SceneID()) << "the scene a manager is made for";
        EXPECT_EQ(scene->loadFinishedSignal, nullptr);
    }
    if (auto* scene = dynamic_cast<const game::GameGenericSceneBase*>(&clone)) {
        // The scene to go to next is the single setting of this base. The story check, the wait
        // and the record model that follow belong to a scene already running.
        EXPECT_EQ(scene->nextSceneId, studio::MirraSceneID::Dress);
        EXPECT_FALSE(scene->isCheckingStory) << "a clone has no story check of its template's";
        EXPECT_FALSE(scene->waitfoSpecialLogic);
        EXPECT_EQ(scene->recordStateModel, nullptr);
    }
}

// A row of the table whose check needs only the clone.
template <class T> std::pair<const std::string, OwnMembers> Own(void (*set)(T&), void (*expect)(const T&)) {
    // The key is taken from the type itself, so it cannot be misspelt. Both parameters are plain
    // function pointers, to which a lambda converts only if it captures nothing; a row that needs
    // a captured value must call Members directly. The second function is wrapped so that it fits
    // the two-argument form, with the original ignored.
    return {T::kTypeName, Members<T>(set, [expect](const T& clone, const T&) { expect(clone); })};
}

engine::Ref<engine::GameObject> HolderOf(engine::Component& c) {
    // Gives reference members a live object to point to: the one the component itself sits on. The
    // rows use it where it matters that a reference is set, and not what it refers to.
    return engine::Ref<engine::GameObject>(c.gameObject());
}

std::map<std::string, OwnMembers> MapAndStoreRows() {
    // Rows made by Own state what a clone must hold without looking at the template. Where a
    // reference has to be the same object as the template's, the row is written out with kTypeName
    // and Members, whose check receives both.
    return {
        Own<game::MainSceneBuildingUiInfo>(
            [](game::MainSceneBuildingUiInfo& c) {
                // Both object references in this row get the same holder. workFinishUiParent must
                // survive the cloning and upgradeTip must not, so copying everything and copying
                // nothing would each fail the check.
                c.workFinishUiParent = HolderOf(c);
                c.uiShowed = true;
                c._HorseShoeRootY = 1.0f;
                c.upgradeTip = HolderOf(c);
            },
            [](const game::MainSceneBuildingUiInfo& c) {
                // Tested for being set, not for where it points, because this form of row does not
                // see the template.
                EXPECT_NE(c.workFinishUiParent.get(), nullptr);
                EXPECT_FALSE(c.isShowUi());
                // The clone goes back to the type's own starting height of 105; the template's 1
                // is a position reached while it was in use.
                EXPECT_EQ(c._HorseShoeRootY, 105.0f);
                EXPECT_EQ(c.upgradeTip.get(), nullptr);
            }),
        Own<game::GameBuildingUIHorseShoesControl>(
            [](game::GameBuildingUIHorseShoesControl& c) {
                // Here the root's height is a setting and is kept at 7, while the level is state
                // and drops from 3 to 0.
                c.rootY = 7.0f;
                c.level = 3;
            },
            [](const game::GameBuildingUIHorseShoesControl& c) {
                EXPECT_EQ(c.rootY, 7.0f);
                EXPECT_EQ(c.level, 0);
            }),
        Own<game::MainScenePlanListView>(
            [](game::MainScenePlanListView& c) {
                // The plan is given through the public call, and the clone is then asked for both
                // its entries and its rows. Either being left over would make the clone show a
                // plan nobody gave it.
                c.SetPlan({{"Carrot", 2}});
            },
            [](const game::MainScenePlanListView& c) {
                EXPECT_TRUE(c.entries().empty());
                EXPECT_TRUE(c.rows().empty());
            }),
        Own<game::RoleAiBehavior>(
            [](game::RoleAiBehavior& c) {
                // The three coordinates differ, so a z of 3 in the clone cannot have come from
                // another axis.
                c.avoidPos = engine::Vector3(1.0f, 2.0f, 3.0f);
                c.curStatus = game::RoleAiBehavior::Status::MoveCenter;
                c.startAI = true;
                // The status, the start flag and this listener describe behaviour already under
                // way. The clone must be idle, not started and without listeners.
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
                // An exception among the callbacks in this table: this one is expected to be
                // carried over to the clone. The signal on the next line follows the usual rule
                // and is dropped.
                c.onTempUnlocked = [] {};
                c.refreshRvSignal = std::make_shared<game::UpdateRvStatusSignal>();
            },
            [](const game::MirraLockableStateControl& c) {
                EXPECT_NE(c.LockLabel(), nullptr);
                // Converted explicitly to say what is tested, namely that the function is set. It
                // is not called.
                EXPECT_TRUE(static_cast<bool>(c.onTempUnlocked));
                EXPECT_EQ(c.refreshRvSignal, nullptr) << "found in the clone's own context";
                EXPECT_FALSE(c.IsInited());
            }),
        Own<game::GameStorePopup>(
            [](game::GameStorePopup& c) {
                // What the store opens on and whether it offers a daily deal are settings. The gem
                // count and the current index are state, the index returning to -1, so that 0
                // remains a real position.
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
                // The type has just one member to prove, and it must be dropped: the clone may not
                // go on listening to the signal its template was using.
                c.updateRvStatusSignal = std::make_shared<game::UpdateRvStatusSignal>();
            },
            [](const game::MirraAdsControl& c) { EXPECT_EQ(c.updateRvStatusSignal, nullptr); }),
        Own<game::GameConnectivityManager>(
            [](game::GameConnectivityManager& c) {
                // The configuration is a setting held in a structure, and one changed field is
                // enough to show that the clone received it. The text is stored and compared; this
                // row starts no connection.
                c.m_ConfigData.url = "10.0.0.1:53";
                c.m_Connected = true;
                c.ResultAction = [](bool) {};
            },
            [](const game::GameConnectivityManager& c) {
                EXPECT_EQ(c.m_ConfigData.url, "10.0.0.1:53");
                // A clone has made no test of the connection yet, so it must not report the
                // template's result, nor send its own result to the template's listener.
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
                // Follows from the null signal above: without one the clone cannot be attached to
                // it, and it must say so.
                EXPECT_FALSE(c.IsListening());
            }),
        Own<game::UiMissionControl>(
            [](game::UiMissionControl& c) {
                // The shake time is state in this control and returns to 4. With the claims and
                // the button's parent it makes three members that a clone must not inherit.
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
                                         // Not set on the template by this row. It shows that a
                                         // clone is not taken for a control that has already been
                                         // initialised.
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
                // The music being played and the camera's mode belong to the running scene, so the
                // clone must have an empty name and mode 0.
                c.curBgMusic = "a template's music";
                c.shieldCanvas = HolderOf(c);
            },
            [](const game::MainSceneManager& c) {
                EXPECT_EQ(c.camMode, 0);
                EXPECT_TRUE(c.curBgMusic.empty());
                EXPECT_EQ(c.shieldCanvas.get(), nullptr);
                // Not touched above. A clone has to carry the name of the intro music from the
                // start, in contrast to the current music, which is empty.
                EXPECT_EQ(c.introBgm, "intro_music");
            }),
        Own<game::GameBuildingModelCreator>(
            [](game::GameBuildingModelCreator& c) {
                // Which building to make is the setting. The map of models made so far gets an
                // entry with the same building type as its key, and that entry must not follow the
                // clone.
                c.m_InternalBuild = game::BuildingType::HorseRing;
                c.buildingMap[game::BuildingType::HorseRing] = HolderOf(c);
            },
            [](const game::GameBuildingModelCreator& c) {
                EXPECT_EQ(c.m_InternalBuild, game::BuildingType::HorseRing);
                EXPECT_TRUE(c.buildingMap.empty()) << "a clone builds its own models";
            }),
        {game::NeedGoodsElement::kTypeName,
         Members<game::NeedGoodsElement>(
             [](game::NeedGoodsElement& c) {
                 // The icon is a real image component on the template's object. Because the check
                 // compares it with the template's by identity, this row uses Members and not Own.
                 c._mainIcon = c.gameObject()->AddComponent<engine::Image>();
                 c.goodType = "Carrot";
                 c.goodCount = 3;
                 c.goodEnough = true;
             },
             [](const game::NeedGoodsElement& clone, const game::NeedGoodsElement& from) {
                 EXPECT_EQ(clone._mainIcon.get(), from._mainIcon.get());
                 // The kind of goods, the number needed and whether there is enough are filled in
                 // by use. All three are set above to values other than their starting ones of
                 // empty, 0 and false.
                 EXPECT_TRUE(clone.goodType.empty());
                 EXPECT_EQ(clone.goodCount, 0);
                 EXPECT_FALSE(clone.goodEnough);
             })},
        Own<game::GameUpgradeBuildingBuyGoodsPopup>(
            [](game::GameUpgradeBuildingBuyGoodsPopup& c) {
                // The missing coins and the price read like results of a purchase, yet in this
                // type they are settings the clone keeps. The listener to the purchase is the part
                // that is not carried over.
                c.missingCoins = 40;
                c.gemPrice = 7;
                c.HadBuyGoods.Subscribe([](bool) {});
            },
            [](const game::GameUpgradeBuildingBuyGoodsPopup& c) {
                EXPECT_EQ(c.missingCoins, 40);
                EXPECT_EQ(c.gemPrice, 7);
                EXPECT_EQ(c.HadBuyGoods.ListenerCount(), 0u);
            }),
        {game::MainSceneTrainingGirl::kTypeName,
         Members<game::MainSceneTrainingGirl>(
             [](game::MainSceneTrainingGirl& c) {
                 // Two components are added to the same object: the horse's animator is kept by
                 // reference, while the rider is not.
                 c.horseAnimator = c.gameObject()->AddComponent<engine::Animator>();
                 c.rider = c.gameObject()->AddComponent<game::GameRoleControl>();
             },
             [](const game::MainSceneTrainingGirl& clone, const game::MainSceneTrainingGirl& from) {
                 EXPECT_EQ(clone.horseAnimator.get(), from.horseAnimator.get());
                 EXPECT_EQ(clone.rider.get(), nullptr) << "a clone makes its own rider";
                 EXPECT_FALSE(clone.isTraining());
             })},
        Own<game::ComBuildingBusyPopup>(
            [](game::ComBuildingBusyPopup& c) {
                c.buildingState.Type_ = game::BuildingType::HorseRing;
                // An optional holding a default structure differs from an empty optional, and that
                // is all the check asks: the clone must have a value here too.
                c.selfState = game::BuildingStateStruct{};
                c.speedUpEvent.Subscribe([](bool) {});
            },
            [](const game::ComBuildingBusyPopup& c) {
                EXPECT_EQ(c.buildingState.Type_, game::BuildingType::HorseRing);
                EXPECT_TRUE(c.selfState.has_value());
                EXPECT_EQ(c.speedUpEvent.ListenerCount(), 0u);
            }),
        {game::GameCarRewardPopup::kTypeName,
         Members<game::GameCarRewardPopup>(
             [](game::GameCarRewardPopup& c) {
                 c.flagUi1 = c.gameObject()->AddComponent<engine::CanvasGroup>();
                 // The canvas exists on the template's object, so the empty reference in the clone
                 // is a real reset. The flag's canvas group, added the line before, is kept and
                 // has to be the same component.
                 c.selfCanvas = c.gameObject()->AddComponent<engine::Canvas>();
                 c._GameCarRewardData.rewardContent = "Coin:5";
             },
             [](const game::GameCarRewardPopup& clone, const game::GameCarRewardPopup& from) {
                 EXPECT_EQ(clone.flagUi1.get(), from.flagUi1.get());
                 EXPECT_EQ(clone.selfCanvas.get(), nullptr) << "a clone finds its canvas when it starts";
                 // The reward is judged by its content text. The text given to the template is not
                 // parsed by this row; it only has to be something other than empty.
                 EXPECT_TRUE(clone._GameCarRewardData.rewardContent.empty());
             })},
        Own<game::GameTruckRvButton>(
            [](game::GameTruckRvButton& c) {
                // The minutes to skip are a setting and stay at 30, while the listener for a ready
                // video is left behind.
                c.skipTimeMinute = 30;
                c.RvReadyEvent.Subscribe([](bool) {});
            },
            [](const game::GameTruckRvButton& c) {
                EXPECT_EQ(c.skipTimeMinute, 30);
                EXPECT_EQ(c.RvReadyEvent.ListenerCount(), 0u);
            }),
        Own<game::BuildingStateManager>(
            [](game::BuildingStateManager& c) {
                // Indexing the map creates the entry for the building, which is then given an
                // empty queue. The clone is expected to hold one entry under the same key, so the
                // queues are carried over, although the completion listeners are not.
                c.QueControl.BuildQueDic[game::BuildingType::HorseRing] = game::ProduceQueData{};
                c.MiniGameCompleteSignal.AddListener([](game::BuildingType, game::ActivityType) {});
            },
            [](const game::BuildingStateManager& c) {
                EXPECT_EQ(c.QueControl.BuildQueDic.count(game::BuildingType::HorseRing), 1u);
                EXPECT_EQ(c.MiniGameCompleteSignal.listenerCount(), 0u);
                // Keeping the queue table does not make the manager ready for use: the clone must
                // still report that it has not been initialised.
                EXPECT_FALSE(c.inited());
            }),
        Own<game::ComSiloUpdatePopup>(
            [](game::ComSiloUpdatePopup& c) {
                // The whole building state is a setting of this popup, and its level, 4, stands
                // for it. The speed-up listener is state.
                c.buildingState.Level = 4;
                c.speedUpEvent.Subscribe([](bool) {});
            },
            [](const game::ComSiloUpdatePopup& c) {
                EXPECT_EQ(c.buildingState.Level, 4);
                EXPECT_EQ(c.speedUpEvent.ListenerCount(), 0u);
            }),
        {game::GameCarSendPopup::kTypeName,
         Members<game::GameCarSendPopup>(
             [](game::GameCarSendPopup& c) {
                 c.iconImage = c.gameObject()->AddComponent<engine::Image>();
                 // Whether the car may be sent and the value in tGLDTime are worked out anew, so
                 // they are set to true and 90 here and must read false and 0 in the clone.
                 c.canSend = true;
                 c.tGLDTime = 90;
                 c.OnSendColose.Subscribe([](bool) {});
             },
             [](const game::GameCarSendPopup& clone, const game::GameCarSendPopup& from) {
                 EXPECT_EQ(clone.iconImage.get(), from.iconImage.get());
                 EXPECT_FALSE(clone.canSend);
                 EXPECT_EQ(clone.tGLDTime, 0);
                 EXPECT_EQ(clone.OnSendColose.ListenerCount(), 0u);
             })},
        Own<game::UISatisfactionControl>(
            [](game::UISatisfactionControl& c) {
                // The hidden position and the texture size are settings and arrive as written.
                // Whether the control is showing, and the icon it has found, are state.
                c._hidePos = -120.0f;
                c.texSize = 64;
                c._isShowing = true;
                // Most image references in these rows are kept, but this one must come out empty.
                c._icon = c.gameObject()->AddComponent<engine::Image>();
            },
            [](const game::UISatisfactionControl& c) {
                EXPECT_EQ(c._hidePos, -120.0f);
                EXPECT_EQ(c.texSize, 64);
                EXPECT_FALSE(c._isShowing);
                EXPECT_EQ(c._icon.get(), nullptr);
            }),
        Own<game::UiEnergyControl>(
            [](game::UiEnergyControl& c) {
                // The permission to show the pack popup is kept. The bar's fraction, its text and
                // the countdown's visibility are what was last displayed, and the clone begins
                // with none of it.
                c.canShowPackPopup = true;
                c.curPercent = 0.5f;
                c.valueText = "9/40";
                c.countdownVisible = true;
            },
            [](const game::UiEnergyControl& c) {
                EXPECT_TRUE(c.canShowPackPopup);
                EXPECT_EQ(c.curPercent, 0.0f);
                EXPECT_TRUE(c.valueText.empty());
                EXPECT_FALSE(c.countdownVisible);
            }),
        Own<game::SatisfactionManager>(
            [](game::SatisfactionManager& c) {
                c.MaxSatisfaction = 50;
                // The last recorded value begins at -1 and not at 0, so the template's 12 has to
                // give way to -1 in the clone. The maximum goes from 50 to 0 and the bar's colour
                // from red to green.
                c.LastRecordSatisfactionValue = 12;
                c.CurState = game::BarState::Red;
            },
            [](const game::SatisfactionManager& c) {
                EXPECT_EQ(c.MaxSatisfaction, 0) << "a clone reads the tables when it awakes";
                EXPECT_EQ(c.LastRecordSatisfactionValue, -1);
                EXPECT_EQ(c.CurState, game::BarState::Green);
                // Not set above: the key has to be in place in a clone that has only just been
                // made.
                EXPECT_EQ(c.haveInitKey, "SatisfactionInit");
            }),
        Own<game::UiDiamondControl>(
            [](game::UiDiamondControl& c) {
                // A fresh control updates on start, so the template is told not to, and the clone
                // has to follow it. The diamonds shown and the running count are state.
                c.updateUiOnStart = false;
                c.curDiamondValue = 5;
                c.runningCounts = 2;
            },
            [](const game::UiDiamondControl& c) {
                EXPECT_FALSE(c.updateUiOnStart);
                EXPECT_EQ(c.curDiamondValue, 0);
                EXPECT_EQ(c.runningCounts, 0);
            }),
        Own<game::UiJumpControl>(
            [](game::UiJumpControl& c) {
                c.fillSpeed = 4.0f;
                // In this control the highest level is a setting and stays at 3. In the experience
                // bar's row a member of the same name is state and goes back to 0, so the two rows
                // should not be brought into line.
                c.maxLv = 3;
                c.curLv = 2;
                c.fillStatus = game::UiJumpControl::FillStatus::Fill;
            },
            [](const game::UiJumpControl& c) {
                EXPECT_EQ(c.fillSpeed, 4.0f);
                EXPECT_EQ(c.maxLv, 3);
                EXPECT_EQ(c.curLv, 0);
                EXPECT_EQ(c.fillStatus, game::UiJumpControl::FillStatus::None);
            }),
        Own<game::UiXpControl>(
            [](game::UiXpControl& c) {
                c.fillSpeed = 3.0f;
                c.ForceRefuse = true;
                // Set and read through accessors, and kept by the clone, as are the fill speed and
                // the refusal flag. The highest level and the fill status on the next lines are
                // the state of this row.
                c.set_canShowLvPop(true);
                c.maxLv = 9;
                c.fillStatus = game::UiXpControl::FillStatus::LvUp;
            },
            [](const game::UiXpControl& c) {
                EXPECT_EQ(c.fillSpeed, 3.0f);
                EXPECT_TRUE(c.ForceRefuse);
                EXPECT_TRUE(c.canShowLvPop());
                EXPECT_EQ(c.maxLv, 0);
                EXPECT_EQ(c.fillStatus, game::UiXpControl::FillStatus::None);
            }),
        {game::LevelUpPopup::kTypeName,
         Members<game::LevelUpPopup>(
             [](game::LevelUpPopup& c) {
                 c.lvText = c.gameObject()->AddComponent<engine::Text>();
                 // A fresh popup stands at level 2, so the template is moved to 7. The clone must
                 // return to 2, with no unlocked activities.
                 c.curLevel = 7;
                 c.unlockActivity.push_back("Jumping");
             },
             [](const game::LevelUpPopup& clone, const game::LevelUpPopup& from) {
                 EXPECT_EQ(clone.lvText.get(), from.lvText.get());
                 EXPECT_EQ(clone.curLevel, 2);
                 EXPECT_TRUE(clone.unlockActivity.empty());
             })},
        Own<game::ComGiftRewardTool>(
            [](game::ComGiftRewardTool& c) {
                // Saving at the start is a fresh tool's behaviour, so the setting is turned off
                // here to show that the clone keeps it. The delay of 1.5 is kept in the same way.
                c.saveRewardAtStart = false;
                c.showDelayTime = 1.5f;
                // The optional is filled with a default reward. In the clone it has to be empty
                // altogether: an empty reward inside a filled optional would not pass.
                c.rewardData = game::GameRewardData{};
                c.rewardAmount = 3;
            },
            [](const game::ComGiftRewardTool& c) {
                EXPECT_FALSE(c.saveRewardAtStart);
                EXPECT_EQ(c.showDelayTime, 1.5f);
                EXPECT_FALSE(c.rewardData.has_value()) << "a clone is given its own reward";
                EXPECT_EQ(c.rewardAmount, 0);
            }),
        {game::ComEnergyNotEnoughPopupView::kTypeName,
         Members<game::ComEnergyNotEnoughPopupView>(
             [](game::ComEnergyNotEnoughPopupView& c) {
                 c.costDiamondText = c.gameObject()->AddComponent<engine::Text>();
                 c.needEnergy = 5;
                 c.closeResultAc = [](int) {};
                 // Starts out true, so it is made false on the template. The needed energy and the
                 // closing callback are likewise state, and the text reference above is the
                 // setting.
                 c.CheckValueNotCallBackEvent = false;
             },
             [](const game::ComEnergyNotEnoughPopupView& clone, const game::ComEnergyNotEnoughPopupView& from) {
                 EXPECT_EQ(clone.costDiamondText.get(), from.costDiamondText.get());
                 EXPECT_EQ(clone.needEnergy, 0);
                 EXPECT_FALSE(static_cast<bool>(clone.closeResultAc));
                 EXPECT_TRUE(clone.CheckValueNotCallBackEvent);
             })},
        {game::LevelUpUnlockPopup::kTypeName,
         Members<game::LevelUpUnlockPopup>(
             [](game::LevelUpUnlockPopup& c) {
                 c.itemParent = c.transform();
                 // The level returns to 1 and not to 0, and the list of unlocked buildings to
                 // empty. The parent for the items must remain the template's transform.
                 c.curLv = 5;
                 c.unlockBuildings.push_back(game::BuildingType::HorseRing);
             },
             [](const game::LevelUpUnlockPopup& clone, const game::LevelUpUnlockPopup& from) {
                 EXPECT_EQ(clone.itemParent.get(), from.transform());
                 EXPECT_EQ(clone.curLv, 1);
                 EXPECT_TRUE(clone.unlockBuildings.empty());
             })},
        Own<game::MirraHandTipView>(
            [](game::MirraHandTipView& c) {
                c.index = 4;
                // The hand is actually put on show by the public call. The clone keeps the index,
                // 4, but must report that it is not showing.
                c.Show(true, {});
            },
            [](const game::MirraHandTipView& c) {
                EXPECT_EQ(c.index, 4);
                EXPECT_FALSE(c.isShowing());
            }),
        Own<game::DialogUnit>(
            [](game::DialogUnit& c) { c.ChoiceRoot = engine::Ref<engine::Transform>(c.transform()); },
            [](const game::DialogUnit& c) { EXPECT_NE(c.ChoiceRoot.get(), nullptr); }),
        Own<game::PromoReceiver>([](game::PromoReceiver& c) { c.maxGems = 7; },
                                 [](const game::PromoReceiver& c) { EXPECT_EQ(c.maxGems, 7); }),
        Own<game::PromoUiPanel>(
            [](game::PromoUiPanel& c) {
                // A plain bar component is added to the template's object to serve as the diamond
                // bar. The clone keeps the reference and still has no current bar, since none has
                // been chosen for it.
                c.diamondBar =
                    engine::Ref<game::ComUiBarBase>(c.gameObject()->AddComponent<game::ComUiBarBase>());
            },
            [](const game::PromoUiPanel& c) {
                EXPECT_NE(c.diamondBar.get(), nullptr);
                EXPECT_FALSE(c.HasCurrentBar());
            }),
        Own<game::ComUiBarBase>(
            [](game::ComUiBarBase& c) {
                c.showPosY = 3.0f;
                c.maxTxt = "a template's max";
                c.recordStateModel = std::make_shared<game::GameRecordStateModel>();
                // The flying effect is a live component while the template is in use. The clone
                // must have no effect in flight, though the bar's position and its text for the
                // maximum are kept.
                c.curFlyUi = engine::Ref<game::ComFlyEffectTool>(
                    c.gameObject()->AddComponent<game::ComFlyEffectTool>());
                // Playing audio is on in a fresh bar, so turning it off on the template and
                // finding it on in the clone shows that this is state, not a setting.
                c.set_playAudio(false);
            },
            [](const game::ComUiBarBase& c) {
                EXPECT_EQ(c.showPosY, 3.0f);
                EXPECT_EQ(c.maxTxt, "a template's max");
                EXPECT_EQ(c.recordStateModel, nullptr);
                EXPECT_FALSE(c.curFlyUi);
                EXPECT_TRUE(c.playAudio());
            }),
        Own<game::ComPopupManager>(
            [](game::ComPopupManager& c) {
                c.uiRootWidth = engine::Ref<engine::Transform>(c.transform());
                // The two callbacks connect the manager to whoever watches it. They are dropped,
                // while the reference used for the root's width is kept.
                c.ShowPopupCallback = [](game::ComPopupBase*) {};
                c.WillClosePopupCallback = [](game::ComPopupBase*) {};
            },
            [](const game::ComPopupManager& c) {
                EXPECT_NE(c.uiRootWidth.get(), nullptr);
                EXPECT_FALSE(static_cast<bool>(c.ShowPopupCallback));
                EXPECT_FALSE(static_cast<bool>(c.WillClosePopupCallback));
            }),
        Own<game::SpriteAnimation>(
            [](game::SpriteAnimation& c) {
                c.frameTime = 0.5f;
                // The frame time is kept, but not the callback for the end, and the clone is not
                // playing: an animation has to be started on the clone itself.
                c.onFinished = [] {};
            },
            [](const game::SpriteAnimation& c) {
                EXPECT_EQ(c.frameTime, 0.5f);
                EXPECT_FALSE(static_cast<bool>(c.onFinished));
                EXPECT_FALSE(c.isPlaying());
            }),
        Own<game::ComDialogPlane>(
            [](game::ComDialogPlane& c) { c.ContentRoot = engine::Ref<engine::Transform>(c.transform()); },
            [](const game::ComDialogPlane& c) {
                EXPECT_NE(c.ContentRoot.get(), nullptr);
                // No dialog is opened on the template in this row. The clone has its content root,
                // but must name no dialog.
                EXPECT_TRUE(c.dialogName().empty());
            }),
        Own<game::ComFlyEffectTool>(
            [](game::ComFlyEffectTool& c) {
                // Value and type say what is flying and are kept, so the clone carries 5 of
                // "Coin". Whoever waits for the template's flight to end is not told about the
                // clone's.
                c.flyValue = 5;
                c.selfType = "Coin";
                c.endFlyEvent.Subscribe([](game::ComFlyEffectTool*) {});
            },
            [](const game::ComFlyEffectTool& c) {
                EXPECT_EQ(c.flyValue, 5);
                EXPECT_EQ(c.selfType, "Coin");
                EXPECT_EQ(c.endFlyEvent.ListenerCount(), 0u);
                EXPECT_FALSE(c.landed());
            }),
        Own<game::VipStorePopup>(
            [](game::VipStorePopup& c) {
                c.shopSource = "a template's shop";
                // The source is kept, but the wish to go on to the store is not: a clone must not
                // act on a choice made in the template.
                c.goStore = true;
            },
            [](const game::VipStorePopup& c) {
                EXPECT_EQ(c.shopSource, "a template's shop");
                EXPECT_FALSE(c.goStore);
            }),
        Own<game::GameTapResearchLoader>(
            [](game::GameTapResearchLoader& c) {
                // The list holds one reference to a component added here. The check asks for its
                // size alone, so it shows that the list is carried over, not which view it names.
                c.m_ItemViewList = {engine::Ref<game::GameTapResearchItemView>(
                    c.gameObject()->AddComponent<game::GameTapResearchItemView>())};
            },
            [](const game::GameTapResearchLoader& c) { EXPECT_EQ(c.m_ItemViewList.size(), 1u); }),
        Own<game::ComSpecialSaleTipPopup>(
            [](game::ComSpecialSaleTipPopup& c) {
                c.shopSource = "a template's shop";
                // Whether the festival applies is state in this popup, unlike the source of the
                // shop above it, so the clone starts with it off.
                c.festivalEnable = true;
                c.goStore = true;
            },
            [](const game::ComSpecialSaleTipPopup& c) {
                EXPECT_EQ(c.shopSource, "a template's shop");
                EXPECT_FALSE(c.festivalEnable);
                EXPECT_FALSE(c.goStore);
            }),
        Own<game::VipStoreItemPack>(
            [](game::VipStoreItemPack& c) {
                c.buyButton = HolderOf(c);
                // The pack's name and its gems are filled in for the pack on sale and are cleared
                // in the clone. The buy button is part of the item and stays.
                c.itemPackName = "a pack";
                c.gem = 40;
            },
            [](const game::VipStoreItemPack& c) {
                EXPECT_NE(c.buyButton.get(), nullptr);
                EXPECT_TRUE(c.itemPackName.empty());
                EXPECT_EQ(c.gem, 0);
            }),
        Own<game::SpecialOfferStoreUiControl>(
            [](game::SpecialOfferStoreUiControl& c) {
                c.btnStoreId = studio::MirraStoreID::SilverSpinTheWheel;
                c.havePurchased = true;
                c.timeCounter = 3.0f;
            },
            [](const game::SpecialOfferStoreUiControl& c) {
                EXPECT_EQ(c.btnStoreId, studio::MirraStoreID::SilverSpinTheWheel);
                EXPECT_FALSE(c.havePurchased);
                EXPECT_EQ(c.timeCounter, 0.0f);
                // Not set on the template: a clone is open for use, without a purchase or a
                // running time counter and not on its way out.
                EXPECT_FALSE(c.closing());
            }),
        Own<game::StoreFestivalDecorateControl>(
            [](game::StoreFestivalDecorateControl& c) {
                c._decorateRoot = engine::Ref<engine::Transform>(c.transform());
                // The current background is set so that an empty name in the clone means a reset.
                // The root of the decorations is the setting.
                c.currentBg = "a template's background";
            },
            [](const game::StoreFestivalDecorateControl& c) {
                EXPECT_NE(c._decorateRoot.get(), nullptr);
                EXPECT_TRUE(c.currentBg.empty());
            }),
        Own<game::SpecialOfferControl>(
            [](game::SpecialOfferControl& c) {
                c.starterPackUi = HolderOf(c);
                // The status goes from 5 back to -1, so the clone cannot be taken for one that has
                // already settled on an offer.
                c.curSpecialOfferStatus = 5;
            },
            [](const game::SpecialOfferControl& c) {
                EXPECT_NE(c.starterPackUi.get(), nullptr);
                EXPECT_EQ(c.curSpecialOfferStatus, -1);
            }),
        Own<game::SpecialOfferPopup>(
            [](game::SpecialOfferPopup& c) {
                c.btnStoreId = studio::MirraStoreID::SilverSpinTheWheel;
                c.curSpecialOfferPurchaseStatus = 2;
                // A purchase in progress belongs to the template alone. The clone keeps the store
                // item, with its status back at -1 and no purchase running.
                c.isPurchasing = true;
            },
            [](const game::SpecialOfferPopup& c) {
                EXPECT_EQ(c.btnStoreId, studio::MirraStoreID::SilverSpinTheWheel);
                EXPECT_EQ(c.curSpecialOfferPurchaseStatus, -1);
                EXPECT_FALSE(c.isPurchasing);
            }),
        Own<game::StoreDailyDealUiControl>(
            [](game::StoreDailyDealUiControl& c) {
                // The deal's key is a setting, while the record model and the animation's status
                // are state. The status returns to -1 and not to 0, so the template is given 1.
                c.rvOfferKey = "a template's deal";
                c.recordStateModel = std::make_shared<game::GameRecordStateModel>();
                c.animStatus = 1;
            },
            [](const game::StoreDailyDealUiControl& c) {
                EXPECT_EQ(c.rvOfferKey, "a template's deal");
                EXPECT_EQ(c.recordStateModel, nullptr);
                EXPECT_EQ(c.animStatus, -1);
            }),
        Own<game::StoreSpecialOfferOutfitUIControl>(
            [](game::StoreSpecialOfferOutfitUIControl& c) {
                c.allItems = {engine::Ref<game::SpecialOfferOutfitItemControl>(
                    c.gameObject()->AddComponent<game::SpecialOfferOutfitItemControl>())};
                // The index starts from 1 in this control, not from 0, so 3 is used to differ from
                // it. The pack's name and the callback for a closed tile are cleared, and the list
                // of items is kept.
                c.index = 3;
                c.packName = "a pack";
                c.onTileClosed = [](int) {};
            },
            [](const game::StoreSpecialOfferOutfitUIControl& c) {
                EXPECT_EQ(c.allItems.size(), 1u);
                EXPECT_EQ(c.index, 1);
                EXPECT_TRUE(c.packName.empty());
                EXPECT_FALSE(static_cast<bool>(c.onTileClosed));
            }),
        Own<game::ProRidingSuitPackPopup>(
            [](game::ProRidingSuitPackPopup& c) {
                c.allItems = {engine::Ref<game::SpecialOfferOutfitItemControl>(
                    c.gameObject()->AddComponent<game::SpecialOfferOutfitItemControl>())};
                // Growing the vector to one default element is enough to make it non-empty; the
                // clone must have no clothes being tried on.
                c.tryClothesDatas.resize(1);
                c.timeCounter = 3.0f;
            },
            [](const game::ProRidingSuitPackPopup& c) {
                EXPECT_EQ(c.allItems.size(), 1u);
                EXPECT_TRUE(c.tryClothesDatas.empty());
                EXPECT_EQ(c.timeCounter, 0.0f);
                // Nothing above sets this. It shows that a clone does not count as a pack already
                // bought.
                EXPECT_FALSE(c.bought());
            }),
        Own<game::SceneLockManager>([](game::SceneLockManager& c) { c.autoOpenDelay = 7.0f; },
                                    [](const game::SceneLockManager& c) {
                                        EXPECT_EQ(c.autoOpenDelay, 7.0f);
                                        EXPECT_FALSE(c.OpeningMiniStore());
                                    }),
        Own<game::GameTapResearchItemView>(
            [](game::GameTapResearchItemView& c) {
                // Written to the member and read back through CurrencyName(). The callback is
                // dropped, and the clone is not enabled until something enables it.
                c.m_CurrencyName = "Gem";
                c.OnClickAction = [](game::GameTapResearchItemView*) {};
            },
            [](const game::GameTapResearchItemView& c) {
                EXPECT_EQ(c.CurrencyName(), "Gem");
                EXPECT_FALSE(static_cast<bool>(c.OnClickAction));
                EXPECT_FALSE(c.IsEnabled());
            }),
        Own<game::SpinWheelRewardPopup>(
            [](game::SpinWheelRewardPopup& c) {
                c.delayCloseTime = 6;
                c.awardName = "Coin";
                // A fresh popup hides the interface, so the template is told not to, and the clone
                // must hide it again. The award's name is cleared as well, and the closing delay
                // of 6 is kept.
                c.isHideUI = false;
            },
            [](const game::SpinWheelRewardPopup& c) {
                EXPECT_EQ(c.delayCloseTime, 6);
                EXPECT_TRUE(c.awardName.empty());
                EXPECT_TRUE(c.isHideUI);
            }),
        Own<game::GameSpinWheelControl>(
            [](game::GameSpinWheelControl& c) {
                c.randomTime = 2.0f;
                c.spinning = true;
                // The angle for one item is 45 on the template, as on a wheel of eight, and 0 on
                // the clone, which has no items laid out yet. The random time is a setting and
                // stays at 2.
                c.anglePerItem = 45.0f;
            },
            [](const game::GameSpinWheelControl& c) {
                EXPECT_EQ(c.randomTime, 2.0f);
                EXPECT_FALSE(c.spinning);
                EXPECT_EQ(c.anglePerItem, 0.0f);
                // The spin is set here as a bare flag, without a real spin, so no prize is fixed
                // on the template either. The clone must have no prize to hand out.
                EXPECT_FALSE(c.WonPrize().has_value());
            }),
        Own<game::GameSpinWheelPopupControl>(
            [](game::GameSpinWheelPopupControl& c) {
                c.handTip = HolderOf(c);
                // The flag marks a closing already under way. A clone that copied it would begin
                // as one that is closing, so it has to be false again.
                c.m_InClosePopup = true;
            },
            [](const game::GameSpinWheelPopupControl& c) {
                EXPECT_NE(c.handTip.get(), nullptr);
                EXPECT_FALSE(c.m_InClosePopup);
                EXPECT_FALSE(c.m_PremiumPopup);
            }),
        Own<game::GameWheelItem>([](game::GameWheelItem& c) { c.m_Count = 8; },
                                 [](const game::GameWheelItem& c) { EXPECT_EQ(c.m_Count, 0); }),
        Own<game::StoreBuyConfirmPopView>(
            [](game::StoreBuyConfirmPopView& c) {
                c.Content = engine::Ref<engine::Transform>(c.transform());
                // The confirm callback takes the row being bought. It stays with the template, and
                // the clone has just its content root.
                c.ConfirmBtnEvent = [](const game::StoreTradeRow&) {};
            },
            [](const game::StoreBuyConfirmPopView& c) {
                EXPECT_NE(c.Content.get(), nullptr);
                EXPECT_FALSE(static_cast<bool>(c.ConfirmBtnEvent));
            }),
        Own<game::CommonBuyGoodsPopup>(
            [](game::CommonBuyGoodsPopup& c) {
                c.gemPrice = 12;
                // The cached diamonds go from 30 to -1, a value no real count can have, so a clone
                // cannot mistake the template's amount for its own. The price of 12 is a setting
                // here.
                c.CacheDiamond = 30;
                // The permission to send the click event is on in a fresh popup; it is used up on
                // the template, and the clone must have it again.
                c.CanSendDDNAClick = false;
                c.HadBuyGoods.Subscribe([](bool) {});
            },
            [](const game::CommonBuyGoodsPopup& c) {
                EXPECT_EQ(c.gemPrice, 12);
                EXPECT_EQ(c.CacheDiamond, -1);
                EXPECT_TRUE(c.CanSendDDNAClick);
                EXPECT_EQ(c.HadBuyGoods.ListenerCount(), 0u);
            }),
        Own<game::MirraMainStorePopManager>(
            [](game::MirraMainStorePopManager& c) {
                // Two positions of the same kind behave differently: the button's is a setting and
                // is kept, the starting one is state and returns to zero. They are given different
                // numbers so that one cannot pass for the other.
                c.m_ClickButtonPos = engine::Vector3(1.0f, 2.0f, 3.0f);
                c.storeClickSignal = std::make_shared<game::StoreClickSignal>();
                c.m_StartPos = engine::Vector3(4.0f, 5.0f, 6.0f);
            },
            [](const game::MirraMainStorePopManager& c) {
                EXPECT_EQ(c.m_ClickButtonPos.z, 3.0f);
                EXPECT_EQ(c.storeClickSignal, nullptr) << "found in the clone's own context";
                EXPECT_EQ(c.m_StartPos, engine::Vector3::zero());
            }),
        Own<game::GameConnectivityTipPopup>(
            [](game::GameConnectivityTipPopup& c) { c.OnCloseAction = [] {}; },
            [](const game::GameConnectivityTipPopup& c) {
                EXPECT_FALSE(static_cast<bool>(c.OnCloseAction));
            }),
        Own<game::CommonIAPPrice>(
            [](game::CommonIAPPrice& c) {
                c.m_StoreID = studio::MirraStoreID::None;
                c.m_UpdateStateSingal = std::make_shared<studio::MirraStoreUpdateStateSignal>();
            },
            [](const game::CommonIAPPrice& c) {
                EXPECT_EQ(c.m_StoreID, studio::MirraStoreID::None);
                EXPECT_EQ(c.m_UpdateStateSingal, nullptr) << "found in the clone's own context";
            }),
        Own<game::MiniStoreManager>(
            [](game::MiniStoreManager& c) {
                c.m_ItemsParent = HolderOf(c);
                // Both signals are set on the template and both must be null in the clone, while
                // the parent for the items is kept.
                c.storeUpdateStateSignal = std::make_shared<studio::MirraStoreUpdateStateSignal>();
                c.storeClickSignal = std::make_shared<game::StoreClickSignal>();
            },
            [](const game::MiniStoreManager& c) {
                EXPECT_NE(c.m_ItemsParent.get(), nullptr);
                EXPECT_EQ(c.storeUpdateStateSignal, nullptr);
                EXPECT_EQ(c.storeClickSignal, nullptr);
            }),
        Own<game::MirraMoreAppButton>(
            [](game::MirraMoreAppButton& c) {
                // The limit on icons is kept at 3. Which icon is shown and the time since the last
                // check are state, and return to 0 from 2 and 9.
                c.iconNumLimit = 3;
                c.curDiplayIconIndex = 2;
                c.checkTime = 9.0f;
            },
            [](const game::MirraMoreAppButton& c) {
                EXPECT_EQ(c.iconNumLimit, 3);
                EXPECT_EQ(c.curDiplayIconIndex, 0);
                EXPECT_EQ(c.checkTime, 0.0f);
                EXPECT_FALSE(c.IsDisplaying());
            }),
        Own<game::ActivityBase>([](game::ActivityBase& c) { c.curStatus = game::GameStatus::Play; },
                                [](const game::ActivityBase& c) {
                                    // The status is kept in this type, where other rows reset
                                    // theirs: the clone of an activity in Play is in Play too.
                                    EXPECT_EQ(c.curStatus, game::GameStatus::Play);
                                    EXPECT_EQ(c.countDownpopup.get(), nullptr);
                                }),
        Own<game::ActivityFillBar>(
            [](game::ActivityFillBar& c) {
                c.maxValue = 50.0f;
                c.isPlaying = true;
                // The bar's maximum is kept. The listener for a full bar is not, and the clone is
                // not playing.
                c.onFullBarEvent.Subscribe([] {});
            },
            [](const game::ActivityFillBar& c) {
                EXPECT_EQ(c.maxValue, 50.0f);
                EXPECT_FALSE(c.isPlaying);
                EXPECT_EQ(c.onFullBarEvent.ListenerCount(), 0u);
            }),
        Own<game::ActivityHartUiControl>(
            [](game::ActivityHartUiControl& c) {
                // The number of hearts is carried over here, in contrast to the cleaning, drawing
                // and taming rows, where a clone's hearts are refilled. The callback for losing
                // them all is still dropped.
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
                // The building the bucket belongs to is a setting of this view. Its stage, the
                // drag and the listeners are state, the stage going from Full back to Intro.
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
                // Starts out true, so false is written; its neighbour isInit starts out false, so
                // true is written. Each is set to the opposite of what a fresh item has.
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
                // The bone's name is a setting and must arrive as written. Whether the leaf has
                // been added is state, and the clone begins as not added.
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
                                       // No frame has been shown by a new clone, so it reads -1
                                       // and not 0, which would be the first frame.
                                       EXPECT_EQ(c.shownFrame(), -1);
                                   }),
        Own<game::FeedGuideControl>(
            [](game::FeedGuideControl& c) {
                c.hand = HolderOf(c);
                // The tip is due in a fresh guide, so it is switched off on the template. The
                // clone must show it again and must not count the feeding lesson as finished.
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
                // In this view the related building is state and returns to FeedingHouse. In the
                // bucket's row a member of the same name is kept, so the rule is set by the type
                // and not by the name.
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
                // Indexing with a missing key inserts an entry with a default value, and that side
                // effect is the whole purpose of the line: the template's map is no longer empty.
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
                // The drag flag is kept in this type, though it is reset in the bucket's view, so
                // the clone is expected to hold the template's false.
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
                // The timer goes back to its starting half second and not to zero. The cost is a
                // setting and stays at 7.
                c.audioTimer = 9.0f;
                c.waterEnough = true;
            },
            [](const game::ShowerItemControl& c) {
                EXPECT_EQ(c.cost, 7);
                EXPECT_FALSE(c.isFinish);
                EXPECT_EQ(c.audioTimer, 0.5f);
                // Reads the waterEnough flag set above through the accessor, and expects the clone
                // to have to find out for itself.
                EXPECT_FALSE(c.haveEnoughGoods());
            }),
        Own<game::ShowerPlayerControl>(
            [](game::ShowerPlayerControl& c) { c.animRoot = engine::Ref<engine::Transform>(c.transform()); },
            [](const game::ShowerPlayerControl& c) {
                EXPECT_NE(c.animRoot.get(), nullptr);
                // Not set by this row. It shows that the clone has no horse attached, even though
                // it keeps the root of the animation.
                EXPECT_EQ(c.horse0Control.get(), nullptr);
            }),
        Own<game::StableClevisDragTool>(
            [](game::StableClevisDragTool& c) {
                // The trigger area is the setting of this tool. The end of a drag, the last tip
                // and the work listener all come from using it.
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
                // Both members say where one particular opening of the popup leads and what it
                // says, so neither is kept: the clone has no target scene and an empty tip.
                c._targetSceneId = studio::MirraSceneID::Map;
                c._enterTip = "a template's tip";
            },
            [](const game::ToFeedPopup& c) {
                EXPECT_EQ(c._targetSceneId, studio::MirraSceneID::None);
                EXPECT_TRUE(c._enterTip.empty());
            }),
        Own<game::WheatStackDragTool>(
            [](game::WheatStackDragTool& c) {
                // The checking flag is a setting and stays on, whereas the end of the drag is
                // state, although the two are flags set side by side.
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
                // The letters' scale is changed while the view plays, so it is state and returns
                // to 1 from 2. This row has no kept setting.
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
                // The demand's data is kept by value. Whether the cell has been set up and whether
                // the clothes fit are judged anew for the clone.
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
                // The scale for an unselected entry reads like a setting, but the clone has the
                // type's 0.9 and not the template's half.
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
                                 // The row leaves the template as it was made, so it proves what a
                                 // clone begins with and not that changes are dropped. The empty
                                 // function is needed all the same, as the walk calls it for every
                                 // row.
                                 EXPECT_EQ(c.index(), 0);
                                 EXPECT_EQ(c.state(), game::LevelState::Ready);
                             }),
        Own<game::BetterGearPopup>([](game::BetterGearPopup&) {},
                                   [](const game::BetterGearPopup& c) { EXPECT_TRUE(c.need().empty()); }),
        Own<game::CountDownProgress>(
            [](game::CountDownProgress& c) {
                c._istime = true;
                c.OnOver = [] {};
                // The countdown is really started, after its callback is in place. The clone keeps
                // the time flag, but must neither be counting down nor have the template's
                // callback.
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
                                   // No need is given to the template in this row; the clone
                                   // starts with none. The suffix for the item's name is the
                                   // member that shows copying.
                                   EXPECT_TRUE(c.needData().empty());
                               }),
        Own<game::LabelNeededControl>(
            [](game::LabelNeededControl& c) {
                c._bgTransform = engine::Ref<engine::Transform>(c.transform());
                // Adds one default entry, which is enough to tell a cleared list from a copied
                // one. The background's height, worked out for the list, returns from 170 to 0.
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
                // The height returns to 681, the value the type starts from. The need for guidance
                // and the back button's callback are dropped with it, and the root is kept.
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
                // Readiness is set through the accessor. A clone must not claim its tests are
                // ready, nor tell the template's listener so.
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
                // Nothing has been requested under this name, so the clone must answer no. The
                // question also shows that it can be asked of a clone that has not been started.
                EXPECT_FALSE(c.IsBundleInProgress("a bundle"));
            }),
        Own<game::GameDDNALoadingTime>(
            [](game::GameDDNALoadingTime& c) { c.eventName = "a template's event"; },
            [](const game::GameDDNALoadingTime& c) { EXPECT_EQ(c.eventName, "a template's event"); }),
        Own<game::ComHorseFootAudio>(
            [](game::ComHorseFootAudio& c) {
                // The audio is switched off on the template and must stay off in the clone. The
                // listener for landing is left behind.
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
    // The names come from the registry itself, so a newly registered type takes part without any
    // change here. The list is taken once and used both for building the template and for the
    // walk, so the two agree.
    const std::vector<std::string> names = engine::ComponentTypes::Names();
    // Without this an empty registry would leave the loop with nothing to do, and the checks
    // inside it would never run.
    ASSERT_FALSE(names.empty());
    // The builder captures the names by value, so it has its own list and does not depend on this
    // function's variables at the moment the registry calls it.
    engine::Templates::Register(kClonePath, [names] {
        auto* root = engine::GameObject::Create("EveryRegisteredComponent");
        for (const std::string& name : names) {
            // One child object for each type, named after it. The names let the walk find a type's
            // object again, and the separate objects keep components of different types from
            // meeting on one.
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
        // Finds the child by the name the builder gave it. If it is missing, the template was not
        // built as intended and nothing more could be said about the remaining types, so the test
        // stops here.
        engine::Transform* holder = root->transform()->Find(name);
        ASSERT_NE(holder, nullptr) << name;
        engine::Component* original = nullptr;
        // The object can hold more than the type asked for, its transform at least. The component
        // is therefore picked by its exact registered name, which a base class or a component
        // added alongside would not match.
        for (engine::Component* c : holder->gameObject()->GetComponents<engine::Component>()) {
            if (c->GetTypeName() == name) {
                original = c;
            }
        }
        if (original == nullptr) {
            continue; // the type cannot stand alone on an object (an engine part made another way)
        }
        // Everything has to be set before the clone is made. The bases come first, then the row's
        // own members; a row should not write a base member that the common check expects at a
        // fixed value.
        SetAwayFromDefaults(*original);
        // A type without a row is still cloned and checked against its bases, and skips just the
        // two steps that need a row.
        const auto own = OwnMembersByType().find(name);
        if (own != OwnMembersByType().end()) {
            own->second.arrange(*original);
        }
        // The clone is owned by this pointer and destroyed at the end of the turn. The checks
        // follow straight after the cloning, with no start or update in between, so they see the
        // clone just as it was made.
        const std::unique_ptr<engine::Component> clone = original->CloneComponent();
        ASSERT_NE(clone, nullptr) << name;
        ExpectTheTemplatesSettings(*original, *clone, name);
        if (own != OwnMembersByType().end()) {
            // The trace set inside ExpectTheTemplatesSettings ended with that call, so the type's
            // name is added again for failures in the row's own check.
            SCOPED_TRACE(name);
            own->second.check(*clone, *original);
            // Noted by name, not counted, so that the final comparison is between distinct types.
            ownMembersChecked.insert(name);
        }
        // Notes that at least one popup was met, and the next line does the same for scenes. If
        // the casts stopped matching, the branches for these bases would be passed over without a
        // failure.
        reachedPopup = reachedPopup || dynamic_cast<game::ComPopupBase*>(original) != nullptr;
        reachedScene = reachedScene || dynamic_cast<game::GameGenericSceneBase*>(original) != nullptr;
    }
    EXPECT_TRUE(reachedPopup && reachedScene) << "the walk reaches the bases it checks";
    // The names collected are keys of the table, so equal sizes mean that each row was used. The
    // sizes differ if a key matches no registered type, or if a type with a row was passed over
    // because its object did not hold the component.
    EXPECT_EQ(ownMembersChecked.size(), OwnMembersByType().size()) << "every type of the table is registered";
    // Takes the test's entry out of the registry again, so that tests which run later in the same
    // program do not find a template under this path.
    engine::Templates::Unregister(kClonePath);
}

} // namespace
