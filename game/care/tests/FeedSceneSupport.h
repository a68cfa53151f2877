#pragma once
// The feeding and picnic scenes' world for tests: the goods world with the building record, the
// mission control, the global data, the feed and picnic modules, design tables with the feeding
// and picnic request lists and rewards, the feeding house and the picnic building at level 1, and
// a capture of the analytics events sent. Helpers drag a food of the panel's list onto the bucket
// (or beside it) the way a finger does, and drop the full bucket on the trough.

#include "analytics/MirraFlurry.h"
#include "game/care/BucketView.h"
#include "game/care/FeedHorseListItemView.h"
#include "game/care/FeedHorseView.h"
#include "game/care/FeedModule.h"
#include "game/care/PicnicModule.h"
#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameGlobalData.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/map/BuildingRecordStateModel.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "game/progress/missions/UiMissionControl.h"
#include "studio/core/scenes/tests/FixedSceneIds.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/EventData.h"
#include "studio/core/data/MirraGlobalData.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace feedtest {

// Levels 1+: plans of two or three of Wheat (1-2), Plain Wheat Bag (1), Grain Mix (1-3). Picnic
// lists of one or two of Carrot (1-2) and Berry (1). Feeding pays 10 XP and 5 horse power at
// level 1 (15 / 6 from 2); the picnic pays by row position: level 0 8/2, 1 12/3, 2 16/4.
inline const char* kFeedSceneActivities = "Silo Activity\n"
                                          "Silo level,Capacity\n"
                                          "0,500\n1+,500\n"
                                          "\n"
                                          "Horse feeding Request List\n"
                                          "Player level,Min,Max,W,W,P,P,G,G,F,F,Gr,Gr\n"
                                          "1+,2,3,1,2,1,1,1,3,0,0,0,0\n"
                                          "\n"
                                          "Horse feeding Activity\n"
                                          "Building level,XP,Energy,Minutes\n"
                                          "1,10,5,5\n2+,15,6,10\n"
                                          "\n"
                                          "Picnic Request List\n"
                                          "Player level,Min,Max,C,C,B,B,A,A,S,S,Co,Co,G,G\n"
                                          "1+,1,2,1,2,1,1,0,0,0,0,0,0,0,0\n"
                                          "\n"
                                          "Picnic Activity\n"
                                          "Building level,XP,Power,Minutes\n"
                                          "0,8,2,10\n1,12,3,10\n2+,16,4,10\n";

inline const char* kFeedSceneGeneral = "Satisfaction Bar\n"
                                       "Green,40\nYellow,30\nRed,30\nAuto reduce (min),60\nDecrease,5\nIncrease,10\n"
                                       "Default,50\n";

// The scene the game says it shows: none, so a scene put on stage starts playing by itself.
using FeedSceneIds = studiotest::FixedSceneIds;

struct FeedSentEvent {
    std::string name;
    analytics::MirraFlurry::Parameters parameters;
    std::string Text(const std::string& key) const {
        auto it = parameters.find(key);
        if (it == parameters.end()) {
            return "-";
        }
        if (const auto* s = std::any_cast<std::string>(&it->second)) {
            return *s;
        }
        if (const auto* i = std::any_cast<int>(&it->second)) {
            return std::to_string(*i);
        }
        return "?";
    }
};

class FeedSceneWorldTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        LoadTables(goodstest::kResource, kFeedSceneActivities);
        game::GameAssetsControl::InitGLD("general", kFeedSceneGeneral, "");
        scenes_ = std::make_shared<FeedSceneIds>();
        binder().Bind<studio::IMirraSceneGlobalData>().ToValue(scenes_);
        binder().Bind<game::BuildingRecordStateModel>().ToSingleton();
        global_ = studio::MirraGlobalData::Create<game::GameGlobalData>();
        binder().Bind<game::GameGlobalData>().ToValue(global_);
        missions_ = engine::GameObject::Create("Missions")->AddComponent<game::UiMissionControl>();
        StartGoods();
        StepFrames(1);
        SetBuilding(game::BuildingType::FeedingHouse, 1);
        SetBuilding(game::BuildingType::Picnic, 1);
        SetBuilding(game::BuildingType::GreenHouse, 1);
        SetBuilding(game::BuildingType::FoodMill, 1);
        auto* modules = engine::GameObject::Create("Modules");
        feed_ = modules->AddComponent<game::FeedModule>();
        feed_->recordStateModel = binder().GetInstance<game::GameRecordStateModel>();
        picnic_ = modules->AddComponent<game::PicnicModule>();
        picnic_->recordStateModel = binder().GetInstance<game::GameRecordStateModel>();
        satisfaction_ = engine::GameObject::Create("Satisfaction")->AddComponent<game::SatisfactionManager>();
        satisfaction_->set_FunctionEnable(true);
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
                events_.push_back({name, p});
            });
        ClearLog();
    }
    void TearDown() override {
        analytics::MirraFlurry::set_EventListener(nullptr);
        game::GameActivitiesGLD::Sources() = {};
        GoodsWorldTest::TearDown();
    }

    void SetBuilding(game::BuildingType type, int level) {
        game::BuildingStateStruct state;
        state.Type_ = type;
        state.Level = level;
        buildings_->SetBuildingStateStruct(state);
    }
    // Stores this plan in the record, as a plan drawn before.
    void StorePlan(std::vector<std::vector<json::Tree>*> lists, const std::vector<std::pair<std::string, int>>& plan) {
        for (std::vector<json::Tree>* list : lists) {
            list->clear();
            for (const auto& [name, count] : plan) {
                game::FeedHorseFoodsData entry;
                entry.name = name;
                entry.needCount = count;
                list->push_back(json::ToTree(entry));
            }
        }
    }
    void SetStock(const std::string& name, int count) { goods_->GetGoods()[name].count = count; }

    std::vector<std::string> MissionEvents() const {
        std::vector<std::string> sent;
        for (const FeedSentEvent& e : events_) {
            if (e.name.rfind("mission", 0) == 0) {
                sent.push_back(e.name + ":" + e.Text("missionID"));
            }
        }
        return sent;
    }
    const FeedSentEvent* LastEvent(const std::string& name) const {
        for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
            if (it->name == name) {
                return &*it;
            }
        }
        return nullptr;
    }

    // Lifts the item out of the list with an upward drag and lets it go over the bucket or not.
    static void DragFood(game::FeedHorseListItemView& item, bool overBucket) {
        engine::PointerEventData data;
        data.set_position({100.0f, 100.0f});
        item.OnMCDragStart(data);
        data.set_position({100.0f, 180.0f});
        item.OnMCDragMove(data);
        item.IsTriggerBucket = overBucket && item.triggerMove;
        item.OnMCDragEnd(data);
    }
    // Drags the bucket view to the screen point over the target, or to a corner.
    static void DragBucket(game::BucketView& bucket, engine::Transform* target) {
        engine::PointerEventData data;
        engine::Vector2 point{1.0f, 1.0f};
        if (target != nullptr && engine::Camera::main() != nullptr) {
            const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(target->position());
            point = {screen.x, screen.y};
        }
        data.set_position(point);
        bucket.OnBeginDrag(data);
        bucket.OnDrag(data);
        bucket.OnEndDrag(data);
    }

    std::shared_ptr<FeedSceneIds> scenes_;
    game::SatisfactionManager* satisfaction_ = nullptr;
    std::shared_ptr<game::GameGlobalData> global_;
    game::UiMissionControl* missions_ = nullptr;
    game::FeedModule* feed_ = nullptr;
    game::PicnicModule* picnic_ = nullptr;
    std::vector<FeedSentEvent> events_;
};

} // namespace feedtest
