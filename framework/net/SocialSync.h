#pragma once
// SocialSync links the player's social identities (a social network or the platform's games
// service) to the player record on the framework server. A connect sends the identity once the
// sync loop is connected; when the server answers that the identity belongs to another player, the
// device switches to that player at once and the sync flow restarts for it. It also asks the
// server to rebuild the player's friends and fetches the friends' scores of a level into
// "relationship_score_state", at most once per "RelationsScoreRequestInterval" hours a level
// while the cool-down is on. The debug panel's typed player switch (IDebugPlayerSwitch) and the
// "fake…Id" configuration keys work only in development builds; the switch a connect answer makes
// works in every build. One instance for the process, bound under ISocialSync and SocialSync.
#include "framework/core/debug/DebugHooks.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/IGameDB.h"
#include "framework/data/SyncSharedStateSignal.h"
#include "framework/data/SyncStatesSignal.h"
#include "framework/net/ConnectionHandler.h"
#include "framework/net/ModelSyncService.h"
#include "framework/net/RelationshipScoreStateModel.h"
#include "framework/net/RelationshipSignals.h"
#include "framework/net/SocialSyncSignals.h"
#include "framework/services/social/SocialConnectData.h"
#include "framework/services/social/SocialSignals.h"
#include "framework/services/social/SocialStateModel.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Injectable.h"
#include "runtime/inject/OptionalInject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
}

namespace fw {

class ISocialSync {
public:
    virtual ~ISocialSync() = default;
    virtual void RefreshRelationsScores(const std::string& levelConfigId) = 0;
    virtual void RefreshRelationships() = 0;
};

// Stores the friends' scores of one level when its answer arrives; each refresh that goes ahead
// makes a new one.
class RelationshipsScoresResponseHandler {
public:
    explicit RelationshipsScoresResponseHandler(std::string levelConfigId)
        : _levelConfigId(std::move(levelConfigId)) {}
    const std::string& levelConfigId() const { return _levelConfigId; }
    // The stored ids (none when the answer failed, was no array or was empty).
    std::vector<std::string>
    HandleGetRelationshipsScoresResponse(RequestResult result, const std::string& response, IGameDB* gameDB);

private:
    std::string _levelConfigId;
};

class SocialSync : public ISocialSync, public IDebugPlayerSwitch {
    HF_INJECTABLE(SocialSync);

public:
    static constexpr const char* Tag = "SocialSync";
    static constexpr const char* kScoreTimePrefix = "rslt_";
    static constexpr const char* kScoreIntervalParameter = "RelationsScoreRequestInterval";

    // Not every context that makes a SocialSync binds all of these (the sign-in tests bind few);
    // each use checks for its collaborator.
    HF_INJECT_OPTIONAL(std::shared_ptr<SocialStateModel>, socialStateModel);
    HF_INJECT_OPTIONAL(std::shared_ptr<IGameDB>, gameDB);
    HF_INJECT_OPTIONAL(std::shared_ptr<ModelSyncService>, modelSyncService);
    HF_INJECT_OPTIONAL(std::shared_ptr<SocialSyncCompletedSignal>, socialSyncCompletedSignal);
    HF_INJECT_OPTIONAL(std::shared_ptr<SocialSyncStartedSignal>, socialSyncStartedSignal);
    HF_INJECT_OPTIONAL(std::shared_ptr<SyncSharedStateSignal>, syncSharedStateSignal);
    HF_INJECT_OPTIONAL(std::shared_ptr<SyncStatesSignal>, syncStatesSignal);
    HF_INJECT_OPTIONAL(std::shared_ptr<GeneralParameterConfigModel>, generalParameterConfigModel);
    HF_INJECT_OPTIONAL(std::shared_ptr<SocialNetworkServerVerificationCompleteSignal>,
                       handleSocialServerVerificationSignal);
    HF_INJECT_OPTIONAL(std::shared_ptr<RelationshipScoreStateModel>, relationshipScoreStateModel);
    HF_INJECT_OPTIONAL(std::shared_ptr<RelationshipsScoresUpdateSignal>, relationshipsScoresUpdateSignal);
    HF_INJECT_OPTIONAL(std::shared_ptr<ConnectionAllowUserToSwitchUserSignal>,
                       connectionAllowUserToSwitchUserSignal);
    HF_INJECT_OPTIONAL(std::shared_ptr<ConnectionAllowUserToStartNewGameSignal>,
                       connectionAllowUserToStartNewGameSignal);
    HF_INJECT_OPTIONAL(std::shared_ptr<ConnectionHandler>, connectionHandler);

    // Reads the stored identities and the fake ids of the "connection" configuration, and takes
    // the application's routine factory.
    void Init();
    HF_POST_CONSTRUCT(Init);

    // Starts a connect attempt; returns at once.
    void ConnectToNetwork(const SocialConnectData& data);
    // The debug panel's switch: development builds only (logged and refused elsewhere).
    void SwitchUser(const std::string& playerId) override;
    std::string PlayerId() const override;
    void RefreshRelationships() override;
    void RefreshRelationsScores(const std::string& levelConfigId) override;

    // The answer of a connect; public for the routine that sends it.
    void HandleConnectToNetworkResponse(const SocialConnectData& data, RequestResult result,
                                        const std::string& response);
    // The connect attempts handed in, in order (the tokens stay in memory only).
    const std::vector<SocialConnectData>& ConnectedAccounts() const { return _accounts; }
    const std::string& lastReceivedPlayerId() const { return _receivedPlayerId; }
    // Where the routines run: a component implementing ICoroutineFactory (the application by
    // default).
    void set_RoutineHost(engine::Component* host);

    static std::string NetworkName(SocialNetwork network);
    // The time of the last scores request of the level, as stored ("rslt_" + id, a Windows file
    // time); the year-1601 start when missing or unreadable.
    static base::DateTime LastScoresRequestTime(const std::string& levelConfigId);

private:
    engine::Routine ConnectToNetworkCoro(SocialConnectData data);
    // The switch itself, whatever started it.
    void DoSwitchUser(const std::string& playerId);
    bool StartRoutine(engine::RoutineFactory factory);
    ConnectionHandler& Handler();
    float SyncLoopLength() const;

    std::vector<SocialConnectData> _accounts;
    std::map<SocialNetwork, std::string> _networkUserIds;
    std::map<SocialNetwork, std::string> _fakeIds{
        {SocialNetwork::Facebook, "0"}, {SocialNetwork::GameCenter, "0"}, {SocialNetwork::PlayServices, "0"}};
    std::string _receivedPlayerId = "0";
    std::shared_ptr<RelationshipsScoresResponseHandler> _scoresHandler;
    engine::Ref<engine::Component> _routineHost;
};

} // namespace fw
