/*
 * Checks the country table directly, then the service that asks the server for a country code and
 * turns it into a name. In the service tests, routes sets the code the test server answers with, a
 * request to /country fetches it, and the returned promise has to settle before its value or
 * rejection is read. The code the service keeps between calls decides whether a further request
 * goes out.
 */
#include "framework/net/ISO3166.h"
#include "framework/net/RegionalService.h"
#include "framework/net/tests/TeamTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace fw::testdata {
namespace {

TEST(TeamCountryTable, HoldsEveryCodeOnceInTheStandardsOrder) {
    const auto& table = ISO3166::Collection();
    // Stops here on a wrong size, because front(), back() and table[1] below need those rows to
    // exist.
    ASSERT_EQ(table.size(), 249u);
    std::set<std::string> alpha2, alpha3;
    std::set<int> numeric;
    // A set drops repeats, so a size of 249 after 249 inserts means no code occurs twice. Names
    // are left out because they do repeat.
    for (const ISO3166Country& c : table) {
        alpha2.insert(c.Alpha2);
        alpha3.insert(c.Alpha3);
        numeric.insert(c.NumericCode);
        EXPECT_EQ(c.Alpha2.size(), 2u) << c.Name;
        EXPECT_EQ(c.Alpha3.size(), 3u) << c.Name;
    }
    EXPECT_EQ(alpha2.size(), 249u);
    EXPECT_EQ(alpha3.size(), 249u);
    EXPECT_EQ(numeric.size(), 249u);
    EXPECT_EQ(table.front().Name, "Afghanistan");
    EXPECT_EQ(table.front().NumericCode, 4);
    // The order is not by byte: Å starts with a byte above the ASCII letters in UTF-8 and would
    // otherwise land after Zimbabwe.
    EXPECT_EQ(table[1].Name, "Åland Islands");
    EXPECT_EQ(table.back().Name, "Zimbabwe");
}

TEST(TeamCountryTable, LooksUpExactAlpha2Codes) {
    struct Case {
        const char* alpha2;
        const char* name;
        const char* alpha3;
        int numeric;
    };
    // A name alone can't identify a row: US and UM are both USA, CD and CG both Congo. The alpha-3
    // and numeric codes show which one was found.
    for (const Case c :
         {Case{"US", "USA", "USA", 840}, Case{"UM", "USA", "UMI", 581}, Case{"CD", "Congo", "COD", 180},
          Case{"CG", "Congo", "COG", 178}, Case{"DE", "Germany", "DEU", 276},
          Case{"CI", "Côte d'Ivoire", "CIV", 384}, Case{"GB", "United Kingdom", "GBR", 826},
          Case{"PS", "Palestine, State of", "PSE", 275}, Case{"KP", "Korea", "PRK", 408},
          Case{"VG", "Virgin Islands", "VGB", 92}}) {
        const auto found = ISO3166::FromAlpha2(c.alpha2);
        ASSERT_TRUE(found.has_value()) << c.alpha2;
        EXPECT_EQ(found->Name, c.name);
        EXPECT_EQ(found->Alpha3, c.alpha3);
        EXPECT_EQ(found->NumericCode, c.numeric);
    }
    EXPECT_FALSE(ISO3166::FromAlpha2("de").has_value()) << "case-sensitive";
    EXPECT_FALSE(ISO3166::FromAlpha2("XX").has_value());
}

class TeamCountryTest : public TeamTest {
protected:
    std::shared_ptr<RegionalService> Regional() {
        auto service = Get<RegionalService>();
        service->connectionHandler->set_Url(server->BaseUrl());
        return service;
    }
};

TEST_F(TeamCountryTest, AsksTheServerOnceAndNamesTheCountry) {
    routes->SetCountry("DE");
    auto regional = Regional();
    auto code = regional->GetCountryCode();
    ASSERT_TRUE(Settles(code));
    EXPECT_EQ(Value(code), "DE");
    // Not settled first: the promise must already be resolved on return, without waiting for an
    // answer.
    auto again = regional->GetCountryCode();
    EXPECT_EQ(again.CurState(), async::PromiseState::Resolved) << "kept in memory";
    auto name = regional->GetCountryName(false);
    ASSERT_TRUE(Settles(name));
    EXPECT_EQ(Value(name), "Germany");
    EXPECT_EQ(Requests("/country"), 1u);
}

TEST_F(TeamCountryTest, ALimitedNameIsCutAfterTwelveCharacters) {
    struct Case {
        const char* code;
        const char* name;
    };
    // South Africa has exactly 12 characters and stays whole. Åland Island is 12 characters but 13
    // bytes in UTF-8, so the cut counts characters.
    for (const Case c :
         {Case{"BA", "Bosnia and H... TRUNCATED"}, Case{"DE", "Germany"}, Case{"ZA", "South Africa"},
          Case{"AX", "Åland Island... TRUNCATED"}, Case{"GS", "South Georgi... TRUNCATED"}}) {
        routes->SetCountry(c.code);
        auto regional = Regional();
        auto refreshed = regional->RefreshCountryCode();
        ASSERT_TRUE(Settles(refreshed));
        auto name = regional->GetCountryName(true);
        ASSERT_TRUE(Settles(name));
        EXPECT_EQ(Value(name), c.name) << c.code;
    }
}

TEST_F(TeamCountryTest, AFailedRequestRejectsBothAndTheNextCallAsksAgain) {
    // One call makes three attempts and uses up the three failures, so the later request gets
    // through as the fourth.
    server->http().FailNext("/country", 500, 3);
    auto regional = Regional();
    auto name = regional->GetCountryName(false);
    ASSERT_TRUE(Settles(name));
    EXPECT_EQ(name.CurState(), async::PromiseState::Rejected);
    EXPECT_EQ(Requests("/country"), 3u) << "three attempts";
    EXPECT_TRUE(regional->countryCode().empty());

    routes->SetCountry("FR");
    auto code = regional->GetCountryCode();
    ASSERT_TRUE(Settles(code));
    EXPECT_EQ(Value(code), "FR");
    EXPECT_EQ(Requests("/country"), 4u);
}

TEST_F(TeamCountryTest, ACodeOutsideTheTableRejectsNamingIt) {
    routes->SetCountry("ZZ");
    auto name = Regional()->GetCountryName(false);
    ASSERT_TRUE(Settles(name));
    ASSERT_EQ(name.CurState(), async::PromiseState::Rejected);
    EXPECT_NE(Rejection(name).find("ZZ"), std::string::npos) << Rejection(name);
}

TEST_F(TeamCountryTest, AnAnswerWithoutACountryRejectsAndKeepsTheLastCode) {
    routes->SetCountry("IT");
    auto regional = Regional();
    auto first = regional->GetCountryCode();
    ASSERT_TRUE(Settles(first));
    // Refresh asks the server although IT is already kept, and the rejected answer must leave that
    // code in place.
    routes->SetCountry("");
    auto refreshed = regional->RefreshCountryCode();
    ASSERT_TRUE(Settles(refreshed));
    EXPECT_EQ(refreshed.CurState(), async::PromiseState::Rejected);
    EXPECT_EQ(regional->countryCode(), "IT");
}

} // namespace
} // namespace fw::testdata
