#pragma once
// AdShowEventPreprocessor: the campaign-engine event preprocessor that adds the advertising context to ad-show events. Owned by the campaign manager.

#include "analytics/IEventPreprocessor.h"

namespace analytics {

class AdShowEventPreprocessor : public IEventPreprocessor {
public:
    std::string TypeName() const override { return "AdShowEventPreprocessor"; }
};

} // namespace analytics
