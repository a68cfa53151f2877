/*
 * Gives each test a running contest server, a signed-in player and helpers that wait for every
 * server call, so a test reads as plain steps. SetUp works from the server towards the client: the
 * image store's address is needed for the settings, and the player's id is set before the bridge
 * builds its caches. Much of this state sits in singletons and static settings that outlive the
 * fixture, so TearDown resets the adapter, the user id and the addresses before the server goes
 * away. The reading helpers ask the server's storage directly, which lets a test compare it with
 * the bridge's caches.
 */
#pragma once
// The game side of the contest against the local game server: its contest functions under "v1" with
// one open contest, its loopback image store as the chosen image-store entry (game folder "G"), a
// signed-in player A with the game's adapter in the contest module and the game's texture store,
// and helpers that act as other players through sessions of their own.

#include "game/core/TextureStore.h"
#include "online/contest/game/FashionContestSaveData.h"
#include "online/client/NakamaStorageData.h"
#include "online/client/NakamaStorageId.h"
#include "online/client/tests/RpcServerSupport.h"
#include "online/contest/game/BaaSMPAdapter.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "online/contest/game/FCNakamaKey.h"
#include "online/contest/game/tests/ContestGameSupport.h"
#include "online/contest/module/BaaSMPManager.h"
#include "online/contest/module/MultiplayerWriteUnit.h"
#include "runtime/engine/render/Texture2D.h"
#include "testing/servers/gameserver/ContestFunctions.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <string>

namespace contestgametest {

// The one id shared by the schedule, the entries and the expected values. Some tests also spell it
// out as "spring" in keys and JSON, so a new value has to be carried over there.
inline constexpr const char* kContestId = "spring";

class ContestGameFixture : public rpctest::LocalServerFixture {
protected:
    // Extends the base options instead of replacing them. The folder name has to match
    // set_GameName in SetUp and the "G/players/" paths in the helpers, or uploads and lookups
    // would miss each other.
    gameserver::local::LocalGameServerOptions Options() override {
        auto options = rpctest::LocalServerFixture::Options();
        options.imageGameName = "G";
        return options;
    }

    void SetUp() override {
        // The base comes first because server, used from here on, is set up there.
        rpctest::LocalServerFixture::SetUp();
        const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
        gameserver::local::ContestDefinition spring;
        spring.id = kContestId;
        spring.name = "Spring";
        // Open from 3,600,000 ms, or one hour, ago until 86,400,000 ms, or 24 hours, from now, so
        // a test cannot run into either end.
        spring.startMs = now - 3600'000;
        spring.endMs = now + 86'400'000;
        // The version becomes the prefix of the function names, as in v1_mp_submit_work, and so
        // has to agree with set_RPCVersion below.
        server->RegisterContestRpcs("v1").SetSchedule({spring});

        online::BaasMPServerUtil::set_RPCVersion("v1");
        online::BaasMPServerUtil::set_GameName("G");
        online::TextureServer images;
        images.serverName = "local";
        // Download and upload share one address, so a picture that was sent up can be fetched
        // again in the same test.
        images.download = server->ImageStoreBaseUrl();
        images.upload = server->ImageStoreBaseUrl();
        online::BaasMPServerUtil::set_serverSetting(images);
        // The write unit keeps an upload address of its own, besides the one in the server
        // settings, so it is set and reset separately.
        online::MultiplayerWriteUnit::set_UploadBase(images.upload);

        player = SignInPreferred("contest-game-player-a-0001");
        online::FCNakamaKey::set_UserID(player->UserId());
        online::BaaSMPManager::Instance()->set_Adapter(std::make_shared<online::BaaSMPAdapter>());
        game::TextureStore::Init(online::BaaSMPBridge::Instance());
        // The store is shared by all tests of the process. Without this, a picture held from an
        // earlier test could answer for the same path.
        game::TextureStore::Instance()->Clear();
        online::BaaSMPBridge::Instance()->set_SupportAdapter(std::make_shared<ContestGameSupport>());
        // Builds new, empty caches, so that likes, entries and rewards of an earlier test do not
        // show up in this one.
        online::BaaSMPBridge::Instance()->InitDataCache();
    }

