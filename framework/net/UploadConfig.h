#pragma once
// UploadConfig: an editor tool that pushes the records of configuration tables from the local game
// database to the framework server's administration address ("admin/gamedata/<server table>"),
// from which the server hands them to every client's sync. It works only in a scene whose name
// holds "Upload", in the editor; it never uploads by itself. Each record goes as a JSON array of
// one object with its "id" (a blob record as {"data": Base64 of its JSON}); all uploads of a call
// start in the same step, each with its own request. Only a local table of [a-z0-9_]+ ending in
// "_config" is uploaded, under a server name of letters and digits; any other is skipped and
// logged. A component of the upload scene, owned by the engine.

#include "framework/data/CategoryConfigModel.h"
#include "framework/data/ConfigModel.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/IAPConfigModel.h"
#include "framework/data/IGameDB.h"
#include "framework/data/ItemConfigModel.h"
#include "framework/data/RankConfigModel.h"
#include "framework/data/TextConfigModel.h"
#include "framework/kernel/injection/GameView.h"
#include "framework/net/ConnectionHandler.h"
#include "framework/net/ModelSyncService.h"
#include "framework/services/social/AchievementsConfigModel.h"
#include "framework/services/social/LeaderboardConfigModel.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/InjectionBinder.h"
#include "runtime/json/JsonMapper.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fw {

class UploadConfig : public GameView {
    HF_COMPONENT(UploadConfig, "fw::UploadConfig")
    HF_INJECTABLE(UploadConfig, GameView);

public:
    UploadConfig() = default;
    UploadConfig(const UploadConfig& other) : GameView(other) {}

    HF_INJECT(std::shared_ptr<IGameDB>, gameDB);
    HF_INJECT(std::shared_ptr<ItemConfigModel>, itemConfigModel);
    HF_INJECT(std::shared_ptr<IAPConfigModel>, iapConfigModel);
    HF_INJECT(std::shared_ptr<AchievementsConfigModel>, achievementsConfigModel);
    HF_INJECT(std::shared_ptr<LeaderboardConfigModel>, leaderboardConfigModel);
    HF_INJECT(std::shared_ptr<GeneralParameterConfigModel>, generalParametersConfigModel);
    HF_INJECT(std::shared_ptr<CategoryConfigModel>, categoryConfigModel);
    HF_INJECT(std::shared_ptr<TextConfigModel>, textConfigModel);
    HF_INJECT(std::shared_ptr<ModelSyncService>, modelSyncService);
    HF_INJECT(std::shared_ptr<RankConfigModel>, rankConfigModel);
    HF_INJECT(std::shared_ptr<inject::InjectionBinder>, injectionBinder);

    // Uploads every record of the model's table, in the model's order; answers how many uploads
    // were started (0 outside an upload scene of the editor, or for a table that is not uploadable).
    template <ConfigRecord T> int UploadConfigModel(const ConfigModel<T>& model) {
        return UploadRecords(model.GetAllConfigs());
    }
    template <ConfigRecord T> int UploadRecords(const std::vector<T>& records);

    // True in the editor while the active scene's name holds "Upload".
    static bool UploadAllowed();
    // The server's name of a local configuration table: the record's own server name when its type
    // has one, else the local name without "_Config"/"_config", "_x" made "X", the first letter
    // upper-cased ("general_parameter_config" gives "GeneralParameter"). None (logged) for a local
    // name that is not [a-z0-9_]+ ending in "_config", or a result that is not letters and digits.
    static std::optional<std::string> ServerTableName(const std::string& tableName,
                                                      const std::string& ownServerName = {});
    // The upload body of one record: [{...record..., "id": id}], a blob as [{"data": Base64, "id": id}].
    static std::string UploadBody(const std::string& recordJson, const std::string& id, bool isBlob);

private:
    template <class T> static std::string OwnServerName(const T& record) {
        if constexpr (requires { record.GetServerTableName(); }) {
            return record.GetServerTableName();
        } else {
            return {};
        }
    }
    engine::Routine Upload(std::shared_ptr<ConnectionHandler> handler, std::string body,
                           std::string serverTable);
    std::shared_ptr<ConnectionHandler> Handler();
    void HandleUploadConfigResponse(ConnectionHandler::RequestResult result, const std::string& response);
};

template <ConfigRecord T> int UploadConfig::UploadRecords(const std::vector<T>& records) {
    if (!UploadAllowed()) {
        engine::Debug::LogError("Uploading is only allowed from upload scene & in vexa editor");
        return 0;
    }
    int started = 0;
    for (const T& record : records) {
        const std::optional<std::string> serverTable =
            ServerTableName(record.GetTableName(), OwnServerName(record));
        if (!serverTable) {
            continue;
        }
        std::shared_ptr<ConnectionHandler> handler = Handler();
        if (!handler) {
            engine::Debug::LogError("UploadConfig: no server connection to upload with");
            return started;
        }
        StartCoroutine(
            Upload(handler, UploadBody(json::ToJson(record), record.GetId(), record.IsBlob()), *serverTable));
        ++started;
    }
    return started;
}

} // namespace fw
