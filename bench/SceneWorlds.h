#pragma once
// The worlds of the scene benchmarks, built by the scene tests' own fixtures (their SetUp and
// TearDown, outside a test run) and brought to the middle of their activity as those tests bring
// them: the feeding scene's meal, the washing scene's scrub, the obstacle run in play and the
// dressage duel's first figure.

#include "game/care/FeedingSceneContent.h"
#include "game/care/FeedingSceneManager.h"
#include "game/care/tests/FeedSceneSupport.h"
#include "game/care/tests/WashSceneSupport.h"
#include "game/competition/tests/CompSceneSupport.h"
#include "game/competition/tests/DuelSupport.h"
#include "runtime/engine/core/GameObject.h"

#include <string>
#include <utility>
#include <vector>

namespace hfbench {

// A fixture's world kept up for a benchmark: built at construction, torn down at destruction.
// `ok` is false when the fixture or the way to the activity failed (the failure was printed).
template <class Fixture> class HeldWorld : public Fixture {
public:
    HeldWorld() { this->SetUp(); }
    ~HeldWorld() override { this->TearDown(); }
    HeldWorld(const HeldWorld&) = delete;
    HeldWorld& operator=(const HeldWorld&) = delete;

    void Frame() { this->StepFrames(1); }
    long LogLines() const { return static_cast<long>(const_cast<HeldWorld*>(this)->log().Lines().size()); }
    bool ok() const { return !::testing::Test::HasFailure(); }

private:
    void TestBody() override {}
};

// The feeding scene with the full bucket on the trough: the meal plays (12.5 s before its rewards).
class FeedingMeal : public HeldWorld<feedtest::FeedSceneWorldTest> {
public:
    FeedingMeal() {
        SetStock("Wheat", 5);
        SetStock("Plain Wheat Bag", 4);
        StorePlan({&record().FeedPlanList()}, {{"Wheat", 2}, {"Plain Wheat Bag", 1}});
        record().SaveState();
        record().set_FlowStep(13);
        manager_ = engine::GameObject::Create("SceneManager")->AddComponent<game::FeedingSceneManager>();
        engine::GameObject::Create("Feeding")->AddComponent<game::FeedingSceneContent>();
        StepSeconds(2.0f);
        game::FeedHorseView& panel = *manager_->_feedHorseView;
        for (const auto& [name, units] : std::vector<std::pair<std::string, int>>{{"Wheat", 2}, {"Plain Wheat Bag", 1}}) {
            for (int i = 0; i < units; ++i) {
                if (game::FeedHorseListItemView* item = panel.ListItem(name)) {
                    DragFood(*item, true);
                }
            }
        }
        game::BucketView& bucket = *panel.bucketView;
        if (bucket.state != game::BucketView::Full) {
            ADD_FAILURE() << "the bucket did not fill";
            return;
        }
        engine::GameObject* trough = engine::GameObject::Find(game::BucketView::kTroughName);
        DragBucket(bucket, trough != nullptr ? trough->transform() : nullptr);
        StepSeconds(1.0f);
    }
    // The meal still plays.
    bool Held() const { return manager_ != nullptr && !manager_->sceneComplete; }

private:
    game::FeedingSceneManager* manager_ = nullptr;
};

// The washing scene with the brush scrubbing the horse, one move a frame (the wash completes after
// about 2.5 s of scrubbing).
class WashingScrub : public HeldWorld<washtest::WashWorldTest> {
public:
    WashingScrub() {
        SetWater(30);
        wash_ = &StartWash();
        Press(OnHorse());
        if (!Brush().InDrag()) {
            ADD_FAILURE() << "the brush did not take the drag";
            return;
        }
        Scrub(0.2f);
    }
    // One frame with one scrub move.
    void ScrubFrame() {
        flip_ = !flip_;
        Move(OnHorse(flip_ ? 40.0f : -40.0f));
    }
    bool Held() const { return wash_ != nullptr && !wash_->alreadyClean; }

private:
    game::CleanSceneManager* wash_ = nullptr;
    bool flip_ = false;
};

// The obstacle competition's level 1 in play: the rider runs the track.
class ObstacleRun : public HeldWorld<compscenetest::CompSceneWorldTest> {
public:
    ObstacleRun() {
        game::CompetitionSceneManager& scene = StartScene(10);
        if (!scene.initOver) {
            ADD_FAILURE() << "the competition scene did not finish its set-up";
            return;
        }
        ChooseLevel(1);
        if (!StepUntilPlay()) {
            ADD_FAILURE() << "the run did not start";
        }
    }
    bool Held() const { return scene_ != nullptr && scene_->_curGameStatus == game::GameStatus::Play; }
};

// The dressage duel at its first figure: the rider trots, the pin runs along the bar.
class DressageDuel : public HeldWorld<dueltest::DuelWorldTest> {
public:
    DressageDuel() {
        StartDuel();
        Record().set_DressageMiniGameFtue(false);
        PlayToFirstFigure();
    }
    bool Held() const { return scene_ != nullptr && scene_->trotPop && scene_->trotPop->tapActive; }
};

} // namespace hfbench
