/*
 * Builds the world that the dressage tests run in, in two layers. The first adds the save module,
 * the global data, two decoded tables and a stocked wallet to the heads-up world; the second adds
 * the data manager, the wallet bars, popup templates and recorders for gifts and analytics events.
 * A scene test normally stores a week with SetWeek, calls StartScene, and only then uses Screen().
 * What the tests check is read from the live scene, from the recorders, or from the save.
 */
#pragma once
// The dressage tournament's world for tests: the heads-up world (record, wallet bars' scene data,
// popup templates) with the game save bound, a small tournament design table, a rank table of two
// leagues, and English texts for the keys the cards and the choice screen show.

#include "analytics/MirraFlurry.h"
#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/DressageCompetitionGLDData.h"
#include "game/competition/DressageDUControl.h"
#include "game/competition/DressageRankControl.h"
#include "game/competition/DressageSceneContent.h"
#include "game/competition/DressageSceneManager.h"
#include "game/competition/DressageSelectCompetitionUIControl.h"
#include "game/competition/tests/CompetitionCoreSupport.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameSaveModule.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/tests/HudTestSupport.h"
#include "game/store/popup/ComCoinNotEnoughPopup.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/ui/ComPopupBase.h"
#include "studio/core/data/MirraGlobalData.h"
#include "studio/core/localization/MirraLocalization.h"

#include <string>
#include <vector>

namespace dressagetest {

// The League 1 rows of the three groups carry the same prices and rewards as the week SetWeek
// stores, and a week made from this table is checked against them. The extreme-cooldown test
// searches for the text of group 1's League 1 row and replaces it, so changing that row here means
// changing it there too.
inline const char* kDressageTable = "DressageCompetition\n"
                                    "Unlock level,5\n"
                                    "Start,Tuesday,10:00\n"
                                    "End,Monday,10:00\n"
                                    "\n"
                                    "Requirement difficulty\n"
                                    "League,Min,Max,Pmin,Pmax\n"
                                    "League 1,1,1,1,1\n"
                                    "League 2,1,2,1,2\n"
                                    "\n"
                                    "Competition Group 1\n"
                                    "Unlock level,5\n"
                                    "League,Cooldown,Coin,Gem,Reward\n"
                                    "League 1,30,500,0,3\n"
                                    "League 2,45,x,0,4\n"
                                    "\n"
                                    "Competition Group 2\n"
                                    "Unlock level,8\n"
                                    "League,Cooldown,Coin,Gem,Reward\n"
                                    "League 1,60,800,1,5\n"
                                    "\n"
                                    "Competition Group 3\n"
                                    "Unlock level,12\n"
                                    "League,Cooldown,Coin,Gem,Reward\n"
                                    "League 1,120,0,10,10\n"
                                    "\n"
                                    "Competition names\n"
                                    "Spring\nRoyal\nMoon\n";

// The ranges meet without a gap: a medal count of 49 is still bronze and 50 is gold. A count of 60
// has therefore passed bronze alone, which earns its 300 coins.
inline const char* kDressageRankTable = "DressageRankData\n"
                                        "League Info\n"
                                        "bronze,Bronze,0,49,\"Coin,300\"\n"
                                        "gold,Gold,50,99999999,\"Gem,9\"\n"
                                        "\n"
                                        "Reward Range\n"
                                        ",1,1,\"Gem,60\"\n"
                                        ",2,10,\"Coin,500\"\n"
                                        "\n";

class DressageWorldTest : public hudtest::HudWorldTest {
protected:
    // The base comes first because the binder and the record used below belong to it. Both tables
    // are decoded again for each test, so a table altered by one test does not carry over into the
    // next.
    void SetUp() override {
        HudWorldTest::SetUp();
        binder().Bind<game::GameSaveModule>().ToSingleton();
        binder().GetInstance<game::GameSaveModule>()->InitData();
        global_ = studio::MirraGlobalData::Create<game::GameGlobalData>();
        binder().Bind<game::GameGlobalData>().ToValue(global_);
        game::DressageCompetitionGLDData::Current().Decode(comptest::Rows(kDressageTable));
        game::DressageRankControl::Current().SetTable(comptest::Rows(kDressageRankTable));
        studio::MirraLocalization::Set("English", {{"txt_dressage_Name_Spring", "Spring Cup"},
                                                   {"txt_dressage_Name_Royal", "Royal Cup"},
                                                   {"txt_dressage_Name_Moon", "Moon Cup"},
                                                   {"txt_skill_train_lock", "Opens at level {0}"},
                                                   {"txt_com_btn_rush", "Rush"},
                                                   {"txt_label_Any", "Any piece"},
                                                   {"txt_label_Tops", "Top"},
                                                   {"txt_label_Pink", "Pink"},
                                                   {"txt_label_Sweet", "Sweet"}});
        // Level 10 is above the unlock levels of groups 1 and 2 (5 and 8) and below that of group
        // 3 (12). The 1000 coins and 20 gems are the starting wallet that expected balances are
        // worked out from, such as 1000 - 500 = 500.
        record().set_level(10);
        record().set_coinNum(1000);
        record().set_diamond(20);
        record().SaveState();
    }

