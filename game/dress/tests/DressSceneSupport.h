#pragma once
// The dress-up scene's world for tests: the goods world with the popup signals and the global data
// bound, a small clothes table (free, coin and gem tops, horse saddles, manes with and without a
// tail), a rider and a horse in the record, the item-button template and a bare hand tip; and the
// scene manager with its content, started for the rider or the horse.

#include "game/core/GameAssetsControl.h"
#include "game/core/GameDressStateModel.h"
#include "game/core/GameGlobalData.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/dress/DressCategoryBtn.h"
#include "game/dress/DressItemBtn.h"
#include "game/dress/DressNeedPayPopup.h"
#include "game/dress/DressSceneContent.h"
#include "game/dress/DressSceneManager.h"
#include "game/ui/ScreenTouch.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "studio/core/data/MirraGlobalData.h"
#include "studio/core/scenes/MirraSceneSignals.h"
#include "testing/money/MoneyJournalDB.h"

#include <memory>
#include <string>
#include <vector>

namespace dressscenetest {

// type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level,style,...
inline const char* kDressSceneTable =
    "type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level,style,specialOfferTag,"
    "bundleTag,doubleMats,tagList\n"
    "Body,girl,girl_body_001,girl_body_001,m,0,Non,0,0,0,1,0,,0,0,\n"
    "Tops,girl,girl_default_top,girl_default_top,m,0,Non,1,0,0,1,1,,0,0,\n"
    "Tops,girl,top_coin,top_coin,m,1,Level,1,200,0,2,4,,0,0,\n"
    "Tops,girl,top_gem,top_gem,m,2,Gold,1,0,18,1,6,,0,0,\n"
    "Pants,girl,pants_free,pants_free,m,0,Non,1,0,0,1,2,,0,0,\n"
    "Pants,girl,pants_coin,pants_coin,m,1,Level,1,90,0,1,3,,0,0,\n"
    "Shoes,girl,shoes_free,shoes_free,m,0,Non,1,0,0,1,1,,0,0,\n"
    "Hair,girl,girl_hair_001,girl_hair_001,m,0,Non,1,0,0,1,0,,0,0,\n"
    "HeadGear,girl,hat_free,hat_free,m,0,Non,1,0,0,1,1,,0,0,\n"
    "Saddle,horse,horse_saddle_001,horse_saddle_001,m,0,Non,1,0,0,1,1,,0,0,\n"
    "Saddle,horse,horse_saddle_gem,horse_saddle_gem,m,0,Gold,1,0,12,1,5,,0,0,\n"
    "Bridle,horse,horse_bridle_001,horse_bridle_001,m,0,Non,1,0,0,1,1,,0,0,\n"
    "Hair,horse,horse_hair_001_001,horse_hair_001_001,m,0,Non,1,0,0,1,0,,0,0,\n"
    "Hair,horse,horse_hair_001_002,horse_hair_001_002,m,0,Non,1,0,0,1,1,,0,0,\n"
    "Hair,horse,horse_hair_009,horse_hair_009,m,0,Non,1,0,0,1,1,,0,0,\n"
    "HorseTail,horse,horse_tail_001_001,horse_tail_001_001,m,0,Non,0,0,0,1,0,,0,0,\n"
    "HorseTail,horse,horse_tail_001_002,horse_tail_001_002,m,0,Non,0,0,0,1,0,,0,0,\n";

class DressSceneWorldTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        game::GameAssetsControl::InitGLD("ClothConfig", kDressSceneTable, "");
        binder().Bind<studio::MirraPopupClosedSignal>().ToSingleton();
        binder().Bind<studio::MirraPopupShowSignal>().ToSingleton();
        global_ = studio::MirraGlobalData::Create<game::GameGlobalData>();
        binder().Bind<game::GameGlobalData>().ToValue(global_);
        record().set_level(5);
        record().set_coinNum(1000);
        record().set_diamond(50);
        game::RoleData rider;
        rider.roleType = game::RoleType::Girl_0;
        rider.name = "Riley";
        rider.basicTemplate = game::GameRoleControl::kGirlTemplate;
        rider.curCloths = {"girl_body_001", "girl_default_top", "pants_free"};
        rider.defaultCloths = {"girl_body_001", "girl_default_top"};
        record().set_girl0(rider);
        game::RoleData horse;
        horse.roleType = game::RoleType::Horse_0;
        horse.name = "Comet";
        horse.basicTemplate = game::GameRoleControl::kHorseTemplate;
        horse.curCloths = {"horse_saddle_001", "horse_hair_001_001", "horse_tail_001_001"};
        horse.defaultCloths = {"horse_saddle_001", "horse_hair_001_001", "horse_tail_001_001"};
        record().set_horse0(horse);
        record().SaveState();
        engine::Templates::Register(game::DressItemBtn::kTemplatePath, [] {
            auto* go = engine::GameObject::Create("DressItemBtn");
            go->AddComponent<game::DressItemBtn>();
            return go;
        });
        engine::Templates::Register(game::DressSceneManager::kHandTemplate,
                                    [] { return engine::GameObject::Create("HandTipPrefab"); });
    }
    void TearDown() override {
        engine::Templates::Unregister(game::DressItemBtn::kTemplatePath);
        engine::Templates::Unregister(game::DressSceneManager::kHandTemplate);
        if (journal_) {
            record()._gameDB = inject::NonOwning<fw::IGameDB>(db.get());
            dress()._gameDB = inject::NonOwning<fw::IGameDB>(db.get());
        }
        GoodsWorldTest::TearDown();
        journal_.reset();
    }

    game::DressSceneManager& StartDress(game::ActivityType activity) {
        global_->curActivityType = activity;
        scene_ = engine::GameObject::Create("SceneManager")->AddComponent<game::DressSceneManager>();
        engine::GameObject::Create("Dress")->AddComponent<game::DressSceneContent>();
        StepSeconds(0.5f);
        return *scene_;
    }
    // Ends the scene StartDress began: its manager and its content go, and a frame passes.
    void EndDress() {
        if (scene_ != nullptr) {
            engine::Object::Destroy(scene_->gameObject());
            scene_ = nullptr;
        }
        if (engine::GameObject* content = engine::GameObject::Find("Dress")) {
            engine::Object::Destroy(content);
        }
        StepFrames(1);
    }
    // The list button of the item, after choosing its category; none when it is not listed.
    game::DressItemBtn* DressButton(game::ClothesType type, const std::string& id) {
        engine::Transform* grid = scene_->categoryGrid.get();
        for (int i = 0; grid != nullptr && i < grid->childCount(); ++i) {
            auto* category = grid->GetChild(i)->gameObject()->GetComponent<game::DressCategoryBtn>();
            if (category != nullptr && category->selfType == type) {
                scene_->SelectCategory(category);
            }
        }
        for (const auto& ref : scene_->allItemBtns) {
            if (ref && ref->selfData && ref->selfData->id == id) {
                return ref.get();
            }
        }
        return nullptr;
    }
    std::vector<std::string> DressWorn() const {
        std::vector<std::string> ids;
        if (scene_ && scene_->curRoleControl) {
            for (const auto& item : scene_->curRoleControl->dressedClothList) {
                ids.push_back(item->id);
            }
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The pay popup the last leave opened, once it takes input; none when none opened.
    game::DressNeedPayPopup* DressPayPopup() {
        auto* popup = engine::Object::FindObjectOfType<game::DressNeedPayPopup>();
        if (popup != nullptr) {
            engine::Ref<game::DressNeedPayPopup> held(popup);
            StepUntil([&] { return !held || held->handleBackEvent; }, 5);
        }
        return popup;
    }
    // What the next start reads.
    std::pair<int, int> DressStoredWallet() {
        record().Load();
        return {record().coinNum(), record().diamond()};
    }
    std::vector<std::string> DressStoredLook(bool horse) {
        record().Load();
        auto& role = horse ? record().horse0() : record().girl0();
        std::vector<std::string> ids = role ? role->curCloths : std::vector<std::string>{};
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // From now on the record and the dress state write through a journal that can play a process
    // killed after a given commit.
    moneytest::MoneyJournalDB& JournalDressSaves() {
        journal_ = std::make_unique<moneytest::MoneyJournalDB>(*db);
        const std::shared_ptr<fw::IGameDB> journal(std::shared_ptr<void>{}, journal_.get());
        record()._gameDB = journal;
        dress()._gameDB = journal;
        return *journal_;
    }
    // The owned items as the next start reads them.
    std::vector<std::string> DressStoredOwned() {
        const std::string row =
            fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'GameDressState'");
        if (row.empty()) {
            return {};
        }
        auto read = json::FromJson<game::GameDressStateData>(row);
        EXPECT_TRUE(read.ok()) << row;
        return read.ok() ? read.value().purchasedItemIds : std::vector<std::string>{};
    }
    // Presses the pay popup's button, as its click handler hears it.
    void TapPayButton(game::DressNeedPayPopup& popup, const char* button) {
        ASSERT_NE(popup.transform()->Find(std::string("Body/") + button), nullptr) << button;
        popup.ClickChildBtn(button);
        StepFrames(2);
    }
    std::shared_ptr<game::GameGlobalData> global_;
    game::DressSceneManager* scene_ = nullptr;
    std::unique_ptr<moneytest::MoneyJournalDB> journal_;
};

} // namespace dressscenetest
