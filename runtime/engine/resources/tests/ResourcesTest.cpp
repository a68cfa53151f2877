/*
 * Runs Resources against the files of a test data folder, with a fresh object registry and a
 * recording log for each fixture test. SetUp makes the registry current, points Resources at the
 * folder and registers a settings reader; TearDown frees what is still cached. Cache, queue and
 * root are process-wide, so each test starts from a reset, while loader registrations carry over
 * from one test to the next. The last test does without the fixture, because it needs that no
 * registry is current.
 */
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/ObjectRegistry.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/io/Path.h"
#include "runtime/engine/resources/AudioClip.h"
#include "runtime/engine/resources/TextAsset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Gathers messages and exception texts in one string, a line for each, so a test can search for a
// phrase or require that nothing was logged. Log type and object are dropped.
class RecordingLog : public ILogHandler {
public:
    void LogFormat(LogType, const Object*, const std::string& message) override { text += message + "\n"; }
    void LogException(const std::exception& e, const Object*) override {
        text += std::string(e.what()) + "\n";
    }
    std::string text;
};

// Filled by the reader registered in SetUp. The name from GetTypeName is taken once, from a
// temporary object at registration, and then appears in the log lines about files that fail to
// load.
struct ABTestSettings : Object {
    std::string groupName;
    std::vector<int> weights;
    std::string GetTypeName() const override { return "test::ABTestSettings"; }
};

// A kind another module would add: objects it makes and owns, listed by its own registry.
struct Blueprint : Object {
    std::string GetTypeName() const override { return "test::Blueprint"; }
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be current before a test loads anything: without a current registry a load gives
        // null, as the last test shows.
        registry_.MakeCurrent();
        Resources::ResetForTests(Path::Combine(HF_TEST_DATA_DIR, "Resources"));
        Resources::RegisterSettingsType<ABTestSettings>([](const nlohmann::json& j, ABTestSettings& s) {
            if (!j.is_object() || !j.contains("groupName")) {
                return false;
            }
            s.groupName = j.at("groupName").get<std::string>(); // throws when it is not a text
            // A file without weights gives an empty list. Weights of the wrong kind throw, which
            // the settings factory logs and turns into null.
            s.weights = j.value("weights", std::vector<int>{});
            return true;
        });
        log_ = std::make_shared<RecordingLog>();
        Debug::set_logHandler(log_);
    }
    void TearDown() override {
        Debug::set_logHandler(nullptr);
        // The fixture's members are destroyed after TearDown, so registry_ still exists while the
        // cached assets are freed.
        Resources::UnloadCachedAssetsForTests();
    }
    ObjectRegistry registry_;
    std::shared_ptr<RecordingLog> log_;
};

TEST_F(ResourcesTest, TextAssetsAreFoundByPathWithoutExtension) {
    TextAsset* table = Resources::Load<TextAsset>("GLD/ItemTable");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(), "id,name\n1,Saddle\n2,Bridle\n");
    EXPECT_EQ(table->name(), "ItemTable");

    TextAsset* greeting = Resources::Load<TextAsset>("Config/greeting");
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->text(), "Hello, rider!");
    // The 13 characters of the greeting plus the 3 bytes of the mark make 16.
    EXPECT_EQ(greeting->bytes().size(), 16u); // the byte-order mark is still in the bytes

    TextAsset* blob = Resources::Load<TextAsset>("Config/blob");
    ASSERT_NE(blob, nullptr);
    // The zero byte in front shows that the size comes from the stored length and not from a
    // terminator.
    EXPECT_THAT(std::vector<std::uint8_t>(blob->bytes().begin(), blob->bytes().end()),
                ElementsAre(0x00, 0x01, 0xfe, 0xff));

    // The extensions of a type are tried in order and the first file that exists wins, here
    // dup.csv before dup.txt.
    EXPECT_EQ(Resources::Load<TextAsset>("Both/dup")->text(), "from csv\n");
    EXPECT_EQ(Resources::Load("GLD/ItemTable", typeid(TextAsset)), table);
    // Extensions are appended to the path as given, so this one asks for names such as
    // ItemTable.csv.csv.
    EXPECT_EQ(Resources::Load<TextAsset>("GLD/ItemTable.csv"), nullptr); // paths carry no extension
}

