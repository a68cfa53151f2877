// The "popUp" event: its fields, the spend that defaults to none, the caller's extra parameters
// over the defaults (the location is the active scene unless given), and nothing for a popup
// without a name.
#include "game/core/analytics/GameDDNAPopUpData.h"
#include "analytics/MirraFlurry.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <any>

namespace analyticstest {

// Turns each event the sink reports into one text line, so that a test can compare whole popups at
// once. The listener does not filter by event name, so an unexpected event would also break the
// comparison. It captures the fixture and must be removed in TearDown before the fixture is gone.
class PopupEventTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
                events.push_back(name + ":" + Text(p, "popUpName") + ":" + Text(p, "popupResult") + ":" +
                                 Text(p, "popUpOpenType") + ":" + Text(p, "popUpLocation") + ":" +
                                 Text(p, "energySpend"));
            });
    }
    void TearDown() override {
        analytics::MirraFlurry::set_EventListener(nullptr);
        EngineFixture::TearDown();
    }
    // A missing field gives "-", which keeps it apart from a default such as "Empty" or "0".
    static std::string Text(const analytics::MirraFlurry::Parameters& p, const char* key) {
        auto it = p.find(key);
        if (it == p.end()) {
            return "-";
        }
        // The pointer form of any_cast yields null on another type instead of throwing; what is
        // not an int must then be a string, or the cast below throws.
        if (const auto* i = std::any_cast<int>(&it->second)) {
            return std::to_string(*i);
        }
        return std::any_cast<std::string>(it->second);
    }
    std::vector<std::string> events;
};

TEST_F(PopupEventTest, ItCarriesTheResultByNameTheOpenTypeAndTheSpend) {
    using analytics::DDNAPopupResult;
    using game::GameDDNAPopUpData;
    const game::GameDDNAPopupSpend spend{5};
    // The popup without a name must send nothing, which shows in the list below having three lines
    // for four calls.
    GameDDNAPopUpData::LunchDDNA("", DDNAPopupResult::Close, nullptr, false);
    GameDDNAPopUpData::LunchDDNA("Store_Main", DDNAPopupResult::Close, nullptr, false);
    // The given location replaces the default "Empty", and the spend of 5 replaces the 0 that a
    // null pointer gives.
    GameDDNAPopUpData::LunchDDNA("fashioncontest_main", DDNAPopupResult::Open, &spend, true,
                                 {{"popUpLocation", std::string("Map")}});
    GameDDNAPopUpData::LunchDDNA("Vote", DDNAPopupResult::VoteRight, nullptr, false);
    EXPECT_EQ(events, (std::vector<std::string>{"popUp:Store_Main:Close:requiredClick:Empty:0",
                                                "popUp:fashioncontest_main:Open:auto:Map:5",
                                                "popUp:Vote:VoteRight:requiredClick:Empty:0"}));
}

} // namespace analyticstest
