#pragma once
// VEZevUzirOzez: the backend document's update description for the force-update check: the
// "Android" entry of app.forceUpdate. Static; reads the document in use.

#include "online/liveops/BERawData.h"
#include "platform/services/IForceUpdateInfo.h"

#include <memory>

namespace online {

class VEZevUzirOzez : public platform::IForceUpdateInfo {
public:
    explicit VEZevUzirOzez(BEForceUpdateData data) : m_Data(std::move(data)) {}

    // The description of the document in use; none without a document or without the entry.
    static std::shared_ptr<VEZevUzirOzez> GetForceUpdateInfo();

    std::string MinimumVersion() const override { return m_Data.minVersion; }
    bool IsMandatoryUpdate() const override { return m_Data.isMandatory; }
    float PopupShowIntervalHours() const override { return static_cast<float>(m_Data.popupShowInterval); }

private:
    BEForceUpdateData m_Data;
};

} // namespace online
