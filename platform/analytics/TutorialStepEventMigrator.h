#pragma once
// TutorialStepEventMigrator: "tutorialStep" to "tutorial_step", a tutorial step done.
// Owned by the before-geo preprocessor.

#include "platform/analytics/KeyedEventMigrator.h"

namespace platform {

class TutorialStepEventMigrator : public KeyedEventMigrator {
public:
    TutorialStepEventMigrator()
        : KeyedEventMigrator("tutorialStep", "tutorial_step", {Of(EventMigrationUtil::MigrateTutorialParams)},
                             {EventMigrationUtil::MigrateBaseParams}) {}
};

} // namespace platform
