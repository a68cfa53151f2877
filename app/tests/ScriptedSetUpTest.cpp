// The scripted player sets the game up for a road (moves the clock, hands itself what stands for
// play elsewhere) by direct calls whose saves commit alone; the allowance lasts for that call, so a
// save the game makes afterwards on its own is still reported.
#include "app/ScriptedPlayer.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "testing/engine/LooseCommitCheck.h"

#include <gtest/gtest.h>

namespace {

class ScriptedSetUpTest : public goodstest::GoodsWorldTest {
protected:
    int StoredOffset() {
        const game::GameRecordData stored = Reloaded();
        auto it = stored.intKeyValueDic.find(record().timeOffsetKey);
        return it != stored.intKeyValueDic.end() ? it->second : 0;
    }
};

TEST_F(ScriptedSetUpTest, TheSetUpIsStoredAndLoggedAndASaveAfterItIsStillReported) {
    const int before = record().timeOffset();
    hftest::CaughtLooseCommits caught;
    app::ScriptedPlayer::SetUpDirectly("move the clock an hour on", "time passes on the device",
                                       [&] { record().set_timeOffset(record().timeOffset() + 3600); });
    EXPECT_TRUE(caught.reports().empty()) << caught.reports().front();
    EXPECT_EQ(StoredOffset(), before + 3600) << "the next start reads the moved clock";
    EXPECT_TRUE(log().Contains("ScriptedPlayer: direct call: move the clock an hour on (time passes on the device)"));

    // The game's own save after the set-up is no part of it.
    record().set_timeOffset(record().timeOffset() + 60);
    ASSERT_EQ(caught.reports().size(), 1u);
    EXPECT_NE(caught.reports()[0].find("GameRecordState"), std::string::npos) << caught.reports()[0];
}

} // namespace
