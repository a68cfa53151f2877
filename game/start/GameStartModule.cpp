/*
 * Brings the game up on top of the studio framework: it binds signals, saved records and managers
 * into the injection context, adds the sub-modules, fills the scene table and then does the start
 * work. The signal, data, object and sub-module steps run the studio's version first, and their
 * cleanups run it last, so game bindings come and go while the studio's are in place. StartGame
 * reads back through MirraRoot what the earlier steps bound. Managers and records are looked up
 * where they are used, and work that needs a missing one is skipped or falls back to a default
 * such as level 1.
 */
#include "game/start/GameStartModule.h"

#include "analytics/GameDDNAModule.h"
#include "framework/data/IGameDB.h"
#include "framework/data/LooseCommit.h"
#include "framework/services/platform/LpxSignals.h"
#include "framework/services/platform/PlatformServices.h"
#include "framework/services/store/BillingSignals.h"
#include "framework/services/store/IAPLedgerStateModel.h"
#include "game/care/FeedModule.h"
#include "game/care/PicnicModule.h"
#include "game/competition/ClothDataAnalysis.h"
#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/DressageMiniGameSceneModule.h"
#include "game/competition/LevelInfoModule.h"
#include "game/competition/OpponentsConfig.h"
#include "game/core/ComEnergyUpdateTool.h"
#include "game/core/GameABTestModule.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameAudioData.h"
#include "game/core/GameBuyClothesSignal.h"
#include "game/core/GameBuySpecialOfferSignal.h"
#include "game/core/GameConfigStartup.h"
#include "game/core/GameDressStateModel.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameGoodsModule.h"
#include "game/core/GameModuleManager.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/core/GameTapResearchRewardPlayer.h"
#include "game/core/LevelSaveData.h"
#include "game/core/SiloModule.h"
#include "game/core/analytics/GameDDNALoadingTime.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "game/dress/FashionContestModule.h"
#include "game/map/BuildingRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/LandDataManager.h"
#include "game/notifications/GameGLDNotificationCommand.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "game/progress/profile/GameCenterRecordModel.h"
#include "game/store/ads/GameUIAlertViewContentAdjuster.h"
#include "game/store/ads/MirraAdsControl.h"
#include "game/store/core/MirraStoreModule.h"
#include "game/store/offers/SceneLockManager.h"
#include "game/store/popup/IAPPurchaseDoneCommand.h"
#include "game/store/wheels/GameBuyPremiumWheelSignal.h"
#include "game/store/wheels/GameWheelDataControl.h"
#include "online/liveops/FestivalControl.h"
#include "online/liveops/FestivalDiscountGLDData.h"
#include "online/liveops/FestivalPackLinkStoreData.h"
#include "online/liveops/GameBEModule.h"
#include "online/save/CDPModule.h"
#include "platform/native/MirraPluginManager.h"
#include "platform/notifications/ETNotificationFactory.h"
#include "platform/services/GameTapResearchControl.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/json/DateTimeConverter.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/data/MirraGlobalRecordModel.h"
#include "studio/core/modules/MirraModuleContainer.h"
#include "studio/core/scenes/IMirraSceneLoadingMarks.h"
#include "studio/core/util/MirraLoad.h"
#include "studio/ui/MirraHudFPS.h"
#include "studio/ui/SaveImageCommand.h"
#include "studio/ui/SaveImageSignal.h"

