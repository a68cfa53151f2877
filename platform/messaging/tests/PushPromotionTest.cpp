// Push messages and promotions: payloads kept until the adapter is set, the promotion receiver's
// payload table, a promotion granted once into the player's record (also when reported twice and
// across a restart), the amount cap, and other payloads routed as extra information.
#include "analytics/MirraFlurry.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "game/core/GameRecordStateModel.h"
#include "platform/ExtraInfoManager.h"
#include "platform/messaging/CloudMessagingBinding.h"
#include "platform/messaging/DDNAPushAdapter.h"
#include "platform/messaging/DDNAPushManager.h"
#include "platform/messaging/DDNAPushReceiver.h"
#include "game/ui/promotions/PromoReceiver.h"
#include "game/ui/promotions/PromoUiPanel.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/inject/Context.h"
#include "runtime/sdk/CloudMessagingSdk.h"
#include "runtime/sdk/PushStatusSdk.h"
#include "studio/core/modules/MirraRoot.h"
#include "testing/money/MoneyJournalDB.h"
#include "testing/money/MoneyLedger.h"

#include <gtest/gtest.h>

#include <any>

#include <memory>
#include <string>
#include <vector>

namespace pushpromotiontest {
namespace {

using platform::PushReceiveType;

// Takes every entry and remembers what reached the extra-information route.
class RecordingHandler : public platform::IExtraInfoHandler {
public:
    // Keeps a reference to the caller's vector, so clearing that vector between cases also resets
    // what this handler has recorded.
    explicit RecordingHandler(std::vector<std::string>& seen) : seen_(seen) {}
    std::string TypeName() const override { return "RecordingHandler"; }
    bool HandleInfo(const platform::ExtraInfo& info, const std::string& source) override {
        std::string line = source + ":";
        for (const auto& [k, v] : info) {
            line += " " + k + "=" + v;
        }
        seen_.push_back(line);
        return true;
    }

private:
    std::vector<std::string>& seen_;
};

// Builds a small game world around a real database file. Building and dropping it are separate
// from SetUp and TearDown so that a test can play a restart: DropWorld, RestartEngine, a new db on
// the same file, then BuildWorld.
class PushPromotionTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        // The base class comes first because BuildWorld binds the db pointer, which has to exist
        // by then.
        GameDbTest::SetUp();
        BuildWorld();
    }
    void TearDown() override {
        // The listener captures this fixture, so it is removed before the fixture goes away.
        analytics::MirraFlurry::set_EventListener(nullptr);
        DropWorld();
        GameDbTest::TearDown();
    }

    // Leaves the adapter unset on purpose: payloads pushed before SetAdapter are kept as pending,
    // and some tests need that state.
    void BuildWorld() {
        engine::Application::set_platform(engine::RuntimePlatform::Android);
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(contextRoot_);
        auto& b = context_->injectionBinder();
        b.Bind<fw::StartSignal>().ToSingleton();
        b.Bind<fw::StartSceneSignal>().ToSingleton();
        b.Bind<fw::GameStateModel>().ToSingleton();
        // The context only borrows the database; the fixture owns it. The context must therefore
        // be dropped before db is replaced or destroyed.
        b.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        b.Bind<fw::SyncStatesSignal>().ToSingleton();
        b.Bind<game::GameRecordStateModel>().ToSingleton();
        studio::MirraRoot::set_Context(context_.get());
        // Needed for the second call after a restart, so that later checks see only what the new
        // world routed. The events_ list is not cleared here.
        routed_.clear();
        platform::ExtraInfoManager::Instance()->RegisterHandler(std::make_shared<RecordingHandler>(routed_));
        manager().Initialize();
        platform::CloudMessagingBinding::Instance()->Initialize();
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
                // An event without a promoID is recorded with nothing after the colon, for example
                // "promoReceived:", so anonymous promotions still show up in the event order.
                auto id = p.find("promoID");
                events_.push_back(name + ":" + (id == p.end() ? "" : std::any_cast<std::string>(id->second)));
            });
    }
    // The global pointer is cleared before the context is destroyed; the other way round it would
    // dangle for a moment.
    void DropWorld() {
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
    }
    // What the game's initialisation does: the promotion receiver first, then the extra-info one.
    platform::DDNAPushAdapter& SetAdapter() {
        auto* adapter = platform::DDNAPushAdapter::Instance();
        // Order matters: the extra-info receiver also accepts a promotion payload, as the test
        // without a promotion receiver shows, and would route it instead of granting it.
        promo_ = adapter->gameObject()->AddComponent<game::PromoReceiver>();
        adapter->RegisterReceiver(promo_.get());
        adapter->RegisterReceiver(std::make_shared<platform::DDNAPushReceiver>());
        // Set last, because payloads are held back only until an adapter is there, and both
        // receivers must be registered by then.
        manager().set_Adapter(adapter);
        return *adapter;
    }
    // Until this flag is true a received promotion waits; the restart test steps 30 frames without
    // it and sees no grant.
    static void MapReady() { platform::DDNAPushAdapter::Instance()->IsReadyForDeliverPromo = true; }
    static platform::DDNAPushManager& manager() { return *platform::DDNAPushManager::Instance(); }
    // The receive type travels as text, so a test can also send names the game does not know.
    static void Push(const std::string& payload, const std::string& type = "InBackground") {
        sdk::CloudMessagingSdk::Current().Deliver({payload, type});
    }
    // Fetched from the binder on each call because a restart replaces the context. Do not keep the
    // reference across DropWorld.
    game::GameRecordStateModel& record() {
        return *context_->injectionBinder().GetInstance<game::GameRecordStateModel>();
    }
    int Gems() { return record().diamond(); }

    std::unique_ptr<inject::Context> context_;
    engine::GameObject* contextRoot_ = nullptr;
    engine::Ref<game::PromoReceiver> promo_;
    std::vector<std::string> routed_;
    // Analytics events in the order they came, as "name:promoID".
    std::vector<std::string> events_;
};

