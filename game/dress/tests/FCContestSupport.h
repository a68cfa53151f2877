#pragma once
// The fashion contest's world for tests: a game database and a game context with the game save and
// the game record, the design table "FashionContest" (5 blue energy to start with), and the
// fashion-contest module added and started as the start module does it. StartAgain drops the models
// and the module and starts them over from the stored rows, as the next start of the game would.

#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/dress/FashionContestModule.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/inject/Context.h"
#include "studio/core/modules/MirraRoot.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fctest {

inline constexpr int kFCBlueEnergyDefault = 5;

class FCContestWorldTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        const auto folder = tempRoot() / "Resources";
        std::filesystem::create_directories(folder / "GLD");
        std::ofstream(folder / "GLD" / "FashionContest.csv")
            << "blue_energy_default," << kFCBlueEnergyDefault << ",max_finished_count,20\n";
        engine::Resources::set_root(folder.string());
        engine::Resources::UnloadCachedAssetsForTests();
        BuildContext();
        StartModule();
    }
    void TearDown() override {
        StopModule();
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        GameDbTest::TearDown();
    }

    void BuildContext() {
        contextRoot_ = engine::GameObject::Create("FCContextRoot");
        context_ = std::make_unique<inject::Context>(contextRoot_.get());
        auto& b = binder();
        b.Bind<fw::StartSignal>().ToSingleton();
        b.Bind<fw::StartSceneSignal>().ToSingleton();
        b.Bind<fw::GameStateModel>().ToSingleton();
        b.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        b.Bind<fw::SyncStatesSignal>().ToSingleton();
        b.Bind<game::GameRecordStateModel>().ToSingleton();
        b.Bind<game::GameSaveModule>().ToSingleton();
        studio::MirraRoot::set_Context(context_.get());
        binder().GetInstance<game::GameSaveModule>()->InitData();
    }

    // The module as the start module binds it, with its data cache set up as the bridge does.
    void StartModule() {
        moduleObject_ = engine::GameObject::Create("FCModule");
        module_ = moduleObject_->AddComponent<game::FashionContestModule>();
        module_->Init(studio::ModuleId());
        module_->InitDataCache();
    }
    void StopModule() {
        if (module_) {
            module_->Clean();
        }
        if (moduleObject_) {
            engine::Object::DestroyImmediate(moduleObject_.get());
        }
        module_ = nullptr;
    }
    // The next start: new models read from the game database, a new module.
    void StartAgain() {
        StopModule();
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        if (contextRoot_) {
            engine::Object::DestroyImmediate(contextRoot_.get());
        }
        BuildContext();
        StartModule();
    }

    inject::InjectionBinder& binder() { return context_->injectionBinder(); }
    game::GameSaveModule& save() { return *binder().GetInstance<game::GameSaveModule>(); }
    game::FashionContestModule& module() { return *module_; }
    std::string StoredSave() {
        return fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'GameSaveData'");
    }

    engine::Ref<engine::GameObject> contextRoot_;
    std::unique_ptr<inject::Context> context_;
    engine::Ref<engine::GameObject> moduleObject_;
    engine::Ref<game::FashionContestModule> module_;
};

} // namespace fctest