TEST_F(ResourcesTest, ASecondLoadGivesTheCachedObjectUntilItIsFreed) {
    TextAsset* first = Resources::Load<TextAsset>("GLD/ItemTable");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("GLD/ItemTable"), first);
    // CheckPath drops the empty and the "." segment, which leaves GLD/ItemTable, the path the
    // asset is cached under.
    EXPECT_EQ(Resources::Load<TextAsset>("GLD//./ItemTable"), first); // the same path, spelt otherwise
    const std::size_t live = registry_.LiveCount();

    Ref<TextAsset> kept = first;
    // Frees the object without telling Resources. The next load has to notice that its cached
    // entry is dead and build a new object. The test then compares text and live count rather than
    // pointers, since new memory may reuse the old address.
    registry_.Free(first->handle());
    EXPECT_FALSE(kept);
    TextAsset* again = Resources::Load<TextAsset>("GLD/ItemTable");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->text(), "id,name\n1,Saddle\n2,Bridle\n");
    EXPECT_EQ(registry_.LiveCount(), live);

    // Another registry (another engine) never sees the first one's objects.
    {
        ObjectRegistry other;
        other.MakeCurrent();
        TextAsset* fresh = Resources::Load<TextAsset>("GLD/ItemTable");
        ASSERT_NE(fresh, nullptr);
        // Resolving the handle in the new registry proves that the object lives there, which a
        // pointer comparison with the earlier asset could not.
        EXPECT_EQ(other.Resolve(fresh->handle()), fresh);
        // Must come while the inner registry is current, because only assets in the current
        // registry are freed.
        Resources::UnloadCachedAssetsForTests();
        EXPECT_EQ(other.LiveCount(), 0u);
    }
}

