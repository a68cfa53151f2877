// One line of a contest's rank page: its texts by record, and its head icon: a picture on another
// host is never fetched and the line shows its default head; a line without extra data asks for
// nothing.

#include "game/dress/FCRankEventItemView.h"
#include "game/dress/FCRankGeneralLayer.h"
#include "online/contest/game/FCRankLayerItemData.h"
#include "testing/engine/EngineFixture.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace fcranklinestest {

// Builds the views by hand from bare objects. Nothing of the contest world is set up, so the lines
// have to cope with the record alone.
class FCRankLinesTest : public hftest::EngineFixture {
protected:
    // Wires each part the line writes to and runs a frame so that it has started before it gets
    // data. The default head and the loading mark begin hidden, so one seen active later was
    // turned on by the line.
    game::FCRankEventItemView& Line() {
        auto* object = engine::GameObject::Create("row_item");
        auto* line = object->AddComponent<game::FCRankEventItemView>();
        // Parents each part to the row, so destroying the row removes them all.
        auto child = [object](const char* name) { return engine::GameObject::Create(name, object->transform()); };
        line->m_TextRank = child("TextRank")->AddComponent<engine::Text>();
        line->m_TextRoleName = child("TextRoleName")->AddComponent<engine::Text>();
        line->m_TextLikes = child("TextLikes")->AddComponent<engine::Text>();
        line->m_ImageBackground = child("Background")->AddComponent<engine::Image>();
        line->m_ImageHead = child("Head")->AddComponent<engine::RawImage>();
        line->m_HeadDefault = child("HeadDefault");
        line->m_HeadDefault->SetActive(false);
        line->m_HeadLoading = child("HeadLoading");
        line->m_HeadLoading->SetActive(false);
        StepFrames(1);
        return *line;
    }
    // The numbers follow from the rank: rank 12 gives the id user-12 and a score of 40 - 12 = 28,
    // which the line shows as its likes. No profile is filled in, so the name falls back to the
    // default one.
    static online::FCRankLayerItemData Item(int rank, const std::string& avatar, bool metadata) {
        online::FCRankLayerItemData item;
        item.rankData = online::FCLeaderboardRecord{"user-" + std::to_string(rank), rank, 40 - rank, ""};
        // Without metadata the avatar argument is ignored and the optional stays empty, which
        // differs from metadata holding an empty address.
        if (metadata) {
            online::FCRankMetadata extra;
            extra.avatar_url = avatar;
            item.rankMetadata = extra;
        }
        return item;
    }
};

TEST_F(FCRankLinesTest, AHeadIconOnAnotherHostIsNeverFetchedAndTheDefaultHeadShows) {
    struct Case {
        const char* avatar;
        bool metadata;
        bool defaultHead;
    };
    // Two full addresses and a path that is no web address end on the default head. The last case
    // has no extra data at all, and there even the default head stays hidden.
    const Case cases[] = {{"https://heads.elsewhere.example/a.png", true, true},
                          {"http://heads.elsewhere.example/a.png", true, true},
                          {"../../etc/passwd", true, true},
                          {"", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.avatar);
        game::FCRankEventItemView& line = Line();
        const online::FCRankLayerItemData item = Item(12, c.avatar, c.metadata);
        // The line gets a pointer, so the item is kept alive in this loop body until the checks
        // are done.
        line.SetItemData(&item);
        StepFrames(2);
        EXPECT_EQ(line.HeadTexture(), nullptr);
        EXPECT_FALSE(line.m_HeadLoading->activeSelf());
        EXPECT_EQ(line.m_HeadDefault->activeSelf(), c.defaultHead);
        EXPECT_EQ(line.m_TextRank->text(), "# 12");
        EXPECT_EQ(line.m_TextLikes->text(), "28");
        EXPECT_EQ(line.m_TextRoleName->text(), "Thunder Buddy") << "no short profile";
        engine::Object::Destroy(line.gameObject());
    }
}

// The other kind of line takes its picture from the girl's head icon in the player's profile work
// data, not from the rank metadata, so the same rule is checked on that path.
TEST_F(FCRankLinesTest, AGeneralPlayersHeadOnAnotherHostIsNeverFetched) {
    auto* object = engine::GameObject::Create("Player");
    auto* view = object->AddComponent<game::FCRankGeneralItemView>();
    view->m_ImageHead = engine::GameObject::Create("Head", object->transform())->AddComponent<engine::RawImage>();
    // Hidden at the start, while the loading mark is left active. The checks below expect both to
    // have changed, so a view that did nothing would fail.
    view->m_ImageHead->gameObject()->SetActive(false);
    view->m_HeadLoading = engine::GameObject::Create("HeadLoading", object->transform());
    view->m_Normal = engine::GameObject::Create("Normal", object->transform());
    view->m_Select = engine::GameObject::Create("Select", object->transform());
    StepFrames(1);
    online::FCRankLayerItemData item;
    item.rankData = online::FCLeaderboardRecord{"user-3", 3, 10, ""};
    online::MPPlayerProfileData shortProfile;
    online::GameProfileWorkData work;
    work.headicon_girl = "https://heads.elsewhere.example/g.png";
    shortProfile.workData = work;
    item.profileRankData = shortProfile;
    view->SetItemData(item);
    // Frames in which a fetch could begin; the texture must still be null after them.
    StepFrames(2);
    EXPECT_EQ(view->HeadTexture(), nullptr);
    EXPECT_FALSE(view->m_HeadLoading->activeSelf());
    EXPECT_TRUE(view->m_ImageHead->gameObject()->activeSelf()) << "the head image shows, without a picture";
    // The two marks were both created active, so selecting has to turn the normal one off as well
    // as keep the selected one on.
    view->SetSelect(true);
    EXPECT_TRUE(view->m_Select->activeSelf());
    EXPECT_FALSE(view->m_Normal->activeSelf());
    engine::Object::Destroy(object);
}

} // namespace fcranklinestest
