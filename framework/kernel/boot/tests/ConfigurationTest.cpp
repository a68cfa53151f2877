// The configuration cascade and merge, the logger document and the settings asset.
#include "framework/core/logging/CoreLogger.h"
#include "framework/core/logging/ServerLoggerProvider.h"
#include "framework/kernel/boot/ConfigurationService.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/boot/GameIdentity.h"
#include "framework/kernel/boot/GameProperties.h"
#include "framework/kernel/boot/IConfigurationService.h"
#include "framework/kernel/boot/LgxSettingsData.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/inject/Context.h"
#include "runtime/json/JsonMapper.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kerneltest {

// Writes JSON documents into a temporary resources folder and checks what configuration, logger
// thresholds and server addresses come out of them, plus the default settings and a few small
// records. The fixture points the engine's resources root at that folder, clears the static state
// of GameApplication and CoreLogger before and after the test body, and finally restores the old
// root. A document must be on disk before it is first asked for, because its parsed form is kept.
// The reading side is GameApplication::GetConfiguration, a ConfigurationService made by hand or by
// the injection binder, or a component on a scene object.
class ConfigurationTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        // The root is shared by the whole process, so it is remembered here for TearDown to put
        // back.
        previousRoot_ = engine::Resources::root();
        resources_ = tempRoot() / "Resources";
        std::filesystem::create_directories(resources_);
        engine::Resources::set_root(resources_.string());
        fw::GameApplication::ResetStaticsForTests();
        fw::CoreLogger::ResetForTests();
        platform_ = engine::RuntimePlatformName(engine::Application::platform());
    }
    void TearDown() override {
        // Documents cached from this test's folder would otherwise still answer in the next test.
        fw::GameApplication::ResetStaticsForTests();
        fw::CoreLogger::ResetForTests();
        engine::Resources::set_root(previousRoot_);
        hftest::EngineFixture::TearDown();
    }
    // The name may itself hold a folder: "Framework" and "Config/connection" give
    // Resources/Framework/Config/connection.json, hence the creation of the parent path and not
    // just of the folder. The stream is a temporary, so the text is flushed and closed before the
    // method returns.
    void Write(const std::string& folder, const std::string& name, const std::string& text) {
        const auto path = resources_ / folder / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    std::filesystem::path resources_;
    std::string previousRoot_;
    std::string platform_;
};

TEST_F(ConfigurationTest, EarlierFolderWinsPerTopLevelKeyAcrossTheCascade) {
    struct Case {
        std::string folder;
        std::string text;
    };
    // Most specific first; each copy contributes only the keys the earlier ones lack.
    const std::vector<Case> copies = {
        {platform_ + "/LocalFramework", R"({"server":"platform-local"})"},
        {"LocalFramework", R"({"server":"local","serverDev":"local-dev","nested":{"a":1}})"},
        {platform_ + "/Framework", R"({"clientVersion":"7","nested":{"a":2,"b":3}})"},
        {"Framework", R"({"server":"shared","syncType":"Off"})"},
    };
    // All four copies have to exist before GetConfiguration runs, since its first result is
    // cached.
    for (const auto& c : copies) {
        Write(c.folder, "Config/connection", c.text);
    }
    auto doc = fw::GameApplication::GetConfiguration("connection");
    // "server" stands in three copies and the platform's LocalFramework wins; "serverDev" comes
    // from the second copy, "clientVersion" from the third and "syncType" from the last, each
    // being the only one to have it.
    const std::vector<std::pair<std::string, std::string>> expected = {{"server", "platform-local"},
                                                                       {"serverDev", "local-dev"},
                                                                       {"clientVersion", "7"},
                                                                       {"syncType", "Off"}};
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(fw::DataElement::ToText((*doc)[key]), value) << key;
    }
    // Objects are not merged key by key.
    EXPECT_FALSE((*doc)["nested"]->ContainsKey("b"));
    // Cached: the very same element.
    EXPECT_EQ(fw::GameApplication::GetConfiguration("connection").get(), doc.get());

    // Built without a binder, so Init has to be called before the getters are used.
    fw::ConfigurationService service;
    service.Init();
    EXPECT_EQ(service.GetServerUrl(), "platform-local");
    EXPECT_EQ(service.GetConfigParam("absent"), "N/A");
}