namespace game {

using studio::MirraSceneID;
using studio::MirraSceneModuleData;

namespace {

// A typed scene module whose class is not built yet gets the plain one, so its scene still opens.
std::string ModuleTypeOrPlain(const char* typeName) {
    // The lookup goes by the registered component name, so the string passed in must match the
    // name the class registers, namespace included.
    if (engine::ComponentTypes::Find(typeName) != nullptr) {
        return typeName;
    }
    engine::Debug::LogWarning(std::string("GameStartModule->InitSceneModuleDatas: no scene module class [") +
                              typeName + "]; the plain scene module stands in");
    return {};
}

} // namespace

namespace {

// The scene switch marks its loads for the module manager's performance recording.
class ModuleManagerLoadingMarks : public studio::IMirraSceneLoadingMarks {
public:
    // The manager is looked up at each mark rather than held, so this object can be bound before a
    // manager exists; a mark made without one is dropped.
    void MarkSceneLoadingWillStart(studio::MirraSceneID id) override {
        if (auto* manager = GameModuleManager::Instance()) {
            manager->MarkSceneLoadingWillStart(id);
        }
    }
    void MarkSceneLoadingEnded() override {
        if (auto* manager = GameModuleManager::Instance()) {
            manager->MarkSceneLoadingEnded();
        }
    }
};

} // namespace

void GameStartModule::InitSignals() {
    // The studio's signals come first, so the commands below can attach to signals that this
    // method does not bind itself.
    studio::MirraStartModule::InitSignals();
    Bind<studio::SaveImageSignal>();
    BindCommand<studio::SaveImageSignal, studio::SaveImageCommand>();
    Bind<GameBuySpecialOfferSignal>();
    Bind<GameBuyClothesSignal>();
    Bind<GameBuyPremiumWheelSignal>();
    // The game's grants of a finished purchase; a purchase keeps the sale it started in.
    BindCommand<fw::IAPPurchaseDoneSignal, IAPPurchaseDoneCommand>();
    BindCommand<fw::RequestGeneralLocalNotificationSignal, game::GameGLDNotificationCommand>();
    // The ledger belongs to the framework and knows nothing of the game's store. These four static
    // functions are how it asks the game about discounts, products and packages and has a grant
    // committed. Without a ledger there is nothing to hook up.
    if (auto ledger = studio::MirraRoot::TryGetInstance<fw::IAPLedgerStateModel>()) {
        ledger->set_DiscountSource(&IAPPurchaseDoneCommand::PurchaseStartDiscount);
        ledger->set_SellsProduct(&IAPPurchaseDoneCommand::StoreItemSells);
        ledger->set_PackageSource(&IAPPurchaseDoneCommand::PurchaseStartPackage);
        ledger->set_GrantCommit(&IAPPurchaseDoneCommand::CommitGrant);
    }
    // Bound under the interface, so the studio's scene switch can reach the game's module manager
    // without depending on its class.
    BindValue<studio::IMirraSceneLoadingMarks>(std::make_shared<ModuleManagerLoadingMarks>());
}

void GameStartModule::CleanSignals() {
    if (inject::Context* context = studio::MirraRoot::Context()) {
        // The purchase signal is not bound by this module, which only attached a command to it, so
        // the command binder is used here and the signal's own binding is left alone.
        context->commandBinder().Unbind<fw::IAPPurchaseDoneSignal>();
    }
    if (auto ledger = studio::MirraRoot::TryGetInstance<fw::IAPLedgerStateModel>()) {
        // The hooks are cleared because the ledger may outlive these bindings; after this it holds
        // no pointer into the game's purchase code.
        ledger->set_DiscountSource(nullptr);
        ledger->set_SellsProduct(nullptr);
        ledger->set_PackageSource(nullptr);
        ledger->set_GrantCommit(nullptr);
    }
    Unbind<GameBuyPremiumWheelSignal>();
    Unbind<GameBuyClothesSignal>();
    Unbind<GameBuySpecialOfferSignal>();
    Unbind<studio::IMirraSceneLoadingMarks>();
    Unbind<studio::SaveImageSignal>();
    // The studio's cleanup runs last, the reverse of InitSignals, so the game's bindings are gone
    // before the ones they were built on.
    studio::MirraStartModule::CleanSignals();
}

void GameStartModule::InitDatas() {
    studio::MirraStartModule::InitDatas();
    // Studio audio code asks for the interface and receives the game's sound data through this
    // binding.
    BindType<studio::IMirraAudioData, GameAudioData>();
    Bind<GameRecordStateModel>();
    Bind<GameDressStateModel>();
    // The game save's opponents record starts from, and is repaired against, the shipped riders.
    OpponentsConfig::RegisterSaveHooks();
    DressageCompetiitonSaveData::RegisterSaveHooks();
    LevelSaveData::RegisterSaveHooks();
    // Bound after the three hook registrations above, so the hooks are already in place when
    // StartGame fetches this module and calls InitData, which creates and repairs the save's
    // records.
    Bind<GameSaveModule>();
    Bind<BuildingRecordStateModel>();
    Bind<GameCenterRecordModel>();
    // The studio record; kept when the game context binds it already.
    StuffBind<studio::MirraGlobalRecordModel>();
    // One global data under the studio's names and the game's; creating it completes the record.
    auto global = studio::MirraGlobalData::Create<GameGlobalData>();
    // The three bindings share one object, so state written through a studio name is read back
    // through GameGlobalData. Binding the types separately would split that state.
    BindValue<studio::MirraGlobalData>(global);
    BindValue<studio::IMirraSceneGlobalData>(global);
    BindValue<GameGlobalData>(global);
    // Progress breadcrumbs carry the player's level and go to the platform's crash reports.
    if (auto* breadcrumbs = game::GameDDNAManager::Instance()) {
        // The crash tools are fetched once, here, while the level and missions below are given as
        // callbacks that look the record up each time a breadcrumb needs them.
        breadcrumbs->set_CrashTools(studio::MirraRoot::TryGetInstance<fw::ICrashTools>());
        // The lambda captures nothing, so it holds no record and always reports the level at the
        // time of the call, not the level at start.
        breadcrumbs->set_LevelSource([] {
            // The record needs the game database; without one a new player's level stands in.
            if (!studio::MirraRoot::TryGetInstance<fw::IGameDB>()) {
                return 1;
            }
            auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
            return record ? record->level() : 1;
        });
        breadcrumbs->set_MissionSource([]() -> const std::vector<MissionData>* {
            if (!studio::MirraRoot::TryGetInstance<fw::IGameDB>()) {
                // A null pointer says there is no record at all, which differs from a record whose
                // mission list is empty.
                return nullptr;
            }
            auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
            // The record lives in the game context for the whole process.
            return record ? &record->missionDatas() : nullptr;
        });
    }
}

void GameStartModule::CleanDatas() {
    // The shared global data goes under all three of its names; leaving one bound would keep the
    // old object reachable.
    Unbind<GameGlobalData>();
    Unbind<studio::IMirraSceneGlobalData>();
    Unbind<studio::MirraGlobalData>();
    Unbind<GameRecordStateModel>();
    Unbind<studio::IMirraAudioData>();
    Unbind<GameDressStateModel>();
    Unbind<GameSaveModule>();
    Unbind<BuildingRecordStateModel>();
    Unbind<GameCenterRecordModel>();
    studio::MirraStartModule::CleanDatas();
}

void GameStartModule::InitObjects() {
    studio::MirraStartModule::InitObjects();
    // GetOrAddComponent returns a component that is already on this object, so running this step
    // again does not stack a second copy.
    studio::MirraLoad::GetOrAddComponent<studio::MirraHudFPS>(gameObject());
    // The managers are engine components on this module's own object. BindValue publishes that
    // very instance, so injected users and the engine's updates work on the same state.
    BindValue<BuildingStateManager>(studio::MirraLoad::GetOrAddComponent<BuildingStateManager>(gameObject()));
    BindValue<LandDataManager>(studio::MirraLoad::GetOrAddComponent<LandDataManager>(gameObject()));
    BindValue<SatisfactionManager>(studio::MirraLoad::GetOrAddComponent<SatisfactionManager>(gameObject()));
    BindValue<online::FestivalControl>(
        studio::MirraLoad::GetOrAddComponent<online::FestivalControl>(gameObject()));
    BindValue<DressageCompetitionDataManager>(
        studio::MirraLoad::GetOrAddComponent<DressageCompetitionDataManager>(gameObject()));
    BindValue<GameWheelDataControl>(studio::MirraLoad::GetOrAddComponent<GameWheelDataControl>(gameObject()));
    // The one gate for interstitials and rewarded videos, on the studio's main controller.
    if (studio::MirraMainController* main = studio::MirraMainController::Instance()) {
        // The ads gate sits on the main controller's object, not on this one, so it shares that
        // object's lifetime.
        MirraAdsControl::AttachTo(main->gameObject());
    }
    // A function of the game is handed to platform code here, as one is to the studio controller
    // below, so neither layer has to include the game's alert or lock popups.
    platform::MirraPluginManager::set_AlertContentFiller(&GameUIAlertViewContentAdjuster::FillAlertView);
    platform::ETNotificationFactory::Init();
    studio::MirraMainController::set_SceneLockPopupOpener(&SceneLockManager::ShowSceneLockPopup);
    // From launch to the start page, and from the cover page to the map.
    auto* launchTime = studio::MirraLoad::GetOrAddComponent<game::GameDDNALoadingTime>(gameObject());
    // This timer has no scene to start from, so its source name is left empty and it counts from
    // launch until "StartPage".
    launchTime->eventName = "loadingTime";
    launchTime->fromSceneName.clear();
    launchTime->toSceneName = "StartPage";
    // AddComponent is needed for the second timer: GetOrAddComponent would return the first one,
    // and the lines below would overwrite its event and scene names, losing the launch timing.
    auto* gameLoadingTime = gameObject()->AddComponent<game::GameDDNALoadingTime>();
    gameLoadingTime->eventName = "gameLoadingTime";
    gameLoadingTime->fromSceneName = "CoverPage";
    gameLoadingTime->toSceneName = "MainScene";
    // The last fetched remote values are in use from here on; a later fetch replaces them.
    GameConfigStartup::StartRemoteConfig();
}

void GameStartModule::InitSubModules() {
    // The studio's own sub-modules are bound before the game's, and CleanSubModules takes them
    // down after the game's.
    studio::MirraStartModule::InitSubModules();
    BindSubModule<MirraStoreModule>(std::string());
    BindSubModule<LevelInfoModule>(std::string());
    BindSubModule<SiloModule>(std::string());
    BindSubModule<GameGoodsModule>(std::string());
    BindSubModule<FeedModule>(std::string());
    BindSubModule<PicnicModule>(std::string());
    BindSubModule<analytics::GameDDNAModule>(std::string());
    BindSubModule<DressageMiniGameSceneModule>(std::string());
    BindSubModule<online::CDPModule>(std::string());
    BindSubModule<online::GameBEModule>(std::string());
    BindSubModule<FashionContestModule>(std::string());
    BindSubModule<GameABTestModule>(std::string());
}

void GameStartModule::CleanSubModules() {
    // Each of the twelve sub-modules bound in InitSubModules has its line here; a module added
    // there needs one here too.
    UnbindSubModule<LevelInfoModule>();
    UnbindSubModule<MirraStoreModule>();
    UnbindSubModule<SiloModule>();
    UnbindSubModule<GameGoodsModule>();
    UnbindSubModule<FeedModule>();
    UnbindSubModule<PicnicModule>();
    UnbindSubModule<analytics::GameDDNAModule>();
    UnbindSubModule<DressageMiniGameSceneModule>();
    UnbindSubModule<online::CDPModule>();
    UnbindSubModule<online::GameBEModule>();
    UnbindSubModule<FashionContestModule>();
    UnbindSubModule<GameABTestModule>();
    studio::MirraStartModule::CleanSubModules();
}

void GameStartModule::InitSceneModuleDatas() {
    // Looked up once and used for both the Competition and the Dressage scene, so a missing class
    // is warned about once, not twice.
    const std::string competition = ModuleTypeOrPlain("game::CompetitionSceneModule");
    // Each row ties a scene id to the name of the engine scene to load. Rows without a third
    // argument name no module class of their own.
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::StartPage, "StartPage"));
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::CoverPage, "CoverPage"));
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::Map, "MainScene"));
    // The id None has a row as well, so a switch to no scene finds an entry like any other.
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::None, EMPTY_SCENE_NAME));
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::Office, "Office"));
    // The second argument is the engine scene's own name and need not match the id's spelling, as
    // the lower case here shows.
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::HorseTest, "horsetest"));
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::Dress, "Dress"));
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::Profile, "Profile"));
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::Competition, "Competition", competition, {}, true));
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::Training, "Training",
                                            ModuleTypeOrPlain("game::TrainingSceneModule")));
    AddSceneModuleData(
        MirraSceneModuleData(MirraSceneID::Stables, "Stables", ModuleTypeOrPlain("game::StableSceneModule")));
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::Feeding, "Feeding"));
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::Cleaning, "Cleaning"));
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::TrainingGirl, "TrainingGirl"));
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::GreenHouse, "GreenHouse"));
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::Picnic, "Picnic"));
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::FreeRide, "FreeRide",
                                            ModuleTypeOrPlain("game::FreeRideSceneModule")));
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::MiniGameDemo, "MiniGameDemo"));
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::AnimationView, "AnimationView"));
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::ForVideo, "ForVideo"));
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::Dressage, "Dressage", competition, {}, true));
    // This id loads the same engine scene as MiniGameDemo above, so the scene name alone does not
    // tell the two apart; code that must know which is running has to go by the id.
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::Dressage_Competition, "MiniGameDemo"));
    AddSceneModuleData(MirraSceneModuleData(MirraSceneID::ContestPreparation, "ContestPreparation"));
}

