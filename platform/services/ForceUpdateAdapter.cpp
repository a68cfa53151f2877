#include "platform/services/ForceUpdateAdapter.h"

#include "game/core/GameRecordStateModel.h"
#include "platform/services/ForceUpdateABTest.h"
#include "platform/services/ForceUpdateEvent.h"
#include "platform/services/ForceUpdatePopup.h"
#include "platform/services/ForceUpdateUtil.h"
#include "studio/core/modules/MirraRoot.h"

namespace platform {

using Level = studio::LogUtil::LogLevel;

base::DateTime ForceUpdateAdapter::NowTime() {
    if (auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>()) {
        try {
            return record->nowTime();
        } catch (const std::exception&) {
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
