// A lock that opens with the player's level: closed below it, opening on the level-up that
// reaches it (once), open from the start for a player already there.
#include "game/core/tests/GoodsTestSupport.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/ui/CommonLockLevel.h"

#include <gtest/gtest.h>

namespace uitest {

using CommonLockLevelTest = goodstest::GoodsWorldTest;

TEST_F(CommonLockLevelTest, ItOpensOnTheLevelUpThatReachesItsLevel) {
    record().set_level(3);
    auto* root = engine::GameObject::Create("Feature");
    auto* badge = engine::GameObject::Create("Lock", root->transform());
    auto* lock = root->AddComponent<game::CommonLockLevel>();
    lock->lockObj = badge;
    int opened = 0;
    lock->OnUnlockAction = [&] { ++opened; };
    lock->SetUnlockLevel(5);
    EXPECT_TRUE(lock->isLock);
    EXPECT_TRUE(badge->activeSelf());

    struct Step {
        int level;
        bool locked;
        int opened;
    };
    for (const Step& s : {Step{4, true, 0}, Step{5, false, 1}, Step{6, false, 1}}) {
        record().set_level(s.level);
        game::UiXpControl::LevelUpSignal().Dispatch(s.level);
        EXPECT_EQ(lock->isLock, s.locked) << "level " << s.level;
        EXPECT_EQ(badge->activeSelf(), s.locked) << "level " << s.level;
        EXPECT_EQ(opened, s.opened) << "level " << s.level;
    }

    auto* other = engine::GameObject::Create("Other")->AddComponent<game::CommonLockLevel>();
    int otherOpened = 0;
    other->OnUnlockAction = [&] { ++otherOpened; };
    other->SetUnlockLevel(2);
    EXPECT_FALSE(other->isLock);
    EXPECT_EQ(otherOpened, 0) << "open from the start is no opening";
}

} // namespace uitest
