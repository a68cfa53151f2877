// Every control of the popups the scripted player and the game's own flows open is reached as a
// player reaches it: it has a rectangle on the screen, and a simulated finger tap at the centre of
// that rectangle presses it through the event system.
#include "game/ui/tests/PopupTestSupport.h"

#include "game/care/CleaningSceneContent.h"
#include "game/care/OfficeSceneContent.h"
#include "game/care/StableSceneContent.h"
#include "game/competition/DressageDUSceneContent.h"
#include "game/competition/DressageSceneContent.h"
#include "game/competition/NormalSelectTip.h"
#include "game/core/GameAssetsControl.h"
#include "game/dress/ContestPreparationSceneContent.h"
#include "game/dress/DressCategoryBtn.h"
#include "game/dress/DressItemBtn.h"
#include "game/dress/DressSceneContent.h"
#include "game/dress/MapFashionContestControl.h"
#include "game/dress/ProfileSceneContent.h"
#include "game/map/BuildingCountDownControl.h"
#include "game/map/ComBuildingBusyPopup.h"
#include "game/map/ComSiloUpdatePopup.h"
#include "game/map/GameUpgradeBuildingBuyGoodsPopup.h"
#include "game/map/MainSceneContent.h"
#include "game/progress/missions/ComMissionPopup.h"
#include "game/store/core/GameConnectivityTipPopup.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/store/popup/tests/StorePopupSupport.h"
#include "game/training/FreeRideGLDData.h"
#include "game/training/FreeRideSceneContent.h"
#include "game/training/SelectPathPopup.h"
#include "game/training/TrainingGirlSceneContent.h"
#include "game/training/TrainingSceneContent.h"

#include "game/ui/ScreenTouch.h"
#include "online/save/game/StartPagePanel.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/GraphicRaycaster.h"
#include "studio/core/MirraMainController.h"
#include "studio/ui/MirraUISignals.h"

#include <functional>

