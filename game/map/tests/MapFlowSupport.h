#pragma once
// The map controller's world for tests: the building world with the global data bound, the popup
// templates the map opens registered, and a helper that puts the map scene manager on stage and
// lets its start-up routine run to its end.

#include "game/core/GameGlobalData.h"
#include "game/map/ComBuildingBusyPopup.h"
#include "game/map/FtueSelectHorsePopup.h"
#include "game/map/MainSceneManager.h"
#include "game/map/tests/BuildingTestSupport.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/sdk/NativeSdk.h"
#include "studio/core/data/MirraGlobalData.h"

#include "testing/engine/ScopedTemplate.h"

#include <string>
#include <vector>

namespace mapflowtest {

inline const std::vector<std::string> kPlainPopups = {
    "MapFlow/A",        "MapFlow/B",        "MapFlow/C",        "GameStorePopup",
    "GameSettingPopup", "OffcialLockPopup", "ComDebugPopup",    "ComWhatsNewPopup",
    "ComSetLevelPopup", "SpinWheelPopup",   "PremiumWheelPopup"};

class MapWorldTest : public buildingtest::BuildingWorldTest {
protected:
    void SetUp() override {
        BuildingWorldTest::SetUp();
        global_ = studio::MirraGlobalData::Create<game::GameGlobalData>();
        binder().Bind<game::GameGlobalData>().ToValue(global_);
        for (const std::string& path : kPlainPopups) {
            templates_.push_back(std::make_unique<hftest::ScopedTemplate>(
                path, [path] { return engine::GameObject::Create(path); }));
        }
        templates_.push_back(std::make_unique<hftest::ScopedTemplate>("ComBuildingBusyPopup", [] {
            auto* go = engine::GameObject::Create("ComBuildingBusyPopup");
            go->AddComponent<game::ComBuildingBusyPopup>();
            return go;
        }));
        templates_.push_back(std::make_unique<hftest::ScopedTemplate>("FtueSelectHorsePopup", [] {
            auto* go = engine::GameObject::Create("FtueSelectHorsePopup");
            go->AddComponent<game::FtueSelectHorsePopup>();
            return go;
        }));
        sdk::NativeSdk::Current().ClearCalls();
    }
    void TearDown() override {
        templates_.clear();
        BuildingWorldTest::TearDown();
    }

    // The popups the map opens, as plain templates for the test's span (shipped ones come back after).
    std::vector<std::unique_ptr<hftest::ScopedTemplate>> templates_;

    // The map scene manager after its start-up has run (1 s of frames).
    game::MainSceneManager& StartMap(int flowStep) {
        record().set_FlowStep(flowStep);
        map_ = engine::GameObject::Create("MapSceneManager")->AddComponent<game::MainSceneManager>();
        StepSeconds(1.0f);
        return *map_;
    }
    void Queue(const std::string& id, int order, bool forceShow = false, const std::string& saveKey = "",
               const std::string& popupName = "") {
        game::ComPopupData entry(id, popupName.empty() ? id : popupName, saveKey, order);
        entry.forceShow = forceShow;
        global_->AddPopupToDic(&entry, true);
    }
    std::vector<std::string> QueuedIds() const {
        std::vector<std::string> ids;
        for (const auto& [id, entry] : global_->prepareShowPopups) {
            ids.push_back(id);
        }
        return ids;
    }
    const std::vector<std::string>& Journal() { return sdk::NativeSdk::Current().Calls(); }
    bool Journalled(const std::string& call) {
        for (const std::string& entry : Journal()) {
            if (entry == call) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<game::GameGlobalData> global_;
    game::MainSceneManager* map_ = nullptr;
};

} // namespace mapflowtest
