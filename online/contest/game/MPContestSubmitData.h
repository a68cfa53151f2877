#pragma once
// MPContestSubmitData: one contest entry on its way to the contest server: the four pictures (the
// photo stage owns them; the record only refers to them), the look as JSON and the contest.
// InitWriteData derives what the write needs from them.

#include "online/contest/game/FashionContestItemData.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/render/Texture2D.h"

#include <optional>
#include <string>

namespace online {

struct MPContestSubmitData {
    engine::Ref<engine::Texture2D> textureGirl;
    engine::Ref<engine::Texture2D> textureHorse;
    engine::Ref<engine::Texture2D> textureLeaderboard;
    engine::Ref<engine::Texture2D> texturePhoto;
    std::string roleData;
    std::optional<FashionContestItemData> contestData;

    // Derived by InitWriteData.
    std::string workId;
    std::string photoPath;
    std::string leaderboardPath;
    std::string girlPath;
    std::string horsePath;

    // The work id (user id and contest id joined with the time key) and the upload paths under the
    // contest's folder. Ids are checked by the contest server; here they only name storage paths,
    // so characters other than [A-Za-z0-9_-] become '_'.
    void InitWriteData();
    // Every picture is there and a contest is set.
    bool IsComplete() const;
};

} // namespace online
