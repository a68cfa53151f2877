#pragma once
// FirebaseEventBeforeGeoPreprocessor: the campaign-engine event preprocessor that forwards the events sent before the player's geography is known to the publisher analytics as well. Owned by the campaign manager.

#include "analytics/IEventPreprocessor.h"

namespace analytics {

class FirebaseEventBeforeGeoPreprocessor : public IEventPreprocessor {
public:
    std::string TypeName() const override { return "FirebaseEventBeforeGeoPreprocessor"; }
};

} // namespace analytics
