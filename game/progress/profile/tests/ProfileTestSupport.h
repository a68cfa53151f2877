#pragma once
// The world of the profile tests: the popup world with the game record and the global game data
// bound, a fresh record read back from the database on NextStart, and popup templates that are a
// bare popup of a type.
#include "game/core/GameGlobalData.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/tests/PopupTestSupport.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/resources/Resources.h"

#include <string>
#include <vector>

namespace profiletest {

class ProfileWorldTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        NextStart();
        global_ = studio::MirraGlobalData::Create<game::GameGlobalData>();
        binder().Bind<game::GameGlobalData>().ToValue(global_);
    }
    void TearDown() override {
        for (const std::string& path : templates_) {
            engine::Templates::Unregister(path);
        }
        engine::Resources::UnloadCachedAssetsForTests();
        global_.reset();
        PopupTest::TearDown();
    }
    // The record as the next start of the game reads it from the database.
    game::GameRecordStateModel& NextStart() {
        binder().Unbind<game::GameRecordStateModel>();
        binder().Bind<game::GameRecordStateModel>().ToSingleton();
        return record();
    }
    game::GameRecordStateModel& record() { return *binder().GetInstance<game::GameRecordStateModel>(); }
    // A template at path whose root carries a popup of type T (set up further by setup).
    template <class T, class Setup>
    void RegisterPopup(const std::string& path, Setup setup) {
        templates_.push_back(path);
        engine::Templates::Register(path, [path, setup] {
            auto* root = engine::GameObject::Create(path);
            auto* popup = root->AddComponent<T>();
            setup(*root, *popup);
            return root;
        });
    }
    template <class T> void RegisterPopup(const std::string& path) {
        RegisterPopup<T>(path, [](engine::GameObject&, T&) {});
    }

    std::shared_ptr<game::GameGlobalData> global_;
    std::vector<std::string> templates_;
};

} // namespace profiletest
