/*
 * Passes the age to the privacy settings first and then, if the games service exists, to its
 * record; without the service the age reaches only the privacy settings, and the log line still
 * appears.
 */
#include "game/world/GameAgeGateManagerView.h"

#include "game/progress/profile/MirraGcGpgsService.h"
#include "platform/LMKPrivacySettings.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"

namespace game {

void GameAgeGateManagerView::SetSaveAge(int age, bool needAddFlurry) {
    platform::LMKPrivacySettings::SetAge(age);
    if (MirraGcGpgsService* service = MirraGcGpgsService::Instance()) {
        service->SetAgeGateAge(age, needAddFlurry);
    }
    engine::Debug::Log(base::Format("GameAgeGateManagerView->SetSaveAge: the age gate closed with age {0}", age));
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameAgeGateManagerView)
