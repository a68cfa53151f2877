#pragma once
// The event migration's world for tests: a game database with the game record bound where the
// studio root finds it, the publisher SDK's analytics side on, every event sent to the
// app-analytics target and every user-property call recorded, and the events rendered as one line
// of text each ("name {json}") with the random transaction id and the device id replaced by
// stable markers.

#include "framework/data/SyncStatesSignal.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "game/core/GameRecordStateModel.h"
#include "platform/EventMigrationUtil.h"
#include "platform/analytics/EventParamValue.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/Context.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"
#include "studio/core/modules/MirraRoot.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace migrationtest {

using Params = platform::EventMigrationUtil::Params;
using List = std::vector<std::any>;

class MigrationWorld : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        sdk::PublisherAnalyticsSdk::Current().SetAnalyticsAvailable(true);
        platform::EventMigrationUtil::set_SetUserPropertiesMethod(
            [this](const platform::EventMigrationUtil::Properties& p) { properties.push_back(p); });
        StartWorld();
    }
    void TearDown() override {
        StopWorld();
        GameDbTest::TearDown();
    }

    // Without a game record in reach.
    void DropRecord() { StopWorld(); }

    game::GameRecordStateModel& record() {
        return *context_->injectionBinder().GetInstance<game::GameRecordStateModel>();
    }

    // The events sent to the app-analytics target, oldest first, as "name {json}".
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const auto& event : sdk::PublisherAnalyticsSdk::Current().LoggedEvents()) {
            if (event.targets == platform::EventMigrationUtil::TARGET_APP_ANALYTICS) {
                out.push_back(Render(event.name, event.parameters));
            }
        }
        return out;
    }
    // The transaction ids of the sent events, in order.
    std::vector<std::string> TransactionIds() const {
        std::vector<std::string> out;
        for (const auto& event : sdk::PublisherAnalyticsSdk::Current().LoggedEvents()) {
            if (const auto it = event.parameters.find("transaction_id"); it != event.parameters.end()) {
                out.push_back(platform::EventParamValue::Text(it->second));
            }
        }
        return out;
    }
    static std::string Render(const std::string& name, const Params& parameters) {
        nlohmann::ordered_json json = platform::EventParamValue::ToJson(parameters);
        if (auto it = json.find("transaction_id");
            it != json.end() && it->is_string() && it->get<std::string>().size() == 36) {
            *it = "GUID";
        }
        if (auto it = json.find("user_id");
            it != json.end() && *it == platform::EventMigrationUtil::NakamaClientUserId()) {
            *it = "DEVICE";
        }
        return name + " " + json.dump();
    }
    std::string Properties() const {
        std::string out;
        for (const auto& p : properties) {
            out += (out.empty() ? "" : " ") + nlohmann::ordered_json(p).dump();
        }
        return out;
    }
    void Clear() {
        sdk::PublisherAnalyticsSdk::Current().ClearLoggedEvents();
        properties.clear();
    }

    std::vector<platform::EventMigrationUtil::Properties> properties;

private:
    void StartWorld() {
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(contextRoot_);
        auto& b = context_->injectionBinder();
        b.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        b.Bind<fw::SyncStatesSignal>().ToSingleton();
        b.Bind<game::GameRecordStateModel>().ToSingleton();
        studio::MirraRoot::set_Context(context_.get());
    }
    void StopWorld() {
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

// One product entry of a "transaction" product set.
inline std::any Item(const std::string& name, std::any amount, Params extra = {}) {
    Params item{{"itemName", name}, {"itemAmount", std::move(amount)}, {"itemType", std::string("Goods")}};
    item.merge(extra);
    return Params{{"item", item}};
}
inline std::any Currency(const std::string& name, int amount, Params extra = {}) {
    Params currency{{"virtualCurrencyName", name},
                    {"virtualCurrencyAmount", amount},
                    {"virtualCurrencyType", std::string("GRIND")}};
    currency.merge(extra);
    return Params{{"virtualCurrency", currency}};
}

} // namespace migrationtest
