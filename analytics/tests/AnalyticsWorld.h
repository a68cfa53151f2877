#pragma once
// The analytics builders' world for tests: a game database with the game record bound in a game
// context the studio root finds, every event MirraFlurry sends recorded, and a restart that starts
// a new engine and a new record on the same stored data.

#include "analytics/MirraFlurry.h"
#include "framework/data/SyncStatesSignal.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/Context.h"
#include "studio/core/modules/MirraRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace analyticstest {

struct SentEvent {
    std::string name;
    analytics::MirraFlurry::Parameters parameters;

    // The value as text ("-" when absent): texts as they are, numbers in decimal, flags as
    // "true"/"false".
    std::string Text(const std::string& key) const {
        auto it = parameters.find(key);
        if (it == parameters.end()) {
            return "-";
        }
        const std::any& v = it->second;
        if (const auto* s = std::any_cast<std::string>(&v)) {
            return *s;
        }
        if (const auto* i = std::any_cast<int>(&v)) {
            return std::to_string(*i);
        }
        if (const auto* b = std::any_cast<bool>(&v)) {
            return *b ? "true" : "false";
        }
        return "?";
    }
    // The keys, sorted and joined by ",".
    std::string Keys() const {
        std::string out;
        for (const auto& [key, value] : parameters) {
            out += (out.empty() ? "" : ",") + key;
        }
        return out;
    }
};

class AnalyticsWorld : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        game::GameAssetsControl::ResetForTests();
        game::GameAssetsControl::InitGLD("IAPLinked",
                                         "Currency-Ratio,,Gems-Energy,Gems-Coins\n,,2,100\n,,x\n,,0.5\n", "");
        StartWorld();
    }
    void TearDown() override {
        StopWorld();
        game::GameAssetsControl::ResetForTests();
        GameDbTest::TearDown();
    }

    // A second start: a new engine and a new record read from the stored data.
    void Restart() {
        StopWorld();
        RestartEngine();
        StartWorld();
    }

    game::GameRecordStateModel& record() {
        return *context_->injectionBinder().GetInstance<game::GameRecordStateModel>();
    }

    // The recorded events of that name.
    std::vector<SentEvent> Named(const std::string& name) const {
        std::vector<SentEvent> out;
        std::copy_if(events.begin(), events.end(), std::back_inserter(out),
                     [&name](const SentEvent& e) { return e.name == name; });
        return out;
    }

    std::vector<SentEvent> events;

private:
    void StartWorld() {
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(contextRoot_);
        auto& b = context_->injectionBinder();
        b.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        b.Bind<fw::SyncStatesSignal>().ToSingleton();
        b.Bind<game::GameRecordStateModel>().ToSingleton();
        studio::MirraRoot::set_Context(context_.get());
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& parameters) {
                events.push_back(SentEvent{name, parameters});
            });
    }
    void StopWorld() {
        analytics::MirraFlurry::set_EventListener(nullptr);
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        if (contextRoot_ != nullptr) {
            engine::Object::DestroyImmediate(contextRoot_);
            contextRoot_ = nullptr;
        }
    }

    engine::GameObject* contextRoot_ = nullptr;
    std::unique_ptr<inject::Context> context_;
};

} // namespace analyticstest