namespace {

// The preference key that records that the asset pack switch was made; StartGame reads a missing
// key as 0.
constexpr const char* kEnableOdr = "EnableOdr";

void Breadcrumb(const std::string& text) {
    // Without an analytics manager the breadcrumb is dropped, so callers need no check of their
    // own.
    if (auto* ddna = game::GameDDNAManager::Instance()) {
        ddna->SendGameProgressDDNA(text);
    }
}

// A player past the first-horse story owns the horse body they wear: the first one not owned yet
// is bought, at most one per start.
void OwnWornHorseBody(GameRecordStateModel& record) {
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    // Step 12 still returns here and step 13 goes on. A missing dress record or first horse also
    // ends the repair with nothing bought.
    if (!dress || !record.horse0() || record.FlowStep() < 13) {
        return;
    }
    for (const std::string& item : record.horse0()->curCloths) {
        // The match is on any part of the name, so a worn "horse_body_03" counts while a saddle or
        // bridle is passed over, as is a body already owned.
        if (item.find("horse_body_") != std::string::npos && !dress->IsItemPurchased(item)) {
            // The guard must be a named local: it lives until the return below and so covers
            // PurchaseItem, whereas an unnamed temporary would end before the purchase.
            const fw::LooseCommit worn(
                "a start owns the horse body the player already wears; nothing is paid");
            dress->PurchaseItem(item);
            return;
        }
    }
}

} // namespace

