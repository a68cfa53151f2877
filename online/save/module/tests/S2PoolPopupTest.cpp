// Shared avatar textures kept by key and counted, and the units' popup requests reaching the game's
// adapter (or answering -1 when there is none).

#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/ObjectPool.h"
#include "online/save/module/PopupUtil.h"
#include "online/save/module/tests/S2AuthAdapterSupport.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/render/Texture2D.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to the engine fixture, which the test needs because it creates and destroys real
// textures.
class S2PoolTest : public hftest::EngineFixture {};

// The pool holds one object per key with a count beside it. Two calls to Reference raise "a" to 2,
// so the first UnReference leaves 1 and answers false, the second reaches 0 and answers true, and
// an unforced Remove then succeeds.
TEST_F(S2PoolTest, EntriesAreCountedAndReferencedOnesStayUnlessForced) {
    online::ObjectPool<engine::Texture2D> pool;
    engine::Ref<engine::Texture2D> first(engine::Texture2D::Create(4, 4));
    engine::Ref<engine::Texture2D> second(engine::Texture2D::Create(4, 4));

    // Both refusals must leave nothing behind, since the Add of "a" that follows still finds the
    // key free.
    EXPECT_FALSE(pool.Add("", first));
    EXPECT_FALSE(pool.Add("a", engine::Ref<engine::Texture2D>()));
    EXPECT_TRUE(pool.Add("a", first));
    EXPECT_TRUE(pool.Add("a", first)) << "the same object again";
    // A refused Add does not replace the entry: Peek on the next line still gives the first
    // texture.
    EXPECT_FALSE(pool.Add("a", second)) << "another object under a taken key";
    EXPECT_EQ(pool.Peek("a").get(), first.get());

    EXPECT_EQ(pool.Reference("a").get(), first.get());
    EXPECT_EQ(pool.Reference("a").get(), first.get());
    EXPECT_FALSE(pool.Remove("a", false)) << "still referenced";
    EXPECT_FALSE(pool.UnReference("a"));
    EXPECT_TRUE(pool.UnReference("a"));
    EXPECT_EQ(pool.Remove("a", false).get(), first.get());
    EXPECT_FALSE(pool.Exists("a"));
    EXPECT_TRUE(first) << "the pool does not destroy what it gives back";

    // Unreferenced below zero still answers true; a forced remove takes a referenced entry.
    ASSERT_TRUE(pool.Add("b", second));
    EXPECT_TRUE(pool.UnReference("b"));
    EXPECT_EQ(pool.RefCount("b"), -1);
    // The count stands at -1 here, so it takes two references to bring it to 1, where an unforced
    // Remove would be refused.
    pool.Reference("b");
    pool.Reference("b");
    EXPECT_EQ(pool.Remove("b", true).get(), second.get());
    // The forced Remove dropped the key together with its count, so both calls now miss.
    EXPECT_FALSE(pool.Reference("b"));
    EXPECT_FALSE(pool.UnReference("b"));

    engine::Object::DestroyImmediate(second.get());
    EXPECT_FALSE(pool.Add("c", second)) << "a destroyed object counts as absent";
}

class S2PopupTest : public hftest::EngineFixture {};

TEST_F(S2PopupTest, SelectionPopupsGoToTheAdapterAndAnswerMinusOneWithoutOne) {
    auto* manager = online::BaaSSaveManager::Instance();
    // This call has to come before set_Adapter, as the -1 is the answer given with no adapter in
    // place.
    auto noAnswer = online::PopupUtil::ShowSelectionPopupAsync(online::PopupType::SyncSelect, nullptr, nullptr);
    ASSERT_TRUE(noAnswer.IsCompleted());
    EXPECT_EQ(noAnswer.Result(), -1);

    auto adapter = std::make_shared<s2test::RecordingSaveAdapter>();
    adapter->popupAnswer = 1;
    manager->set_Adapter(adapter);
    auto options = std::make_shared<online::PopupShowOptions>();
    options->forceOnTop = true;
    // The name is wrapped in std::string because the any_cast below asks for exactly that type and
    // throws on another.
    auto extra = std::make_shared<online::PopupExtraInfo>(std::string("Rider"), 12);
    auto answer = online::PopupUtil::ShowSelectionPopupAsync(online::PopupType::KickOut, options, extra);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.Result(), 1);
    // One entry, not two: the request made before the adapter was set is not kept and delivered
    // later.
    ASSERT_EQ(adapter->popups.size(), 1u);
    EXPECT_EQ(adapter->popups[0], online::PopupType::KickOut);
    // Compares the shared pointers, so the adapter must receive the same options object, not an
    // equal copy.
    EXPECT_EQ(adapter->lastOptions, options);
    auto shown = std::dynamic_pointer_cast<online::PopupExtraInfo>(adapter->lastExtra);
    ASSERT_TRUE(shown);
    EXPECT_EQ(std::any_cast<std::string>(shown->content1), "Rider");
    EXPECT_EQ(std::any_cast<int>(shown->content2), 12);

    online::PopupUtil::ShowProgressIndicator(online::PopupUtil::INDICATOR_KEY_LINK);
    online::PopupUtil::HideProgressIndicator(online::PopupUtil::INDICATOR_KEY_LINK);
    EXPECT_EQ(adapter->indicators, (std::vector<std::string>{"show Link grey", "hide Link"}));
    // The manager is a singleton, so an adapter left in it would still be there for the next test
    // in this process.
    manager->set_Adapter(nullptr);
}

} // namespace
