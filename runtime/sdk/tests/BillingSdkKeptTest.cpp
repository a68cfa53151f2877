// The billing stand-in's kept purchases across restarts: a refused write keeps the file as it was,
// and transaction ids are never handed out twice, even after the kept purchases are lost.
#include "runtime/sdk/BillingSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

namespace sdktest {
namespace {

// Binary mode keeps the bytes as they are on disk, so two reads can be compared exactly. A file
// that cannot be opened reads as an empty string.
std::string ReadKeptText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class BillingSdkKeptTest : public hftest::EngineFixture {
protected:
    std::filesystem::path Kept() const { return persistentDataPath() / sdk::BillingSdk::KeptFileName; }
    std::filesystem::path Counter() const { return persistentDataPath() / sdk::BillingSdk::CounterFileName; }

    // Buys the product; the transaction id of the answer the game gets.
    std::string Buy(const std::string& productId) {
        auto& billing = sdk::BillingSdk::Current();
        std::string transaction;
        // The subscription lives until the function returns, so it still listens during the
        // stepped frame. If no answer comes by then, the returned id is empty.
        auto subscription = billing.PurchasedEvent().SubscribeScoped(
            [&](const sdk::BillingSdk::Answer& answer) { transaction = answer.transactionId; });
        billing.PurchaseItem(productId);
        StepFrames(1);
        return transaction;
    }
};

TEST_F(BillingSdkKeptTest, ARefusedWriteKeepsTheKeptPurchasesAsTheyWere) {
    const std::string first = Buy("gems_small");
    ASSERT_FALSE(first.empty());
    const std::string before = ReadKeptText(Kept());
    // The file must already hold the first purchase, or the later comparison with this text would
    // prove little.
    ASSERT_NE(before.find(first), std::string::npos);

    auto& billing = sdk::BillingSdk::Current();
    billing.set_DiskFullForTests(true);
    // Clears earlier messages, so the expected write error must come from the calls made while the
    // disk is full.
    ClearLog();
    const std::string refused = Buy("gems_small");
    EXPECT_TRUE(billing.ConsumePurchase("gems_small", first)) << "consumed in memory, as the store does";
    ExpectLogContains("BillingSdk: cannot write");
    EXPECT_EQ(ReadKeptText(Kept()), before) << "the kept purchases as they were, not an empty file";
    // A refused write must not leave a temporary file behind either.
    for (const auto& entry : std::filesystem::directory_iterator(persistentDataPath())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }

    // Once the disk takes writes again, the purchases held in memory are kept.
    billing.set_DiskFullForTests(false);
    // This third purchase causes a write that succeeds, and it must carry the whole state in
    // memory, including the changes made while writes were refused.
    Buy("gems_small");
    billing.SimulateRestart();
    std::set<std::string> unconsumed;
    for (const auto& a : billing.Unconsumed()) {
        unconsumed.insert(a.transactionId);
    }
    // The first purchase was consumed while the disk was full, so its absence after the restart
    // shows that the consumption was kept too.
    EXPECT_EQ(unconsumed.count(first), 0u);
    EXPECT_EQ(unconsumed.count(refused), 1u) << "the purchase bought while the disk was full";
}

TEST_F(BillingSdkKeptTest, AStartAfterLosingTheKeptPurchasesReusesNoTransactionId) {
    struct Case {
        const char* name;
        std::function<void()> lose;
    };
    // The first two cases spoil only the kept purchases and leave the counter file alone. The last
    // one cuts the JSON off in the middle and empties the counter as well, so neither file can
    // supply the next id.
    const std::vector<Case> cases{
        {"the kept file deleted", [this] { std::filesystem::remove(Kept()); }},
        {"the kept file left empty by a full disk", [this] { std::ofstream(Kept(), std::ios::trunc); }},
        {"the kept file and the counter unreadable",
         [this] {
             std::ofstream(Kept(), std::ios::trunc) << "{\"unconsumed\": [";
             std::ofstream(Counter(), std::ios::trunc);
         }},
    };
    // Shared by all cases, so ids must differ across them too: three cases with four purchases
    // each need twelve different ids. An empty id, from a purchase without an answer, would pass
    // only once.
    std::set<std::string> handedOut;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 3; ++i) {
            const std::string id = Buy("gems_small");
            EXPECT_TRUE(handedOut.insert(id).second) << id << " was handed out before";
        }
        // The files are damaged before the restart, so that the new engine's billing service has
        // to start without them.
        c.lose();
        RestartEngine();
        const std::string next = Buy("gems_small");
        EXPECT_TRUE(handedOut.insert(next).second) << next << " was handed out before";
    }
}

} // namespace
} // namespace sdktest