namespace popuptest {

namespace {

struct ControlRow {
    const char* templatePath;
    // Paths below the popup's root; "." is the popup itself (a tap area).
    std::vector<const char*> controls;
    // How the game opens it when not by its name alone.
    std::function<game::ComPopupBase*()> open = {};
};

// The popup templates whose controls a tap must press.
const std::vector<ControlRow>& TemplateRows() {
    static const std::vector<ControlRow> rows = {
        {"Popup_NoInternet", {"Body/CloseBtn"}},
        {"Popup_InternetFailed", {"Body/CloseBtn"}},
        {"Popup/ComingSoonPopup", {"Body/CloseBtn"}},
        {"Popup/PausePopup", {"Body/ResumeBtn", "Body/HomeBtn"}},
        {"Panel_RateUSPop", {"Body/RateBtn", "Body/LaterBtn"}},
        {"ComDialogPopup", {"."}},
        {"GameUpgradeBuildingNeedLevelPopup", {"Body/OkBtn", "Body/CloseBtn"}},
        {"GameUpgradeGreenHouseGrowingPopup", {"Body/OkBtn", "Body/CloseBtn"}},
        {"GameUpgradeBuildingQueBusyPopup", {"Body/OkBtn", "Body/CloseBtn"}},
        {"GameStorePopup", {"Body/CloseBtn"}},
        // On its gem tab the scroll shows the gem rows.
        {"GameStorePopup",
         {"Body/ScrollView/Content/StoreItemPrefabGems/Gems-1",
          "Body/ScrollView/Content/StoreItemPrefabGems/Gems-2"},
         [] {
             game::GameAssetsControl::InitGLD("IAPLinked", storepopuptest::kStorePopupPrices, "");
             return game::GameStorePopup::Open(game::StoreOpenType::Diamonds, game::PrePopHideType::HideAll,
                                               "ScreenControlsTest");
         }},
        {"UI/ComMissionPopup", {"CloseBtn"}},
        // A story mission whose tasks are done shows its row's claim button.
        {"UI/ComMissionPopup",
         {"Scroll View/missionItemsParent/ComMissionItemPrefab(Clone)/claimBtn"},
         [] {
             auto record = std::make_shared<game::GameRecordStateModel>();
             game::MissionData mission;
             mission.id = "ScreenControlsMission";
             mission.typeIndex = 0;
             mission.status = game::MissionStatus::Claim;
             mission.taskList.emplace_back();
             record->missionDatas().push_back(mission);
             auto* popup = game::ComPopupManager::ShowPopupOf<game::ComMissionPopup>(
                 game::ComMissionPopup::kTemplatePath, game::PrePopHideType::HideAll, "ScreenControlsTest");
             popup->recordStateModel = record;
             return popup;
         }},
        {"SelectPathPopup", {"Body/CloseBtn"}},
        {"TrainingSkillPopup", {"Body/TrainingBtn", "Body/CloseBtn"}},
        // The trail selection lists the trails of the table; the first is the one ridden.
        {"SelectPathPopup",
         {"Body/Scroll View/Grid/FreeRidePopItem(Clone)"},
         [] {
             game::TrackData trail;
             trail.TrailName = "Trail";
             game::FreeRideGLDData::Instance().TrackDataList = {trail};
             return game::ComPopupManager::Instance()->ShowPopupWithBase(game::SelectPathPopup::kTemplatePath,
                                                                        game::PrePopHideType::HideAll);
         }},
        {"_Car/GameCarSendPopup", {"Body/Send", "Body/CloseBtn"}},
        {"DressNeedPayPopup", {"Body/BuyBtn", "Body/RemoveBtn", "Body/CloseBtn"}},
        // Its spin button, pressed only while a spin is due, is tapped in the wheel's own tests.
        {"SpinWheelPopup", {"CloseBtn"}},
        // The whole popup takes the tap that sends the reward to the store's counter.
        {"StoreRewardPopup", {"TapArea"}},
        {"LevelUpUnlockPopup", {"OKBtn"}},
        // A popup kept on top of the others stands out of the popup root, on a canvas of its own.
        {"baas_bridge/ConnectPromptRewardPopup",
         {"Body/CloseBtn"},
         [] {
             engine::GameObject* templ = engine::Templates::Load("baas_bridge/ConnectPromptRewardPopup");
             templ->GetComponent<game::ComPopupBase>()->forceOnTop = true;
             engine::GameObject* shown =
                 game::ComPopupManager::Instance()->ShowPopupByPrefab(templ, game::PrePopHideType::NotHide, nullptr);
             templ->GetComponent<game::ComPopupBase>()->forceOnTop = false;
             return shown->GetComponent<game::ComPopupBase>();
         }},
        {"StarterPackPopup", {"purchaseBtn", "CloseBtn"}},
        {"SpecialOfferPopup", {"purchaseBtn", "CloseBtn"}},
        {"MiniGameRetryPopup", {"Body/CloseBtn"}},
        {"MapFashionContestPopup", {"Body/CloseBtn"}},
    };
    return rows;
}

// The screens (not popups) the player taps: template, then its controls' paths below its root.
const std::vector<ControlRow>& ScreenRows() {
    static const std::vector<ControlRow> rows = {
        {"StartPage/StartPageScreen", {"PlayBtn"}},
    };
    return rows;
}

// The scenes whose own buttons the player taps: a scene's content built in code under a root, then
// its controls' paths below that root.
struct SceneRow {
    const char* name;
    // Builds the part and answers its root.
    std::function<engine::GameObject*()> build;
    std::vector<const char*> controls;
    // What the game does to the part once it has started, before the player taps.
    std::function<void(engine::GameObject*)> started = {};
};

const std::vector<SceneRow>& SceneRows() {
    static const std::vector<SceneRow> rows = {
        {"stable",
         [] {
             engine::GameObject* root = engine::GameObject::Create("Stable");
             game::StableSceneContent::Build(root, nullptr);
             return root;
         },
         {"StableUI/Buttons/horseShoe", "StableUI/Buttons/stable", "StableUI/Buttons/BackToMap"}},
        {"dress",
         [] {
             engine::GameObject* root = engine::GameObject::Create("Dress");
             game::DressSceneContent::Build(root, nullptr);
             return root;
         },
         {"DressUi/Buttons/BackBtn"}},
        // An item of the dress scene's column, where the scene puts the first item of a category.
        {"dress item",
         [] {
             engine::GameObject* root = engine::GameObject::Create("Dress");
             game::DressSceneContent::Build(root, nullptr);
             engine::GameObject* item =
                 engine::GameObject::Create("girl_top_001", root->transform()->Find("DressUi/ItemScroll/ItemGrid"));
             item->AddComponent<game::DressItemBtn>();
             game::DressSceneContent::PlaceItem(item, 0);
             return root;
         },
         {"DressUi/ItemScroll/ItemGrid/girl_top_001"}},
        // The dress scene's clothes types, a button each down the column at the left.
        {"dress categories",
         [] {
             engine::GameObject* root = engine::GameObject::Create("Dress");
             game::DressSceneContent::Build(root, nullptr);
             engine::Transform* grid = root->transform()->Find("DressUi/CategoryGrid");
             constexpr int kCount = 5;
             for (int i = 0; i < kCount; ++i) {
                 engine::GameObject* button = engine::GameObject::Create("Category" + std::to_string(i), grid);
                 button->AddComponent<game::DressCategoryBtn>();
                 game::DressSceneContent::PlaceCategory(button, i, kCount);
             }
             return root;
         },
         {"DressUi/CategoryGrid/Category0", "DressUi/CategoryGrid/Category2", "DressUi/CategoryGrid/Category4"}},
        // The horse ring's choice screen (the training's back button hidden, as the scene has it).
        {"horse ring choice",
         [] {
             engine::GameObject* root = engine::GameObject::Create("Training");
             game::TrainingSceneContent::Build(root, nullptr);
             root->transform()->Find("TrainingCanvas/TrainingBackBtn")->gameObject()->SetActive(false);
             return root;
         },
         {"TrainingCanvas/SelectUI/DanceGame", "TrainingCanvas/SelectUI/BackToSelect"}},
        // A training running: the choice screen hidden, the timer panel slid in with its rush button.
        {"horse ring training",
         [] {
             engine::GameObject* root = engine::GameObject::Create("Training");
             game::TrainingSceneContent::Build(root, nullptr);
             root->transform()->Find("TrainingCanvas/SelectUI")->gameObject()->SetActive(false);
             engine::Transform* panel = root->transform()->Find("TrainingCanvas/BuildingCountDown");
             panel->set_localPosition(panel->GetComponent<game::BuildingCountDownControl>()->shownPosition);
             return root;
         },
         {"TrainingCanvas/TrainingBackBtn/homeBtn", "TrainingCanvas/BuildingCountDown/RushBtn"}},
        // The free ride's bag button at the display's right edge.
        {"free ride",
         [] {
             engine::GameObject* root = engine::GameObject::Create("FreeRide");
             game::FreeRideSceneContent::Build(root, nullptr);
             return root;
         },
         {"FreeRideUI/UIRoot/BagSide/bagbutton"}},
        {"washing",
         [] {
             engine::GameObject* root = engine::GameObject::Create("Cleaning");
             game::CleaningSceneContent::Build(root, nullptr);
             return root;
         },
         {"CleanUi/Buttons/BackBtn"}},
        {"dressage",
         [] {
             engine::GameObject* root = engine::GameObject::Create("Dressage");
             game::DressageSceneContent::Build(root, nullptr);
             // The scene hides its dress-up step once loaded, until a contest is chosen.
             root->transform()->Find("Dressage_DU/DressageDU")->gameObject()->SetActive(false);
             return root;
         },
         {"SelectCompetitionUi/Buttons/BackToMap"}},
        // The map's contest entry on its heads-up display, once the contest's intro has let its
        // button in.
        {"contest entry",
         [] {
             engine::GameObject* root = engine::GameObject::Create("Farm");
             game::MainSceneContent::BuildHud(root);
             return root;
         },
         {"Hud/FashionContest/Button_fashionContest"},
         [](engine::GameObject* root) {
             root->GetComponentInChildren<game::MapFashionContestControl>()->ShowContestButton(true);
         }},
        // A level's tip, shown over the level selection on the popups' canvas.
        {"level tip",
         [] {
             engine::GameObject* tip =
                 engine::Object::Instantiate(engine::Templates::Load(game::NormalSelectTip::kTemplatePath),
                                             game::ComPopupManager::Instance()->uiRootWidth.get());
             // The level selection shows it with its entrance.
             tip->GetComponent<game::SelectTip>()->ShowAnim();
             return tip;
         },
         {"Body/StartButton", "Mask"}},
    };
    return rows;
}

// Every popup template the game opens, with the control whose tap leaves it: opened as the game
// opens it, a tap at that control's place on the screen closes it.
struct ExitRow {
    const char* templatePath;
    const char* exit;
    std::function<game::ComPopupBase*()> open = {};
    // A strip whose rows stand beyond the screen's edge until the popup moves them in.
    const char* strip = nullptr;
};

const std::vector<ExitRow>& ExitRows() {
    static const std::vector<ExitRow> rows = {
        {"Popup_NoInternet", "Body/CloseBtn"},
        {"Popup_InternetFailed", "Body/CloseBtn"},
        {"Popup/ComingSoonPopup", "Body/CloseBtn"},
        {"Popup/PausePopup", "Body/ResumeBtn"},
        {"Panel_RateUSPop", "Body/LaterBtn"},
        {"GameUpgradeBuildingNeedLevelPopup", "Body/CloseBtn"},
        {"GameUpgradeGreenHouseGrowingPopup", "Body/CloseBtn"},
        {"GameUpgradeBuildingQueBusyPopup", "Body/CloseBtn"},
        {"GameStorePopup", "Body/CloseBtn", {}, "Body/ScrollView/Content"},
        {"UI/ComMissionPopup", "CloseBtn"},
        {"SelectPathPopup", "Body/CloseBtn"},
        {"TrainingSkillPopup", "Body/CloseBtn"},
        {"_Car/GameCarSendPopup", "Body/CloseBtn"},
        {"DressNeedPayPopup", "Body/CloseBtn"},
        {"SpinWheelPopup", "CloseBtn"},
        {"StoreRewardPopup", "TapArea"},
        {"LevelUpUnlockPopup", "OKBtn"},
        {"StarterPackPopup", "CloseBtn"},
        {"SpecialOfferPopup", "CloseBtn"},
        {"MiniGameRetryPopup", "Body/CloseBtn"},
        {"MapFashionContestPopup", "Body/CloseBtn"},
        // The sale tips: the close button, and the store button that closes the tip for the store.
        {"ComNewYearSaleTipPopup", "Body/CloseBtn"},
        {"ComChristmasSaleTipPopup", "Body/CloseBtn"},
        {"ComThanksgivingSaleTipPopup", "Body/CloseBtn"},
        {"ComStoreSaleTipPopup", "Body/CloseBtn"},
        {"ComNewYearSaleTipPopup", "Body/purchaseBtn"},
        {"ComSiloUpdatePopup", "Body/CloseBtn",
         [] { return game::ComSiloUpdatePopup::Create(game::BuildingStateStruct{}, nullptr); }},
        {"SiloFullTipPopup", "Body/CloseBtn"},
        {"SiloTipUpdatePopup", "Body/CloseBtn"},
        {"UI/CommonBuyGoodsPopup", "Body/CloseBtn"},
        {"GameUpgradeBuildingBuyGoodsPopup", "Body/CloseBtn",
         [] { return game::GameUpgradeBuildingBuyGoodsPopup::Create(game::BuildingStateStruct{}, nullptr); }},
        {"ComEnergyNotEnoughPopup", "Body/CloseBtn"},
        {"ComBuildingBusyPopup", "Body/CloseBtn",
         [] {
             return game::ComBuildingBusyPopup::Create(std::nullopt, game::BuildingStateStruct{}, nullptr);
         }},
        {"StoreBuyConfirmPop", "Body/CloseBtn"},
        {"SatisfactionTipPopup", "Body/CloseBtn"},
        {"ToFeedPopup", "Body/CloseBtn"},
    };
    return rows;
}

// The scenes' ways out: the scene's content built under a root, the control a tap presses to leave
// (back where the scene has a way back, otherwise on), and what the scene base hears of it: the
// button's key, or "back" for the scene base's back; empty for a plain button the scene listens to
// itself.
struct WayOutRow {
    const char* name;
    std::function<engine::GameObject*()> build;
    const char* control;
    const char* heard;
};

const std::vector<WayOutRow>& WayOutRows() {
    static const std::vector<WayOutRow> rows = {
        // Back to the selection screen.
        {"dressage dress-up",
         [] {
             engine::GameObject* root = engine::GameObject::Create("DressageDU");
             game::DressageDUSceneContent::Build(root);
             return root;
         },
         "DressageDU/BackButton/BackBtn", ""},
        {"contest preparation",
         [] {
             engine::GameObject* root = engine::GameObject::Create("ContestPreparation");
             game::ContestPreparationSceneContent::Build(root, nullptr);
             return root;
         },
         "DressUpUi/Top/BackBtn", ""},
        {"profile",
         [] {
             engine::GameObject* root = engine::GameObject::Create("Profile");
             game::ProfileSceneContent::Build(root, nullptr);
             return root;
         },
         "ProfileUi/BackBtn", "BackBtn"},
        // The first-time flow hides the way back: the complete button leads on.
        {"profile, first time",
         [] {
             engine::GameObject* root = engine::GameObject::Create("Profile");
             game::ProfileSceneContent::Build(root, nullptr);
             root->transform()->Find("ProfileUi/BackBtn")->gameObject()->SetActive(false);
             return root;
         },
         "ProfileUi/CompleteBtn", "CompleteBtn"},
        // The office has no way back: its answer leads on.
        {"office",
         [] {
             engine::GameObject* root = engine::GameObject::Create("Office");
             game::OfficeSceneContent::Build(root, nullptr);
             return root;
         },
         "OfficeCanvas/Bubble1/bubbleOk", "bubbleOk"},
        // The rider training is left through the scene base's back.
        {"rider training",
         [] {
             engine::GameObject* root = engine::GameObject::Create("TrainingGirl");
             game::TrainingGirlSceneContent::Build(root, nullptr);
             return root;
         },
         "TrainingGirlCanvas/SelectUI/BackToMap", "back"},
        {"stable",
         [] {
             engine::GameObject* root = engine::GameObject::Create("Stable");
             game::StableSceneContent::Build(root, nullptr);
             return root;
         },
         "StableUI/Buttons/BackToMap", ""},
        {"dress",
         [] {
             engine::GameObject* root = engine::GameObject::Create("Dress");
             game::DressSceneContent::Build(root, nullptr);
             return root;
         },
         "DressUi/Buttons/BackBtn", "BackBtn"},
        {"washing",
         [] {
             engine::GameObject* root = engine::GameObject::Create("Cleaning");
             game::CleaningSceneContent::Build(root, nullptr);
             return root;
         },
         "CleanUi/Buttons/BackBtn", ""},
        {"dressage",
         [] {
             engine::GameObject* root = engine::GameObject::Create("Dressage");
             game::DressageSceneContent::Build(root, nullptr);
             // The scene hides its dress-up step once loaded, until a contest is chosen.
             root->transform()->Find("Dressage_DU/DressageDU")->gameObject()->SetActive(false);
             return root;
         },
         "SelectCompetitionUi/Buttons/BackToMap", "back"},
        {"horse ring",
         [] {
             engine::GameObject* root = engine::GameObject::Create("Training");
             game::TrainingSceneContent::Build(root, nullptr);
             root->transform()->Find("TrainingCanvas/SelectUI")->gameObject()->SetActive(false);
             return root;
         },
         "TrainingCanvas/TrainingBackBtn/homeBtn", "homeBtn"},
    };
    return rows;
}

} // namespace

class ScreenControlsTest : public PopupTest {
protected:
    // A row puts a trail of its own into the free-ride table; later tests of the program see the table
    // as it was.
    void TearDown() override {
        game::FreeRideGLDData::Instance().TrackDataList = savedTrails_;
        PopupTest::TearDown();
    }
    // Opens a fresh copy of the template and lets its entrance play.
    game::ComPopupBase* Open(const char* path) {
        game::ComPopupBase* popup = manager().ShowPopupWithBase(path, game::PrePopHideType::HideAll);
        StepSeconds(1.0f);
        return popup;
    }
    game::ComPopupBase* Open(const ControlRow& row) {
        if (!row.open) {
            return Open(row.templatePath);
        }
        game::ComPopupBase* popup = row.open();
        StepSeconds(1.0f);
        return popup;
    }
    void CloseAll() {
        for (game::ComPopupBase* open : manager().OpenPopups()) {
            open->CloseWithoutAnimation();
        }
        StepFrames(2);
    }
    // Opens each popup of the table and taps each of its controls at its centre: it is pressed once.
    void ExpectEveryPopupControlPressedByATap();
    // The control below `root` at `path` has a rectangle on the screen, and one tap at its centre
    // presses it once.
    void ExpectOnScreenAndPressedOnceByATap(engine::Transform* root, const char* path);

private:
    std::vector<game::TrackData> savedTrails_ = game::FreeRideGLDData::Instance().TrackDataList;
};

TEST_F(ScreenControlsTest, ThePopupManagerCarriesTheUiCameraCanvasAndRaycaster) {
    game::ComPopupManager& popups = manager();
    ASSERT_NE(popups.GetComponent<engine::Camera>(), nullptr);
    ASSERT_TRUE(popups.uiRootWidth);
    const engine::Canvas* canvas = engine::Canvas::Of(popups.uiRootWidth->gameObject());
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera<engine::Camera>(), popups.GetComponent<engine::Camera>());
    EXPECT_NE(canvas->GetComponent<engine::GraphicRaycaster>(), nullptr);
    // The stretched root covers the screen.
    StepFrames(1);
    const auto rect = game::ScreenTouch::ScreenRect(popups.uiRootWidth->gameObject());
    ASSERT_TRUE(rect.has_value());
    EXPECT_NEAR(rect->width, static_cast<float>(engine::Screen::width()), 1.0f);
    EXPECT_NEAR(rect->height, static_cast<float>(engine::Screen::height()), 1.0f);
}