TEST_F(ConfigurationTest, TheInjectedServiceAnswersTheConnectionDocumentWithoutBeingInitialisedByHand) {
    Write("Framework", "Config/connection", R"({"server":"live:1","serverDev":"dev:1"})");
    auto* root = engine::GameObject::Create("Root");
    {
        // The inner scope ends the context before the root object it was built on is destroyed.
        inject::Context context(root);
        context.injectionBinder().Bind<fw::ConfigurationService>().ToSingleton();
        auto service = context.injectionBinder().GetInstance<fw::ConfigurationService>();
        ASSERT_NE(service, nullptr);
        // No Init call precedes this: the instance must arrive from the binder with the document
        // already available to it.
        EXPECT_EQ(service->GetServerUrl(), "live:1");
        EXPECT_EQ(service->GetConfigParam("serverDev"), "dev:1");
        EXPECT_EQ(service->GetConfigParam("absent"), "N/A");
    }
    engine::Object::DestroyImmediate(root);
}

TEST_F(ConfigurationTest, AConnectionDocumentThatIsNoJsonLeavesTheInjectedServiceAnsweringNA) {
    // The text breaks off after the comma. Although "server" is readable up to there, nothing of a
    // broken document is used, so even that key answers "N/A" below.
    Write("Framework", "Config/connection", R"({"server":"live:1",)");
    auto* root = engine::GameObject::Create("Root");
    {
        inject::Context context(root);
        context.injectionBinder().Bind<fw::ConfigurationService>().ToSingleton();
        // The parse failure must stay inside the service and show up only in the log, not as an
        // exception from the binder.
        EXPECT_NO_THROW(context.injectionBinder().GetInstance<fw::ConfigurationService>());
        auto service = context.injectionBinder().GetInstance<fw::ConfigurationService>();
        ASSERT_NE(service, nullptr);
        EXPECT_EQ(service->GetServerUrl(), "N/A");
        EXPECT_EQ(service->GetConfigParam("serverDev"), "N/A");
    }
    engine::Object::DestroyImmediate(root);
    ExpectLogContains("the connection configuration cannot be read");
}

TEST_F(ConfigurationTest, MissingDocumentIsTheNullElementAndEmptyIdReadsGameConfig) {
    // The result is dereferenced at once: a missing document gives an element that reports IsNull,
    // not a null pointer.
    EXPECT_TRUE(fw::GameApplication::GetConfiguration("nothing")->IsNull());
    Write("Framework", "Config/gameConfig", R"({"title":"farm"})");
    EXPECT_EQ(fw::DataElement::ToText((*fw::GameApplication::GetConfiguration(""))["title"]), "farm");
}

TEST_F(ConfigurationTest, LoggerThresholdsMatchSeverityNamesInAnyCaseAndRefuseUnknownOnes) {
    const int tasks = fw::CoreLogger::RegisterModule("Tasks");
    const int scene = fw::CoreLogger::RegisterModule("SceneManager");
    // A value other than 0 is set beforehand so that the final 0 proves the reset took place.
    fw::CoreLogger::SetThreshold(scene, 700);
    Write("Framework", "Config/logger", R"({"Tasks":"warning","SceneManager":"loud"})");
    auto* app = engine::GameObject::Create("Kernel")->AddComponent<fw::GameApplication>();
    app->LoadLoggerConfig();
    EXPECT_EQ(fw::CoreLogger::GetThreshold(tasks), fw::CoreLogger::Severity::Warning);
    // No "Default": every module is reset to 0 first; the unknown word changes nothing after that.
    EXPECT_EQ(fw::CoreLogger::GetThreshold(scene), 0);
    ExpectLogContains("unknown severity \"loud\" for log module SceneManager");
}

