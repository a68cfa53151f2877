#pragma once
// The data side of the model sync that needs no service state: the blob form of configuration
// rows and states (a small object whose "data" member is the Base64 of a JSON text), the push body
// built from the outdated rows, the server's table names (which ones may reach the database, and
// the upload name of a local table), the shared-state stamp kept under both names the requests and
// the answers use, and the masking of answers before they are logged. Stateless functions.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace fw {

class IGameDB;
struct SyncUpdates;

class SyncDataExchange {
public:
    using Json = nlohmann::ordered_json;

    // An object of at most three members, one of them "data".
    static bool IsBlobData(const Json& value);
    // A blob becomes the JSON value inside it; anything else is returned unchanged. None (after an
    // error in the log) for a blob whose "data" is no Base64 of a JSON text.
    static std::optional<Json> PostReceive(const Json& value);
    // A blob record's upload form: {"data": Base64 of the value's JSON text}; others unchanged.
    static Json PreSend(const Json& value, bool isBlob);
    static std::string Base64Encode(std::string_view text);
    // None for a text that is not standard Base64.
    static std::optional<std::string> Base64Decode(std::string_view text);

    // The push body: "playerData" (always, each state parsed) then "listStateData" (only with
    // changed shared rows). A row text that is no JSON is sent as a text.
    static Json BuildPushBody(const SyncUpdates& updates);
    // What the push log shows of a body: the state ids and the row count of each table, never the
    // rows themselves (they may hold identities and tokens).
    static std::string DescribePush(const SyncUpdates& updates);

    // A table name from the server may reach the database only as a name of [a-z0-9_]+ that ends
    // with the suffix ("_config" or "_state") and has something before it.
    static bool IsServerTableName(const std::string& name, std::string_view suffix);
    // The server's name of a local configuration table: fan_bonus_config -> FanBonus. Throws
    // std::invalid_argument for an empty name.
    static std::string AdjustTableToServerTableName(const std::string& tableName);
    static std::string FirstCharToUpper(const std::string& text);

    // Stores the shared-state stamp under "lastSharedStateUpdate" and "lastSharedUpdate" (the name
    // the requests read); false, with a warning, when a row is missing.
    static bool SaveSharedStamp(IGameDB& db, const std::string& stamp);

    // An answer or a request body for a log line: tokens, social tokens and e-mail addresses
    // masked, then cut to `limit` characters.
    static std::string MaskedAnswer(const std::string& answer, int limit);
};

} // namespace fw
