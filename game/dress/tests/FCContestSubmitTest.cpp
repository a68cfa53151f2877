// The photo stage's submission: the cost is checked before anything is uploaded and charged only
// after the server accepted the entry; a refused entry (an expired contest, code 100) leads back to
// the map once its popup closed; a failed or faulted write keeps the stage, charges nothing and
// gives touch back. Checked on the stored wallet, as the next start reads it.
#include "game/core/GameRecordStateModel.h"
#include "game/dress/CPSubmitControl.h"
#include "game/dress/tests/FCContestSupport.h"
#include "online/client/NakamaRpcInfo.h"
#include "online/contest/BaaSMPBridge.h"
#include "online/contest/MPContestBridge.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace fctest {
namespace {

enum class SubmitAnswer { Success, Expired, NetworkFailure, Faulted };

class ScriptedSubmitBridge : public online::MPContestBridge {
public:
    SubmitAnswer answer = SubmitAnswer::Success;
    int writes = 0;

protected:
    async::Task<std::shared_ptr<online::MultiplayerWriteResultData>> WriteContestWorkToServer(
        const online::MPContestSubmitData&) override {
        using Result = std::shared_ptr<online::MultiplayerWriteResultData>;
        ++writes;
        if (answer == SubmitAnswer::Faulted) {
            return async::Task<Result>::FromException(std::make_exception_ptr(std::runtime_error("socket closed")));
        }
        auto result = std::make_shared<online::MultiplayerWriteResultData>();
        if (answer == SubmitAnswer::Success) {
            result->Status = online::MultiplayerWriteResultStatus::Success;
        } else {
            result->Status = online::MultiplayerWriteResultStatus::RpcError;
        }
        if (answer == SubmitAnswer::Expired) {
            auto info = std::make_shared<online::NakamaRpcInfo>();
            info->set_Status(online::ResultStatus::Completed);
            online::RpcResponsePayload payload;
            payload.Code = static_cast<online::ServerGrpcStatusCode>(100);
            result->rpcResponse = std::make_shared<online::RpcResponse>(info, payload);
        }
        return async::Task<Result>::FromResult(result);
    }
};

class FCContestSubmitTest : public FCContestWorldTest {
protected:
    void SetUp() override {
        FCContestWorldTest::SetUp();
        bridge_ = std::make_shared<ScriptedSubmitBridge>();
        online::BaaSMPBridge::Instance()->set_ContestBridge(bridge_);
    }

    game::CPSubmitControl& Stage(bool premium) {
        online::FashionContestItemData contest;
        contest.id = premium ? "premium-7" : "normal-3";
        contest.metadata = premium ? R"({"contest_type":"premium"})" : "{}";
        contest.end_time = "2099-01-01T00:00:00Z";
        online::BaaSMPBridge::Instance()->ContestCache().selectContestData = contest;
        auto* object = engine::GameObject::Create("CPSubmit");
        auto* control = object->AddComponent<game::CPSubmitControl>();
        control->OnLeaveToMap = [this] { ++leftToMap_; };
        StepFrames(1);
        // The pictures of a taken photo.
        control->m_SubmitData.texturePhoto = engine::Texture2D::Create(4, 4);
        control->m_SubmitData.textureLeaderboard = engine::Texture2D::Create(4, 4);
        control->m_SubmitData.textureGirl = engine::Texture2D::Create(4, 4);
        control->m_SubmitData.textureHorse = engine::Texture2D::Create(4, 4);
        control->m_SubmitData.roleData = R"({"girl":{"dress":[]},"horse":{"dress":[]}})";
        control->m_SubmitData.contestData = contest;
        control->m_SubmitData.InitWriteData();
        control_ = control;
        return *control;
    }
    void Finish(game::CPSubmitControl& control) {
        control.GoSubmit();
        StepSeconds(3.0f);
    }
    game::GameRecordStateModel& Record() { return *binder().GetInstance<game::GameRecordStateModel>(); }
    int StoredEnergy() {
        StartAgain();
        return module().saveData()->votingData->EnergyCount;
    }

    std::shared_ptr<ScriptedSubmitBridge> bridge_;
    engine::Ref<game::CPSubmitControl> control_;
    int leftToMap_ = 0;
};

TEST_F(FCContestSubmitTest, AnAcceptedNormalEntryTakesOneBlueEnergyAfterTheWriteAndReturnsToTheMap) {
    game::CPSubmitControl& control = Stage(false);
    Finish(control);
    EXPECT_EQ(bridge_->writes, 1);
    EXPECT_FALSE(control.InSubmit());
    EXPECT_EQ(leftToMap_, 1);
    EXPECT_TRUE(control.LastErrorText().empty());
    EXPECT_TRUE(online::BaaSMPBridge::Instance()->ContestCache().playedContests.count("normal-3"));
    EXPECT_EQ(StoredEnergy(), kFCBlueEnergyDefault - 1);
}

TEST_F(FCContestSubmitTest, APremiumEntryNeedsTenGems) {
    struct Case {
        int gems;
        int writes;
        int gemsAfter;
    };
    for (const Case c : {Case{9, 0, 9}, Case{10, 1, 0}}) {
        SCOPED_TRACE(c.gems);
        bridge_->writes = 0;
        leftToMap_ = 0;
        Record().set_diamond(c.gems);
        game::CPSubmitControl& control = Stage(true);
        Finish(control);
        EXPECT_EQ(bridge_->writes, c.writes) << "nothing is uploaded without the gems";
        EXPECT_EQ(Record().diamond(), c.gemsAfter);
        EXPECT_EQ(leftToMap_, c.writes);
        engine::Object::Destroy(control.gameObject());
        StepFrames(1);
    }
    EXPECT_EQ(StoredEnergy(), kFCBlueEnergyDefault) << "a premium entry takes no blue energy";
}

TEST_F(FCContestSubmitTest, FailedWritesChargeNothingAndSayWhy) {
    struct Case {
        SubmitAnswer answer;
        std::string text;
        int leftToMap;
    };
    const Case cases[] = {
        {SubmitAnswer::Expired, "The contest has expired. Go back and enjoy other open contests!", 1},
        {SubmitAnswer::NetworkFailure, "Failed to connect server", 0},
        // A faulted write task still ends the wait: the stage does not stay frozen.
        {SubmitAnswer::Faulted, "Failed to connect server", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " " + std::to_string(static_cast<int>(c.answer)));
        bridge_->answer = c.answer;
        leftToMap_ = 0;
        game::CPSubmitControl& control = Stage(false);
        Finish(control);
        EXPECT_FALSE(control.InSubmit()) << "the busy state ends";
        EXPECT_FALSE(control.InConsume());
        EXPECT_EQ(control.LastErrorText(), c.text);
        EXPECT_EQ(leftToMap_, c.leftToMap);
        EXPECT_EQ(online::BaaSMPBridge::Instance()->CurrEnergyCount(), kFCBlueEnergyDefault);
        engine::Object::Destroy(control.gameObject());
        StepFrames(1);
    }
    EXPECT_EQ(StoredEnergy(), kFCBlueEnergyDefault);
}

TEST_F(FCContestSubmitTest, WithoutBlueEnergyNothingIsUploaded) {
    module().saveData()->votingData->EnergyCount = 0;
    game::CPSubmitControl& control = Stage(false);
    Finish(control);
    EXPECT_EQ(bridge_->writes, 0);
    EXPECT_EQ(leftToMap_, 0);
}

} // namespace
} // namespace fctest