// Payloads fall into four groups. A valid promotion is granted and not routed. One without a type
// or with an unusable value (text, zero, negative, fraction, beyond 32 bits) goes on as extra
// information. An unknown type or an amount above the cap is taken and dropped, so neither
// happens. An empty object or text that is not JSON also leaves no trace.
TEST_F(PushPromotionTest, PayloadTableGrantsOnlyValidPromotionsAndRoutesTheRestAsExtraInfo) {
    struct Case {
        const char* name;
        std::string payload;
        int gems;           // gems granted
        // Pairs are listed by key in alphabetical order, whatever their order in the payload.
        std::string routed; // what reached the extra-info route, if anything
    } cases[] = {
        {"empty object", "{}", 0, ""},
        {"not json", "promo!", 0, ""},
        {"no type", R"({"promoValue":5,"inGamePageKey":"SocialConnect"})", 0,
         "pushNotification: inGamePageKey=SocialConnect promoValue=5"},
        {"bad value", R"({"promoType":"GEMS","promoValue":"lots"})", 0,
         "pushNotification: promoType=GEMS promoValue=lots"},
        {"zero value", R"({"promoType":"GEMS","promoValue":0,"promoID":"z"})", 0,
         "pushNotification: promoID=z promoType=GEMS promoValue=0"},
        {"negative value", R"({"promoType":"GEMS","promoValue":-3,"promoID":"n"})", 0,
         "pushNotification: promoID=n promoType=GEMS promoValue=-3"},
        {"unknown type is taken and dropped", R"({"promoType":"HORSES","promoValue":3,"promoID":"h"})", 0,
         ""},
        {"above the cap", R"({"promoType":"GEMS","promoValue":999999,"promoID":"big"})", 0, ""},
        {"numeric text", R"({"promoType":"GEMS","promoValue":"12","promoID":"t"})", 12, ""},
        {"whole float", R"({"promoType":"GEMS","promoValue":3.0,"promoID":"f"})", 3, ""},
        {"fraction", R"({"promoType":"GEMS","promoValue":2.5,"promoID":"g"})", 0,
         "pushNotification: promoID=g promoType=GEMS promoValue=2.5"},
        {"beyond 32 bits", R"({"promoType":"GEMS","promoValue":"99999999999","promoID":"w"})", 0,
         "pushNotification: promoID=w promoType=GEMS promoValue=99999999999"},
        {"promotion with a coupon goes to the promotion only",
         R"({"promoType":"GEMS","promoValue":4,"promoID":"c","couponKey":"K1"})", 4, ""},
    };
    SetAdapter();
    MapReady();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        routed_.clear();
        // The record lives on through all cases, so the grant is measured as a difference. Each
        // promotion that can be granted has its own promoID, which keeps the repeat check from
        // hiding a result.
        const int before = Gems();
        Push(c.payload);
        StepFrames(4);
        EXPECT_EQ(Gems() - before, c.gems);
        // An empty expected text means that the route was not used at all, not that an empty line
        // arrived.
        EXPECT_EQ(routed_,
                  c.routed.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.routed});
    }
}