TEST_F(ResourcesTest, MissingResourcesLoadAsNullQuietly) {
    EXPECT_EQ(Resources::Load<TextAsset>("GLD/NoSuchTable"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("NoFolder/x"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/none"), nullptr);
    EXPECT_EQ(Resources::Load<ABTestSettings>("Settings/none"), nullptr);
    // Absence is an ordinary result, so code may probe for optional assets without filling the
    // log. Refused paths and unreadable settings do log.
    EXPECT_EQ(log_->text, "");
}

TEST_F(ResourcesTest, PathsThatLeaveTheFolderAreRefused) {
    // The second path enters GLD and then climbs two levels, ending one above the root, so looking
    // at the first segment alone would not catch it. The empty path names no asset.
    for (const char* path : {"../outside", "GLD/../../outside", "..", "/etc/passwd", "GLD\\..\\x", ""}) {
        log_->text.clear();
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
        EXPECT_THAT(log_->text, HasSubstr("is refused")) << path;
    }
    // LoadAll checks its folder as well, but there an empty name is valid and means the whole
    // resources folder.
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("../").empty());
    EXPECT_THAT(log_->text, HasSubstr("is refused"));
}

TEST_F(ResourcesTest, SettingsAssetsAreReadByTheirTypesReader) {
    ABTestSettings* config = Resources::Load<ABTestSettings>("Settings/ABTestConfigData");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->groupName, "B");
    EXPECT_EQ(config->weights, (std::vector<int>{30, 70}));
    EXPECT_EQ(config->name(), "ABTestConfigData");
    EXPECT_EQ(log_->text, "");

    struct Case {
        const char* path;
        const char* why;
    };
    // Each file fails at a different stage: the parser rejects Broken, the reader returns false
    // for NoGroup, and get<std::string>() throws for WrongShape, whose exception message becomes
    // the logged reason.
    for (const Case& c :
         {Case{"Settings/Broken", "is not valid JSON"}, Case{"Settings/NoGroup", "do not fit the type"},
          Case{"Settings/WrongShape", "type must be string"}}) {
        log_->text.clear();
        EXPECT_EQ(Resources::Load<ABTestSettings>(c.path), nullptr) << c.path;
        EXPECT_THAT(log_->text, HasSubstr(std::string("\"") + c.path + "\" as test::ABTestSettings"))
            << c.path;
        EXPECT_THAT(log_->text, HasSubstr(c.why)) << c.path;
    }

    // The same file read as text is still there for those who want it.
    EXPECT_NE(Resources::Load<TextAsset>("Settings/Broken"), nullptr);
    // LoadAll gives the valid ones only.
    const auto all = Resources::LoadAll<ABTestSettings>("Settings");
    // The files that fail in the folder are skipped, and the one that fits is the object already
    // cached by the first load.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], config);
}

// A reader of the ordered tree sees the file's members in their order, and a bad file loads as null
// with the same log as for the other readers.
TEST_F(ResourcesTest, ATreeReaderSeesTheMembersInTheFilesOrder) {
    struct OrderedSettings : Object {
        std::vector<std::string> keys;
        std::string GetTypeName() const override { return "test::OrderedSettings"; }
    };
    Resources::RegisterSettingsTreeType<OrderedSettings>([](const nlohmann::ordered_json& j, OrderedSettings& s) {
        for (const auto& [key, value] : j.items()) {
            s.keys.push_back(key);
        }
        // Refusing groupName makes ABTestConfigData, a good file for the other settings type, a
        // misfit here. Keys gathered before the refusal vanish with the discarded asset.
        return j.is_object() && !j.contains("groupName");
    });
    const OrderedSettings* read = Resources::Load<OrderedSettings>("Settings/Ordered");
    ASSERT_NE(read, nullptr);
    // A plain nlohmann::json keeps members sorted by key and would give apple, mango, zebra.
    EXPECT_EQ(read->keys, (std::vector<std::string>{"zebra", "apple", "mango"}));
    for (const auto& [path, why] : {std::pair{"Settings/Broken", "is not valid JSON"},
                                    std::pair{"Settings/ABTestConfigData", "do not fit the type"}}) {
        log_->text.clear();
        EXPECT_EQ(Resources::Load<OrderedSettings>(path), nullptr) << path;
        EXPECT_THAT(log_->text, HasSubstr(std::string("\"") + path + "\" as test::OrderedSettings")) << path;
        EXPECT_THAT(log_->text, HasSubstr(why)) << path;
    }
}

TEST_F(ResourcesTest, AudioClipsComeFromTheirDescriptions) {
    AudioClip* click = Resources::Load<AudioClip>("Audio/click");
    ASSERT_NE(click, nullptr);
    EXPECT_FLOAT_EQ(click->length(), 0.25f);
    EXPECT_EQ(click->frequency(), 44100);
    AudioClip* theme = Resources::Load<AudioClip>("Audio/theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->channels(), 1);
    // 90.5 seconds at 48000 samples a second is 4344000, a whole number that a double holds
    // exactly, so no tolerance is needed.
    EXPECT_EQ(theme->samples(), 90.5 * 48000);
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/bad"), nullptr);
    EXPECT_THAT(log_->text, HasSubstr("\"length\""));
}

TEST_F(ResourcesTest, LoadAllListsAFolderAndItsSubfoldersInOrder) {
    std::vector<std::string> names;
    for (TextAsset* t : Resources::LoadAll<TextAsset>("GLD")) {
        names.push_back(t->name());
    }
    // Assets are ordered by path, and each is named after the last part of its path.
    EXPECT_EQ(names, (std::vector<std::string>{"FoodTable", "ItemTable"}));
    // dup.csv and dup.txt are one resource.
    EXPECT_EQ(Resources::LoadAll<TextAsset>("Both").size(), 1u);
    EXPECT_EQ(Resources::LoadAll<AudioClip>("").size(), 2u); // bad.json is left out, and logged
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("Nothing").empty());
}

TEST_F(ResourcesTest, OtherModulesAddKindsThroughTheLoaderRegistry) {
    std::map<std::string, Ref<Blueprint>> made;
    int calls = 0;
    Resources::RegisterLoader<Blueprint>(
        [&](const std::string& path) -> Blueprint* {
            ++calls;
            // With start position 0, rfind matches only at the beginning, so this is a prefix
            // test.
            if (path.rfind("UI/", 0) != 0) {
                return nullptr;
            }
            Blueprint* b = registry_.Create<Blueprint>();
            b->set_name(path);
            made[path] = b;
            return b;
        },
        [](const std::string& folder) {
            // The list is out of order on purpose and holds one path the loader turns down, so
            // LoadAll has to sort and to skip nulls.
            return folder == "UI" ? std::vector<std::string>{"UI/PopupB", "UI/PopupA", "Other/X"}
                                  : std::vector<std::string>{};
        });
    Blueprint* popup = Resources::Load<Blueprint>("UI/PopupA");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Resources::Load<Blueprint>("UI/PopupA"), popup);
    // The second load came from the cache without running the loader again.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Resources::Load<Blueprint>("Missing/One"), nullptr);

    const auto all = Resources::LoadAll<Blueprint>("UI");
    // Of the three listed paths, Other/X loads as null, which leaves two. PopupA comes first by
    // path and is the object loaded above.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], popup);
    EXPECT_EQ(all[1]->name(), "UI/PopupB");

    // The loader owns what it made: a reset of Resources does not free it.
    Resources::UnloadCachedAssetsForTests();
    EXPECT_TRUE(made["UI/PopupA"]);
    registry_.Free(made["UI/PopupA"]->handle());
    registry_.Free(made["UI/PopupB"]->handle());

    struct Unregistered : Object {};
    // A type without a loader is logged, unlike a path that a registered loader does not know.
    EXPECT_EQ(Resources::Load<Unregistered>("UI/PopupA"), nullptr);
    EXPECT_THAT(log_->text, HasSubstr("no loader is registered"));
}

