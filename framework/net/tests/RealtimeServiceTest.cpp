// The null realtime service: a kernel component that the service resolver hands out for the
// realtime multiplayer interface, joining nothing and sending nothing.
#include "framework/kernel/boot/ServiceResolver.h"
#include "framework/core/tasks/TaskFactory.h"
#include "framework/net/NullRealtimeService.h"
#include "runtime/engine/core/GameObject.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class RealtimeNullServiceTest : public hftest::EngineFixture {};

TEST_F(RealtimeNullServiceTest, TheResolverServesTheKernelsNullServiceWhichSendsNothingAndIsMaster) {
    engine::GameObject* kernel = engine::GameObject::Create("Kernel");
    auto* factory = kernel->AddComponent<fw::TaskFactory>();
    auto* service = kernel->AddComponent<fw::NullRealtimeService>();
    fw::ServiceResolver resolver(*factory, 0);
    EXPECT_EQ(resolver.AddServices<fw::IRealtimeMultiplayerService>(), 1);
    // The kernel hands its service components over without owning them.
    resolver.AddProvider(fw::ServicePtr(std::shared_ptr<void>(), static_cast<fw::IService*>(service)), 0);

    auto realtime = resolver.Get<fw::IRealtimeMultiplayerService>();
    ASSERT_EQ(realtime.get(), static_cast<fw::IRealtimeMultiplayerService*>(service));
    realtime->Init();
    realtime->StartQuickMatch(2, 4);
    EXPECT_EQ(realtime->SendRawMessageToAllPeers({1, 2, 3}, true), "");
    EXPECT_TRUE(realtime->IsMaster());
    realtime->DisconnectFromMatch();
}

} // namespace