TEST_F(PushPromotionTest, AComponentThatIsNoPushReceiverIsNotRegisteredAndThePayloadGoesOn) {
    auto* adapter = platform::DDNAPushAdapter::Instance();
    // The adapter serves as the wrong component here. It is refused with a log line, and the list
    // must stay usable for the proper receiver registered next.
    adapter->RegisterReceiver(adapter); // a component, but no push receiver
    ExpectLogContains("the component is no push receiver");
    adapter->RegisterReceiver(std::make_shared<platform::DDNAPushReceiver>());
    manager().set_Adapter(adapter);
    MapReady();
    const int gems = Gems();
    Push(R"({"promoType":"GEMS","promoValue":6,"promoID":"x"})");
    StepFrames(4);
    EXPECT_EQ(Gems(), gems) << "no promotion receiver took it";
    EXPECT_EQ(routed_, (std::vector<std::string>{"pushNotification: promoID=x promoType=GEMS promoValue=6"}));
}

// Covers repeats at every stage: before the adapter is set, between launch and background
// delivery, and after a restart. The promotion of 30 gems arrives three times and the anonymous
// one of 70 coins twice, yet each is paid once.
TEST_F(PushPromotionTest, APromotionReportedAtLaunchAndFromTheBackgroundIsGrantedOnceEvenAfterARestart) {
    const std::string promo = R"({"promoType":"GEMS","promoValue":30,"promoID":"spring"})";
    const std::string anonymous = R"({"promoType":"COINS","promoValue":70})";
    // Before the adapter: the same text twice is kept once.
    Push(promo, "InLaunch");
    Push(promo, "InLaunch");
    EXPECT_EQ(manager().PendingPayloads().size(), 1u);
    SetAdapter();
    // After it: the plug-in reports the same message again when it is opened from the background.
    Push(promo, "InBackground");
    Push(anonymous, "InLaunch");
    Push(anonymous, "InBackground");
    // Read before the map is ready, so these are the balances without either promotion.
    const int gems = Gems();
    const int coins = record().coinNum();
    StepFrames(30);
    EXPECT_EQ(Gems(), gems) << "nothing before the map is ready";
    MapReady();
    StepFrames(4);
    EXPECT_EQ(Gems(), gems + 30);
    EXPECT_EQ(record().coinNum(), coins + 70);
    // Each promotion is reported as received once, despite the repeats. Both receipts come before
    // the first delivery because everything waited for the map.
    EXPECT_EQ(events_, (std::vector<std::string>{"promoReceived:spring", "promoReceived:",
                                                 "promoDelivered:spring", "promoDelivered:"}));
    EXPECT_FALSE(LogContains("PromoReceiver->DeliverPromo: wait for ready")) << "Info is off by default";

    // A new process: the stored list still knows both.
    DropWorld();
    // The old world is gone by now, so nothing still borrows the database that the next line
    // replaces.
    RestartEngine();
    db = MakeDb();
    // Opening the same file is what makes this a restart and not a fresh player.
    db->UseDatabaseFile(dbFile.string());
    BuildWorld();
    SetAdapter();
    MapReady();
    const int gemsAfter = Gems();
    const int coinsAfter = record().coinNum();
    EXPECT_EQ(gemsAfter, gems + 30) << "the grant was saved";
    Push(promo);
    Push(anonymous);
    StepFrames(4);
    EXPECT_EQ(Gems(), gemsAfter);
    EXPECT_EQ(record().coinNum(), coinsAfter);
    // A repeated promotion is still taken by the promotion receiver; it must not fall through to
    // the extra-information route.
    EXPECT_TRUE(routed_.empty());
}

