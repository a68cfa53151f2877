// The entry write job against the local game server and its loopback image store: each stage
// failing once, then the same job resuming with only its unfinished stages; the upload's address
// rules, content type and the cache hand-over.

#include "online/contest/module/MultiplayerWriteUnit.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "online/contest/module/tests/ContestModuleSupport.h"
#include "testing/http/LoopbackHttpServer.h"

#include <gtest/gtest.h>

namespace {

using online::MultiplayerWriteData;
using online::MultiplayerWriteResultStatus;

// Listed in the order the job runs them. The expectations below rely on it: a failing stage leaves
// the earlier ones complete and the later ones untouched.
enum class WriteStage { Images, Storage, Rpc };

class MultiplayerWriteUnitTest : public contesttest::ContestModuleFixture {
protected:
    // Points uploads at the local image store, since addresses outside the upload base are
    // refused. The payload is recorded before the refusal is considered, so submitted also
    // contains attempts that were turned down.
    void SetUp() override {
        contesttest::ContestModuleFixture::SetUp();
        online::MultiplayerWriteUnit::set_UploadBase(server->ImageStoreBaseUrl());
        server->RegisterRpc("t_submit", [this](const auto&, const std::string& payload) {
            submitted.push_back(payload);
            if (refuseSubmit) {
                // The refusal is spent on one call, which lets the resumed job succeed without the
                // test resetting anything.
                refuseSubmit = false;
                return contesttest::Envelope("", 9);
            }
            return contesttest::Envelope(R"({"ok":true})");
        });
    }
    // The upload base is static and outlives the fixture, so it is taken back here; otherwise a
    // later test could inherit the address of this test's server.
    void TearDown() override {
        online::MultiplayerWriteUnit::set_UploadBase("");
        contesttest::ContestModuleFixture::TearDown();
    }

    // For tag "rpc" and index 2 this gives horse/players/, the player's id, then /rpc_2.jpg. The
    // extension does not decide the type: the upload is expected to arrive as image/png.
    std::string ImagePath(const std::string& tag, int index) const {
        return "horse/players/" + PlayerId() + "/" + tag + "_" + std::to_string(index) + ".jpg";
    }

    // Fills all three optional stages: four small textures, one storage record and one call. The
    // tag goes into the image paths, the record key and the call's payload, so jobs with different
    // tags do not overwrite each other's results.
    std::shared_ptr<MultiplayerWriteData> Job(const std::string& tag) {
        auto job = std::make_shared<MultiplayerWriteData>();
        std::vector<MultiplayerWriteData::WriteData<MultiplayerWriteData::TextureData>> images;
        for (int i = 0; i < 4; ++i) {
            engine::Texture2D* texture = engine::Texture2D::Create(4, 4);
            images.emplace_back(
                MultiplayerWriteData::TextureData(server->ImageStoreBaseUrl() + "/" + ImagePath(tag, i),
                                                  engine::Ref<engine::Texture2D>(texture)));
        }
        job->textureList.emplace(std::move(images));
        auto record =
            std::make_shared<online::NakamaStorageData>("works", tag, R"({"work_id":")" + tag + R"("})");
        job->storageData.emplace(online::ServerStorageDatas{record});
        job->rpcData.emplace(MultiplayerWriteData::RpcData("t_submit", R"({"work":")" + tag + R"("})"));
        return job;
    }

    // Makes the stage fail at its next run.
    void Break(WriteStage stage) {
        // The first two stages fail through faults armed on the server, the call through the
        // fixture's own handler. An armed fault waits for the next matching request, so one that
        // is not used up has to be cleared by the test.
        switch (stage) {
        case WriteStage::Images:
            server->Faults().FailNext("PUT /images/*", 503);
            break;
        case WriteStage::Storage:
            server->Faults().FailNext("PUT /v2/storage", 400);
            break;
        case WriteStage::Rpc:
            refuseSubmit = true;
            break;
        }
    }

