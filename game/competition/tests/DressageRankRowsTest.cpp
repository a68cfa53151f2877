// The reward rows and scroll window of the dressage rank lists, and the rank widgets' taps: a
// separator lists every reward entry (the gift boxes too) and a top-three reward every entry but
// the gift, each cell as wide as its amount; rows hide their visual outside the list's window;
// the short list's background opens the rank popup, which closes itself on request.

#include "game/competition/DressageRankControl.h"
#include "game/competition/DressageRankItem.h"
#include "game/competition/DressageRankView.h"
#include "game/competition/tests/DressageSceneSupport.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/ImageCodec.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace dressagerankrowstest {

using Item = game::DressageRankItem;
using View = game::DressageRankView;

// Fixture for the row tests. RowsRange builds the data a row is made from, and RowsCellNames
// reduces a row's reward cells to their names so that a test can compare the whole row with a
// plain list. Frame steps, the temporary folder and the tournament record come from the base
// fixture.
class DressageRankRowsTest : public dressagetest::DressageWorldTest {
protected:
    // Fills a data record by hand for a row that stands for a range of places or medals.
    // RebuildReward takes no arguments, so it has to come after rewardContent is assigned; called
    // earlier it would miss the text given here.
    game::DressagaRankData RowsRange(int typeIndex, int first, int last, const std::string& reward) {
        game::DressagaRankData data;
        data.typeIndex = typeIndex;
        data.rangeMin = first;
        data.rangeMax = last;
        data.rewardContent = reward;
        data.RebuildReward();
        return data;
    }
    // Collects the names in cell order, so comparisons check the order too. An empty cell
    // reference becomes "<gone>", which makes the comparison fail with a readable name instead of
    // dereferencing nothing.
    std::vector<std::string> RowsCellNames(const Item& item) {
        std::vector<std::string> names;
        for (const auto& cell : item.rewardCells()) {
            names.push_back(cell ? cell->name() : std::string("<gone>"));
        }
        return names;
    }
};

TEST_F(DressageRankRowsTest, Reward_rows_show_their_entries_as_cells_sized_to_the_amount) {
    struct Case {
        const char* name;
        int typeIndex;
        std::vector<std::string> cells;
        float padding;
    };
    // The three types get the same range and the same reward text, so a difference in cells or
    // padding can come from typeIndex alone. Types 2 and 5 keep the gift as a cell, type 3 drops
    // it.
    const Case cases[] = {
        {"popup separator", 2, {"Coin", "Gift"}, 15.0f},
        {"short-list separator", 5, {"Coin", "Gift"}, 15.0f},
        {"top-three reward", 3, {"Coin"}, 55.0f},
    };
    auto* parent = engine::GameObject::Create("Grid");
    for (const Case& c : cases) {
        Item* item = Item::CreateItem(RowsRange(c.typeIndex, 2, 10, "Coin,500;Gift,2"), parent->transform());
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(RowsCellNames(*item), c.cells) << c.name;
        for (const auto& cell : item->rewardCells()) {
            auto* text = cell->GetComponentInChildren<engine::Text>();
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text(), cell->name() == "Gift" ? "2" : "500") << c.name;
            auto* rect = dynamic_cast<engine::RectTransform*>(cell->transform());
            ASSERT_NE(rect, nullptr);
            // A cell is as wide as its text plus a fixed padding, and a separator also adds the
            // distance of the text from the cell's origin. For a text 30 wide at x = -20, a
            // separator cell is 30 + 15 + 20 = 65 wide, while a top-three cell is 30 + 55 = 85
            // wide whatever the x.
            const float expected = text->preferredWidth() + c.padding +
                                   (c.typeIndex == 3 ? 0.0f : std::abs(text->transform()->localPosition().x));
            EXPECT_FLOAT_EQ(rect->rect().width, expected) << c.name;
        }
        // A refreshed row replaces its cells rather than adding to them.
        item->InitItem(item->selfData);
        // The second InitItem gets the row's own data, so the expected list is unchanged. If old
        // cells were kept, the names would come out as Coin, Gift, Coin, Gift.
        EXPECT_EQ(RowsCellNames(*item), c.cells) << c.name;
    }
    // Each row type with reward cells has its own template. Type 1, a contestant row, has none and
    // yields an empty name.
    EXPECT_EQ(Item::RewardCellTemplate(2), "DressageRankPopSplitReward");
    EXPECT_EQ(Item::RewardCellTemplate(5), "DressageRankMiniSplitReward");
    EXPECT_EQ(Item::RewardCellTemplate(3), "DressageRankPopTopRewardItem");
    EXPECT_EQ(Item::RewardCellTemplate(1), "");

    Item* split = Item::CreateItem(RowsRange(2, 4, 10, "Coin,500"), parent->transform());
    EXPECT_EQ(split->m_RankRangeText->text(), "#4 - 10");
}