void ScreenControlsTest::ExpectOnScreenAndPressedOnceByATap(engine::Transform* root, const char* path) {
    engine::GameObject* control = game::ScreenTouch::Find(root, path);
    ASSERT_NE(control, nullptr) << "no control at that path";
    const auto rect = game::ScreenTouch::ScreenRect(control);
    ASSERT_TRUE(rect.has_value()) << "no rectangle";
    EXPECT_TRUE(game::ScreenTouch::OnScreen(*rect)) << rect->ToString();
    int presses = 0;
    if (auto* button = control->GetComponent<studio::MirraUINormalButton>()) {
        button->OnClickEvent.Subscribe([&](studio::MirraUINormalButton*) { ++presses; });
    } else if (auto* plain = control->GetComponent<engine::Button>()) {
        plain->onClick().AddListener([&] { ++presses; });
    } else {
        ADD_FAILURE() << "the control has no button";
    }
    std::string why;
    EXPECT_TRUE(game::ScreenTouch::Tap(control, &why)) << why;
    StepFrames(3);
    EXPECT_EQ(presses, 1) << "the tap at " << rect->center().ToString() << " did not press it";
}

void ScreenControlsTest::ExpectEveryPopupControlPressedByATap() {
    for (const ControlRow& row : TemplateRows()) {
        ASSERT_NE(engine::Resources::Load<engine::GameObject>(row.templatePath), nullptr) << row.templatePath;
        for (const char* path : row.controls) {
            SCOPED_TRACE(std::string(row.templatePath) + " " + path);
            game::ComPopupBase* popup = Open(row);
            ASSERT_NE(popup, nullptr);
            ExpectOnScreenAndPressedOnceByATap(popup->transform(), path);
            CloseAll();
        }
    }
}

