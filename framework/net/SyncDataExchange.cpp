/*
 * Turns model-sync rows into the JSON exchanged with the server and back, and prepares log text
 * with secrets masked or rows left out. Incoming values go through PostReceive, which unwraps a
 * blob; PreSend is its inverse for outgoing ones, and BuildPushBody gathers outdated rows into one
 * body. Table names are checked on the way in by IsServerTableName and rewritten on the way out by
 * AdjustTableToServerTableName. The functions share no state and need no call order;
 * SaveSharedStamp alone writes to the database.
 */
#include "framework/net/SyncDataExchange.h"

#include "framework/core/extensions/StringExtensions.h"
#include "framework/core/logging/SecretMasker.h"
#include "framework/data/IGameDB.h"
#include "framework/data/SyncUpdates.h"
#include "framework/net/ServerAnswer.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/gameserver/Base64.h"
#include "runtime/json/JsonMapper.h"

#include <array>
#include <cctype>
#include <stdexcept>

namespace fw {

namespace {

// Tokens, e-mail addresses and ids (the player's, the social networks') by the one list of secrets.
void MaskSecrets(SyncDataExchange::Json& value) {
    SecretMasker::MaskTree(value);
}

// A row that does not parse is kept as a JSON string instead of being dropped, so one such row
// does not stop the push.
SyncDataExchange::Json ParseRow(const std::string& text) {
    SyncDataExchange::Json row = ReadServerTree(text);
    return row.is_discarded() ? SyncDataExchange::Json(text) : row;
}

// Erases the matches and puts nothing in their place. The search restarts at the front after each
// cut, so a match formed by the joined ends goes too. The searched text must not be empty: find
// would return 0 for ever and the loop would not end.
void ReplaceAll(std::string& text, std::string_view what) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what)) {
        text.erase(at, what.size());
    }
}

} // namespace

bool SyncDataExchange::IsBlobData(const Json& value) {
    return value.is_object() && value.size() <= 3 && value.contains("data");
}

std::optional<SyncDataExchange::Json> SyncDataExchange::PostReceive(const Json& value) {
    if (!IsBlobData(value)) {
        return value;
    }
    // IsBlobData has proved that the member exists, which this const lookup requires because it
    // cannot add a missing key. Other members of the blob are dropped, since only the inner value
    // is returned.
    const Json& data = value["data"];
    const std::optional<std::string> text = data.is_string() ? Base64Decode(data.get<std::string>()) : std::nullopt;
    if (!text) {
        engine::Debug::LogError("ModelSync - a blob's data is no Base64 text; the row is skipped");
        return std::nullopt;
    }
    Json inner = ReadServerTree(*text);
    if (inner.is_discarded()) {
        engine::Debug::LogError(
            "ModelSync - a blob's data holds no JSON text (or nests too deep); the row is "
            "skipped");
        return std::nullopt;
    }
    return inner;
}

SyncDataExchange::Json SyncDataExchange::PreSend(const Json& value, bool isBlob) {
    if (!isBlob) {
        return value;
    }
    return Json{{"data", Base64Encode(value.dump())}};
}

std::string SyncDataExchange::Base64Encode(std::string_view text) {
    return gameserver::Base64Encode(text);
}

// Refuses the URL-safe characters before decoding, so the result for them does not depend on what
// the shared decoder accepts.
std::optional<std::string> SyncDataExchange::Base64Decode(std::string_view text) {
    // The blob form is the standard alphabet only.
    for (const char c : text) {
        if (c == '-' || c == '_') {
            return std::nullopt;
        }
    }
    return gameserver::Base64Decode(text);
}

SyncDataExchange::Json SyncDataExchange::BuildPushBody(const SyncUpdates& updates) {
    Json body = Json::object();
    Json players = Json::object();
    for (const auto& [stateId, text] : updates.playerData) {
        players[stateId] = ParseRow(text);
    }
    // Set even when there are no states, and set first: the ordered JSON type keeps insertion
    // order, so playerData precedes listStateData.
    body["playerData"] = std::move(players);
    if (!updates.listStateData.empty()) {
        Json tables = Json::object();
        for (const auto& [table, rows] : updates.listStateData) {
            Json list = Json::array();
            for (const std::string& row : rows) {
                list.push_back(ParseRow(row));
            }
            tables[table] = std::move(list);
        }
        body["listStateData"] = std::move(tables);
    }
    return body;
}

