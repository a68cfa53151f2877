// The studio asks for the scene-lock popup without knowing the game: the request reaches the game's
// opener with the item and the unlock time, and without an opener it is refused, logged.
#include "studio/core/MirraMainController.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace studiotest {
namespace {

class SceneLockHookTest : public hftest::EngineFixture {
protected:
    void TearDown() override {
        studio::MirraMainController::set_SceneLockPopupOpener({});
        hftest::EngineFixture::TearDown();
    }
};

struct SceneLockHookCall {
    studio::MirraStoreID id;
    std::optional<base::DateTime> unlockTime;
};

TEST_F(SceneLockHookTest, RequestsReachTheGameOpenerWithItemAndTime) {
    std::vector<SceneLockHookCall> calls;
    studio::MirraMainController::set_SceneLockPopupOpener(
        [&](studio::MirraStoreID id, std::optional<base::DateTime> unlock) { calls.push_back({id, unlock}); });
    const base::DateTime later = base::DateTime::Now().AddHours(3);
    studio::MirraMainController::ShowSceneLockPopup(studio::MirraStoreID::GrandHorse, later);
    studio::MirraMainController::ShowSceneLockPopup(studio::MirraStoreID::NoAds);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].id, studio::MirraStoreID::GrandHorse);
    EXPECT_EQ(calls[0].unlockTime, std::optional<base::DateTime>(later));
    EXPECT_EQ(calls[1].id, studio::MirraStoreID::NoAds);
    EXPECT_FALSE(calls[1].unlockTime.has_value()) << "the popup picks the current time itself";
}

TEST_F(SceneLockHookTest, WithoutAnOpenerTheRequestIsRefusedAndLogged) {
    studio::MirraMainController::ShowSceneLockPopup(studio::MirraStoreID::GrandHorse);
    ExpectLogContains("no scene-lock popup is set up");
}

} // namespace
} // namespace studiotest
