#pragma once
// Test support of the social side of the server connection: the services' fixture with the
// friends, scores and app-request models bound over the real database, a recording social network,
// the picture warm-up command on its signal, and the local framework server with its social routes.

#include "framework/data/LMPlayerPrefs.h"
#include "framework/data/SyncSharedStateSignal.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/net/HandleRelationshipsUpdateCommand.h"
#include "framework/net/OnRequestReceivedCommand.h"
#include "framework/net/PlayerInfoService.h"
#include "framework/net/RelationshipScoreStateModel.h"
#include "framework/net/RelationshipStateModel.h"
#include "framework/net/RemoteImageService.h"
#include "framework/net/RequestStateModel.h"
#include "framework/net/RequestsManager.h"
#include "framework/services/NullServices.h"
#include "framework/services/social/SocialSignals.h"
#include "framework/services/social/SocialStateModel.h"
#include "framework/services/tests/ServiceTestSupport.h"
#include "testing/servers/frameworkserver/FrameworkServer.h"
#include "testing/servers/frameworkserver/FrameworkSocialRoutes.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fw::socialnettest {

// A small real picture, as the image storage holds them.
inline std::string SocialPictureBytes() {
    std::ifstream in(std::string(HF_SOURCE_DIR) + "/fuzz/image_decode_corpus/rgb_8x6.png", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Records the notifications the app requests ask for.
class RecordingSocialNetwork : public NullSocialNetworkProvider {
public:
    struct Notification {
        std::string message;
        std::string title;
        std::vector<std::string> recipients;
    };
    void FacebookNotificationRequest(const std::string& message, const std::string& title, const std::string&,
                                     const std::vector<std::string>& recipients) override {
        notifications.push_back({message, title, recipients});
    }
    std::vector<Notification> notifications;
};

class SocialModelsTest : public testdata::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The local server speaks loopback http, which only development builds accept.
        fw::BuildSettings::set_DevelopmentBuild(true);
        network->userId = "fb-me";
        binder.Bind<SyncSharedStateSignal>().ToSingleton();
        binder.Bind<SocialImageReadySignal>().ToSingleton();
        binder.Bind<RelationshipsUpdateSignal>().ToSingleton();
        binder.Bind<RelationshipsScoresUpdateSignal>().ToSingleton();
        binder.Bind<RequestReceivedSignal>().ToSingleton();
        binder.Bind<ISocialNetworkService>().ToValue(
            std::static_pointer_cast<ISocialNetworkService>(network));
        binder.Bind<SocialStateModel>().ToSingleton();
        binder.Bind<PlayerInfoService>().ToSingleton();
        binder.Bind<RemoteImageService>().ToSingleton();
        binder.Bind<RelationshipStateModel>().ToSingleton();
        binder.Bind<RelationshipScoreStateModel>().ToSingleton();
        binder.Bind<RequestStateModel>().ToSingleton();
        binder.Bind<RequestsManager>().ToSingleton();
        commands->Bind<RelationshipsUpdateSignal>().To<HandleRelationshipsUpdateCommand>();
        commands->Bind<RequestReceivedSignal>().To<OnRequestReceivedCommand>();
        LMPlayerPrefs::SetValue(PlayerInfoService::kPlayerIdKey, std::string("42"));
    }
    void TearDown() override {
        fw::BuildSettings::Reset();
        for (auto unbind :
             {&Unbind<RequestsManager>, &Unbind<RequestStateModel>, &Unbind<RelationshipScoreStateModel>,
              &Unbind<RelationshipStateModel>, &Unbind<RemoteImageService>, &Unbind<PlayerInfoService>,
              &Unbind<SocialStateModel>}) {
            unbind(binder);
        }
        ServiceTest::TearDown();
    }
    template <class T> static void Unbind(inject::InjectionBinder& b) { b.Unbind<T>(); }

    // A friend row as the server stores it.
    static std::string FriendJson(const std::string& id, int topScore, int maxLevel = 1,
                                  const std::string& image = "", const std::string& networkId = "") {
        nlohmann::json row = {{"id", id},
                              {"name", "Friend " + id},
                              {"socialNetworks", nlohmann::json::array()},
                              {"progress", {{"maxLevel", maxLevel}, {"topScore", topScore}}},
                              {"image", {{"id", "img"}, {"assetType", 0}, {"value", image}}}};
        if (!networkId.empty()) {
            row["socialNetworks"].push_back({{"type", 2}, {"id", networkId}});
            row["socialNetworks"].push_back({{"type", 1}, {"id", "fb-" + id}});
        }
        return row.dump();
    }
    void SeedFriend(const std::string& id, int topScore, int maxLevel = 1, const std::string& image = "",
                    const std::string& networkId = "") {
        db->SaveSharedState(RelationshipStateData::TABLE_NAME, id,
                            FriendJson(id, topScore, maxLevel, image, networkId));
    }
    // The player's stored top score; seed it before the first model is resolved.
    void SetTopScore(int score) {
        db->UpdateState("progressState", nlohmann::json({{"topScore", score}}).dump());
    }
    void Parameter(const std::string& id, const std::string& type, const std::string& value) {
        Row("general_parameter_config", id,
            nlohmann::json({{"id", id}, {"type", type}, {"value", value}, {"description", ""}}).dump());
    }
    // The stored rows of a shared-state table as (id, data).
    std::vector<TableRow> Rows(const std::string& table) { return db->ReadSharedStateRows(table); }

    std::shared_ptr<RecordingSocialNetwork> network = std::make_shared<RecordingSocialNetwork>();
};

} // namespace fw::socialnettest
