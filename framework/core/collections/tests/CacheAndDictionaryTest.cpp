/*
 * Checks eviction and reference counting of the caches, then what each dictionary type does with a
 * missing key. Eviction depends on how often an entry was requested over time, so those cases step
 * the engine's frames. The fixture's counters record what the cache makes and destroys; the
 * dictionary cases need neither and run without the fixture.
 */
#include "framework/core/collections/AutoDictionary.h"
#include "framework/core/collections/Cache.h"
#include "framework/core/collections/DefaultingDictionary.h"
#include "framework/core/collections/DictionaryMapper.h"
#include "framework/core/collections/Index.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fw {
namespace {

class CacheTest : public hftest::EngineFixture {
protected:
    using Value = std::shared_ptr<std::string>;
    // Each value's text is its key, so destroyed names the evicted keys. The callbacks capture
    // this, so a cache must not outlive the fixture.
    MapCache<std::string, Value> MakeCache(int maxSize) {
        return MapCache<std::string, Value>(
            [this](const std::string& key) {
                ++made;
                return std::make_shared<std::string>(key);
            },
            [this](const Value& v) { destroyed.push_back(*v); }, maxSize);
    }
    int made = 0;
    std::vector<std::string> destroyed;
};

TEST_F(CacheTest, EvictsTheLeastRequestedReleasableEntry) {
    struct Case {
        const char* name;
        bool retainBoth;
        std::vector<std::string> destroyed;
        int countAfter;
    };
    // The third key exceeds the limit of 2. By then "often" has 5 requests and "rare" 1, so "rare"
    // goes; when both are retained neither can go and the count stays at 3.
    for (const Case& c : {Case{"unretained", false, {"rare"}, 2}, Case{"all retained", true, {}, 3}}) {
        made = 0;
        // Otherwise "rare" from the first case would still be listed in the second.
        destroyed.clear();
        auto cache = MakeCache(2);
        cache.Get("often", c.retainBoth);
        cache.Get("rare", c.retainBoth);
        StepFrames(1, 0.25f); // entries of this frame would have an infinite frequency
        for (int i = 0; i < 4; ++i) {
            cache.Get("often", false);
        }
        cache.Get("new", false);
        EXPECT_EQ(destroyed, c.destroyed) << c.name;
        EXPECT_EQ(cache.Count(), c.countAfter) << c.name;
        EXPECT_TRUE(cache.ContainsKey("new")) << c.name;
    }
}

// No frame is stepped here, so both entries stay although the limit is 1.
TEST_F(CacheTest, EntriesOfTheCurrentFrameAreNotEvicted) {
    auto cache = MakeCache(1);
    cache.Get("a", false);
    cache.Get("b", false);
    EXPECT_TRUE(destroyed.empty());
    EXPECT_EQ(cache.Count(), 2);
}

TEST_F(CacheTest, CountsOfGetReleaseAndTryGetValue) {
    auto cache = MakeCache(5);
    Value v = cache.Get("k");
    EXPECT_EQ(cache.Entry("k")->RefCount(), 1);
    cache.Get("k", false);
    EXPECT_EQ(cache.Entry("k")->RefCount(), 1);
    EXPECT_EQ(cache.Entry("k")->RequestCount(), 2);
    cache.Get("k");
    EXPECT_EQ(cache.Entry("k")->RefCount(), 2);
    cache.Add("k2", v); // the same object under a second key
    // k goes from 2 to 1 by key and to 0 by value; ReleaseValue also reaches k2, which was never
    // retained and so ends at -1.
    cache.Release("k");
    cache.ReleaseValue(v);
    EXPECT_EQ(cache.Entry("k")->RefCount(), 0);
    EXPECT_EQ(cache.Entry("k2")->RefCount(), -1);
    // Starts non-null so that the null below shows that a failed lookup clears it.
    Value out = v;
    EXPECT_FALSE(cache.TryGetValue("missing", out));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(made, 1);
    cache.Add("k"); // present: the factory is not called
    EXPECT_EQ(made, 1);
}

TEST_F(CacheTest, SortedCacheWalksInKeyOrderAndKeepsTheFirstOnTies) {
    std::vector<int> destroyedKeys;
    SortedCache<int, int> cache([](const int& k) { return k; },
                                [&](const int& v) { destroyedKeys.push_back(v); }, 3);
    // The keys go in as 3, 1, 2 with one request each; the loss of 1 shows that key order, not
    // insertion order, settles the tie.
    cache.Get(3, false);
    cache.Get(1, false);
    cache.Get(2, false);
    StepFrames(1, 0.25f);
    cache.Get(4, false);
    EXPECT_EQ(destroyedKeys, std::vector<int>{1});
}

TEST(DictionariesTest, LookupOfAMissingKey) {
    auto shared = std::make_shared<int>(7);
    DefaultingDictionary<std::string, std::shared_ptr<int>> defaulting(shared);
    EXPECT_EQ(defaulting["a"], shared);
    EXPECT_EQ(defaulting["b"], shared);
    // The lookups handed out the shared default without storing it.
    EXPECT_TRUE(defaulting.empty());
    EXPECT_TRUE(defaulting.AddIfMissing("a", std::make_shared<int>(1)));
    EXPECT_FALSE(defaulting.AddIfMissing({"a", std::make_shared<int>(2)}));
    EXPECT_EQ(*defaulting["a"], 1);

    int mapped = 0;
    DictionaryMapper<int, int> mapper([&](const int& k) {
        ++mapped;
        return k * 10;
    });
    EXPECT_EQ(mapper[2], 20);
    EXPECT_EQ(mapper[2], 20);
    EXPECT_EQ(mapped, 2);
    EXPECT_TRUE(mapper.empty());
    EXPECT_EQ((DictionaryMapper<int, int>(nullptr)[5]), 0);

    int cached = 0;
    CachedMapper<int, int> cachedMapper([&](const int& k) {
        ++cached;
        return k + 1;
    });
    EXPECT_EQ(cachedMapper[2], 3);
    EXPECT_EQ(cachedMapper[2], 3);
    // The cached form stores its result, so the second lookup does not call the function, unlike
    // the plain mapper above.
    EXPECT_EQ(cached, 1);

    AutoDictionary<std::string, std::vector<int>> automatic;
    automatic["x"].push_back(1);
    // Equal addresses show that the entry is stored on first use and not a temporary.
    EXPECT_EQ(&automatic["x"], &automatic["x"]);
    EXPECT_EQ(automatic["x"].size(), 1u);

    Index<std::string, int> index;
    index["k"].push_back(4);
    index["k"].push_back(5);
    EXPECT_EQ(index["k"], (std::vector<int>{4, 5}));
    EXPECT_TRUE(index["other"].empty());
}

} // namespace
} // namespace fw
