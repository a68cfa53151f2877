// The asset manager as a kernel service: the resolver prefers the component found under the kernel
// over the built-in fallback, and the catalog fetch works both frame by frame and inline.
#include "AssetTestSupport.h"

#include "framework/kernel/assets/VexaAssetManager.h"

namespace assetstest {
namespace {

using hftest::AssetCatalogServer;

class AssetServiceTest : public AssetsFixture {
protected:
    // The resolver as the kernel sets it up: the component as a provider, the built-in manager as
    // the fallback factory.
    void RegisterProviders(fw::AssetManager& manager) {
        resolver_->AddService<fw::IAssetManager>();
        resolver_->AddProvider(fw::ServicePtr(std::shared_ptr<void>(), static_cast<fw::IService*>(&manager)),
                               0);
        resolver_->AddProvider<fw::VexaAssetManager>(
            [this] { return std::make_shared<fw::VexaAssetManager>(kernel_); });
    }
};

TEST_F(AssetServiceTest, ResolverPicksTheComponentAndFetchesItsCatalog) {
    AssetCatalogServer& server = Server();
    server.AddBundle("horses", BundleFolder("horses"), {{"Horses/Storm", "StormText"}});
    fw::AssetManager* manager = MakeManager(server);
    RegisterProviders(*manager);

    std::shared_ptr<fw::IAssetManager> resolved;
    resolver_->Get<fw::IAssetManager>(
        [&](fw::TaskEnding, std::shared_ptr<fw::IAssetManager> found) { resolved = found; });
    ASSERT_TRUE(StepUntil([&] { return resolved != nullptr; }));
    EXPECT_EQ(resolved.get(), static_cast<fw::IAssetManager*>(manager));
    EXPECT_TRUE(manager->CatalogReady());
    EXPECT_EQ(Load(*resolved, "Horses/Storm").text, "bundle storm");
}

TEST_F(AssetServiceTest, BlockingResolutionFetchesTheCatalogInline) {
    AssetCatalogServer& server = Server();
    server.AddBundle("horses", BundleFolder("horses"), {{"Horses/Storm", "StormText"}});
    fw::AssetManager* manager = MakeManager(server);
    RegisterProviders(*manager);

    auto resolved = resolver_->Get<fw::IAssetManager>();
    EXPECT_EQ(resolved.get(), static_cast<fw::IAssetManager*>(manager));
    EXPECT_TRUE(manager->CatalogReady());
    EXPECT_EQ(manager->GetBundleName("Horses/Storm"), "horses");
}

TEST_F(AssetServiceTest, UnreachableAssetServerStillGivesAWorkingManager) {
    AssetCatalogServer& server = Server();
    fw::AssetManager* manager = MakeManager(server);
    manager->assetServerAddress = fw::ServerAddress{"127.0.0.1", 1};
    RegisterProviders(*manager);

    std::shared_ptr<fw::IAssetManager> resolved;
    resolver_->Get<fw::IAssetManager>(
        [&](fw::TaskEnding, std::shared_ptr<fw::IAssetManager> found) { resolved = found; });
    ASSERT_TRUE(StepUntil([&] { return resolved != nullptr; }));
    EXPECT_EQ(resolved.get(), static_cast<fw::IAssetManager*>(manager));
    ExpectLogContains("failed to retrieve url - ");
    EXPECT_EQ(Load(*resolved, "Horses/Storm").text, "built-in storm");
}

} // namespace
} // namespace assetstest
