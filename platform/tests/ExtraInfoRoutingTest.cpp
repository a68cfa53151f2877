// Extra information goes to the handlers in registration order and stops at the first that takes
// it; a map no handler takes is logged and dropped.
#include "platform/ExtraInfoManager.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platformtest {

// Takes the info when it carries its key; writes every offer to the shared journal.
class ExtraInfoKeyHandler : public platform::IExtraInfoHandler {
public:
    // Name and key are held by value, the journal by reference: it must still exist whenever
    // HandleInfo runs.
    ExtraInfoKeyHandler(std::string name, std::string key, std::vector<std::string>& journal)
        : _name(std::move(name)), _key(std::move(key)), _journal(journal) {}
    // The manager's log names the taker by this text, which the expected log lines below rely on.
    std::string TypeName() const override { return _name; }
    // Writes the journal before deciding, so refused offers are recorded too. The key's presence
    // alone counts, not its value.
    bool HandleInfo(const platform::ExtraInfo& info, const std::string& source) override {
        _journal.push_back(_name + "<-" + source);
        return info.count(_key) > 0;
    }

private:
    std::string _name;
    std::string _key;
    std::vector<std::string>& _journal;
};

class ExtraInfoRoutingTest : public hftest::EngineFixture {};

TEST_F(ExtraInfoRoutingTest, TheFirstHandlerInRegistrationOrderThatTakesTheInfoEndsTheSearch) {
    std::vector<std::string> journal;
    auto* manager = platform::ExtraInfoManager::Instance();
    auto coupon = std::make_shared<ExtraInfoKeyHandler>("CouponInfoHandler", "couponKey", journal);
    auto page = std::make_shared<ExtraInfoKeyHandler>("PageInfoHandler", "pageKey", journal);
    // Shares its key with the first handler, so it would take coupon information as well if the
    // search went on.
    auto any = std::make_shared<ExtraInfoKeyHandler>("AnyHandler", "couponKey", journal);
    manager->RegisterHandler(coupon);
    manager->RegisterHandler(page);
    manager->RegisterHandler(coupon); // a second registration is ignored
    manager->RegisterHandler(any);
    manager->RegisterHandler(nullptr);
    // Five calls leave three handlers: the repeated one and the null are dropped.
    EXPECT_EQ(manager->Handlers().size(), 3u);

    struct Case {
        platform::ExtraInfo info;
        const char* source;
        bool taken;
        // Expected offers in order, the taker's last.
        std::vector<std::string> asked;
        const char* takenBy;
    };
    // The first map carries both keys, and the earlier registration wins without the page handler
    // being asked. In the second the coupon handler declines and the page handler ends the search.
    // The third goes past all three.
    const Case cases[] = {
        {{{"couponKey", "SPRING"}, {"pageKey", "shop"}},
         "pushNotification",
         true,
         {"CouponInfoHandler<-pushNotification"},
         "handled by handler: CouponInfoHandler"},
        {{{"pageKey", "shop"}},
         "localNotification",
         true,
         {"CouponInfoHandler<-localNotification", "PageInfoHandler<-localNotification"},
         "handled by handler: PageInfoHandler"},
        {{{"other", "1"}},
         "eventTrigger",
         false,
         {"CouponInfoHandler<-eventTrigger", "PageInfoHandler<-eventTrigger", "AnyHandler<-eventTrigger"},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // Without clearing, the second round's "handled by handler" line would make the third
        // round fail.
        journal.clear();
        ClearLog();
        EXPECT_EQ(manager->ReceiveInfo(c.info, c.source), c.taken);
        EXPECT_EQ(journal, c.asked);
        ExpectLogContains(std::string("source: ") + c.source + ", infos: {");
        if (c.takenBy != nullptr) {
            ExpectLogContains(c.takenBy);
        } else {
            EXPECT_FALSE(LogContains("handled by handler"));
        }
    }
    // Reads the log of the last round, which nothing has cleared since.
    ExpectLogContains("infos: {{other: 1}}");
}

} // namespace platformtest