void GameStartModule::StartGame() {
    studio::MirraStartModule::StartGame();
    // Without a game database there is no record to prepare.
    auto record = studio::MirraRoot::TryGetInstance<fw::IGameDB>()
                      ? studio::MirraRoot::TryGetInstance<GameRecordStateModel>()
                      : nullptr;
    // The save module is asked for only when a record exists, so both conditions end in one null
    // check.
    if (auto save = record ? studio::MirraRoot::TryGetInstance<GameSaveModule>() : nullptr) {
        const fw::LooseCommit defaults("the game save's first-start records and their repair at a start");
        // The save's records are created and repaired before the wallet, outfit and mission steps
        // below run.
        save->InitData();
    }
    engine::Application::set_targetFrameRate(60);
    engine::Screen::set_sleepTimeout(engine::SleepTimeout::NeverSleep);
    if (record) {
        // A new install gets the flag and the starting wallet. An existing player gets the horse
        // body repair and, once, the forced pack preparation.
        if (record->AppIsNewInstalled()) {
            engine::PlayerPrefs::SetInt(kEnableOdr, 1);
            Breadcrumb("StartModule_NewPlayerEnableOdr");
            // Saved at once, so a new player who quits now starts with the same values next time.
            const fw::LooseCommit starting(
                "a new player's starting wallet from the table; a first-start default");
            record->ApplyStartingValues();
        } else {
            OwnWornHorseBody(*record);
            // Runs once per existing player: a missing key reads as 0 and passes, the key is then
            // set to 1, and later starts skip the block. New players had it set in the branch
            // above.
            if (engine::PlayerPrefs::GetInt(kEnableOdr, 0) < 1) {
                engine::PlayerPrefs::SetInt(kEnableOdr, 1);
                Breadcrumb("StartModule_OldPlayerEnableOdr");
                if (auto* assets = GameAssetsControl::Instance()) {
                    // Asks for the packs up to the player's present level, since an existing
                    // player may be well past the first ones; the normal processing below still
                    // follows.
                    assets->ForcePreparePacksToLv(record->level());
                }
            }
        }
        // Missions are checked and then corrected on every start with a record, for new and
        // existing players alike, after the starting values are in.
        record->CheckErrorMissions();
        record->CorrectMissions();
    }
    Breadcrumb("StartModule_PrepareAssetPacks");
    if (auto* assets = GameAssetsControl::Instance()) {
        // Without a record the packs are processed as for a level 1 player.
        assets->ProcessOdrAssets(record ? record->level() : 1);
    }
    // The callback captures the record by value, so it does not depend on this function's local
    // variable. With no record every layer reports as not muted.
    studio::MirraAudio::RefreshAllMuteSoundLayers(
        "Game", [record](fw::SoundLayer layer) { return record && record->IsLayerMute(layer); });
    // Records saved from here on carry their date-times as UTC instants.
    json::SetDefaultDateTimeConverter(std::make_shared<json::RoundTripUtcDateTimeConverter>());
    // The energy ticker runs for the whole process, under the main controller.
    if (auto* controller = studio::MirraMainController::Instance()) {
        // Parenting the ticker to the controller ties its life to the controller's object instead
        // of to the scene that is open now.
        studio::MirraLoad::Instantiate(ComEnergyUpdateTool::kTemplatePath, controller->transform(),
                                       studio::MirraLoad::TransStayOption::Non);
    }
    if (auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>()) {
        {
            // The inner braces end this guard before InitChristmasOutfitDress, which therefore
            // runs outside it.
            const fw::LooseCommit marks("a start marks the special offers' new outfits new; it pays nothing");
            global->InitSpecialOfferDress();
        }
        global->InitChristmasOutfitDress();
    }
    // Made now, so their Init runs at start rather than on the first read in play.
    online::FestivalDiscountGLDData::GetInstance()->Retain();
    online::FestivalPackLinkStoreData::GetInstance()->Retain();
    ClothDataAnalysis::GetInstance()->Retain();
    if (auto* assets = GameAssetsControl::Instance()) {
        // Raised only after the asset packs were processed and the records and global data
        // prepared above.
        assets->startGame = true;
    }
    if (auto* manager = GameModuleManager::Instance()) {
        manager->Init();
    }
    if (auto* survey = platform::GameTapResearchControl::Instance()) {
        survey->Init();
        // Both handlers are set before HandOverPending, so rewards still waiting from earlier
        // reach the game's reward player and can be checked against those already granted.
        survey->OnRewardCollectAction = &game::GameTapResearchRewardPlayer::OnReceiveRewardCollection;
        survey->IsGrantedAction = &game::GameTapResearchRewardPlayer::IsGranted;
        survey->HandOverPending();
    }
}

} // namespace game

// Registers the class under its component name, so the engine can create it from a template that
// names it.
HF_REGISTER_COMPONENT(game::GameStartModule)
