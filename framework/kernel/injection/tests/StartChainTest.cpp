// The bindings loader: configured pairs, refused names, null providers; the commands around the chain.
#include "framework/kernel/injection/StartChainCommands.h"
#include "framework/services/NullServices.h"
#include "platform/NullProviders.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/Context.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace kerneltest {

class LoadBindingsTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        context = std::make_unique<inject::Context>(engine::GameObject::Create("Root"));
        binder = &context->injectionBinder();
        model = std::make_shared<fw::LGXConfigModel>();
        binder->Bind<fw::LGXConfigModel>().ToValue(model);
    }
    void TearDown() override {
        context.reset();
        hftest::EngineFixture::TearDown();
    }
    void Run(std::vector<fw::LGXConfigData> records) {
        model->SetConfigs(std::move(records));
        binder->Create<fw::LoadBindingsCommand>()->Execute();
    }
    static fw::LGXConfigData Record(std::string id, std::vector<fw::BindingData> bindings) {
        fw::LGXConfigData r;
        r.id = std::move(id);
        r.bindings = std::move(bindings);
        return r;
    }
    std::unique_ptr<inject::Context> context;
    inject::InjectionBinder* binder = nullptr;
    std::shared_ptr<fw::LGXConfigModel> model;
};

TEST_F(LoadBindingsTest, ConfiguredPairIsKeptAndEveryOtherInterfaceGetsItsNullProvider) {
    Run({Record("Bindings", {{"IBillingService", "NullBillingService", {"ToSingleton", "CrossContext"}}}),
         Record("Bindings", {{"IRateUsService", "NullRateUsService", {}}})});
    ExpectLogContains("BindingLoading - Successfully binded: { Bind:IBillingService, To:NullBillingService, "
                      "Options:ToSingleton,CrossContext }");
    EXPECT_FALSE(LogContains("no provider for IBillingService"));
    // Only the first "Bindings" record counts: the second one's pair is not loaded from the table.
    ExpectLogContains("no provider for IRateUsService loaded from lgx_config json bindings, loading null "
                      "provider NullRateUsService");
    int nullLines = 0;
    for (const auto& line : LogMessages(engine::LogType::Log)) {
        nullLines += line.find("LoadBindingsCommand - no provider for ") != std::string::npos;
    }
    EXPECT_EQ(nullLines, 14);
    EXPECT_NE(binder->GetInstance<fw::IBillingService>(), nullptr);
    EXPECT_NE(binder->GetInstance<platform::ICrashTools>(), nullptr);
}

TEST_F(LoadBindingsTest, UnregisteredNamesAreRefusedAndTheBindingsAroundThemStillLoad) {
    struct Case {
        fw::BindingData binding;
    };
    const std::vector<Case> refused = {
        {{"IBillingService", "/bin/sh", {}}},
        {{"ISystemShell", "NullBillingService", {}}},
        {{"IBillingService", "NullRateUsService", {}}}, // both known, but not a registered pair
        {{"IShareService", "NullShareServiceProvider", {"Explode"}}},
    };
    std::vector<fw::BindingData> bindings{{"ICrashTools", "NullLpxCrashTools", {}}};
    for (const auto& c : refused) {
        bindings.push_back(c.binding);
    }
    bindings.push_back({"IAppInfo", "NullAppInfoService", {"ToSingleton"}});
    Run({Record("bindings", {{"IRateUsService", "NullRateUsService", {}}}), Record("Bindings", bindings)});
    for (const auto& c : refused) {
        ExpectLogContains("BindingLoading - did not load binding: " + c.binding.ToString());
    }
    ExpectLogContains("Successfully binded: { Bind:ICrashTools");
    ExpectLogContains("Successfully binded: { Bind:IAppInfo");
    // The refused interfaces still get their null providers.
    EXPECT_NE(dynamic_cast<fw::NullBillingService*>(binder->GetInstance<fw::IBillingService>().get()),
              nullptr);
    // The id "bindings" in another case is not the bindings record.
    ExpectLogContains("no provider for IRateUsService");
}

TEST(BindingDataTest, TextFormAndCloneAreIndependent) {
    fw::LGXConfigData record;
    record.id = "Bindings";
    record.bindings.push_back({"IAppInfo", "NullAppInfoService", {"ToSingleton"}});
    auto copy = record.Clone();
    copy.bindings[0].Options.push_back("CrossContext");
    EXPECT_EQ(record.bindings[0].ToString(), "{ Bind:IAppInfo, To:NullAppInfoService, Options:ToSingleton }");
    EXPECT_EQ(record.GetTableName(), "lgx_config");
    EXPECT_EQ(copy.bindings[0].Options.size(), 2u);
}

} // namespace kerneltest