// The network log provider's server comes from the "serverLogger" configuration through the
// reader the kernel installs; without the document the provider keeps its default. Each case in a
// world of its own: the resources keep a document read once.
struct ServerLoggerCase {
    const char* document; // null: none
    const char* ip;
    // 0 when a document exists but its port is absent or not a number.
    int port;
};

class ServerLoggerConfigurationTest : public ConfigurationTest,
                                      public ::testing::WithParamInterface<ServerLoggerCase> {};

TEST_P(ServerLoggerConfigurationTest, TheNetworkLoggerReadsItsServerFromTheServerLoggerConfiguration) {
    const ServerLoggerCase& c = GetParam();
    auto* go = engine::GameObject::Create("Probe");
    go->SetActive(false);
    auto* provider = go->AddComponent<fw::ServerLoggerProvider>();
    // The document appears only after the component was added, so the expected addresses hold only
    // if it is read no earlier than GetServerAddress.
    if (c.document != nullptr) {
        Write("Framework", "Config/serverLogger", c.document);
    }
    const fw::ServerAddress address = provider->GetServerAddress();
    EXPECT_EQ(address.ip, c.ip);
    EXPECT_EQ(address.port, c.port);
}

INSTANTIATE_TEST_SUITE_P(Documents, ServerLoggerConfigurationTest,
                         ::testing::Values(ServerLoggerCase{nullptr, "127.0.0.1", 28777},
                                           ServerLoggerCase{R"({"ip":"10.1.2.3","port":4000})", "10.1.2.3", 4000},
                                           ServerLoggerCase{R"({"ip":"10.1.2.4"})", "10.1.2.4", 0},
                                           ServerLoggerCase{R"({"ip":"10.1.2.5","port":"many"})", "10.1.2.5", 0},
                                           ServerLoggerCase{R"({"port":4001})", "", 4001}));

TEST_F(ConfigurationTest, SettingsDefaultWhenTheAssetIsMissing) {
    // The settings instance is shared and the fixture does not reset it, so the test does so
    // itself at both ends.
    fw::LgxSettingsData::ResetForTests();
    auto* settings = fw::LgxSettingsData::Instance();
    EXPECT_TRUE(settings->IsDebugEnabled());
    EXPECT_FALSE(settings->IsCoreLoggerEnabled());
    EXPECT_EQ(settings->ToString(), "isConnectionEnabled:True");
    EXPECT_EQ(fw::LgxSettingsData::Instance(), settings);
    // The setter reaches beyond the settings object: it also switches the logger on, which the
    // next check reads from CoreLogger.
    settings->set_IsCoreLoggerEnabled(true);
    EXPECT_TRUE(fw::CoreLogger::Enabled());
    fw::LgxSettingsData::ResetForTests();
}

} // namespace kerneltest

namespace kerneltest {

// Needs no fixture, as neither the engine nor the resources folder is touched.
TEST(ConfigurationRecordsTest, AddressTextAndTheRecordsReadBackByMemberName) {
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((fw::ServerAddress{"10.0.0.2", 8080}).ToString(), "10.0.0.2:8080");
    EXPECT_EQ(fw::ServerAddress{}.ToString(), ":0");

    const auto identity = json::FromJson<fw::GameIdentity>(R"({"title":"Horse Farm"})");
    ASSERT_TRUE(identity.ok());
    EXPECT_EQ(identity.value().title, "Horse Farm");
    const auto properties = json::FromJson<fw::GameProperties>(R"({"leaderboardId":"lb_main"})");
    ASSERT_TRUE(properties.ok());
    EXPECT_EQ(properties.value().leaderboardId, "lb_main");
    EXPECT_EQ(json::ToJson(fw::GameProperties{"x"}), R"({"leaderboardId":"x"})");
}

} // namespace kerneltest
