/*
 * Picks the holder class for a configured location: an ODR location passes its own id as the tag
 * to request, while the other two take their root from the resource settings.
 */
#include "studio/core/resources/LoadHolder.h"

#include "studio/core/resources/ResourceSettings.h"

namespace studio {

std::unique_ptr<LocationHolder> LocationUnit::CreateHolder(const LocationData& data) {
    switch (data.Location) {
    case LocationType::ODR:
        return std::make_unique<ODRLocationHolder>(data.Id);
    case LocationType::Server:
        return std::make_unique<ServerLocationHolder>(ResourceServerLocation::AssetBundleFullRootUri());
    case LocationType::Streaming:
        return std::make_unique<StreamingLocationHolder>(
            ResourceStreamingLocation::RuntimeAssetBundleFullRootPath());
    }
    // Reached for a value outside the enum; the unit then logs it and stores no holder.
    return nullptr;
}

} // namespace studio
