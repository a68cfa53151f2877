// The horse's feeding and the rider's picnic, each killed after every commit it makes and its bucket
// dropped twice: the stored record and the stored building agree (the goods eaten, the rewards and
// the building's rest timer all stored, or none of them), so a restart neither pays the meal again
// nor loses it.
#include "game/care/FeedingSceneContent.h"
#include "game/care/FeedingSceneManager.h"
#include "game/care/PicnicSceneContent.h"
#include "game/care/PicnicSceneManager.h"
#include "game/care/tests/FeedSceneSupport.h"
#include "game/map/BuildingRecordStateModel.h"
#include "testing/money/MoneyJournalDB.h"
#include "testing/money/MoneyLedger.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace moneytest {

// One meal and its expected effect. The name becomes part of the generated test name, so it must
// keep to letters and digits.
struct MealCase {
    const char* name;
    game::BuildingType building;
    // The plan and the stock it is eaten from.
    std::vector<std::pair<std::string, int>> plan;
    // The meal's whole change (goods out, the rewards in).
    long long xp, horsePower, riderPower;
};

inline void PrintTo(const MealCase& c, std::ostream* out) {
    *out << c.name;
}

class MoneyMealTest : public feedtest::FeedSceneWorldTest,
                      public ::testing::WithParamInterface<std::tuple<MealCase, int>> {
protected:
    // The order matters: buildings, stock, plan and flow step are saved through the plain database
    // first, and the journal is routed in last. Its commit count therefore starts with the meal,
    // and a kill can't fall inside the preparation.
    void SetUp() override {
        FeedSceneWorldTest::SetUp();
        const MealCase& c = std::get<0>(GetParam());
        buildings_->Init(true);
        for (game::BuildingType type : {game::BuildingType::FeedingHouse, game::BuildingType::Picnic}) {
            SetBuilding(type, 1);
        }
        SetSilo(2, false);
        buildings_->SaveData();
        // Five of each food is more than either plan eats, so a second helping would show in the
        // stored counts instead of being stopped by an empty stock.
        for (const auto& [name, count] : c.plan) {
            SetStock(name, 5);
        }
        StorePlan({c.building == game::BuildingType::FeedingHouse ? &record().FeedPlanList()
                                                                  : &record().GirlPicnicList()},
                  c.plan);
        record().set_FlowStep(13);
        record().SaveState();
        journal_ = std::make_unique<MoneyJournalDB>(*db);
        journal_->set_killAfterSaves(std::get<1>(GetParam()));
        Route(journal_.get());
    }
    // The models hold the journal through a non-owning pointer, so they are routed back to the
    // plain database before it is destroyed; otherwise a save during the base teardown would go
    // through a dangling pointer.
    void TearDown() override {
        Route(db.get());
        journal_.reset();
        FeedSceneWorldTest::TearDown();
    }
    // The models write through this database from now on.
    void Route(fw::IGameDB* to) {
        // The record and the building model share one journal, so their commits form a single
        // count and a kill cuts both off at the same point.
        auto shared = inject::NonOwning<fw::IGameDB>(to);
        record()._gameDB = shared;
        binder().GetInstance<game::BuildingRecordStateModel>()->_gameDB = shared;
    }

    // The parts of a meal that must be stored together, compared as one value so that a mix of old
    // and new parts equals neither the start nor the finished meal.
    struct Stored {
        Wallet wallet;
        long long xp = 0;
        bool busy = false;
        bool operator==(const Stored& o) const { return wallet == o.wallet && xp == o.xp && busy == o.busy; }
    };
    friend void PrintTo(const Stored& s, std::ostream* out) {
        *out << s.wallet.ToString() << ", xp " << s.xp << (s.busy ? ", busy" : ", idle");
    }
    // Reads the database file, not the models: after a kill the models in memory can be ahead of
    // what was stored. An unreadable building state leaves busy false, and a record without xp
    // counts as 0.
    Stored ReadStored(game::BuildingType type) {
        Stored s;
        const std::string text = StoredRecord();
        s.wallet = Wallet::FromRecordJson(text).value_or(Wallet{});
        s.xp = nlohmann::json::parse(text, nullptr, false).value("xp", 0LL);
        auto read = json::FromJson<game::BuildingRecordData>(fw::testdata::QueryText(
            dbFile, "SELECT state_data FROM state WHERE state_id = 'BuildingRecordState'"));
        if (read.ok()) {
            for (const auto& state : read.value().states) {
                // Busy if at least one stored building of this type is in Progress.
                s.busy = s.busy || (state.Type_ == type &&
                                    state.NormalState.State == game::BuildingState::Status::Progress);
            }
        }
        return s;
    }

    // The scene on stage, the plan's foods into the bucket, the bucket dropped on the trough twice.
    void Eat(const MealCase& c) {
        if (c.building == game::BuildingType::FeedingHouse) {
            engine::GameObject::Create("SceneManager")->AddComponent<game::FeedingSceneManager>();
            engine::GameObject::Create("Feeding")->AddComponent<game::FeedingSceneContent>();
        } else {
            engine::GameObject::Create("SceneManager")->AddComponent<game::PicnicSceneManager>();
            engine::GameObject::Create("Picnic")->AddComponent<game::PicnicSceneContent>();
        }
        // The panel is looked up only after the scene has had time to run. Just one of the two
        // managers was created above, so the first lookup that succeeds is the right one.
        StepSeconds(2.0f);
        game::FeedHorseView* panel = nullptr;
        if (auto* feeding = engine::Object::FindObjectOfType<game::FeedingSceneManager>()) {
            panel = feeding->_feedHorseView.get();
        } else if (auto* picnic = engine::Object::FindObjectOfType<game::PicnicSceneManager>()) {
            panel = picnic->_feedHorseView.get();
        }
        ASSERT_NE(panel, nullptr);
        for (const auto& [name, units] : c.plan) {
            // Food goes in one unit per drag: two Wheat and one Plain Wheat Bag take three drags.
            for (int i = 0; i < units; ++i) {
                game::FeedHorseListItemView* item = panel->ListItem(name);
                ASSERT_NE(item, nullptr) << name;
                DragFood(*item, true);
            }
        }
        // The drops below are meant to start a meal, so the bucket must hold the whole plan first.
        ASSERT_EQ(panel->bucketView->state, game::BucketView::Full);
        engine::GameObject* trough = engine::GameObject::Find(game::BucketView::kTroughName);
        // The second drop must change nothing: the expected result takes the plan's goods and adds
        // its rewards once.
        for (int i = 0; i < 2; ++i) {
            DragBucket(*panel->bucketView, trough != nullptr ? trough->transform() : nullptr);
            StepFrames(1);
        }
        StepSeconds(20.0f);
    }

    std::unique_ptr<MoneyJournalDB> journal_;
};

