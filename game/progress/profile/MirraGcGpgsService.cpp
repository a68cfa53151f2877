#include "game/progress/profile/MirraGcGpgsService.h"

#include "game/core/GameRecordStateModel.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct ServiceState {
    engine::Ref<MirraGcGpgsService> instance;
};

std::shared_ptr<GameRecordStateModel> Record() {
    return studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
}
} // namespace

MirraGcGpgsService* MirraGcGpgsService::Instance() {
    if (engine::Engine::Current() == nullptr) {
        return nullptr;
    }
    ServiceState& s = studio::detail::World<ServiceState>();
    if (!s.instance.IsAlive()) {
        auto* go = engine::GameObject::Create("MirraGcGpgsService");
        s.instance = go->AddComponent<MirraGcGpgsService>();
        DontDestroyOnLoad(go);
    }
    return s.instance.get();
}

void MirraGcGpgsService::SetAgeGateAge(int age, bool needAddFlurry) {
    (void)needAddFlurry;
    auto record = Record();
    if (!record) {
        engine::Debug::LogError("MirraGcGpgsService->SetAgeGateAge: no game record; the age is not kept");
        return;
    }
    record->SetData(ageGateAgeKey, age);
}

bool MirraGcGpgsService::AgeGateAgeSelected() const {
    auto record = Record();
    return record && record->HasKey(ageGateAgeKey);
}

bool MirraGcGpgsService::IsGcGpgsAllowed() const {
    auto record = Record();
    return record && record->HasKey(ageGateAgeKey) && record->GetInt(ageGateAgeKey) > 12;
}

} // namespace game

HF_REGISTER_COMPONENT(game::MirraGcGpgsService)