// The rank in a row's data counts from zero, so ranks 0 to 2 are the first three places. The
// second half uses a type 0 row, the ruler on the gift bar.
TEST_F(DressageRankRowsTest, OnlyTheTopThreeShortListRowsCarryTheGiftMark) {
    auto* parent = engine::GameObject::Create("MiniGrid");
    // 2 and 3 are the two sides of the limit; 0 and 49 are far from it on either side.
    for (int rank : {0, 2, 3, 49}) {
        game::DressagaRankData data("rider", 10, false);
        data.typeIndex = 4;
        data.rank = rank;
        Item* item = Item::CreateItem(data, parent->transform());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->MiniRankGiftUi->activeSelf(), rank <= 2) << "rank " << rank;
    }
    // A ruler's light follows its gift.
    game::DressagaRankData league = RowsRange(0, 0, 49, "Coin,300");
    Item* ruler = Item::CreateItem(league, parent->transform());
    // The flag works against the light: true switches it off and false switches it on. Both
    // directions are tried on one ruler, so the second call also shows that the light can come
    // back.
    ruler->UpdateGiftUis(true);
    EXPECT_FALSE(ruler->GiftLightUi->activeSelf());
    ruler->UpdateGiftUis(false);
    EXPECT_TRUE(ruler->GiftLightUi->activeSelf());
    EXPECT_EQ(RowsCellNames(*ruler), (std::vector<std::string>{"Coin"}))
        << "the ruler's tip lists the reward";
}

// The medal picture and the place text exclude each other: at each rank tried exactly one of the
// two objects is active. The text is the zero-based rank plus one, so rank 3 reads "#4" and rank
// 48 reads "#49", while ranks with a medal have an empty text.
TEST_F(DressageRankRowsTest, ContestantRowsShowAMedalForTheTopThreeAndTheirPlaceTextBelow) {
    struct Case {
        int rank;
        bool medal;
        const char* text;
    };
    auto* parent = engine::GameObject::Create("PopGrid");
    for (const Case c :
         {Case{0, true, ""}, Case{2, true, ""}, Case{3, false, "#4"}, Case{48, false, "#49"}}) {
        game::DressagaRankData data("rider", 17, false);
        data.typeIndex = 1;
        data.rank = c.rank;
        Item* item = Item::CreateItem(data, parent->transform());
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->playerRankImage);
        EXPECT_EQ(item->playerRankImage->gameObject()->activeSelf(), c.medal) << "rank " << c.rank;
        EXPECT_EQ(item->playerRankText->gameObject()->activeSelf(), !c.medal) << "rank " << c.rank;
        EXPECT_EQ(item->playerRankText->text(), c.text);
        EXPECT_EQ(item->playerMedalText->text(), "17");
        // The expected name goes through RowName as well, so this checks that the row uses that
        // function and not what the function returns.
        EXPECT_EQ(item->playerNameText->text(), Item::RowName(data));
    }
}

