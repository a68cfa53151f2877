#pragma once
// AdShowEventPreprocessor: the campaign-engine event preprocessor of ad-show events. This build
// adds no advertising context, so every event goes on unchanged. Owned by the campaign manager.

#include "analytics/IEventPreprocessor.h"

namespace analytics {

class AdShowEventPreprocessor : public IEventPreprocessor {
public:
    std::string TypeName() const override { return "AdShowEventPreprocessor"; }
    bool WillRecordEvent(CampaignEvent&) override { return true; }
};

} // namespace analytics
