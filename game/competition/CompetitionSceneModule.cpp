/*
 * Sets up and tears down what a competition visit shares through MirraRoot: the run's data and the
 * touch component. Each Init method runs the base class first and each Clean method runs it last,
 * so the base part is in place for the whole of the work here.
 */
#include "game/competition/CompetitionSceneModule.h"

#include "game/competition/CompetitionData.h"
#include "game/competition/TouchControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/MirraMainController.h"
#include "studio/ui/MirraFingerGestureController.h"

HF_REGISTER_COMPONENT(game::CompetitionSceneModule)

namespace game {

namespace {

void ForceFingers(bool on) {
    if (studio::MirraMainController* main = studio::MirraMainController::Instance()) {
        if (studio::MirraFingerGestureController* fingers = main->FingerControl()) {
            fingers->ForceEnable = on;
        }
    }
}

} // namespace

void CompetitionSceneModule::InitDatas() {
    studio::MirraSceneModuleBase::InitDatas();
    _data = std::make_shared<CompetitionData>();
    // Initialised before it is bound, so a lookup through MirraRoot cannot get data that is not
    // set up.
    _data->Init();
    studio::MirraRoot::BindValue<CompetitionData>(_data);
    ForceFingers(true);
}

void CompetitionSceneModule::CleanDatas() {
    if (_data) {
        // Cleaned while still bound; the binding and this module's own share go afterwards.
        _data->OnClean();
    }
    studio::MirraRoot::Unbind<CompetitionData>();
    _data.reset();
    ForceFingers(false);
    studio::MirraSceneModuleBase::CleanDatas();
}

void CompetitionSceneModule::InitObjects() {
    studio::MirraSceneModuleBase::InitObjects();
    // A TouchControl already on the object is reused, so a second one is not added.
    TouchControl* touch = gameObject()->GetComponent<TouchControl>();
    if (touch == nullptr) {
        touch = gameObject()->AddComponent<TouchControl>();
    }
    studio::MirraRoot::BindValue<TouchControl>(touch);
}

void CompetitionSceneModule::CleanObjects() {
    studio::MirraRoot::Unbind<TouchControl>();
    studio::MirraSceneModuleBase::CleanObjects();
}

} // namespace game
