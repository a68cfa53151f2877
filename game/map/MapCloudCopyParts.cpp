// The game's parts of the cloud copy of the progress: the building states and the land plots of the
// map, the feed, and the progress reset of an outdated record. Registered once with the copy.

#include "game/care/FeedModule.h"
#include "game/map/BuildingRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/LandDataManager.h"
#include "game/map/LandStruct.h"
#include "game/progress/profile/ComSetLevelPopup.h"
#include "online/save/GameGLDtoCDPParts.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {

class MapCloudCopyParts final : public online::GameGLDtoCDPParts {
public:
    std::string BuildingJson() override {
        auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
        return buildings ? buildings->DataJson() : std::string();
    }

    bool ReadBuildingJson(const std::string& json, const base::DateTime& now, std::string* why) override {
        return BuildingStateManager::ReadCloudCopy(json, now, why).has_value();
    }

    bool ReadLandRecord(const json::Tree& record, std::string* why) override {
        return LandSaveData::Read(record, why).has_value();
    }

    bool ResumeBuildings(const std::string& json) override {
        auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
        if (buildings == nullptr) {
            return true;
        }
        if (!buildings->ResumeDataByJson(json)) {
            return false;
        }
        buildings->Init(true);
        return true;
    }

    void ReloadLand() override {
        if (auto land = studio::MirraRoot::TryGetInstance<LandDataManager>()) {
            land->ForceInitData();
        }
    }

    void ReloadFeed() override {
        if (FeedModule* feed = FeedModule::Instance()) {
            feed->Init();
        }
    }

    void ResetUserProgress(int level) override { ComSetLevelPopup::ResetUserProgress(level); }
};

MapCloudCopyParts kMapCloudCopyParts;
const base::Provided<online::GameGLDtoCDPParts>::Registrar kMapCloudCopyPartsRow{kMapCloudCopyParts};

} // namespace

} // namespace game