TEST_F(ScreenControlsTest, EveryControlOfEachPopupHasARectangleOnScreenAndATapAtItsCentrePressesIt) {
    manager();
    ExpectEveryPopupControlPressedByATap();
}

// A development build shows the debug canvas above the game: its button keeps to a corner of the
// screen, is pressed there, and covers none of the popups' controls.
TEST_F(ScreenControlsTest, TheDebugButtonSitsInACornerAndCoversNoControlOfThePopups) {
    manager();
    const auto* templ = engine::Resources::Load<engine::GameObject>("Debug/DebugCanvas");
    ASSERT_NE(templ, nullptr);
    engine::GameObject* debugCanvas = engine::Object::Instantiate(templ);
    StepFrames(1);
    engine::GameObject* debugButton = game::ScreenTouch::Find(debugCanvas->transform(), "DebugButton");
    ASSERT_NE(debugButton, nullptr);
    const auto rect = game::ScreenTouch::ScreenRect(debugButton);
    ASSERT_TRUE(rect.has_value());
    EXPECT_NEAR(rect->xMin(), 0.0f, 1.0f) << rect->ToString();
    EXPECT_NEAR(rect->yMax(), static_cast<float>(engine::Screen::height()), 1.0f) << rect->ToString();
    EXPECT_LE(rect->width, 0.05f * static_cast<float>(engine::Screen::width())) << rect->ToString();
    std::string why;
    EXPECT_TRUE(game::ScreenTouch::Pressable(debugButton, &why)) << why;

    ExpectEveryPopupControlPressedByATap();
    engine::Object::Destroy(debugCanvas);
    StepFrames(1);
}

