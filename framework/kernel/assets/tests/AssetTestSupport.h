#pragma once
// Shared by the asset tests: an engine fixture with a fresh bundle cache and logger, a wait that
// steps the engine while real sockets answer, and the asset manager set up against a local server.
#include "framework/core/logging/CoreLogger.h"
#include "framework/core/tasks/TaskFactory.h"
#include "framework/kernel/assets/AssetManager.h"
#include "framework/kernel/boot/ServiceResolver.h"
#include "runtime/engine/bundles/AssetBundle.h"
#include "runtime/engine/bundles/Caching.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/resources/TextAsset.h"
#include "testing/engine/EngineFixture.h"
#include "testing/servers/assetcatalog/AssetCatalogServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace assetstest {

inline std::string BundleFolder(const std::string& name) {
    return (std::filesystem::path(HF_TEST_DATA_DIR) / "bundles" / name).string();
}

// The text of a text asset; "<none>" for none, "<not text>" for another kind.
inline std::string TextOf(const engine::Object* o) {
    if (o == nullptr) {
        return "<none>";
    }
    auto* text = dynamic_cast<const engine::TextAsset*>(o);
    return text ? text->text() : "<not text>";
}

class AssetsFixture : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Caching::ResetForTests();
        fw::CoreLogger::ResetForTests();
        fw::LoggerModules::Register();
    }
    void TearDown() override {
        resolver_.reset();
        EngineFixture::TearDown();
        // After the engine: its web worker has closed its connections, so the server stops at once.
        server_.reset();
        engine::Caching::ResetForTests();
        fw::CoreLogger::ResetForTests();
    }

    // The test's local asset server, made on first use and stopped after the engine.
    hftest::AssetCatalogServer& Server() {
        if (!server_) {
            server_ = std::make_unique<hftest::AssetCatalogServer>();
        }
        return *server_;
    }

    // An asset manager on its own object, pointed at the server for both catalog and bundles, with
    // a task factory beside it standing in for the kernel that runs service initialisers.
    fw::AssetManager* MakeManager(const hftest::AssetCatalogServer& server) {
        auto* go = engine::GameObject::Create("Assets");
        kernel_ = go->AddComponent<fw::TaskFactory>();
        auto* manager = go->AddComponent<fw::AssetManager>();
        manager->assetServerAddress = fw::ServerAddress{server.host(), server.port()};
        manager->bundleServerAddress = fw::ServerAddress{server.host(), server.port()};
        resolver_ = std::make_unique<fw::ServiceResolver>(*kernel_, 0);
        StepFrames(1);
        return manager;
    }

    fw::TaskPtr StartCatalogFetch(fw::AssetManager& manager) {
        fw::TaskPtr init = manager.GetInitializer(*resolver_);
        init->Start(-1.0f);
        return init;
    }

    void FetchCatalog(fw::AssetManager& manager) {
        fw::TaskPtr init = StartCatalogFetch(manager);
        ASSERT_TRUE(StepUntil([&] { return init->State() == fw::TaskState::Done; }))
            << "the catalog never came";
        ASSERT_TRUE(manager.CatalogReady());
    }

    // Starts a deferred load and waits for its ending; the ending and the result's text.
    struct Outcome {
        fw::TaskEnding ending = fw::TaskEnding::Cancelled;
        std::string text;
        int resultEvents = 0;
    };
    Outcome Load(fw::IAssetManager& manager, const std::string& path) {
        Outcome out;
        bool ended = false;
        fw::AssetTaskPtr task = manager.LoadResource<engine::TextAsset>(path);
        task->SubscribeResultSet([&](const engine::Ref<engine::Object>&) { ++out.resultEvents; });
        task->Start(
            [&](fw::TaskEnding e) {
                out.ending = e;
                ended = true;
            },
            -1.0f);
        EXPECT_TRUE(StepUntil([&] { return ended; })) << "the load of " << path << " never ended";
        out.text = TextOf(task->Result().get());
        return out;
    }

    fw::TaskFactory* kernel_ = nullptr;
    std::unique_ptr<fw::ServiceResolver> resolver_;
    std::unique_ptr<hftest::AssetCatalogServer> server_;
};

} // namespace assetstest