    // Looks the module up on each call, so after a test rebinds the save it returns the new module
    // and not the one that was replaced.
    game::GameSaveModule& save() { return *binder().GetInstance<game::GameSaveModule>(); }
    // The wrapper is returned by value, yet a setter called on it changes the module's tournament
    // data, which is why tests can write Tournament().set_...() and then save. Nothing reaches
    // storage until save().SaveState(). Ask for a new wrapper after the save module has been
    // rebound.
    game::DressageCompetiitonSaveData Tournament() {
        return game::DressageCompetiitonSaveData(save().DressageSaveData());
    }

    // Fills in only the target, the type and the two label lists. A test that needs another field,
    // such as BestFitCloth, sets it on the result.
    static game::LabelDemandStruct Demand(game::LabelDemandStruct::TargetType target, game::ClothesType type,
                                          std::vector<std::string> colors, std::vector<std::string> styles) {
        game::LabelDemandStruct d;
        d.Target = target;
        d.ClothesType = type;
        d.colorLabels = std::move(colors);
        d.styleLabels = std::move(styles);
        return d;
    }
    // League 1 and a cooldown of 30 are fixed here; a test that needs another cooldown changes it
    // on the result. Without demands the card asks for nothing, so its dress-up step counts as all
    // fit from the start.
    static game::CompetitionDemand Competition(int coin, int gem, int reward, const std::string& title,
                                               std::vector<game::LabelDemandStruct> demands = {}) {
        game::CompetitionDemand c;
        c.LeagueIndex = 1;
        c.CoolDownTime = 30;
        c.CoinCost = coin;
        c.GemCost = gem;
        c.RewardCount = reward;
        c.TitleName = title;
        c.DemandPool = std::move(demands);
        return c;
    }

    // The same object is bound in the binder, so tests read here the activity type that the scene
    // sets.
    std::shared_ptr<game::GameGlobalData> global_;
};

// The dressage scene on stage: the tournament's data manager bound, the wallet bars, the popups they
// open, a bare rank popup, the analytics events recorded, and the scene manager with its content.
class DressageSceneWorldTest : public DressageWorldTest {
protected:
    // Templates, the data manager and the recorders are all in place before a test can start the
    // scene. The single frame at the end lets the new components start.
    void SetUp() override {
        DressageWorldTest::SetUp();
        templates().Add<game::GameStorePopup>(game::GameStorePopup::kTemplatePath);
        templates().Add<game::ComCoinNotEnoughPopup>(game::ComCoinNotEnoughPopup::kTemplatePath);
        templates().Add<game::ComPopupBase>(game::DressageRankControl::kRankPopupTemplate);
        data_ =
            engine::GameObject::Create("DressageData")->AddComponent<game::DressageCompetitionDataManager>();
        binder().Bind<game::DressageCompetitionDataManager>().ToValue(data_);
        auto* hud = engine::GameObject::Create("Hud");
        coin_ = hud->AddComponent<game::UiCoinControl>();
        gem_ = hud->AddComponent<game::UiDiamondControl>();
        // League gifts are recorded here, so a test can check both what was granted and that it
        // was granted once.
        game::DressageRankControl::Current().grantReward = [this](const game::GameRewardData& r) {
            granted_.push_back(r);
        };
        // Only the event's name is kept, which is enough for Count("transaction") to tell one
        // payment from two.
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters&) {
                events_.push_back(name);
            });
        StepFrames(1);
    }
    // The listener captures this fixture, so it is removed before the fixture goes away; a later
    // event would otherwise write into a destroyed vector.
    void TearDown() override {
        analytics::MirraFlurry::set_EventListener(nullptr);
        DressageWorldTest::TearDown();
    }

    // A week of three competitions: coins 500, gems 1 (coins 800 ignored), gems 10.
    void SetWeek() {
        // Call this before StartScene: a scene that finds no week in the save makes one from the
        // design table, with its titles dealt in no fixed order.
        game::DressageCompetiitonSaveData t = Tournament();
        t.set_CurCompetitionData({Competition(500, 0, 3, "Spring"), Competition(800, 1, 5, "Royal"),
                                  Competition(0, 10, 10, "Moon")});
        save().SaveState();
    }
    // The scene manager and its content, started and settled.
    game::DressageSceneManager& StartScene(float seconds = 2.0f) {
        // Sets scene_, which Screen() dereferences, so Screen() may be used only after this. The
        // manager is created before its content; one test creates them the other way round. The
        // time given decides how far the entrance animation has got: 0.1 seconds catches it before
        // the title grows, and the default lets the cards arrive.
        scene_ = engine::GameObject::Create("SceneManager")->AddComponent<game::DressageSceneManager>();
        engine::GameObject::Create("Dressage")->AddComponent<game::DressageSceneContent>();
        StepSeconds(seconds);
        return *scene_;
    }
    game::DressageSelectCompetitionUIControl& Screen() { return *scene_->_selectCompetitionUi; }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events_.begin(), events_.end(), event));
    }
    // Tests compare the whole list, so an unexpected extra popup fails them just as a missing one
    // does.
    std::vector<std::string> OpenPopupNames() {
        std::vector<std::string> names;
        for (auto* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            names.push_back(popup->popupName());
        }
        return names;
    }

    // These pointers are borrowed: the components belong to their game objects. scene_ stays null
    // until the scene is started.
    game::DressageCompetitionDataManager* data_ = nullptr;
    game::DressageSceneManager* scene_ = nullptr;
    game::UiCoinControl* coin_ = nullptr;
    game::UiDiamondControl* gem_ = nullptr;
    std::vector<game::GameRewardData> granted_;
    std::vector<std::string> events_;
};

} // namespace dressagetest
