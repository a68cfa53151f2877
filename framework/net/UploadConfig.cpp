/*
 * Prepares and sends one configuration record at a time, and logs what the server answers. The
 * upload loop asks UploadAllowed once, then for each record works out the server name, fetches a
 * handler, builds the body and starts the Upload routine. A name that fails either check ends as
 * an empty result, which skips the record before any handler is asked for. Each answer comes back
 * to HandleUploadConfigResponse, which passes failures on to the model sync when one is injected.
 */
#include "framework/net/UploadConfig.h"

#include "framework/core/extensions/StringExtensions.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/gameserver/Base64.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace fw {

namespace {

bool LocalTableNameOk(const std::string& name) {
    static const std::string kSuffix = "_config";
    // With <= the bare suffix "_config" is refused too, so something is left to form a name once
    // the suffix is removed.
    if (name.size() <= kSuffix.size() ||
        name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) {
        return false;
    }
    for (const char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) {
            return false;
        }
    }
    return true;
}

bool ServerNameOk(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    for (const char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

void RemoveAll(std::string& text, const std::string& part) {
    // The search resumes where the erased part began, so two adjacent occurrences both go.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
}

} // namespace

bool UploadConfig::UploadAllowed() {
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    return engine::Application::isEditor() && scene.find("Upload") != std::string::npos;
}

std::optional<std::string> UploadConfig::ServerTableName(const std::string& tableName,
                                                         const std::string& ownServerName) {
    if (!LocalTableNameOk(tableName)) {
        engine::Debug::LogError("UploadConfig: the table \"" + tableName +
                                "\" is not a configuration table of [a-z0-9_]+ ending in _config; skipped");
        return std::nullopt;
    }
    // A record's own server name skips the conversion but still has to pass ServerNameOk below.
    std::string name = ownServerName;
    if (name.empty()) {
        name = tableName;
        RemoveAll(name, "_Config");
        RemoveAll(name, "_config");
        std::string camel;
        for (std::size_t i = 0; i < name.size(); ++i) {
            // Only an underscore before a lower-case letter is dropped. "level_2_config" becomes
            // "level_2", keeps its underscore as "Level_2" and is then refused by ServerNameOk.
            if (name[i] == '_' && i + 1 < name.size() && name[i + 1] >= 'a' && name[i + 1] <= 'z') {
                camel += static_cast<char>(name[i + 1] - 'a' + 'A');
                ++i;
            } else {
                camel += name[i];
            }
        }
        name = camel;
        if (!name.empty()) {
            name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        }
    }
    if (!ServerNameOk(name)) {
        engine::Debug::LogError("UploadConfig: the table \"" + tableName + "\" gives the server name \"" +
                                name + "\", which is not letters and digits; skipped");
        return std::nullopt;
    }
    return name;
}

std::string UploadConfig::UploadBody(const std::string& recordJson, const std::string& id, bool isBlob) {
    nlohmann::ordered_json value = ReadServerTree(recordJson);
    // "id" can only be set on an object, so a record that is a list or plain value is wrapped like
    // a blob, from its original text.
    if (isBlob || !value.is_object()) {
        value = nlohmann::ordered_json{{"data", gameserver::Base64Encode(recordJson)}};
    }
    value["id"] = id;
    return nlohmann::ordered_json::array({value}).dump();
}

std::shared_ptr<ConnectionHandler> UploadConfig::Handler() {
    if (!injectionBinder) {
        return nullptr;
    }
    // A failed lookup is turned into null here, which makes UploadRecords stop and return the
    // number started so far.
    try {
        return injectionBinder->GetInstance<ConnectionHandler>();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("UploadConfig: no connection handler is bound: ") + e.what());
        return nullptr;
    }
}

// The parameters are taken by value because the routine outlives the call that starts it; its
// frame also keeps the handler alive until the request ends.
engine::Routine UploadConfig::Upload(std::shared_ptr<ConnectionHandler> handler, std::string body,
                                     std::string serverTable) {
    engine::Routine send = handler->SendRequest(
        ConnectionHandler::RequestType::UploadConfig,
        [this](ConnectionHandler::RequestResult result, const std::string& response) {
            HandleUploadConfigResponse(result, response);
        },
        std::move(body), nullptr, std::move(serverTable));
    co_yield std::move(send);
}

void UploadConfig::HandleUploadConfigResponse(ConnectionHandler::RequestResult result,
                                              const std::string& response) {
    const std::string name = ConnectionHandler::RequestResultName(result);
    if (result == ConnectionHandler::RequestResult::Ok) {
        engine::Debug::Log("HandleUploadConfigRepsonse (result=" + name +
                           ")\nresponse=" + StringExtensions::SSubstring(response, 200));
        return;
    }
    engine::Debug::LogError("Error response: " + name + " response: " + response);
    if (modelSyncService) {
        modelSyncService->HandleErrorResponse(result, response);
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::UploadConfig)