TEST_F(ScreenControlsTest, EveryControlOfEachScreenHasARectangleOnScreenAndATapAtItsCentrePressesIt) {
    manager();
    for (const ControlRow& row : ScreenRows()) {
        const auto* templ = engine::Resources::Load<engine::GameObject>(row.templatePath);
        ASSERT_NE(templ, nullptr) << row.templatePath;
        for (const char* path : row.controls) {
            SCOPED_TRACE(std::string(row.templatePath) + " " + path);
            engine::GameObject* screen = engine::Object::Instantiate(templ);
            // Only the screen's layout is under test: its panel stays asleep.
            if (auto* panel = screen->GetComponent<online::StartPagePanel>()) {
                panel->set_enabled(false);
            }
            StepFrames(1);
            engine::GameObject* control = game::ScreenTouch::Find(screen->transform(), path);
            ASSERT_NE(control, nullptr) << "no control at that path";
            const auto rect = game::ScreenTouch::ScreenRect(control);
            ASSERT_TRUE(rect.has_value()) << "no rectangle";
            EXPECT_TRUE(game::ScreenTouch::OnScreen(*rect)) << rect->ToString();
            int presses = 0;
            auto* button = control->GetComponent<studio::MirraUINormalButton>();
            ASSERT_NE(button, nullptr) << "the control has no button";
            button->OnClickEvent.Subscribe([&](studio::MirraUINormalButton*) { ++presses; });
            std::string why;
            EXPECT_TRUE(game::ScreenTouch::Tap(control, &why)) << why;
            StepFrames(3);
            EXPECT_EQ(presses, 1) << "the tap at " << rect->center().ToString() << " did not press it";
            engine::Object::Destroy(screen);
            StepFrames(1);
        }
    }
}