TEST_F(DressageRankRowsTest, ARulerShowsWhereItsLeagueStartsAndTheLeaguesGiftPicture) {
    auto* parent = engine::GameObject::Create("Bar");
    game::DressagaRankData league = RowsRange(0, 0, 49, "Coin,300");
    league.leagueIndex = 1;
    Item* ruler = Item::CreateItem(league, parent->transform());
    ASSERT_NE(ruler, nullptr);
    // For a range of 0 to 49 the label reads 50, one more than the top of the range, not its
    // bottom.
    EXPECT_EQ(ruler->GiftProgressText->text(), "50");
    auto* texture = engine::Texture2D::Create(64, 64);
    std::vector<engine::Ref<engine::Sprite>> sprites;
    // The three widths differ, so the size checked further down also tells which sprite was
    // applied.
    for (float width : {16.0f, 40.0f, 24.0f}) {
        sprites.emplace_back(engine::Sprite::Create(texture, {0, 0, width, 32}, {0.5f, 0.5f}));
    }
    // The row was created before it had any pictures, so InitItem has to run again for the
    // league's picture to be chosen. leagueIndex 1 picks the second sprite, the one 40 wide.
    ruler->GiftSprites = sprites;
    ruler->InitItem(league);
    auto* picture = ruler->GiftImage->GetComponent<engine::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->sprite().get(), sprites[1].get()) << "the picture of its league";
    auto* rect = ruler->GiftImage->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 40.0f) << "at its native size";

    league.leagueIndex = 7; // past the pictures: the gift keeps what it shows
    // With three sprites the valid indices are 0 to 2. Index 7 must neither read past the vector
    // nor clear the picture, so the sprite of league 1 is expected to stay.
    ruler->InitItem(league);
    EXPECT_EQ(picture->sprite().get(), sprites[1].get());
}

// Here the place comes from the range and counts from one: place 1 gives "UI/medal01". A
// contestant's rank counts from zero, so the two must not be mixed.
TEST_F(DressageRankRowsTest, TopRewardsShowTheirPlacesCupAndEveryEntryButTheGift) {
    auto* parent = engine::GameObject::Create("TopGrid");
    for (int place : {1, 2, 3}) {
        Item* item = Item::CreateItem(RowsRange(3, place, place, "Gem,40;Gift,1"), parent->transform());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->cupSprite(), "UI/medal0" + std::to_string(place));
        EXPECT_EQ(RowsCellNames(*item), (std::vector<std::string>{"Gem"})) << "the gift box is not a cell";
    }
}

// The cases sit right at the edges of each window. For type 1 a row shows at 50 and -349 but not
// at 100 or -350, so the edges themselves are outside; for types 4 and 5 the same holds around
// 4000. Type 3 is shown even at 9000.
TEST_F(DressageRankRowsTest, RowsShowTheirVisualOnlyInsideTheScrollWindow) {
    auto* list = engine::GameObject::Create("List");
    auto* grid = engine::GameObject::Create("Grid", list->transform());
    struct Case {
        int typeIndex;
        float y;
        bool shown;
    };
    const Case cases[] =
        {
            {1, 50.0f, true},   {1, 100.0f, false},  {1, -350.0f, false}, {1, -349.0f, true},
            {2, 150.0f, false}, {4, -3999.0f, true}, {5, 3999.0f, true},  {4, 4000.0f, false},
            {3, 9000.0f, true}, // top rewards do not follow a scroll view
        };
    std::vector<engine::Ref<Item>> rows;
    for (const Case& c : cases) {
        // One data record serves every type: the contestant types get a name, the range types use
        // 4 to 10. The reward text is the same for all, so only type and height differ.
        game::DressagaRankData data = RowsRange(c.typeIndex, 4, 10, "Coin,1");
        data.playerName = "rider";
        Item* item = Item::CreateItem(data, grid->transform());
        ASSERT_NE(item, nullptr);
        // The height is set before the first frame is stepped, so the row already stands in its
        // final place when it first checks the window.
        item->transform()->set_localPosition({0.0f, c.y, 0.0f});
        rows.emplace_back(item);
    }
    StepFrames(1); // the rows start and measure themselves
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->visualShown(), cases[i].shown)
            << "type " << cases[i].typeIndex << " at " << cases[i].y;
        // The flag and the visual object must agree, since a row that reports itself hidden while
        // its visual stays active would still be drawn.
        EXPECT_EQ(rows[i]->goldUiParent->gameObject()->activeSelf(), cases[i].shown);
    }
    // Scrolling the list moves the rows in its view.
    grid->transform()->set_localPosition({0.0f, -100.0f, 0.0f});
    // rows[1] is the type 1 row at y = 100, which was hidden. Its own position has not changed;
    // the grid's move of -100 brings it to 0 within the list, so visibility has to be measured
    // against the list and not from the row's local y.
    rows[1]->UpdateScrollVisibility();
    EXPECT_TRUE(rows[1]->visualShown()) << "the row at 100 came down to 0";
}