// Without a promoID the payload itself identifies the promotion, so the same fields in any order
// must give the same key. Three orders are pushed, the last one after a restart, and only the
// first pays the 70 coins.
TEST_F(PushPromotionTest, APromotionWithoutAnIdIsTheSameWhateverTheOrderOfItsFieldsAlsoAfterARestart) {
    SetAdapter();
    MapReady();
    const int coins = record().coinNum();
    Push(R"({"promoType":"COINS","promoValue":70,"_ddCampaign":4})");
    StepFrames(4);
    EXPECT_EQ(record().coinNum(), coins + 70);
    Push(R"({"_ddCampaign":4,"promoValue":70,"promoType":"COINS"})");
    StepFrames(4);
    EXPECT_EQ(record().coinNum(), coins + 70) << "the same promotion, its fields in another order";

    DropWorld();
    RestartEngine();
    db = MakeDb();
    db->UseDatabaseFile(dbFile.string());
    BuildWorld();
    SetAdapter();
    MapReady();
    Push(R"({"promoValue":70,"_ddCampaign":4,"promoType":"COINS"})");
    StepFrames(4);
    EXPECT_EQ(record().coinNum(), coins + 70) << "the next start knows it too";
    // A promotion remembered by an earlier version as it was received is still known.
    const std::string received = R"({"promoType":"GEMS","promoValue":6,"_ddCampaign":9})";
    // Only type and value are filled in, matching the payload, which has no promoID.
    game::PromoData data;
    data.promoType = "GEMS";
    data.promoValue = 6;
    const auto tree = json::ParseTree(received);
    ASSERT_TRUE(tree.ok());
    const std::string legacy = game::PromoReceiver::ReceivedOrderKey(data, tree.value());
    // Guards the check itself: if both keys were equal, the push below would be recognised by the
    // current key and prove nothing about the received-order one.
    ASSERT_NE(legacy, game::PromoReceiver::DeliveryKey(data, tree.value()));
    // Replaces the whole stored list, a JSON array of strings, with just the received-order key.
    engine::PlayerPrefs::SetString(game::PromoReceiver::PREFS_KEY_DELIVERED, "[\"" + legacy + "\"]");
    const int gems = Gems();
    Push(received);
    StepFrames(4);
    EXPECT_EQ(Gems(), gems);
}