    // Undoes the static settings in the reverse direction of SetUp, with the server last, so none
    // of them keeps the address of a server that is gone.
    void TearDown() override {
        online::BaaSMPManager::Instance()->set_Adapter(nullptr);
        online::FCNakamaKey::set_UserID("");
        online::BaasMPServerUtil::set_serverSetting(std::nullopt);
        online::MultiplayerWriteUnit::set_UploadBase("");
        rpctest::LocalServerFixture::TearDown();
    }

    // Makes a small but real PNG, for entries whose photo has to decode. The bytes are copied into
    // the string, so the texture can be destroyed before returning.
    static std::string Png() {
        engine::Texture2D* texture = engine::Texture2D::Create(2, 2);
        const std::vector<std::uint8_t> bytes = texture->EncodeToPNG();
        engine::Object::DestroyImmediate(texture);
        return std::string(bytes.begin(), bytes.end());
    }

    // Another player enters the open contest: their work record and photo, then the submit function.
    // Gives their user id.
    std::string EnterAs(const std::string& deviceId, const std::string& workId, bool withPhoto = true) {
        // The other player gets a session of their own and the member player stays A, so the code
        // under test goes on acting for A.
        std::shared_ptr<online::NakamaAuthInfo> other = SignIn(deviceId);
        // The path goes into the record and the payload even when withPhoto is false; only the
        // stored picture is missing then.
        const std::string photo = "G/players/" + other->UserId() + "/outfits/" + workId + ".jpg";
        nlohmann::json work = {{"work_id", workId},       {"contest_id", kContestId}, {"contest_name", "Spring"},
                               {"roleData", R"({"girl":{"dress":["hat"]},"horse":{"dress":[]}})"},
                               {"fileUrl", photo}};
        auto object = std::make_shared<online::NakamaStorageData>("fashioncontest_outfit_data", workId, work.dump());
        // Public reading in Nakama's terms. Player A has to be able to read this record when it
        // turns up in a pair.
        object->set_PermissionRead(2);
        auto written = Await(Manager().WriteStorageWithoutBufferAsync(other, online::ServerStorageDatas{object}));
        // The method returns a string, so only EXPECT is possible here: a failed write is reported
        // and the steps below still run.
        EXPECT_TRUE(written && written->Status() == online::ResultStatus::Completed);
        if (withPhoto) {
            server->Images().Put(photo, Png(), "image/png");
        }
        // The metadata travels with the submission and comes back with the contest's winner, where
        // a test reads work_id from it.
        nlohmann::json payload = {{"contest_id", kContestId},
                                  {"work_id", workId},
                                  {"metadata",
                                   {{"work_id", workId},
                                    {"work_url", photo},
                                    {"avatar_url", photo},
                                    {"display_name", deviceId},
                                    {"level", 3}}}};
        auto submitted = Await(Manager().RpcAsync("v1_mp_submit_work", payload.dump(), other));
        EXPECT_TRUE(submitted && submitted->Status() == online::ResultStatus::Completed);
        return other->UserId();
    }

    // The stored value of an object ("" when absent).
    std::string ReadValue(const std::string& collection, const std::string& key, const std::string& userId) {
        online::ServerStorageIds ids{std::make_shared<online::NakamaStorageId>(collection, key, userId)};
        // No session is passed, unlike in the writes above; the object is named by its owner's id
        // instead, so records of A and of other players are read the same way.
        auto read = Await(Manager().ReadStorageWithoutBufferAsync(nullptr, ids));
        // A failed read gives the same empty string as an absent object. A test that parses the
        // value then stops with an exception.
        if (!read || read->Status() != online::ResultStatus::Completed || !read->Datas() || read->Datas()->empty()) {
            return {};
        }
        return read->Datas()->front()->Value();
    }

    // The player's objects of a collection, by key.
    std::map<std::string, std::string> ListOwn(const std::string& collection) {
        // Asks for one page of up to 100 objects, enough for the few a test writes. A failed
        // listing gives an empty map, like a collection without objects.
        auto list = Await(Manager().ListStorageAsync(collection, 100, {}, player->UserId()));
        std::map<std::string, std::string> objects;
        if (list && list->Datas()) {
            for (const auto& data : *list->Datas()) {
                objects[data->Key()] = data->Value();
            }
        }
        return objects;
    }

    online::BaaSMPBridge& Bridge() { return *online::BaaSMPBridge::Instance(); }

    // Player A, signed in anew by SetUp. Writes on A's behalf pass this session, and the helpers
    // take the user id for A's own records from it.
    std::shared_ptr<online::NakamaAuthInfo> player;
};

} // namespace contestgametest
