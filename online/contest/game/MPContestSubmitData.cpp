#include "online/contest/game/MPContestSubmitData.h"

#include "online/contest/game/FCNakamaKey.h"
#include "runtime/engine/render/Texture2D.h"

#include <cctype>

namespace online {

namespace {
std::string PathSafe(const std::string& text) {
    std::string safe = text.empty() ? std::string("none") : text;
    for (char& c : safe) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '_' && c != '-') {
            c = '_';
        }
    }
    return safe;
}
} // namespace

void MPContestSubmitData::InitWriteData() {
    const std::string contestId = PathSafe(contestData ? contestData->id : std::string());
    const std::string userId = PathSafe(FCNakamaKey::UserID());
    workId = userId + "_" + contestId;
    const std::string folder = "contest/" + contestId + "/" + workId;
    photoPath = folder + "_photo.png";
    leaderboardPath = folder + "_leaderboard.png";
    girlPath = folder + "_girl.png";
    horsePath = folder + "_horse.png";
}

bool MPContestSubmitData::IsComplete() const {
    return contestData.has_value() && textureGirl && textureHorse && textureLeaderboard && texturePhoto;
}

} // namespace online