TEST_F(ScreenControlsTest, EveryButtonOfEachScenesOwnCanvasHasARectangleOnScreenAndATapAtItsCentrePressesIt) {
    manager();
    for (const SceneRow& row : SceneRows()) {
        for (const char* path : row.controls) {
            SCOPED_TRACE(std::string(row.name) + " " + path);
            engine::GameObject* root = row.build();
            ASSERT_NE(root, nullptr);
            StepSeconds(1.0f);
            if (row.started) {
                row.started(root);
                StepSeconds(1.0f);
            }
            ExpectOnScreenAndPressedOnceByATap(root->transform(), path);
            engine::Object::Destroy(root);
            StepFrames(1);
        }
    }
}

// Every popup template the game opens is left by a tap: every button it shows has a rectangle on
// the screen, and a tap at its way out closes it.
TEST_F(ScreenControlsTest, EachPopupShowsEveryButtonOnScreenAndATapOnItsWayOutClosesIt) {
    manager();
    for (const ExitRow& row : ExitRows()) {
        SCOPED_TRACE(std::string(row.templatePath) + " " + row.exit);
        ASSERT_NE(engine::Resources::Load<engine::GameObject>(row.templatePath), nullptr) << "no template";
        game::ComPopupBase* popup =
            row.open ? row.open()
                     : manager().ShowPopupWithBase(row.templatePath, game::PrePopHideType::HideAll);
        ASSERT_NE(popup, nullptr);
        StepSeconds(1.0f);
        const engine::Ref<game::ComPopupBase> shown(popup);
        std::vector<engine::GameObject*> buttons;
        for (auto* button : popup->GetComponentsInChildren<studio::MirraUINormalButton>()) {
            buttons.push_back(button->gameObject());
        }
        for (auto* button : popup->GetComponentsInChildren<engine::Button>()) {
            buttons.push_back(button->gameObject());
        }
        for (engine::GameObject* button : buttons) {
            const auto rect = game::ScreenTouch::ScreenRect(button);
            ASSERT_TRUE(rect.has_value()) << game::ScreenTouch::PathOf(button) << " has no rectangle";
            engine::GameObject* strip =
                row.strip != nullptr ? game::ScreenTouch::Find(popup->transform(), row.strip) : nullptr;
            if (strip == nullptr || !button->transform()->IsChildOf(strip->transform())) {
                EXPECT_TRUE(game::ScreenTouch::OnScreen(*rect))
                    << game::ScreenTouch::PathOf(button) << " " << rect->ToString();
            }
        }
        engine::GameObject* exit = game::ScreenTouch::Find(popup->transform(), row.exit);
        ASSERT_NE(exit, nullptr) << "no way out at that path";
        std::string why;
        EXPECT_TRUE(game::ScreenTouch::Tap(exit, &why)) << why;
        StepSeconds(1.5f);
        EXPECT_TRUE(!shown || shown->isClosed() || !shown->gameObject()->activeInHierarchy())
            << "the tap did not close it";
        CloseAll();
    }
}

