// The game-server client reads outside text in two places: stored session tokens (Session::Restore
// and Update) and the server's JSON answers, mapped onto the Api records. Any text must either be
// read or be refused; nothing may crash, and a session's text form never shows its tokens.
//
// Input: "<auth token>\n<refresh token>\n<answer JSON>"; missing parts are empty.

#include "runtime/engine/core/Debug.h"
#include "runtime/gameserver/ApiAccount.h"
#include "runtime/gameserver/ApiLeaderboard.h"
#include "runtime/gameserver/ApiRpc.h"
#include "runtime/gameserver/ApiStatus.h"
#include "runtime/gameserver/ApiStorage.h"
#include "runtime/gameserver/Session.h"
#include "runtime/json/JsonMapper.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string_view Next(std::string_view& rest) {
    const std::size_t nl = rest.find('\n');
    std::string_view part = rest.substr(0, nl);
    rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
    return part;
}

void CheckSession(const gameserver::Session& session) {
    const std::string text = session.ToString();
    // Tokens of the signed "header.payload.signature" form must not show in it (the text's own
    // words and times have no dot; user id and name may hold anything).
    for (const std::string& token : {session.AuthToken(), session.RefreshToken()}) {
        const bool named = session.UserId().find(token) != std::string::npos ||
                           session.Username().find(token) != std::string::npos;
        if (token.size() >= 24 && token.find('.') != std::string::npos && !named &&
            text.find(token) != std::string::npos) {
            std::abort();
        }
    }
    (void)session.HasExpired(base::DateTime(2026, 1, 1, 0, 0, 0, base::DateTimeKind::Utc));
    (void)session.HasRefreshExpired(base::DateTime(2026, 1, 1, 0, 0, 0, base::DateTimeKind::Utc));
    (void)session.IsExpired();
    (void)session.CreateTime();
    (void)session.ExpireTime();
}

template <class T> void Read(std::string_view text) {
    auto read = json::FromJson<T>(text);
    if (read.ok()) {
        (void)json::ToJson(read.value());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::set_logEnabled(false);
        return true;
    }();
    (void)quiet;

    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string auth(Next(rest));
    const std::string refresh(Next(rest));
    const std::string_view answer = rest;

    auto session = gameserver::Session::Restore(auth, refresh);
    if (session) {
        CheckSession(*session);
        // The same tokens read again must keep the session as it was.
        const std::string user = session->UserId();
        if (!session->Update(auth, refresh) || session->UserId() != user) {
            std::abort();
        }
        (void)session->Update(refresh, auth);
        CheckSession(*session);
    }
    if (auto made = gameserver::Session::FromAuthentication(refresh, auth, true)) {
        CheckSession(*made);
    }

    Read<gameserver::ApiAccount>(answer);
    Read<gameserver::ApiUser>(answer);
    Read<gameserver::ApiStorageObjects>(answer);
    Read<gameserver::ApiStorageObjectList>(answer);
    Read<gameserver::ApiStorageObjectAcks>(answer);
    Read<gameserver::ApiLeaderboardRecordList>(answer);
    Read<gameserver::ApiRpc>(answer);
    Read<gameserver::ApiStatus>(answer);
    Read<gameserver::StatusPresenceEvent>(answer);
    return 0;
}
