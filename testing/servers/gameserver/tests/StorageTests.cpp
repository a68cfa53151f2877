#include <algorithm>
#include <filesystem>

#include <unistd.h>

#include <gtest/gtest.h>

#include "testing/servers/gameserver/LocalGameServer.h"
#include "testing/servers/gameserver/tests/TestClients.h"

namespace gameserver::local::testing {
namespace {

using nlohmann::json;

class StorageTest : public ::testing::Test {
protected:
    Reply Write(const Login& who, json object) {
        return api.Send("PUT", "/v2/storage", who, json{{"objects", json::array({std::move(object)})}});
    }
    json Read(const Login& who, const std::string& collection, const std::string& key,
              const std::string& owner) {
        Reply r =
            api.Send("POST", "/v2/storage", who,
                     json{{"object_ids", {{{"collection", collection}, {"key", key}, {"user_id", owner}}}}});
        EXPECT_EQ(r.status, 200) << r.body.dump();
        return r.body["objects"];
    }

    std::unique_ptr<LocalGameServer> server = LocalGameServer::Start(LocalGameServerOptions(kServerKey));
    Api api{server->Port()};
    Login alice = api.Device("device-alice", "alice");
    Login bob = api.Device("device-bob", "bob");
};

TEST_F(StorageTest, VersionsGuardWrites) {
    Reply created = Write(
        alice, {{"collection", "saves"}, {"key", "slot"}, {"value", R"({"coins":1})"}, {"version", "*"}});
    ASSERT_EQ(created.status, 200) << created.body.dump();
    std::string v1 = created.body["acks"][0]["version"];
    EXPECT_FALSE(v1.empty());
    EXPECT_EQ(created.body["acks"][0]["user_id"], alice.userId);

    Reply onlyIfAbsent = Write(
        alice, {{"collection", "saves"}, {"key", "slot"}, {"value", R"({"coins":2})"}, {"version", "*"}});
    EXPECT_EQ(onlyIfAbsent.status, 400);
    EXPECT_EQ(onlyIfAbsent.code(), 3);

    Reply next = Write(
        alice, {{"collection", "saves"}, {"key", "slot"}, {"value", R"({"coins":2})"}, {"version", v1}});
    ASSERT_EQ(next.status, 200);
    std::string v2 = next.body["acks"][0]["version"];
    EXPECT_NE(v2, v1);

    Reply stale = Write(
        alice, {{"collection", "saves"}, {"key", "slot"}, {"value", R"({"coins":3})"}, {"version", v1}});
    EXPECT_EQ(stale.status, 400);
    EXPECT_EQ(stale.code(), 3);

    json objects = Read(alice, "saves", "slot", alice.userId);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]["value"], R"({"coins":2})");
    EXPECT_EQ(objects[0]["version"], v2);
    EXPECT_EQ(objects[0]["user_id"], alice.userId);

    // Without a version a write goes through whatever is stored.
    EXPECT_EQ(Write(alice, {{"collection", "saves"}, {"key", "slot"}, {"value", R"({"coins":4})"}}).status,
              200);
}

TEST_F(StorageTest, ABatchIsWrittenWhollyOrNotAtAll) {
    ASSERT_EQ(Write(alice, {{"collection", "saves"}, {"key", "b"}, {"value", "{}"}}).status, 200);
    Reply batch = api.Send(
        "PUT", "/v2/storage", alice,
        json{{"objects",
              {{{"collection", "saves"}, {"key", "a"}, {"value", R"({"n":1})"}},
               {{"collection", "saves"}, {"key", "b"}, {"value", R"({"n":2})"}, {"version", "*"}}}}});
    EXPECT_EQ(batch.code(), 3);
    EXPECT_TRUE(Read(alice, "saves", "a", alice.userId).empty());
}

TEST_F(StorageTest, ReadPermissionDecidesWhoSeesAnObject) {
    struct Case {
        int permission;
        bool ownerReads;
        bool otherReads;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}}) {
        std::string key = "perm" + std::to_string(c.permission);
        ASSERT_EQ(
            Write(
                alice,
                {{"collection", "profile"}, {"key", key}, {"value", "{}"}, {"permission_read", c.permission}})
                .status,
            200);
        EXPECT_EQ(Read(alice, "profile", key, alice.userId).size(), c.ownerReads ? 1u : 0u) << key;
        EXPECT_EQ(Read(bob, "profile", key, alice.userId).size(), c.otherReads ? 1u : 0u) << key;
        json listed =
            api.Send("GET", "/v2/storage/profile?limit=10&user_id=" + alice.userId, bob).body["objects"];
        bool bobLists = false;
        for (const json& o : listed) {
            bobLists = bobLists || o["key"] == key;
        }
        EXPECT_EQ(bobLists, c.otherReads) << key;
    }
    // Bob's own object under the same collection and key is his, not Alice's.
    ASSERT_EQ(Write(bob, {{"collection", "profile"}, {"key", "perm1"}, {"value", R"({"bob":true})"}}).status,
              200);
    json own = Read(bob, "profile", "perm1", bob.userId);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]["user_id"], bob.userId);
    EXPECT_EQ(own[0]["value"], R"({"bob":true})");
}