// The connection tip stands above the popups on a canvas of its own: a tap on its OK button closes
// it.
TEST_F(ScreenControlsTest, TheConnectivityTipIsClosedByATapOnItsOkButton) {
    manager();
    game::GameConnectivityTipPopup* tip = game::GameConnectivityTipPopup::Create();
    ASSERT_NE(tip, nullptr);
    const engine::Ref<game::GameConnectivityTipPopup> shown(tip);
    StepFrames(2);
    engine::GameObject* ok = game::ScreenTouch::Find(tip->transform(), "ButtonOK");
    ASSERT_NE(ok, nullptr);
    const auto rect = game::ScreenTouch::ScreenRect(ok);
    ASSERT_TRUE(rect.has_value());
    EXPECT_TRUE(game::ScreenTouch::OnScreen(*rect)) << rect->ToString();
    std::string why;
    EXPECT_TRUE(game::ScreenTouch::Tap(ok, &why)) << why;
    StepFrames(3);
    EXPECT_FALSE(shown) << "the tap did not close it";
}

// Every scene is left by a tap: its way back (or, where it has none, the button that leads on)
// stands on the screen, a tap there presses it, and the scene base hears the way out it names.
TEST_F(ScreenControlsTest, EachSceneIsLeftByATapOnItsWayBackOrTheButtonThatLeadsOn) {
    manager();
    std::vector<std::string> heard;
    auto* clicks = binder().GetInstance<studio::MirraUIButtonClickSignal>().get();
    const inject::ListenerId listening = clicks->AddListener([&](studio::MirraUINormalButton* b) {
        if (b == nullptr) {
            return;
        }
        heard.push_back(b->UseButtonID() && b->ButtonID() == studio::MirraUIButtonID::Common_Back
                            ? "back"
                            : b->ButtonKey());
    });
    for (const WayOutRow& row : WayOutRows()) {
        SCOPED_TRACE(std::string(row.name) + " " + row.control);
        heard.clear();
        engine::GameObject* root = row.build();
        ASSERT_NE(root, nullptr);
        StepSeconds(1.0f);
        ExpectOnScreenAndPressedOnceByATap(root->transform(), row.control);
        if (*row.heard != '\0') {
            EXPECT_EQ(heard, std::vector<std::string>{row.heard});
        }
        engine::Object::Destroy(root);
        StepFrames(1);
    }
    clicks->RemoveListener(listening);
}