std::string SyncDataExchange::DescribePush(const SyncUpdates& updates) {
    Json summary = Json::object();
    Json states = Json::array();
    for (const auto& entry : updates.playerData) {
        states.push_back(entry.first);
    }
    summary["playerData"] = std::move(states);
    if (!updates.listStateData.empty()) {
        Json tables = Json::object();
        for (const auto& [table, rows] : updates.listStateData) {
            tables[table] = rows.size();
        }
        summary["listStateData"] = std::move(tables);
    }
    return summary.dump();
}

bool SyncDataExchange::IsServerTableName(const std::string& name, std::string_view suffix) {
    // A name equal to its suffix stops here: _config has 7 characters and 7 <= 7 returns false,
    // while a_config has 8 and goes on to the character check.
    if (name.size() <= suffix.size() || !name.ends_with(suffix)) {
        return false;
    }
    for (const char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) {
            return false;
        }
    }
    return true;
}

// An underscore is dropped only before a lower-case letter, so level_2_config becomes level_2 and
// then Level_2. The name _config passes the first check but is empty after the cuts, and
// FirstCharToUpper then throws.
std::string SyncDataExchange::AdjustTableToServerTableName(const std::string& tableName) {
    if (tableName.empty()) {
        throw std::invalid_argument("Error - empty or null input as table name");
    }
    std::string name = tableName;
    ReplaceAll(name, "_Config");
    ReplaceAll(name, "_config");
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '_' && i + 1 < name.size() && name[i + 1] >= 'a' && name[i + 1] <= 'z') {
            out += static_cast<char>(name[i + 1] - 'a' + 'A');
            ++i;
        } else {
            out += name[i];
        }
    }
    return FirstCharToUpper(out);
}

std::string SyncDataExchange::FirstCharToUpper(const std::string& text) {
    if (text.empty()) {
        throw std::invalid_argument("Error - empty or null input as table name");
    }
    std::string out = text;
    // The cast matters because toupper is undefined for a negative char, which a non-ASCII byte
    // can be.
    out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

bool SyncDataExchange::SaveSharedStamp(IGameDB& db, const std::string& stamp) {
    bool saved = db.SaveSyncInfo("lastSharedStateUpdate", stamp);
    // Tried even after the first write failed, so one missing row does not keep the other stamp
    // old; the result is true only when both were stored.
    if (!db.SaveSyncInfo("lastSharedUpdate", stamp)) {
        engine::Debug::LogWarning("ModelSync - the sync info has no lastSharedUpdate row; the requests keep "
                                  "sending the old shared-state stamp");
        saved = false;
    }
    return saved;
}

std::string SyncDataExchange::MaskedAnswer(const std::string& answer, int limit) {
    json::JsonResult<Json> read = json::ParseTree(answer);
    if (!read.ok()) {
        // Nested too deep: the log names its size, and nothing parses it for the log. Other text (an
        // answer cut by the network, text after the object, a form-encoded error page) is masked as
        // a log text, which also repairs broken UTF-8.
        if (read.error().message.find("nesting deeper") != std::string::npos) {
            return "(" + std::to_string(answer.size()) + " bytes, nested deeper than " +
                   std::to_string(json::MaxDepth) + " levels: not read)";
        }
        // Masking comes before the cut, as it does for parsed answers below: cutting first could
        // leave part of a secret that no longer looks like one.
        return StringExtensions::SSubstring(SecretMasker::Mask(answer), limit);
    }
    Json parsed = std::move(read).value();
    MaskSecrets(parsed);
    return StringExtensions::SSubstring(json::Dump(parsed), limit);
}

} // namespace fw
