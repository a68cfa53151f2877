// The contest screens' rules that need no server: the photo's rectangle and render size on
// different screens, the list's countdown texts and order, when the map's intro and "new" tip
// show, the role cameras' slots, and reading a submitted look.
#include "game/dress/CPSubmitControl.h"
#include "game/dress/CardMakerShoot.h"
#include "game/dress/ContestPreparationSceneManager.h"
#include "game/dress/FCCameraPos.h"
#include "game/dress/FCTool.h"
#include "game/dress/MapFashionContestButton.h"
#include "game/dress/MapFashionContestControl.h"
#include "game/dress/MapFashionContestItemView.h"
#include "game/dress/MapFashionContestPopup.h"
#include "online/contest/game/FashionContestSaveData.h"
#include "online/contest/module/ContestMenuData.h"
#include "runtime/base/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The rectangle is in fractions of the screen, with x and width measured against the screen's
// width and y and height against its height. A new screen shape is covered by adding it to the
// loop.
TEST(FCScreensPhotoSize, ThePhotoKeepsItsAspectFitsTheScreenAndGetsFiveHundredPixelsOnItsLongerCoveredSide) {
    struct Screen {
        int width;
        int height;
    };
    // Four portrait shapes and one landscape one, so the fit is tried on narrow, broad and lying
    // screens, where the side that limits the photo can differ.
    for (const Screen screen : {Screen{1080, 1920}, Screen{1080, 2400}, Screen{1536, 2048}, Screen{750, 1334},
                                Screen{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        const game::FCScreenRect rect = game::CardMakerShoot::PhotoRect(screen.width, screen.height);
        EXPECT_NEAR(rect.x + rect.width / 2.0f, 0.5f, 1e-5f) << "centred";
        EXPECT_FLOAT_EQ(rect.y, 0.1f);
        EXPECT_LE(rect.width, 1.0f + 1e-6f);
        EXPECT_LE(rect.height, game::CardMakerShoot::kPhotoHeight + 1e-6f);
        // Fractions of different sides can't be compared directly, so both are turned into pixels
        // first. On 1080x2400 a rectangle of 0.5 by 0.5 would be 540x1200 pixels, an aspect of
        // 0.45 and not 1.
        const float pixelAspect = rect.width * static_cast<float>(screen.width) /
                                  (rect.height * static_cast<float>(screen.height));
        EXPECT_NEAR(pixelAspect, game::CardMakerShoot::kPhotoAspect, 1e-3f);

        const game::FCRenderSize size = game::CardMakerShoot::RenderSize(rect, 500, screen.width, screen.height);
        // The longer side is picked by covered fraction, not by pixels, because that is the side
        // RenderSize fits to the 500. Equal fractions fall to the height.
        const int longer = rect.width > rect.height ? size.readWidth : size.readHeight;
        // One pixel of slack allows for the loss when a float size becomes a whole number.
        EXPECT_GE(longer, 499);
        EXPECT_LE(longer, 500);
        EXPECT_NEAR(static_cast<float>(size.readWidth) / static_cast<float>(size.readHeight),
                    game::CardMakerShoot::kPhotoAspect, 0.01f);
        // width and height are the whole render, while readWidth and readHeight are the photo's
        // part of it. The whole must have the screen's proportions, or the picture read from it
        // would be stretched.
        EXPECT_NEAR(static_cast<float>(size.width) / static_cast<float>(size.height),
                    static_cast<float>(screen.width) / static_cast<float>(screen.height), 0.01f)
            << "the render keeps the screen's shape";
    }
    // A screen without a size has to end in an empty render size, although both the rectangle and
    // the size are worked out from zeros here.
    const game::FCRenderSize none = game::CardMakerShoot::RenderSize(game::CardMakerShoot::PhotoRect(0, 0), 500, 0, 0);
    EXPECT_EQ(none.width, 0);
}

// Both labels get the same time left, so a change to one format shows up beside the other.
TEST(FCScreensCountdown, RowAndNextContestTexts) {
    struct Case {
        base::TimeSpan left;
        std::string row;
        std::string next;
    };
    // From a full day on, both texts drop to days and hours: 26 hours is 1 day and 2 hours. Below
    // a day the row pads its fields to two digits and the next-contest text doesn't, so 5:03:09
    // reads "05:03:09" and "5h 3m 9s". The row at 23:59:59 guards the edge, and a time already
    // past counts as zero instead of showing a minus sign.
    const std::vector<Case> cases{
        {base::TimeSpan(26, 0, 0), "1 days 2 hours", "1d 2h"},
        {base::TimeSpan(5, 3, 9), "05:03:09", "5h 3m 9s"},
        {base::TimeSpan(23, 59, 59), "23:59:59", "23h 59m 59s"},
        {base::TimeSpan(0, 0, 0), "00:00:00", "0h 0m 0s"},
        {base::TimeSpan(0, 0, -5), "00:00:00", "0h 0m 0s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::MapFashionContestItemView::CountdownLabel(c.left), c.row);
        EXPECT_EQ(game::MapFashionContestPopup::NextTimeLabel(c.left), c.next);
    }
}

// Builds a contest whose end lies far ahead or long past, so the result doesn't depend on the day
// the tests run.
online::FashionContestItemData Contest(std::string id, bool premium, bool active = true) {
    online::FashionContestItemData item;
    item.id = std::move(id);
    item.metadata = premium ? R"({"contest_type":"premium"})" : R"({"contest_type":"normal"})";
    item.end_date = active ? "2099-01-01T00:00:00Z" : "2001-01-01T00:00:00Z";
    return item;
}

// The ended "old" drops out. The unplayed n1, n3 and broken come first as normal contests, then
// the premium p1, and the played ones follow with the normal n2-played before p2-played. Within a
// group the list's own order stays, so the sort has to be stable.
TEST(FCScreensContestList, ActiveContestsUnplayedFirstNormalBeforePremiumOtherwiseInListOrder) {
    online::ContestMenuData menu;
    menu.contestList = {Contest("p1", true), Contest("n1", false), Contest("old", false, false),
                        Contest("p2-played", true), Contest("n2-played", false), Contest("n3", false),
                        Contest("broken", false)};
    // back() is the contest named "broken", which must stay in the list although its metadata
    // can't be parsed.
    menu.contestList.back().metadata = "{not json";
    // An entry with the value false, as for n3, means the same as no entry, as for n1. Checking
    // just for the key would move n3 behind the unplayed contests.
    menu.playedDict = {{"p2-played", true}, {"n2-played", true}, {"n3", false}};
    std::vector<std::string> order;
    for (const auto& item : menu.GetSortList()) {
        order.push_back(item.id);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"n1", "n3", "broken", "p1", "n2-played", "p2-played"}));
    EXPECT_EQ(menu.contestList.back().ContestType(), online::FashionContestType::Normal)
        << "unreadable metadata counts as a normal contest";

    // No menu at all counts as everything played, so callers needn't check for null first.
    EXPECT_TRUE(game::MapFashionContestPopup::IsAllPlayed(nullptr));
    EXPECT_FALSE(game::MapFashionContestPopup::IsAllPlayed(&menu));
    // "old" is left out on purpose: it has ended, so its missing entry must not keep the answer at
    // false.
    menu.playedDict = {{"p1", true}, {"n1", true}, {"p2-played", true}, {"n2-played", true}, {"n3", true},
                       {"broken", true}};
    EXPECT_TRUE(game::MapFashionContestPopup::IsAllPlayed(&menu)) << "the ended contest does not count";
}

// An entry is paid in one currency by its kind, and the other one is ignored.
TEST(FCScreensEntryCost, PremiumNeedsTenGemsNormalNeedsBlueEnergy) {
    using Check = game::CPSubmitControl::EntryCheck;
    struct Case {
        bool premium;
        int gems;
        bool energy;
        Check expected;
    };
    // Each refused case is rich in the wrong currency or just short of the right one: 9 gems with
    // energy fail a premium entry, and 100 gems without energy fail a normal one. Exactly 10 gems
    // are enough.
    for (const Case& c : {Case{true, 9, true, Check::NotEnoughGems}, Case{true, 10, false, Check::Submit},
                          Case{false, 0, true, Check::Submit}, Case{false, 100, false, Check::NotEnoughEnergy}}) {
        EXPECT_EQ(game::CPSubmitControl::CheckEntry(Contest("c", c.premium), c.gems, c.energy), c.expected)
            << c.premium << " " << c.gems << " " << c.energy;
    }
}

// Three separate rules share one table, so a change to a level limit shows its effect on the
// intro, the tip and the lock together.
TEST(FCScreensIntro, IntroAndNewTipByLevelAndFlags) {
    struct Case {
        int level;
        bool hasRecommend;
        bool hasRecommendActive;
        bool hasRecommendNew;
        bool introDue;
        bool newTip;
        bool locked;
    };
    // The intro is due at level 3 while hasRecommend is unset, and at level 6 also while
    // hasRecommendActive is unset, so the player can meet it twice. The last row shows that
    // hasRecommendActive alone doesn't silence it. The tip and the unlocking both start at level
    // 6, and hasRecommendNew turns the tip off.
    const std::vector<Case> cases{
        {1, false, false, false, false, false, true}, {2, false, false, false, false, false, true},
        {3, false, false, false, true, false, true},  {5, true, false, false, false, false, true},
        {6, true, false, false, true, true, false},   {6, true, true, false, false, true, false},
        {7, true, true, true, false, false, false},   {6, false, true, false, true, true, false},
    };
    for (const Case& c : cases) {
        online::FashionContestSaveData save;
        save.hasRecommend = c.hasRecommend;
        save.hasRecommendActive = c.hasRecommendActive;
        save.hasRecommendNew = c.hasRecommendNew;
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(game::MapFashionContestControl::IsIntroDue(c.level, save), c.introDue);
        EXPECT_EQ(game::MapFashionContestButton::IsNewTipShown(c.level, c.hasRecommendNew), c.newTip);
        EXPECT_EQ(game::MapFashionContestButton::IsLocked(c.level), c.locked);
    }
}

// A new camera is placed 10 past the last slot in the list, starting from 500 when the list is
// empty.
TEST(FCScreensCameraSlots, CamerasStandTenApartAndAFreedLastSlotIsReused) {
    // The list is static and outlives a test, so slots left by other tests would shift the
    // expected 500.
    game::FCCameraPos::posList().clear();
    const int first = game::FCCameraPos::GetPos();
    const int second = game::FCCameraPos::GetPos();
    EXPECT_EQ(first, 500);
    EXPECT_EQ(second, 510);
    game::FCCameraPos::Remove(second);
    EXPECT_EQ(game::FCCameraPos::GetPos(), 510);
    // Freeing 500 while 510 is still taken leaves a gap that isn't filled: the next slot is 520,
    // counted from the last one, so it can't collide with a camera still standing.
    game::FCCameraPos::Remove(first);
    EXPECT_EQ(game::FCCameraPos::GetPos(), 520);
    game::FCCameraPos::posList().clear();
}

// No value means the text holds no readable girl record, while an empty list means there is a girl
// without known clothes. Callers have to tell the two apart.
TEST(FCScreensSubmittedLook, TheGirlsClothesOfARoleRecord) {
    EXPECT_FALSE(game::FCTool::GetClothesDataList(std::string()).has_value()) << "no girl in an empty text";
    EXPECT_FALSE(game::FCTool::GetClothesDataList(std::string(R"({"horse":{"dress":["a"]}})")).has_value());
    // Broken JSON and a root that isn't an object are answered with no value, not with an
    // exception.
    EXPECT_FALSE(game::FCTool::GetClothesDataList(std::string(R"({"girl":{"dress":[1,)")).has_value());
    EXPECT_FALSE(game::FCTool::GetClothesDataList(std::string(R"([1,2])")).has_value());
    const auto empty = game::FCTool::GetClothesDataList(std::string(R"({"girl":{"dress":[]}})"));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    const auto unknown = game::FCTool::GetClothesDataList(std::string(R"({"girl":{"dress":["no-such-item"]}})"));
    ASSERT_TRUE(unknown.has_value());
    EXPECT_TRUE(unknown->empty()) << "ids that name no row are left out";

    const game::RoleData girl = game::FCTool::CreateGirlData({"a", "b"});
    EXPECT_EQ(girl.basicTemplate, "girl_player");
    EXPECT_EQ(girl.curCloths, (std::vector<std::string>{"a", "b"}));
}

// Keys fall as time rises, so sorting them upwards puts the latest first.
TEST(FCScreensTimeKey, LaterTimesGiveSmallerTwelveDigitKeys) {
    const base::DateTime earlier = base::DateTime::FromUnixTimeSeconds(1700000000);
    const std::string a = game::FCTool::GetTimeKey(earlier);
    const std::string b = game::FCTool::GetTimeKey(earlier.AddSeconds(60));
    // The fixed length is what makes comparing texts the same as comparing numbers: as texts, "99"
    // would sort after "100".
    EXPECT_EQ(a.size(), 12u);
    EXPECT_LT(b, a);
}

} // namespace

namespace {

// The comparison covers the order too: Hair is added at the end, and the other three keep their
// places.
TEST(FCScreensPreparation, HorseCategoriesGainHairOnceItIsOpen) {
    using game::ClothesType;
    EXPECT_EQ(game::ContestPreparationSceneManager::HorseCategories(false),
              (std::vector<ClothesType>{ClothesType::Saddle, ClothesType::Bridle, ClothesType::LegWarmers}));
    EXPECT_EQ(game::ContestPreparationSceneManager::HorseCategories(true),
              (std::vector<ClothesType>{ClothesType::Saddle, ClothesType::Bridle, ClothesType::LegWarmers,
                                        ClothesType::Hair}));
}

TEST(FCScreensPreparation, ErrorTextsByServerCode) {
    EXPECT_EQ(game::CPSubmitControl::GetErrorInfo(100), "The contest has expired. Go back and enjoy other open contests!");
    // Codes on both sides of 100, and even 0, get the general text, so 100 must be matched exactly
    // and not as a range.
    for (const int code : {-1, 0, 2, 13, 101}) {
        EXPECT_EQ(game::CPSubmitControl::GetErrorInfo(code), "Failed to connect server");
    }
}

} // namespace
