// The keyed request pool: one server request per key at a time, results cached by key and handed to
// the caller that asked last, a request without data not cached, and Clear forgetting only the
// pending requests.
#include "game/dress/FCDataRequestPool.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fctest {

class FCPoolHost : public engine::MonoBehaviour {
    HF_COMPONENT(FCPoolHost, "fctest::FCPoolHost")
public:
    FCPoolHost() = default;
    FCPoolHost(const FCPoolHost&) = default;
};

// A scripted server: each request waits until its key is answered, then hands the answer (none for
// a failure) to the pool.
struct FCPoolServer {
    std::map<int, std::optional<std::string>> answers;
    std::vector<int> asked;

    game::FCDataRequestPool<int, std::string>::RequestDelegate Delegate() {
        return [this](const int& key, std::function<void(std::optional<std::string>)> done) {
            return Fetch(key, std::move(done));
        };
    }
    engine::Routine Fetch(int key, std::function<void(std::optional<std::string>)> done) {
        asked.push_back(key);
        engine::WaitUntil answered{[this, key] { return answers.count(key) > 0; }};
        co_yield std::move(answered);
        std::optional<std::string> answer = answers[key];
        answers.erase(key);
        done(answer);
    }
};

class FCDataRequestPoolTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host_ = engine::GameObject::Create("FCPoolHost")->AddComponent<FCPoolHost>();
        pool_.emplace(host_.get());
    }
    void TearDown() override {
        pool_.reset();
        EngineFixture::TearDown();
    }
    // A get action that notes what it heard under its name.
    game::FCDataRequestPool<int, std::string>::GetAction Note(const std::string& name) {
        return [this, name](std::optional<std::string> data) { heard.push_back(name + ":" + data.value_or("none")); };
    }

    engine::Ref<FCPoolHost> host_;
    std::optional<game::FCDataRequestPool<int, std::string>> pool_;
    FCPoolServer server;
    std::vector<std::string> heard;
};

TEST_F(FCDataRequestPoolTest, TwoAsksForOneKeyMakeOneRequestAndTheLastAskerGetsTheResult) {
    pool_->Request(7, server.Delegate(), Note("first"));
    pool_->Request(7, server.Delegate(), Note("second"));
    pool_->Request(8, server.Delegate(), Note("other"));
    StepFrames(2);
    EXPECT_TRUE(pool_->InRequest());
    EXPECT_EQ(server.asked, (std::vector<int>{7, 8}));
    server.answers[7] = "page7";
    StepFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"second:page7"}));
    EXPECT_TRUE(pool_->InRequest()) << "key 8 is still on its way";
    server.answers[8] = "page8";
    StepFrames(2);
    EXPECT_FALSE(pool_->InRequest());
    EXPECT_EQ(pool_->GetValue(7), std::optional<std::string>("page7"));

    // A cached key answers in the call, without asking the server.
    heard.clear();
    pool_->Request(7, server.Delegate(), Note("cached"));
    EXPECT_EQ(heard, (std::vector<std::string>{"cached:page7"}));
    EXPECT_FALSE(pool_->InRequest());
    EXPECT_EQ(server.asked.size(), 2u);
}

TEST_F(FCDataRequestPoolTest, ARequestWithoutDataIsNotCachedSoTheNextAskGoesToTheServer) {
    pool_->Request(3, server.Delegate(), Note("failed"));
    StepFrames(1);
    server.answers[3] = std::nullopt;
    StepFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"failed:none"}));
    EXPECT_FALSE(pool_->GetValue(3).has_value());
    EXPECT_FALSE(pool_->InRequest());

    pool_->Request(3, server.Delegate(), Note("again"));
    StepFrames(1);
    server.answers[3] = "profile3";
    StepFrames(2);
    EXPECT_EQ(server.asked, (std::vector<int>{3, 3}));
    EXPECT_EQ(heard.back(), "again:profile3");
    EXPECT_EQ(pool_->GetValue(3), std::optional<std::string>("profile3"));
}

TEST_F(FCDataRequestPoolTest, ClearForgetsPendingRequestsWhileTheirRoutinesStillDeliver) {
    pool_->Request(1, server.Delegate(), Note("before clear"));
    StepFrames(1);
    pool_->Clear();
    EXPECT_FALSE(pool_->InRequest());
    // The key is free again: a new ask starts its own request.
    pool_->Request(1, server.Delegate(), Note("after clear"));
    EXPECT_TRUE(pool_->InRequest());
    StepFrames(1);
    EXPECT_EQ(server.asked, (std::vector<int>{1, 1}));
    server.answers[1] = "entry1";
    StepFrames(3);
    EXPECT_EQ(pool_->GetValue(1), std::optional<std::string>("entry1"));
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "before clear:entry1");
    EXPECT_TRUE(pool_->InRequest()) << "the finished routine leaves the newer request pending";
}

TEST_F(FCDataRequestPoolTest, ADelegateLessRequestEndsWithNothingAndAGoneHostAnswersAtOnce) {
    pool_->Request(5, nullptr, Note("no delegate"));
    StepFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"no delegate:none"}));
    EXPECT_FALSE(pool_->InRequest());

    engine::Object::DestroyImmediate(host_->gameObject());
    pool_->Request(6, server.Delegate(), Note("no host"));
    EXPECT_EQ(heard.back(), "no host:none");
    EXPECT_FALSE(pool_->InRequest());
    EXPECT_TRUE(server.asked.empty());
}

} // namespace fctest

HF_REGISTER_COMPONENT(fctest::FCPoolHost)