    std::vector<std::string> submitted;
    bool refuseSubmit = false;
};

TEST_F(MultiplayerWriteUnitTest, AFailedStageIsRedoneAndFinishedOnesAreNot) {
    // Each row breaks one stage and names the status the first run must report. The tag also keeps
    // the rows' stored results apart.
    const struct {
        const char* tag;
        WriteStage failing;
        MultiplayerWriteResultStatus status;
    } cases[] = {
        {"images", WriteStage::Images, MultiplayerWriteResultStatus::TextureError},
        {"storage", WriteStage::Storage, MultiplayerWriteResultStatus::StorageError},
        {"rpc", WriteStage::Rpc, MultiplayerWriteResultStatus::RpcError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        submitted.clear();
        std::shared_ptr<MultiplayerWriteData> job = Job(c.tag);
        Break(c.failing);
        auto first = Await(MP().WriteContestWorkAsync(job));
        ASSERT_TRUE(first);
        EXPECT_EQ(first->Status, c.status) << first->message;
        // With storage failing, images are complete while storage and the call are not. With the
        // call failing, the first two are complete. With images failing, none is.
        EXPECT_EQ(job->textureList->complete, c.failing != WriteStage::Images);
        EXPECT_EQ(job->storageData->complete, c.failing == WriteStage::Rpc);
        EXPECT_FALSE(job->rpcData->complete);
        // A response exists only if the call was reached, so it must be null when an earlier stage
        // stopped the job.
        EXPECT_EQ(first->rpcResponse != nullptr, c.failing == WriteStage::Rpc);
        if (c.failing == WriteStage::Rpc) {
            // The refusing handler answers with code 9, which is FailedPrecondition in gRPC.
            EXPECT_EQ(first->rpcResponse->GrpcStatusCode(), online::ServerGrpcStatusCode::FailedPrecondition);
        }
        // Only in the row where the call fails did the storage stage get through, so only there
        // may the record already exist.
        EXPECT_EQ(ReadValue("works", c.tag).empty(), c.failing != WriteStage::Rpc);

        // Finished stages would fail now if they ran again.
        if (c.failing != WriteStage::Images) {
            // Only stages that already finished are armed. The storage row arms images; the call
            // row arms images and storage. Arming the stage that still has to run would fail the
            // resumed job for the wrong reason.
            Break(WriteStage::Images);
        }
        if (c.failing == WriteStage::Rpc) {
            Break(WriteStage::Storage);
        }
        // The same job object has to be passed again, because the completion flags that decide
        // what is skipped live in it.
        auto second = Await(MP().WriteContestWorkAsync(job));
        ASSERT_TRUE(second);
        EXPECT_EQ(second->Status, MultiplayerWriteResultStatus::Success) << second->message;
        EXPECT_TRUE(job->textureList->complete && job->storageData->complete && job->rpcData->complete);
        for (int i = 0; i < 4; ++i) {
            std::optional<gameserver::local::StoredImage> image = server->Images().Get(ImagePath(c.tag, i));
            ASSERT_TRUE(image) << ImagePath(c.tag, i);
            EXPECT_EQ(image->contentType, "image/png");
            // A PNG file starts with one non-text byte followed by these three letters, so this
            // confirms that the texture was really encoded.
            EXPECT_EQ(image->bytes.substr(1, 3), "PNG");
            // The cache is keyed by the full address, while the image store is looked up by the
            // path alone.
            EXPECT_EQ(adapter->saved.count(server->ImageStoreBaseUrl() + "/" + ImagePath(c.tag, i)), 1u)
                << "the uploaded picture is kept in the device's cache";
        }
        EXPECT_EQ(ReadValue("works", c.tag), R"({"work_id":")" + std::string(c.tag) + R"("})");
        // In the call row submitted holds both the refused and the accepted attempt, so the last
        // entry is the one to compare.
        EXPECT_EQ(submitted.back(), R"({"work":")" + std::string(c.tag) + R"("})");
        // Faults armed for skipped stages are still waiting at this point and would mix with those
        // armed next.
        server->Faults().Clear();

        // A job whose stages are all done only logs success.
        refuseSubmit = true;
        // All three stages would now fail if run, so Success can only mean that none of them ran.
        Break(WriteStage::Images);
        Break(WriteStage::Storage);
        EXPECT_EQ(Await(MP().WriteContestWorkAsync(job))->Status, MultiplayerWriteResultStatus::Success);
        // The unused faults and the refusal flag must go, or the next row's first run would break
        // at a stage its table entry does not name.
        server->Faults().Clear();
        refuseSubmit = false;
    }
}

TEST_F(MultiplayerWriteUnitTest, AbsentStagesAreSkippedAndAnEmptyImageListCountsAsUploaded) {
    // Even a null job yields a result object, with a status of its own.
    EXPECT_EQ(Await(MP().WriteContestWorkAsync(nullptr))->Status, MultiplayerWriteResultStatus::DataNull);
    auto empty = std::make_shared<MultiplayerWriteData>();
    EXPECT_EQ(Await(MP().WriteContestWorkAsync(empty))->Status, MultiplayerWriteResultStatus::Success);
    auto noImages = std::make_shared<MultiplayerWriteData>();
    // This creates the stage with an empty list, unlike the job above where the stage is absent.
    // With nothing to upload it is still marked complete.
    noImages->textureList.emplace();
    EXPECT_EQ(Await(MP().WriteContestWorkAsync(noImages))->Status, MultiplayerWriteResultStatus::Success);
    EXPECT_TRUE(noImages->textureList->complete);
    EXPECT_TRUE(submitted.empty());
}

TEST_F(MultiplayerWriteUnitTest, UploadsGoOnlyBelowTheUploadBaseOverHttpsOrLoopbackInDevelopment) {
    online::MultiplayerWriteUnit::set_UploadBase("https://cdn.example.com/up");
    // The refused rows each break one rule: /upload only shares its first letters with /up, the
    // bare base names nothing below it, .. climbs out of the base, a space is not valid in an
    // address, and the last host differs. The first two rows show that https is accepted whether
    // or not the build is a development one.
    const struct {
        const char* url;
        bool development;
        bool allowed;
    } cases[] = {
        {"https://cdn.example.com/up/g/players/u/a.jpg", false, true},
        {"https://cdn.example.com/up/g/players/u/a.jpg", true, true},
        {"https://cdn.example.com/upload/a.jpg", true, false},
        {"https://cdn.example.com/up", true, false},
        {"https://cdn.example.com/up/../other/a.jpg", true, false},
        {"https://cdn.example.com/up/a b.jpg", true, false},
        {"https://evil.example.com/up/a.jpg", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        fw::BuildSettings::set_DevelopmentBuild(c.development);
        // CheckUploadUrl answers with an empty text when the address is allowed and with something
        // to report when it is not.
        EXPECT_EQ(online::MultiplayerWriteUnit::CheckUploadUrl(c.url).empty(), c.allowed);
    }
    // The same loopback address is checked twice, so the development flag alone decides between
    // accepted and refused.
    online::MultiplayerWriteUnit::set_UploadBase("http://127.0.0.1:9/images");
    fw::BuildSettings::set_DevelopmentBuild(true);
    EXPECT_TRUE(online::MultiplayerWriteUnit::CheckUploadUrl("http://127.0.0.1:9/images/a.jpg").empty());
    fw::BuildSettings::set_DevelopmentBuild(false);
    EXPECT_FALSE(online::MultiplayerWriteUnit::CheckUploadUrl("http://127.0.0.1:9/images/a.jpg").empty());
    fw::BuildSettings::set_DevelopmentBuild(true);
    // The address lies below the base and the development flag is on, which leaves the host as the
    // only ground for refusal.
    online::MultiplayerWriteUnit::set_UploadBase("http://uploads.example.com/images");
    EXPECT_FALSE(
        online::MultiplayerWriteUnit::CheckUploadUrl("http://uploads.example.com/images/a.jpg").empty())
        << "plain http only to a loopback host";
    online::MultiplayerWriteUnit::set_UploadBase("");
    EXPECT_FALSE(online::MultiplayerWriteUnit::CheckUploadUrl("https://cdn.example.com/up/a.jpg").empty());

    // A refused address fails the image stage without a request.
    online::MultiplayerWriteUnit::set_UploadBase(server->ImageStoreBaseUrl());
    auto job = std::make_shared<MultiplayerWriteData>();
    std::vector<MultiplayerWriteData::WriteData<MultiplayerWriteData::TextureData>> images;
    images.emplace_back(
        MultiplayerWriteData::TextureData("http://127.0.0.1:1/elsewhere/a.jpg",
                                          engine::Ref<engine::Texture2D>(engine::Texture2D::Create(2, 2))));
    job->textureList.emplace(std::move(images));
    auto result = Await(MP().WriteContestWorkAsync(job));
    EXPECT_EQ(result->Status, MultiplayerWriteResultStatus::TextureError);
    // The message must carry the address, so that a failure in a job with several pictures can be
    // traced to one of them. The reason follows it and is left open here.
    EXPECT_NE(result->message.find("MultiplayerWriteUnit::UploadTextureItem: upload texture failed, URL: "
                                   "http://127.0.0.1:1/elsewhere/a.jpg, Message: "),
              std::string::npos)
        << result->message;
    EXPECT_FALSE(job->textureList->complete);
}

} // namespace

namespace {

// An upload base on another host than the game server's gets the picture with its type and without
// the player's session token; the game server's own image store gets the token.
TEST_F(MultiplayerWriteUnitTest, TheSessionTokenGoesOnlyToTheGameServersOwnImageStore) {
    // A second local server stands for the other store. What separates it from the game server is
    // its address, not the machine.
    hftest::LoopbackHttpServer other;
    // Accepts every upload below /up without looking at it, so the request it recorded has to be
    // inspected afterwards.
    other.Put("/up/.*", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    // Plain http is accepted only for a loopback host in a development build.
    fw::BuildSettings::set_DevelopmentBuild(true);
    // Moves the upload base and sends a job with a single picture and no other stage, so Success
    // depends on the upload alone. The base is set first because the address is checked against
    // it, and path must begin with a slash.
    const auto upload = [&](const std::string& base, const std::string& path) {
        online::MultiplayerWriteUnit::set_UploadBase(base);
        auto job = std::make_shared<MultiplayerWriteData>();
        std::vector<MultiplayerWriteData::WriteData<MultiplayerWriteData::TextureData>> images;
        images.emplace_back(MultiplayerWriteData::TextureData(
            base + path, engine::Ref<engine::Texture2D>(engine::Texture2D::Create(2, 2))));
        job->textureList.emplace(std::move(images));
        return Await(MP().WriteContestWorkAsync(job));
    };

    auto elsewhere = upload(other.Url("/up"), "/g/players/u/a.jpg");
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(elsewhere->Status, MultiplayerWriteResultStatus::Success) << elsewhere->message;
    const auto received = other.Requests();
    // Asserted before the first element is read; it also shows that the picture went out in
    // exactly one request.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "PUT");
    EXPECT_FALSE(received[0].HasHeader("Authorization")) << "another store never sees the session";
    EXPECT_EQ(received[0].Header("Content-Type"), "image/png");

    // ImagePath has no leading slash, so one is added to join it to the base.
    const std::string own = "/" + ImagePath("token", 0);
    auto home = upload(server->ImageStoreBaseUrl(), own);
    ASSERT_TRUE(home);
    EXPECT_EQ(home->Status, MultiplayerWriteResultStatus::Success) << home->message << " (the store checks the token)";
    online::MultiplayerWriteUnit::set_UploadBase("");
}

} // namespace
