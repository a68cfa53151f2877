#pragma once
// TutorialSkipEventMigrator: "tutorialSkip" to "tutorial_skip", a tutorial skipped.
// Owned by the before-geo preprocessor.

#include "platform/analytics/KeyedEventMigrator.h"

namespace platform {

class TutorialSkipEventMigrator : public KeyedEventMigrator {
public:
    TutorialSkipEventMigrator()
        : KeyedEventMigrator("tutorialSkip", "tutorial_skip", {Of(EventMigrationUtil::MigrateTutorialParams)},
                             {EventMigrationUtil::MigrateBaseParams}) {}
};

} // namespace platform
