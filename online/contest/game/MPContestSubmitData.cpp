/*
 * Turns the fields of a contest entry into one write job of images, storage records and a server
 * function call. The ids are fixed at construction, and InitWriteData uses them for the file
 * paths, the record keys and the payload, so all parts of an entry refer to each other. The
 * contest, the look and the pictures must be set before InitWriteData runs, because it copies
 * their values at that moment; IsComplete then tells whether the entry can be sent.
 */
#include "online/contest/game/MPContestSubmitData.h"

#include "online/client/NakamaStorageData.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/BaaSMPKey.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "online/contest/game/BaasMPTool.h"
#include "online/contest/game/FCNakamaKey.h"
#include "online/contest/game/FCRankLayerItemData.h"
#include "online/contest/game/MPProfileBridge.h"
#include "runtime/base/Guid.h"
#include "runtime/json/JsonMapper.h"

namespace online {

namespace {
std::shared_ptr<NakamaStorageData> MPContestSubmitDataObject(const std::string& collection, const std::string& key,
                                                             std::string value) {
    auto data = std::make_shared<NakamaStorageData>(collection, key, std::move(value));
    // In Nakama's storage permissions, read 2 means that any user can read the object and write 1
    // that only its owner can change it. Other players' clients need the read permission to show
    // the profile and the entry.
    data->permissionRead = 2;
    data->permissionWrite = 1;
    return data;
}

// The submit function's payload, members in this order.
struct MPContestSubmitPayload {
    std::string contest_id;
    std::string work_id;
    FCRankMetadata metadata;

    HF_JSON_FIELDS(MPContestSubmitPayload, contest_id, work_id, metadata)
};
} // namespace

// guid must stay declared before workID: members are initialised in declaration order, and the
// initialiser of workID reads guid. With time key T and GUID G, workID becomes "T_G".
MPContestSubmitData::MPContestSubmitData()
    : guid(base::Guid::NewGuid().ToString()), workID(BaasMPTool::GetTimeKey() + "_" + guid) {}

void MPContestSubmitData::InitWriteData() {
    // Each call gives a pair: first goes into the records and the payload as the picture's
    // address, second goes into the image job as the upload target. The photo is named by workID,
    // the other three pictures by guid.
    const auto photo = BaasMPServerUtil::GetUploadPath("outfits/" + workID + ".jpg");
    const auto girl = BaasMPServerUtil::GetUploadPath("headicon/girl_" + guid + ".png");
    const auto horse = BaasMPServerUtil::GetUploadPath("headicon/horse_" + guid + ".png");
    const auto leaderboard = BaasMPServerUtil::GetUploadPath("leaderboard/" + guid + ".png");

    const std::string contestId = contestData ? contestData->id : std::string();
    // The records start from fresh values, so a second call leaves nothing behind from the first.
    contestWorkData = FashionContestWorkData();
    contestWorkData.contest_id = contestId;
    contestWorkData.contest_name = contestData ? contestData->name : std::string();
    contestWorkData.work_id = workID;
    contestWorkData.roleData = roleData;
    contestWorkData.fileUrl = photo.first;

    profileWorkData = GameProfileWorkData();
    profileWorkData.headicon_girl = girl.first;
    profileWorkData.headicon_horse = horse.first;
    profileWorkData.workUrl = photo.first;
    profileWorkData.workID = workID;
    profileWorkData.roleData = roleData;

    GameMPSupportAdapter* support = nullptr;
    if (BaaSMPBridge* bridge = BaaSMPBridge::Instance()) {
        support = &bridge->SupportAdapter();
    }
    FashionContestWardrobeData wardrobe;
    // Without a bridge the job is still built, with no clothes ids, a default main profile, an
    // empty name and level 0.
    if (support != nullptr) {
        wardrobe.ids = support->GetClothesIDs();
    }
    json::Tree wardrobeValue = json::Tree::object();
    wardrobeValue["ids"] = wardrobe.ids;
    const GameProfileMainData main = support != nullptr ? support->GetOwnProfileMainData() : GameProfileMainData();
    ServerStorageDatas objects{
        MPContestSubmitDataObject(BaaSMPKey::Collection_UserProfile, BaaSMPKey::Key_UserProfile_Wardrobe,
                                  json::Dump(wardrobeValue)),
        MPContestSubmitDataObject(BaaSMPKey::Collection_UserProfile, BaaSMPKey::Key_UserProfile_Main, json::ToJson(main)),
        MPContestSubmitDataObject(BaaSMPKey::Collection_UserProfile, BaaSMPKey::Key_UserProfile_Work,
                                  json::ToJson(profileWorkData)),
        MPContestSubmitDataObject(FCNakamaKey::Collection_WorkData, workID, json::ToJson(contestWorkData)),
    };

    MPContestSubmitPayload payload;
    payload.contest_id = contestId;
    payload.work_id = workID;
    payload.metadata.work_id = workID;
    payload.metadata.work_url = photo.first;
    payload.metadata.avatar_url = leaderboard.first;
    payload.metadata.display_name = support != nullptr ? support->GetPlayerName() : std::string();
    payload.metadata.level = support != nullptr ? support->GetGameLevel() : 0;

    // A new job object is made at each call. Copies of the entry taken earlier keep pointing to
    // the previous job and do not share progress with this one.
    writeData = std::make_shared<MultiplayerWriteData>();
    std::vector<MultiplayerWriteData::WriteData<MultiplayerWriteData::TextureData>> images{
        MultiplayerWriteData::WriteData<MultiplayerWriteData::TextureData>({girl.second, textureGirl}),
        MultiplayerWriteData::WriteData<MultiplayerWriteData::TextureData>({horse.second, textureHorse}),
        MultiplayerWriteData::WriteData<MultiplayerWriteData::TextureData>({leaderboard.second, textureLeaderboard}),
        MultiplayerWriteData::WriteData<MultiplayerWriteData::TextureData>({photo.second, texturePhoto}),
    };
    writeData->textureList.emplace(std::move(images));
    writeData->storageData.emplace(std::move(objects));
    writeData->rpcData.emplace(MultiplayerWriteData::RpcData(FCNakamaKey::mp_submit_work(), json::ToJson(payload)));
}

bool MPContestSubmitData::IsComplete() const {
    return contestData.has_value() && textureGirl && textureHorse && textureLeaderboard && texturePhoto && writeData;
}

} // namespace online