TEST_F(ScreenControlsTest, AControlUnderAnotherPopupIsNotPressable) {
    game::ComPopupBase* lower = Open("Popup/ComingSoonPopup");
    game::ComPopupBase* upper = manager().ShowPopupWithBase("Popup/PausePopup", game::PrePopHideType::NotHide);
    StepSeconds(1.0f);
    std::string why;
    EXPECT_FALSE(game::ScreenTouch::Pressable(game::ScreenTouch::Find(lower->transform(), "Body/CloseBtn"), &why));
    EXPECT_NE(why.find("covered"), std::string::npos) << why;
    EXPECT_TRUE(game::ScreenTouch::Pressable(game::ScreenTouch::Find(upper->transform(), "Body/ResumeBtn")));
    CloseAll();
}


// The heads-up display's buttons stand on the screen: a tap on a currency bar or its plus opens the
// store at that bar's tab, a tap on the mission button opens the missions.
TEST_F(ScreenControlsTest, ATapOnAHeadsUpButtonOpensWhatItOpens) {
    manager();
    game::GameAssetsControl::InitGLD("IAPLinked", storepopuptest::kStorePopupPrices, "");
    engine::GameObject* farm = engine::GameObject::Create("Farm");
    game::MainSceneContent::BuildHud(farm);
    StepFrames(2);
    auto storeAt = [](game::StoreOpenType type) {
        return [type] {
            const game::GameStorePopup* store = game::GameStorePopup::Instance();
            return store != nullptr && store->openType == type;
        };
    };
    struct Case {
        const char* path;
        std::function<bool()> opened;
    };
    const std::vector<Case> cases = {
        {"Hud/HudButtons/GemBar/AddBtn", storeAt(game::StoreOpenType::Diamonds)},
        {"Hud/HudButtons/GemBar", storeAt(game::StoreOpenType::Diamonds)},
        {"Hud/HudButtons/CoinBar/AddBtn", storeAt(game::StoreOpenType::Coins)},
        {"Hud/HudButtons/EnergyBar/AddBtn", storeAt(game::StoreOpenType::Energy)},
        {"Hud/HudButtons/MissionBtn",
         [] { return engine::Object::FindObjectOfType<game::ComMissionPopup>() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine::GameObject* button = game::ScreenTouch::Find(farm->transform(), c.path);
        ASSERT_NE(button, nullptr);
        std::string why;
        ASSERT_TRUE(game::ScreenTouch::Tap(button, &why)) << why;
        StepFrames(3);
        EXPECT_TRUE(c.opened());
        CloseAll();
    }
}

} // namespace popuptest
