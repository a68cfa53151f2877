/*
 * Passes the game's age gate, leaderboard and achievement requests on to the game record, the
 * popup manager and the injected social service. Instance creates the one component on demand and
 * keeps a weak-style handle to it in per-world state, which OnDestroy clears. Calls by name
 * resolve the name to an id and continue in the matching call by id. The services are looked up on
 * each call, so one that is absent makes that call do nothing or answer false.
 */
#include "game/progress/profile/MirraGcGpgsService.h"

#include "framework/services/KernelServices.h"
#include "framework/services/social/AchievementsConfigModel.h"
#include "framework/services/social/LeaderboardConfigModel.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/ComPopupManager.h"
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

// Shared lookup for the calls that show or send something; the caller's name goes into the log, so
// a lost request can be traced to its method. The result may be null and has to be tested.
std::shared_ptr<fw::ISocialService> Social(const char* caller) {
    auto social = studio::MirraRoot::TryGetInstance<fw::ISocialService>();
    if (!social) {
        engine::Debug::LogError(std::string("MirraGcGpgsService->") + caller + ": no social service");
    }
    return social;
}
} // namespace

MirraGcGpgsService* MirraGcGpgsService::Instance() {
    if (engine::Engine::Current() == nullptr) {
        return nullptr;
    }
    ServiceState& s = studio::detail::World<ServiceState>();
    // IsAlive is asked instead of trusting that the handle was once set: if the object has been
    // destroyed, the next call builds a new one.
    if (!s.instance.IsAlive()) {
        auto* go = engine::GameObject::Create("MirraGcGpgsService");
        s.instance = go->AddComponent<MirraGcGpgsService>();
        // Keeps the object through scene changes, so the age gate state held in the component is
        // not lost with a scene.
        DontDestroyOnLoad(go);
    }
    return s.instance.get();
}

void MirraGcGpgsService::OnDestroy() {
    ServiceState& s = studio::detail::World<ServiceState>();
    // Only the registered component clears the handle; destroying a second copy must not detach
    // the one in use.
    if (s.instance.get() == this) {
        s.instance.Reset();
    }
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
    // Tests for the key and not for a value, so a stored age of 0 still counts as chosen and the
    // gate does not open again.
    return record && record->HasKey(ageGateAgeKey);
}

bool MirraGcGpgsService::IsGcGpgsAllowed() const {
    auto record = Record();
    // The key is tested first, so a player who has not answered is refused whatever GetInt gives
    // for an absent key. A stored 12 gives false, 13 gives true.
    return record && record->HasKey(ageGateAgeKey) && record->GetInt(ageGateAgeKey) > 12;
}

bool MirraGcGpgsService::IsGcGpgsReady() const {
    auto social = studio::MirraRoot::TryGetInstance<fw::ISocialService>();
    return social && social->IsAuthenticated();
}

void MirraGcGpgsService::ShowAgeGatePopup() {
    // Either condition ends the call: an answer is already stored, or the popup opened earlier has
    // not closed yet. Repeated calls therefore do not stack popups.
    if (AgeGateAgeSelected() || processingAgeGate) {
        return;
    }
    ComPopupManager* popups = ComPopupManager::Instance();
    ComPopupBase* popup = popups != nullptr ? popups->ShowPopupWithBase(ageGatePopupPath, PrePopHideType::HideAll)
                                            : nullptr;
    // Returning before the flag is set lets a later call try again when the popup could not be
    // shown.
    if (popup == nullptr) {
        return;
    }
    processingAgeGate = true;
    ageGatePopup = engine::Ref<ComPopupBase>(popup);
    // The callback holds a Ref and not a bare this, because the popup may close after the service
    // is gone; get() then gives null and nothing is touched.
    engine::Ref<MirraGcGpgsService> self(this);
    popup->onClose.Subscribe([self](ComPopupBase*) {
        if (MirraGcGpgsService* service = self.get()) {
            // Closing clears the flag whether or not an age was chosen. If none was stored, the
            // next ShowAgeGatePopup opens the gate again.
            service->processingAgeGate = false;
            service->ageGatePopup.Reset();
        }
    });
}

void MirraGcGpgsService::ShowLeaderboard() {
    if (auto social = Social("ShowLeaderboard")) {
        social->ShowLeaderboard();
    }
}

void MirraGcGpgsService::ShowAchievements() {
    if (auto social = Social("ShowAchievements")) {
        social->ShowAchievements();
    }
}

void MirraGcGpgsService::SetLeaderboardScoreByName(const std::string& name, int score) {
    auto config = studio::MirraRoot::TryGetInstance<fw::LeaderboardConfigModel>();
    const std::string id = config ? config->GetLeaderboardId(name) : std::string();
    // A missing configuration and an unknown name both arrive here as an empty id, so one test
    // covers both.
    if (id.empty()) {
        engine::Debug::LogError("MirraGcGpgsService: no leaderboard id for " + name + "; the score is not sent");
        return;
    }
    SetLeaderboardScoreById(id, score);
}

void MirraGcGpgsService::SetLeaderboardScoreById(const std::string& id, int score) {
    if (auto social = Social("SetLeaderboardScoreById")) {
        social->SetPlayerScore(id, score);
    }
}

void MirraGcGpgsService::SetAchievementProgressByName(const std::string& name, int progress) {
    auto config = studio::MirraRoot::TryGetInstance<fw::AchievementsConfigModel>();
    const std::string id = config ? config->GetAchievementId(name) : std::string();
    if (id.empty()) {
        engine::Debug::LogError("MirraGcGpgsService: no achievement id for " + name + "; nothing is reported");
        return;
    }
    SetAchievementProgressById(id, progress);
}

void MirraGcGpgsService::SetAchievementProgressById(const std::string& id, int progress) {
    if (auto social = Social("SetAchievementProgressById")) {
        social->ReportProgress(id, progress);
    }
}

void MirraGcGpgsService::onAuthenticateEvent(bool success) {
    engine::Debug::LogError(std::string("onAuthenticateEvent ") + (success ? "True" : "False"));
}

} // namespace game

HF_REGISTER_COMPONENT(game::MirraGcGpgsService)
