/*
 * Checks the server's image store over plain HTTP: who may upload where, what a reader gets back,
 * and how armed faults act on uploads and downloads. Each test starts with one server and two
 * signed-in players, ann and ben; Put and Get send the requests, and the server's Images() shows
 * what was really stored.
 */
#include <gtest/gtest.h>

#include "testing/servers/gameserver/LocalGameServer.h"
#include "testing/servers/gameserver/tests/TestClients.h"

namespace gameserver::local::testing {
namespace {

using nlohmann::json;

class ImageStoreTest : public ::testing::Test {
protected:
    // The game name has to be in the options before Start, so the server is started in the body,
    // and api is a pointer because it can only be built once the port is known.
    ImageStoreTest() {
        LocalGameServerOptions options(kServerKey);
        options.imageGameName = "G";
        server = LocalGameServer::Start(options);
        api = std::make_unique<Api>(server->Port());
        ann = api->Device("device-images-ann", "ann");
        ben = api->Device("device-images-ben", "ben");
    }

    // Status of a PUT of `body` to the image path with the given Authorization header.
    int Put(const std::string& path, const std::string& auth, const std::string& body = "png-bytes",
            const std::string& type = "image/png") {
        httplib::Client client("127.0.0.1", server->Port());
        httplib::Headers headers;
        // An empty auth sends no Authorization header at all, rather than an empty one; the "no
        // token" case relies on this.
        if (!auth.empty()) {
            headers.emplace("Authorization", auth);
        }
        auto r = client.Put(("/images/" + path).c_str(), headers, body, type.c_str());
        // -1 stands for no HTTP answer, so it can't be mistaken for a status.
        return r ? r->status : -1;
    }

    httplib::Result Get(const std::string& path) {
        httplib::Client client("127.0.0.1", server->Port());
        return client.Get(("/images/" + path).c_str());
    }

    std::unique_ptr<LocalGameServer> server;
    std::unique_ptr<Api> api;
    Login ann, ben;
};

TEST_F(ImageStoreTest, UploadsGoOnlyToTheCallersOwnFolderWithAValidSessionToken) {
    const std::string own = "G/players/" + ann.userId + "/";
    struct Case {
        const char* name;
        std::string path;
        std::string auth;
        int status;
    };
    // The table separates two refusals: 401 when the request carries no valid session token, and
    // 403 when the token is good but the path is not a plain file path inside the caller's own
    // folder under game "G".
    const Case cases[] = {
        {"own folder", own + "outfits/w1.jpg", Api::Bearer(ann.token), 200},
        {"no token", own + "outfits/w2.jpg", "", 401},
        {"a forged token", own + "outfits/w2.jpg", Api::Bearer(ann.token + "x"), 401},
        {"the server key", own + "outfits/w2.jpg", api->Basic(), 401},
        {"another player's folder", "G/players/" + ben.userId + "/outfits/w2.jpg", Api::Bearer(ann.token),
         403},
        {"another game", "H/players/" + ann.userId + "/outfits/w2.jpg", Api::Bearer(ann.token), 403},
        {"the folder itself", "G/players/" + ann.userId, Api::Bearer(ann.token), 403},
        {"climbing out", own + "../" + ben.userId + "/x.png", Api::Bearer(ann.token), 403},
        {"an odd character", own + "a b.png", Api::Bearer(ann.token), 403},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Put(c.path, c.auth), c.status) << c.name;
    }
    // Exactly one path may remain, that of the single accepted case, so a refused upload that left
    // something behind would show up here.
    std::vector<std::string> expected = {own + "outfits/w1.jpg"};
    EXPECT_EQ(server->Images().Paths(), expected) << "refused uploads store nothing";
}

TEST_F(ImageStoreTest, AnyoneReadsAStoredImageWithItsTypeAndOtherPathsAreNotFound) {
    const std::string path = "G/players/" + ann.userId + "/headicon/girl_1.png";
    // The length is given because the literal holds a zero byte; without it the string would end
    // after 4 bytes and the test would not cover binary content.
    ASSERT_EQ(Put(path, Api::Bearer(ann.token), std::string("\x89PNG\0\1", 6)), 200);
    auto r = Get(path);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, std::string("\x89PNG\0\1", 6));
    EXPECT_EQ(r->get_header_value("Content-Type"), "image/png");

    ASSERT_EQ(Put(path, Api::Bearer(ann.token), "second", "image/jpeg"), 200);
    EXPECT_EQ(Get(path)->body, "second") << "a PUT replaces the image";
    EXPECT_EQ(Get(path)->get_header_value("Content-Type"), "image/jpeg");
    EXPECT_EQ(Get("G/players/" + ann.userId + "/headicon/missing.png")->status, 404);
    // A path that climbs is simply not found for a reader, whereas the same trick on an upload is
    // refused with 403.
    EXPECT_EQ(Get("G/players/../x.png")->status, 404);
    EXPECT_EQ(server->ImageStoreBaseUrl(), server->BaseUrl() + "/images");
}

TEST_F(ImageStoreTest, FaultsApplyPerRoute) {
    const std::string path = "G/players/" + ann.userId + "/leaderboard/1.png";
    // No count is passed, and the second PUT succeeds, so one call is failed by default. PUT and
    // GET have separate keys, so each direction is armed on its own.
    server->Faults().FailNext("PUT /images/*", 503);
    EXPECT_EQ(Put(path, Api::Bearer(ann.token)), 503);
    EXPECT_FALSE(server->Images().Get(path)) << "a failed upload stores nothing";
    EXPECT_EQ(Put(path, Api::Bearer(ann.token)), 200);
    server->Faults().FailNext("GET /images/*", 500);
    EXPECT_EQ(Get(path)->status, 500);
    EXPECT_EQ(Get(path)->status, 200);
}

} // namespace
} // namespace gameserver::local::testing
