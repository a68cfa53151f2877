#pragma once
// MPContestSubmitData: one contest entry, made when the player takes the entry photo: the four
// pictures (the photo stage owns them; the entry only refers to them), the look as JSON and the
// contest. The constructor fixes the entry's GUID and work id (time key, "_", GUID); InitWriteData
// builds the write job (images, records, the submit function) and the records other players read.
// Copies share the one write job, so a retry runs only the stages that have not succeeded.

#include "online/contest/game/FashionContestItemData.h"
#include "online/contest/game/FashionContestWorkData.h"
#include "online/contest/game/MPPlayerProfileData.h"
#include "online/contest/module/MultiplayerWriteData.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/render/Texture2D.h"

#include <memory>
#include <optional>
#include <string>

namespace online {

struct MPContestSubmitData {
    MPContestSubmitData();

    std::optional<FashionContestItemData> contestData;
    engine::Ref<engine::Texture2D> texturePhoto;
    engine::Ref<engine::Texture2D> textureGirl;
    engine::Ref<engine::Texture2D> textureHorse;
    engine::Ref<engine::Texture2D> textureLeaderboard;
    std::string roleData;
    std::string guid;
    std::string workID;

    // Built by InitWriteData.
    std::shared_ptr<MultiplayerWriteData> writeData;
    FashionContestWorkData contestWorkData;
    GameProfileWorkData profileWorkData;

    // From the fields the submit screen has set.
    void InitWriteData();
    // Every picture is there, a contest is set and the write job is built.
    bool IsComplete() const;
};

} // namespace online
