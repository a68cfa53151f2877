/*
 * Builds the force-update description from a copy of the document's entry, so it outlives a change
 * of document; an empty minimum version counts as no entry.
 */
#include "online/liveops/VEZevUzirOzez.h"

#include "online/liveops/BEEventControl.h"

namespace online {

std::shared_ptr<VEZevUzirOzez> VEZevUzirOzez::GetForceUpdateInfo() {
    const auto& data = BEEventControl::Instance()->m_RawData;
    if (!data) {
        return nullptr;
    }
    auto it = data->app.forceUpdate.find("Android");
    if (it == data->app.forceUpdate.end() || it->second.minVersion.empty()) {
        return nullptr;
    }
    return std::make_shared<VEZevUzirOzez>(it->second);
}

} // namespace online