TEST_F(PushPromotionTest, APanelWithoutTheCurrencysBarStillGrantsIntoTheRecordAndGoesAway) {
    // The factory builds a bare panel with no currency bars under it, so the grant cannot depend
    // on a bar being found.
    engine::Templates::Register("ddna_push/PromoUiPanel", [] {
        auto* go = engine::GameObject::Create("PromoUiPanel");
        go->AddComponent<game::PromoUiPanel>();
        return go;
    });
    SetAdapter();
    MapReady();
    const int energy = record().energy();
    Push(R"({"promoType":"ENERGY","promoValue":40,"promoID":"e1"})");
    StepFrames(1);
    // The instance carries the "(Clone)" suffix. After the delivery neither the clone nor an
    // object with the plain name may be left in the scene.
    EXPECT_NE(engine::GameObject::Find("PromoUiPanel(Clone)"), nullptr) << "the panel is shown";
    StepFrames(5);
    EXPECT_EQ(record().energy(), energy + 40);
    EXPECT_EQ(engine::GameObject::Find("PromoUiPanel(Clone)"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("PromoUiPanel"), nullptr);
    // Registration is global, so it is undone for later tests. The checks above are EXPECTs, so a
    // failed one does not skip this line.
    engine::Templates::Unregister("ddna_push/PromoUiPanel");
}

// The delivered key is saved in the game record together with the grant, so a failure of the
// preferences can neither lose the grant nor allow a second one.
TEST_F(PushPromotionTest, ThePromotionIsRememberedInTheRecordWithItsGrantSoFailingPreferencesPayItOnce) {
    SetAdapter();
    MapReady();
    const std::string promo = R"({"promoType":"GEMS","promoValue":9,"promoID":"disk"})";
    // Read once, before the loop: the first round pays 9, the second pushes the same promotion and
    // must add nothing, so both rounds expect gems + 9.
    const int gems = Gems();
    for (void (*fail)() :
         {&engine::PlayerPrefs::FailNextWriteForTests, &engine::PlayerPrefs::FailNextSetForTests}) {
        fail();
        Push(promo);
        StepFrames(4);
        EXPECT_EQ(Gems(), gems + 9) << "granted once, whatever the preferences do";
        EXPECT_TRUE(game::PromoReceiver::WasDelivered("id:disk"));
    }
    // Throws away what the preferences hold only in memory, so the next check rests on the stored
    // state.
    engine::PlayerPrefs::ReloadFromDiskForTests();
    EXPECT_TRUE(game::PromoReceiver::WasDelivered("id:disk")) << "the record keeps the delivered key";
    EXPECT_NE(
        fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'GameRecordState'")
            .find("id:disk"),
        std::string::npos);
}

// Cuts the delivery off after 0, 1, 2 and 3 saves and then plays a restart. Whatever reached the
// file, the second report must bring the stored total to exactly 9 more.
TEST_F(PushPromotionTest, KilledAfterAnyCommitOfTheDeliveryTheRestartPaysThePromotionOnce) {
    SetAdapter();
    MapReady();
    // Reads the balance from the database file and not from the live record, since a cut-off save
    // leaves the two different.
    auto storedGems = [this] {
        return moneytest::Wallet::FromRecordJson(
                   fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = "
                                                   "'GameRecordState'"))
            .value_or(moneytest::Wallet{})
            .gems;
    };
    for (int kill = 0; kill <= 3; ++kill) {
        SCOPED_TRACE("killed after commit " + std::to_string(kill));
        // The round number is part of the promoID ("kill0", "kill1" and so on), so each round
        // delivers a promotion not seen before.
        const std::string promo =
            R"({"promoType":"GEMS","promoValue":9,"promoID":"kill)" + std::to_string(kill) + R"("})";
        // Brings the file level with the record in memory, so that start is a true baseline for
        // this round.
        record().SaveState();
        const long long start = storedGems();
        {
            moneytest::MoneyJournalDB journal(*db);
            journal.set_killAfterSaves(kill);
            journal.WatchPreferences();
            // The record saves through the journal only inside this block. The real database is
            // put back before the block ends, because the pointer does not own the journal and
            // would dangle once it is destroyed.
            record()._gameDB = inject::NonOwning<fw::IGameDB>(&journal);
            Push(promo); // reported twice
            Push(promo);
            StepFrames(4);
            record()._gameDB = inject::NonOwning<fw::IGameDB>(db.get());
        }
        const long long afterRun = storedGems();
        // Both results are right at this point, depending on whether the grant was saved before
        // the cut. A partial or double amount is not.
        EXPECT_TRUE(afterRun == start || afterRun == start + 9) << afterRun;
        // The next start reads the files; the service reports the promotion again.
        engine::PlayerPrefs::ReloadFromDiskForTests();
        // Replaces the record in memory with the stored one; otherwise a grant that never reached
        // the file would still count as paid.
        record().Load();
        Push(promo);
        StepFrames(4);
        EXPECT_EQ(storedGems(), start + 9) << "lost, or paid twice";
    }
}

// Only the receive type differs from payloads that are granted elsewhere. A foreground message, an
// unknown name and a number written as text must all leave the gems unchanged.
TEST_F(PushPromotionTest, ForegroundAndUnknownDeliveriesAreNotActedOn) {
    SetAdapter();
    MapReady();
    const int gems = Gems();
    Push(R"({"promoType":"GEMS","promoValue":5,"promoID":"fg"})", "InForeground");
    Push(R"({"promoType":"GEMS","promoValue":5,"promoID":"odd"})", "Sideways");
    Push(R"({"promoType":"GEMS","promoValue":5,"promoID":"num"})", "0");
    StepFrames(4);
    EXPECT_EQ(Gems(), gems);
    ExpectLogContains("drop message of unknown receive type: Sideways");
}

// A failed registration must not stick: the same call succeeds once the adapter is set.
TEST_F(PushPromotionTest, RegisteringBeforeTheAdapterFailsAndSucceedsLater) {
    EXPECT_FALSE(manager().RegisterForPush());
    SetAdapter();
    EXPECT_TRUE(manager().RegisterForPush());
    EXPECT_TRUE(manager().IsRegisteredForPush());
}

TEST_F(PushPromotionTest, AnUnreachablePushPluginCountsAsDisabled) {
    sdk::PushStatusSdk::Current().SetReachable(false);
    EXPECT_FALSE(manager().IsNotificationEnabled());
    // Made reachable again so that the second false can come only from the notification setting.
    sdk::PushStatusSdk::Current().SetReachable(true);
    sdk::PushStatusSdk::Current().SetNotificationEnabled(false);
    EXPECT_FALSE(manager().IsNotificationEnabled());
}

} // namespace
} // namespace pushpromotiontest