// What a contestant row shows: its place, name and medals stand on its visual root, so a row
// scrolled out of the window shows none of them; its background has the row's colour (the player's
// own, or alternating by place); the player's arrow carries the sprite of its direction.
TEST_F(DressageRankRowsTest, ARowsTextsBackgroundAndArrowStandOnItsVisualAndLeaveWithIt) {
    // The arrow sprites are written as small PNG files into the test's temporary folder, so the
    // test does not depend on the game's own pictures.
    const std::filesystem::path root = tempRoot() / "RankResources";
    std::filesystem::create_directories(root);
    for (const char* sprite : {"dressage_rank_arrow_up", "dressage_rank_arrow_down"}) {
        // 4 by 4 pixels with 4 bytes each make 64 bytes; 255 in every byte is opaque white.
        std::vector<std::uint8_t> rgba(4 * 4 * 4, 255);
        const auto png = engine::ImageCodec::EncodePng(4, 4, rgba, true);
        std::ofstream(root / (std::string(sprite) + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // The root is switched once the files exist and before the first row is created, because the
    // rows find their arrow sprites by name below this folder.
    engine::Resources::set_root(root.string());

    auto* list = engine::GameObject::Create("List");
    auto* grid = engine::GameObject::Create("Grid", list->transform());
    struct Case {
        const char* name;
        bool isMe;
        int rank;
        int rankChanged;
        engine::Color32 background;
        const char* arrow; // none: no arrow
    };
    // A negative rank change is a climb and a positive one a drop. "Odd" and "even" refer to the
    // zero-based rank: rank 7 is odd though the row reads "#8". The player's two cases use an even
    // and an odd rank with the same background, so the player's colour overrides the alternation.
    const Case cases[] = {
        {"the player, climbed", true, 4, -3, {253, 241, 131, 255}, "dressage_rank_arrow_up"},
        {"the player, dropped", true, 5, 2, {253, 241, 131, 255}, "dressage_rank_arrow_down"},
        {"an odd place", false, 7, 0, {241, 241, 241, 255}, nullptr},
        {"an even place", false, 8, 0, {255, 255, 255, 255}, nullptr},
    };
    for (const Case& c : cases) {
        // The rank change is kept in the tournament record, not in the row's data, so it has to be
        // written before the row is created.
        game::DressageCompetiitonSaveData week = Tournament();
        week.set_RankChanged(c.rankChanged);
        game::DressagaRankData data;
        data.typeIndex = 4;
        data.rank = c.rank;
        data.isMe = c.isMe;
        data.playerName = c.isMe ? "Ellie & Star" : "rider";
        // Medals depend on the rank so that each case expects a different number: rank 4 has 36,
        // rank 8 has 32.
        data.medal = 40 - c.rank;
        Item* row = Item::CreateItem(data, grid->transform());
        ASSERT_NE(row, nullptr) << c.name;
        StepFrames(1);
        ASSERT_TRUE(row->goldUiParent) << c.name;
        engine::Transform* visual = row->goldUiParent.get();
        // The three texts are handled through their common Component base. Each must sit below the
        // visual root, because the row hides them by switching that root off.
        for (engine::Component* part : std::initializer_list<engine::Component*>{
                 row->playerRankText.get(), row->playerNameText.get(), row->playerMedalText.get()}) {
            ASSERT_NE(part, nullptr) << c.name;
            EXPECT_TRUE(part->transform()->IsChildOf(visual)) << c.name << ": " << part->gameObject()->name();
            EXPECT_TRUE(part->gameObject()->activeInHierarchy()) << c.name << " inside the window";
        }
        EXPECT_EQ(row->playerRankText->text(), "#" + std::to_string(c.rank + 1)) << c.name;
        EXPECT_EQ(row->playerMedalText->text(), std::to_string(40 - c.rank)) << c.name;
        auto* background = visual->gameObject()->GetComponent<engine::Image>();
        ASSERT_NE(background, nullptr) << c.name;
        // The image keeps its colour in another form, so it is converted to Color32 before the
        // comparison, which then works on whole byte values.
        EXPECT_EQ(engine::Color32(background->color()), c.background) << c.name;
        engine::GameObject* arrow = row->RankChangeImage.get();
        ASSERT_NE(arrow, nullptr);
        EXPECT_TRUE(arrow->transform()->IsChildOf(visual));
        // Cases without an arrow name expect the arrow object to exist but be inactive, so the
        // pointer check above holds for every case.
        EXPECT_EQ(arrow->activeSelf(), c.arrow != nullptr) << c.name;
        if (c.arrow != nullptr) {
            auto* picture = arrow->GetComponent<engine::Image>();
            ASSERT_NE(picture, nullptr);
            ASSERT_TRUE(picture->sprite()) << c.name;
            EXPECT_EQ(picture->sprite()->name(), c.arrow) << c.name;
        }

        // Scrolled far out of the window (the short list's is 4000 up and down), the row shows nothing.
        row->transform()->set_localPosition({0.0f, 5000.0f, 0.0f});
        // The position was changed by hand, so visibility is recomputed directly instead of
        // waiting for a frame.
        row->UpdateScrollVisibility();
        // activeInHierarchy also takes the parents into account. It turns false when the visual
        // root is switched off, even if the text's own flag is still on.
        EXPECT_FALSE(row->playerNameText->gameObject()->activeInHierarchy()) << c.name;
        EXPECT_FALSE(row->playerMedalText->gameObject()->activeInHierarchy()) << c.name;
        EXPECT_FALSE(row->playerRankText->gameObject()->activeInHierarchy()) << c.name;
        row->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
        row->UpdateScrollVisibility();
        EXPECT_TRUE(row->playerNameText->gameObject()->activeInHierarchy())
            << c.name << " back in the window";
        // The row is destroyed and a frame stepped before the next case, so the cases do not pile
        // up rows in the shared grid.
        engine::Object::Destroy(row->gameObject());
        StepFrames(1);
    }
}

// Follows the short list from its creation through a refresh to the rank popup and back. The
// popup's state is read from the shared control, while its content is read from the view found in
// the scene.
TEST_F(DressageRankRowsTest, TheShortListsBackgroundOpensTheRankPopupWhichClosesOnRequest) {
    auto* parent = engine::GameObject::Create("Screen");
    engine::Ref<View> mini(game::DressageRankControl::CreateMiniRank(parent->transform()));
    ASSERT_TRUE(mini);
    EXPECT_EQ(mini->UiTypeIndex, View::kMiniList);
    StepFrames(1);
    // The count is taken after the first frame, so builds made until then are not mistaken for an
    // answer to the refresh event. Later it only has to be larger, not larger by exactly one.
    const int builds = mini->miniRankBuilds();
    game::DressageRankControl::SendRefreshRankAc();
    StepSeconds(3.0f);
    EXPECT_GT(mini->miniRankBuilds(), builds) << "a refresh event rebuilds the list";

    mini->ProcessClickChildBtn("RankBtn");
    EXPECT_FALSE(game::DressageRankControl::Current().IsRankPopShowing()) << "only the background opens it";
    ASSERT_TRUE(mini->MiniRankBg);
    // The click goes through the button's own event, so this also proves that the background was
    // wired to the view.
    mini->MiniRankBg->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    ASSERT_TRUE(game::DressageRankControl::Current().IsRankPopShowing());
    StepSeconds(2.0f);

    View* popupView = nullptr;
    // Both the short list and the popup carry a View, so the type index decides which one is the
    // popup's.
    for (View* view : engine::Object::FindObjectsOfType<View>()) {
        if (view->UiTypeIndex == View::kRankPopup) {
            popupView = view;
        }
    }
    ASSERT_NE(popupView, nullptr);
    std::vector<int> starts;
    for (const auto& [start, range] : popupView->rankRewardDic) {
        starts.push_back(start);
    }
    // The dictionary is keyed by the first place of each reward range, which gives one entry for
    // place 1 and one for the range starting at 2.
    EXPECT_EQ(starts, (std::vector<int>{1, 2}));
    ASSERT_TRUE(popupView->topRankRewardGrid);
    // The start of a range decides whether it is a top reward. A range that starts at 2 counts
    // even if it reaches beyond place 3.
    EXPECT_EQ(popupView->topRankRewardGrid->childCount(), 2) << "places 1 and 2 start below 4";

    popupView->ProcessClosePopup();
    // Closing takes some time, so the control is asked again after a second has been stepped.
    StepSeconds(1.0f);
    EXPECT_FALSE(game::DressageRankControl::Current().IsRankPopShowing());
}

} // namespace dressagerankrowstest
