/*
 * Gives the update checker the game's clock, the go-ahead for the prompt and the prompt itself.
 * Both the go-ahead and the skip of an optional prompt read the A/B test singleton, so
 * SkipNonMandatory is settled only once IsReadyToShowUpdatePopup has returned true.
 */
#include "platform/services/ForceUpdateAdapter.h"

#include "platform/IGameValues.h"
#include "platform/services/ForceUpdateABTest.h"
#include "platform/services/ForceUpdateEvent.h"
#include "platform/services/ForceUpdatePopup.h"
#include "platform/services/ForceUpdateUtil.h"
#include "runtime/base/Provided.h"

namespace platform {

using Level = studio::LogUtil::LogLevel;

base::DateTime ForceUpdateAdapter::NowTime() {
    if (IGameValues* values = base::Provided<IGameValues>::Get()) {
        if (const std::optional<base::DateTime> now = values->NowTime()) {
            return *now;
        }
    }
    return base::DateTime::Now();
}

bool ForceUpdateAdapter::IsReadyToShowUpdatePopup() {
    return ForceUpdateABTest::Instance()->IsTestFinished;
}

void ForceUpdateAdapter::ShowUpdatePopup(bool mandatory, std::function<void()> endAction) {
    if (!mandatory && ForceUpdateABTest::Instance()->SkipNonMandatory) {
        ForceUpdateUtil::Log(Level::Verbose, "ForceUpdateAdapter->ShowUpdatePopup", "skip popup, non mandatory");
        ForceUpdateEvent::RecordUiInteractionEvent(std::string(ForceUpdateEvent::EventPopupName(false)) + "_Skip",
                                                   false);
        // A skipped prompt still ends the check: the end action runs inside this call, before
        // ShowUpdatePopup returns. With a real prompt it runs later, after the close animation.
        if (endAction) {
            endAction();
        }
        return;
    }
    ForceUpdateUtil::Log(Level::Verbose, "ForceUpdateAdapter->ShowUpdatePopup",
                         std::string("show popup, mandatory: ") + (mandatory ? "True" : "False"));
    ForceUpdatePopup::Create(mandatory, std::move(endAction));
}

} // namespace platform