TEST_F(ResourcesTest, AsyncLoadsFinishOnTheNextFrameOrOnDemand) {
    ResourceRequestPtr request = Resources::LoadAsync<TextAsset>("GLD/ItemTable");
    ResourceRequestPtr missing = Resources::LoadAsync<TextAsset>("GLD/Nothing");
    ResourceRequestPtr queuedLater;
    int completions = 0;
    request->completed([&](AsyncOperation& op) {
        ++completions;
        EXPECT_NE(static_cast<ResourceRequest&>(op).GetAsset<TextAsset>(), nullptr);
        // Queues a request while the queue is being processed, to check that the running pass does
        // not pick it up.
        queuedLater = Resources::LoadAsync<TextAsset>("GLD/FoodTable");
    });
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->asset(), nullptr);
    // The missing asset counts too: nothing is looked up until the requests are processed.
    EXPECT_EQ(Resources::PendingRequestCount(), 2u);

    Resources::ProcessPendingRequests(); // the next frame
    EXPECT_TRUE(request->isDone());
    EXPECT_FLOAT_EQ(request->progress(), 1.0f);
    EXPECT_EQ(request->GetAsset<TextAsset>(), Resources::Load<TextAsset>("GLD/ItemTable"));
    EXPECT_EQ(completions, 1);
    // Done means that the load was tried, not that it found something, so callers must still check
    // the asset for null.
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
    ASSERT_NE(queuedLater, nullptr);
    EXPECT_FALSE(queuedLater->isDone()); // queued during the frame: waits for the next one

    EXPECT_TRUE(queuedLater->CompleteImmediately());
    EXPECT_EQ(queuedLater->GetAsset<TextAsset>()->name(), "FoodTable");
    Resources::ProcessPendingRequests();
    // The next pass neither runs the first request's handler again nor keeps the request that was
    // completed on demand.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Resources::PendingRequestCount(), 0u);

    EXPECT_TRUE(Resources::UnloadUnusedAssets()->isDone());
}

TEST_F(ResourcesTest, ResettingFreesTheAssetsResourcesMade) {
    const std::size_t before = registry_.LiveCount();
    ASSERT_NE(Resources::Load<TextAsset>("GLD/ItemTable"), nullptr);
    ASSERT_NE(Resources::Load<AudioClip>("Audio/click"), nullptr);
    // Counted against the starting value: one object for the text asset and one for the clip.
    EXPECT_EQ(registry_.LiveCount(), before + 2);
    Resources::UnloadCachedAssetsForTests();
    EXPECT_EQ(registry_.LiveCount(), before);
}

TEST(ResourcesWithoutEngine, LoadsNothingAndSaysWhy) {
    // Uses plain TEST because the fixture would make a registry current. It also relies on the
    // registries of earlier tests no longer being current once destroyed.
    ASSERT_EQ(ObjectRegistry::Current(), nullptr);
    auto log = std::make_shared<RecordingLog>();
    Debug::set_logHandler(log);
    Resources::ResetForTests(Path::Combine(HF_TEST_DATA_DIR, "Resources"));
    EXPECT_EQ(Resources::Load<TextAsset>("GLD/ItemTable"), nullptr);
    Debug::set_logHandler(nullptr);
    EXPECT_THAT(log->text, HasSubstr("before an engine exists"));
}

} // namespace
} // namespace engine