TEST_P(MoneyMealTest, KilledAfterAnyCommitTheFileHoldsTheWholeMealOrNone) {
    const MealCase& c = std::get<0>(GetParam());
    const Stored start = ReadStored(c.building);
    // An idle start is needed for the busy flag to tell an eaten meal from an untouched one.
    ASSERT_FALSE(start.busy);
    Stored done = start;
    // From a stock of five each, Feeding should end with Wheat 3, Plain Wheat Bag 4, xp up 10 and
    // horsePower up 5; Picnic with Carrot 3, Berry 4, xp up 12 and riderPower up 3.
    for (const auto& [name, count] : c.plan) {
        done.wallet.goods[name] -= count;
    }
    done.wallet.horsePower += c.horsePower;
    done.wallet.riderPower += c.riderPower;
    done.xp += c.xp;
    done.busy = true;

    Eat(c);
    const Stored stored = ReadStored(c.building);
    // A kill count the meal never reaches leaves the process alive, and then only the complete
    // meal is accepted.
    if (!journal_->killed()) {
        EXPECT_EQ(stored, done) << "eaten once, whole";
    } else {
        // After a kill either end is fine, but nothing between: Wheat down to 3 with the building
        // still idle matches neither.
        EXPECT_TRUE(stored == start || stored == done) << "the file holds half a meal";
    }
}

// Two meals with kill counts 0 to 5 give twelve tests, named like FeedingKilledAfter0. A meal that
// comes to make more commits needs a longer range to have each of them tried.
INSTANTIATE_TEST_SUITE_P(
    Meals, MoneyMealTest,
    ::testing::Combine(
        ::testing::Values(MealCase{"Feeding",
                                   game::BuildingType::FeedingHouse,
                                   {{"Wheat", 2}, {"Plain Wheat Bag", 1}},
                                   10,
                                   5,
                                   0},
                          MealCase{
                              "Picnic", game::BuildingType::Picnic, {{"Carrot", 2}, {"Berry", 1}}, 12, 0, 3}),
        ::testing::Range(0, 6)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "KilledAfter" +
               std::to_string(std::get<1>(info.param));
    });

} // namespace moneytest