TEST_F(StorageTest, WritePermissionZeroLeavesOnlyServerCodeToChangeAnObject) {
    server->Store().WriteObjects(alice.userId, {{"wallet", "coins", R"({"coins":10})", "", 1, 0}}, true);
    struct Case {
        const char* name;
        const char* path;
        json body;
    };
    const Case cases[] = {
        {"write",
         "/v2/storage",
         {{"objects", {{{"collection", "wallet"}, {"key", "coins"}, {"value", R"({"coins":999})"}}}}}},
        {"delete", "/v2/storage/delete", {{"object_ids", {{{"collection", "wallet"}, {"key", "coins"}}}}}},
    };
    for (const Case& c : cases) {
        // A real server answers an invalid argument here, not a refused permission.
        Reply r = api.Send("PUT", c.path, alice, c.body);
        EXPECT_EQ(r.status, 400) << c.name;
        EXPECT_EQ(r.code(), 3) << c.name;
        EXPECT_EQ(r.body["message"], std::string("Storage ") + c.name + " rejected - permission denied.");
    }
    json objects = Read(alice, "wallet", "coins", alice.userId);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]["value"], R"({"coins":10})");
    EXPECT_FALSE(objects[0].contains("permission_write")) << "0 is left out";
}

TEST_F(StorageTest, AnEmptyOwnerIsTheSystemAndAListWithoutOwnerShowsOnlyPublicObjects) {
    auto put = [&](const Login& who, const std::string& key, int read) {
        ASSERT_EQ(
            Write(who, {{"collection", "closet"}, {"key", key}, {"value", "{}"}, {"permission_read", read}})
                .status,
            200);
    };
    put(alice, "alice-private", 1);
    put(alice, "alice-public", 2);
    put(bob, "bob-private", 1);
    put(bob, "bob-public", 2);
    // Objects server code keeps under the system owner.
    server->Store().WriteObjects(kSystemUserId, {{"closet", "system-public", "{}", "", 2, 0}}, true);
    server->Store().WriteObjects(kSystemUserId, {{"closet", "system-private", "{}", "", 1, 0}}, true);

    auto keysOf = [](const json& objects) {
        std::vector<std::string> keys;
        for (const json& o : objects) {
            keys.push_back(o["key"]);
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    using Keys = std::vector<std::string>;
    struct ReadCase {
        const char* key;
        std::string owner;
        Keys expected;
    };
    const ReadCase reads[] = {
        {"alice-private", "", {}}, // not the caller's: the system's, and it has none
        {"alice-public", "", {}},
        {"alice-private", alice.userId, {"alice-private"}},
        {"system-public", "", {"system-public"}},
        {"system-public", kSystemUserId, {"system-public"}},
        {"system-private", "", {}},
    };
    for (const ReadCase& c : reads) {
        Reply r = api.Send(
            "POST", "/v2/storage", alice,
            json{{"object_ids", {{{"collection", "closet"}, {"key", c.key}, {"user_id", c.owner}}}}});
        EXPECT_EQ(r.status, 200) << c.key;
        EXPECT_EQ(keysOf(r.body.value("objects", json::array())), c.expected)
            << c.key << " of '" << c.owner << "'";
    }

    struct ListCase {
        const char* name;
        const Login& caller;
        std::string query;
        Keys expected;
    };
    const ListCase lists[] = {
        {"no owner, alice", alice, "", {"alice-public", "bob-public", "system-public"}},
        {"no owner, bob", bob, "", {"alice-public", "bob-public", "system-public"}},
        {"alice's own", alice, "&user_id=" + alice.userId, {"alice-private", "alice-public"}},
        {"alice's, as bob", bob, "&user_id=" + alice.userId, {"alice-public"}},
    };
    for (const ListCase& c : lists) {
        Reply r = api.Send("GET", "/v2/storage/closet?limit=100" + c.query, c.caller);
        EXPECT_EQ(r.status, 200) << c.name;
        EXPECT_EQ(keysOf(r.body.value("objects", json::array())), c.expected) << c.name;
    }
}

TEST_F(StorageTest, ListPagesThroughCursors) {
    for (const char* key : {"e", "a", "d", "b", "c"}) {
        ASSERT_EQ(Write(alice, {{"collection", "items"}, {"key", key}, {"value", "{}"}}).status, 200);
    }
    ASSERT_EQ(Write(alice, {{"collection", "other"}, {"key", "z"}, {"value", "{}"}}).status, 200);
    std::vector<std::string> keys;
    std::vector<size_t> pageSizes;
    std::string cursor;
    for (int page = 0; page < 10; ++page) {
        std::string path =
            "/v2/storage/items?limit=2&user_id=" + alice.userId + (cursor.empty() ? "" : "&cursor=" + cursor);
        Reply r = api.Send("GET", path, alice);
        ASSERT_EQ(r.status, 200) << r.body.dump();
        pageSizes.push_back(r.body["objects"].size());
        for (const json& o : r.body["objects"]) {
            keys.push_back(o["key"]);
        }
        // The last page carries no cursor at all.
        cursor = r.body.value("cursor", "");
        if (!r.body.contains("cursor")) {
            break;
        }
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(pageSizes, (std::vector<size_t>{2, 2, 1}));

    EXPECT_EQ(api.Send("GET", "/v2/storage/items?limit=2&cursor=not-a-cursor", alice).code(), 3);
    EXPECT_EQ(api.Send("GET", "/v2/storage/items?limit=0", alice).code(), 3);
    EXPECT_EQ(api.Send("GET", "/v2/storage/items?limit=101", alice).code(), 3);
}

TEST_F(StorageTest, DeleteRefusesMissingObjectsAndStaleVersions) {
    Reply put = Write(alice, {{"collection", "saves"}, {"key", "slot"}, {"value", "{}"}});
    std::string version = put.body["acks"][0]["version"];
    auto remove = [&](json ids) {
        return api.Send("PUT", "/v2/storage/delete", alice, json{{"object_ids", ids}});
    };

    Reply missing = remove({{{"collection", "saves"}, {"key", "nothing"}}});
    EXPECT_EQ(missing.status, 400);
    EXPECT_EQ(missing.code(), 3);
    EXPECT_EQ(remove({{{"collection", "saves"}, {"key", "slot"}, {"version", "0123"}}}).code(), 3);
    // Bob can't delete Alice's object: for him it does not exist.
    EXPECT_EQ(api.Send("PUT", "/v2/storage/delete", bob,
                       json{{"object_ids", {{{"collection", "saves"}, {"key", "slot"}}}}})
                  .code(),
              3);
    ASSERT_EQ(Read(alice, "saves", "slot", alice.userId).size(), 1u);

    EXPECT_EQ(remove({{{"collection", "saves"}, {"key", "slot"}, {"version", version}}}).status, 200);
    EXPECT_TRUE(Read(alice, "saves", "slot", alice.userId).empty());
}

TEST_F(StorageTest, RefusesMalformedObjects) {
    struct Case {
        const char* name;
        json object;
    };
    const Case cases[] = {
        {"value not JSON", {{"collection", "c"}, {"key", "k"}, {"value", "not json"}}},
        {"value not an object", {{"collection", "c"}, {"key", "k"}, {"value", "[1,2]"}}},
        {"no key", {{"collection", "c"}, {"value", "{}"}}},
        {"read permission 3", {{"collection", "c"}, {"key", "k"}, {"value", "{}"}, {"permission_read", 3}}},
        {"write permission 2", {{"collection", "c"}, {"key", "k"}, {"value", "{}"}, {"permission_write", 2}}},
        {"value a number", {{"collection", "c"}, {"key", "k"}, {"value", 5}}},
    };
    for (const Case& c : cases) {
        Reply r = Write(alice, c.object);
        EXPECT_EQ(r.status, 400) << c.name;
        EXPECT_EQ(r.code(), 3) << c.name;
    }
    Reply broken = api.Call("PUT", "/v2/storage", Api::Bearer(alice.token), std::nullopt);
    EXPECT_EQ(broken.code(), 3);
}

TEST(StorageFileTest, AFileDatabaseKeepsAccountsAndObjectsAcrossRestarts) {
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("hf_gameserver_test_" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    LocalGameServerOptions options(kServerKey);
    options.databasePath = file.string();
    std::string userId;
    {
        auto server = LocalGameServer::Start(options);
        Api api(server->Port());
        Login login = api.Device("device-file-1", "fiona");
        userId = login.userId;
        ASSERT_EQ(
            api.Send("PUT", "/v2/storage", login,
                     json{{"objects", {{{"collection", "saves"}, {"key", "slot"}, {"value", R"({"x":1})"}}}}})
                .status,
            200);
    }
    {
        auto server = LocalGameServer::Start(options);
        Api api(server->Port());
        Reply again = api.AuthenticateRaw("device", {{"id", "device-file-1"}}, "create=false");
        ASSERT_EQ(again.status, 200);
        EXPECT_EQ(JwtPayload(again.body["token"])["uid"], userId);
        Reply read =
            api.Call("POST", "/v2/storage", Api::Bearer(again.body["token"]),
                     json{{"object_ids", {{{"collection", "saves"}, {"key", "slot"}, {"user_id", userId}}}}});
        ASSERT_EQ(read.body["objects"].size(), 1u);
        EXPECT_EQ(read.body["objects"][0]["value"], R"({"x":1})");
    }
    std::filesystem::remove(file);
}

} // namespace
} // namespace gameserver::local::testing
