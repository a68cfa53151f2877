// The sign avatar updater: one download per URL, textures shared through the pool across sign
// modes, clearing one mode or all, replacing a picture, and a failed download that leaves the
// shown picture as it was. Downloads are real engine requests of local files; the test decodes.

#include "online/client/tests/StorageServerSupport.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/game/IAvatarDownloadHandler.h"
#include "online/save/game/ProfileSignAvatar.h"
#include "online/save/game/SignAvatarUpdater.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/LinkUnit.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/web/WebRequest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

using online::SignAvatarUpdater;
using online::SignMode;

// Requests the URL as given; a finished request's texture is a new one per request, as decoding
// the same bytes twice gives two textures.
class S8FileAvatarHandler : public online::IAvatarDownloadHandler {
public:
    int requests = 0;
    std::shared_ptr<engine::WebRequest> GetRequest(const std::string& url) override {
        ++requests;
        return engine::WebRequest::Get(url);
    }
    engine::Ref<engine::Texture> GetContent(const engine::WebRequest&) override {
        return engine::Ref<engine::Texture>(engine::Texture2D::Create(2, 2));
    }
};

class S8SignAvatarTest : public storagetest::StorageServerFixture {
protected:
    std::string Picture(const std::string& name) {
        const std::filesystem::path path = tempRoot() / (name + ".png");
        std::ofstream(path) << "png bytes of " << name;
        return "file://" + path.string();
    }

    void Settle() {
        ASSERT_TRUE(StepUntil([&] { return !updater->IsDownloading(a) && !updater->IsDownloading(b); }));
    }

    std::shared_ptr<S8FileAvatarHandler> handler = std::make_shared<S8FileAvatarHandler>();
    std::unique_ptr<SignAvatarUpdater> updater = std::make_unique<SignAvatarUpdater>(handler);
    int events = 0;
    base::Subscription listening = updater->OnAvatarUpdated.SubscribeScoped([this] { ++events; });
    std::string a;
    std::string b;

    void SetUp() override {
        storagetest::StorageServerFixture::SetUp();
        a = Picture("a");
        b = Picture("b");
    }
};

TEST_F(S8SignAvatarTest, OneDownloadPerUrlSharedAcrossModesThroughThePool) {
    updater->RefreshSignAvatar(SignMode::Facebook, a);
    updater->RefreshSignAvatar(SignMode::Facebook, a);
    Settle();
    EXPECT_EQ(handler->requests, 1);
    EXPECT_EQ(events, 1);
    engine::Ref<engine::Texture> shown = updater->GetSignAvatar(SignMode::Facebook);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(updater->IsSignAvatarExists(SignMode::Facebook, a));

    // The same URL for another mode comes from the pool at once.
    updater->RefreshSignAvatar(SignMode::Google, a);
    EXPECT_EQ(handler->requests, 1);
    EXPECT_TRUE(updater->GetSignAvatar(SignMode::Google) == shown);
    EXPECT_EQ(updater->AvatarPool().RefCount(a), 2);
    EXPECT_EQ(events, 2);

    // Showing it again changes nothing.
    updater->RefreshSignAvatar(SignMode::Google, a);
    EXPECT_EQ(events, 2);
}

TEST_F(S8SignAvatarTest, ClearingOneModeOrAllReleasesTheirPicturesAndTellsOnce) {
    updater->RefreshSignAvatar(SignMode::Facebook, a);
    Settle();
    updater->RefreshSignAvatar(SignMode::Google, a);
    events = 0;

    updater->RefreshSignAvatar(SignMode::Google, "");
    EXPECT_FALSE(updater->GetSignAvatar(SignMode::Google));
    EXPECT_EQ(updater->AvatarPool().RefCount(a), 1);
    EXPECT_EQ(events, 1);
    updater->ClearSignAvatar(SignMode::Google);
    EXPECT_EQ(events, 1);

    updater->RefreshSignAvatar(SignMode::Google, a);
    events = 0;
    updater->RefreshSignAvatar(SignMode::None, "");
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(updater->GetSignAvatar(SignMode::Facebook));
    EXPECT_FALSE(updater->GetSignAvatar(SignMode::Google));
    // The texture stays pooled: the URL coming back is not downloaded again.
    EXPECT_TRUE(updater->AvatarPool().Exists(a));
    updater->RefreshSignAvatar(SignMode::Apple, a);
    EXPECT_EQ(handler->requests, 1);
    EXPECT_TRUE(updater->GetSignAvatar(SignMode::Apple));
}

TEST_F(S8SignAvatarTest, ANewUrlReplacesThePictureAndAFailedDownloadKeepsIt) {
    updater->RefreshSignAvatar(SignMode::Facebook, a);
    Settle();
    engine::Ref<engine::Texture> first = updater->GetSignAvatar(SignMode::Facebook);
    updater->RefreshSignAvatar(SignMode::Facebook, b);
    Settle();
    EXPECT_TRUE(updater->IsSignAvatarExists(SignMode::Facebook, b));
    EXPECT_EQ(updater->AvatarPool().RefCount(a), 0);
    EXPECT_TRUE(updater->AvatarPool().Peek(a) == first);
    EXPECT_EQ(updater->AvatarPool().RefCount(b), 1);

    // A picture that cannot be downloaded: the mode keeps b, its reference included, no event.
    const std::string missing = "file://" + (tempRoot() / "missing.png").string();
    events = 0;
    updater->RefreshSignAvatar(SignMode::Facebook, missing);
    ASSERT_TRUE(StepUntil([&] { return !updater->IsDownloading(missing); }));
    EXPECT_TRUE(updater->IsSignAvatarExists(SignMode::Facebook, b));
    EXPECT_EQ(updater->AvatarPool().RefCount(b), 1);
    EXPECT_FALSE(updater->AvatarPool().Exists(missing));
    EXPECT_EQ(events, 0);
    // The next refresh of that URL tries again.
    updater->RefreshSignAvatar(SignMode::Facebook, missing);
    EXPECT_EQ(handler->requests, 4);
    ASSERT_TRUE(StepUntil([&] { return !updater->IsDownloading(missing); }));
}

TEST_F(S8SignAvatarTest, AProfileViewWaitsForTheFirstUpdateWhenTheLastModeIsNotKnownLinked) {
    online::BaaSSaveManager::Instance()->LinkUnit().UpdateLinkedSignInfo(SignMode::Google, nullptr, nullptr, true,
                                                                          false);
    auto* view = engine::GameObject::Create("ProfileView");
    view->SetActive(false);
    auto* avatar = view->AddComponent<online::ProfileSignAvatar>();
    auto* picture = engine::GameObject::Create("Avatar", view->transform());
    avatar->avatarGo = picture;
    avatar->avatarImage = picture->AddComponent<engine::RawImage>();
    engine::Ref<engine::GameObject> shown(picture);
    view->SetActive(true);
    EXPECT_FALSE(shown->activeSelf());

    auto texture = engine::Ref<engine::Texture>(engine::Texture2D::Create(2, 2));
    online::BaaSSaveBridge::SignAvatars().UpdateSignAvatar(SignMode::Google, a, texture);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_TRUE(avatar->avatarImage->texture() == texture);

    online::BaaSSaveBridge::SignAvatars().ClearSignAvatar(SignMode::Google);
    EXPECT_FALSE(shown->activeSelf());
}

} // namespace
