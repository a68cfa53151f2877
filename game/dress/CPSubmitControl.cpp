/*
 * Runs the contest entry screen, from the outfit photo to the paid entry. GoScreenShot takes the
 * pictures and fills m_SubmitData, so it has to come before GoSubmit, which checks the price and
 * starts the upload. The result arrives in OnWriteResult; a success goes on to PlayConsume, which
 * charges gems or energy and leaves for the map, while a failure opens a popup. Three flags,
 * m_InShowScreenShot, m_InSubmit and m_InConsume, hold back input while a step runs, and callbacks
 * that outlive a call hold a Ref to the control, not a bare pointer.
 */
#include "game/dress/CPSubmitControl.h"

#include "framework/data/LooseCommit.h"
#include "game/competition/HeadPicTool.h"
#include "game/competition/OpponentPair.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/core/analytics/GameDDNAMulitiplayer.h"
#include "game/core/analytics/GameDDNAPopUpData.h"
#include "game/core/analytics/GameDDNAUIInteraction.h"
#include "game/dress/CardMakerShoot.h"
#include "game/dress/ContestDiamondView.h"
#include "game/dress/ContestEnergyView.h"
#include "game/dress/FCErrorPopup.h"
#include "game/dress/FashionContestModule.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/profile/UiProfileControl.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/world/GameRoleControl.h"
#include "online/client/BaaSWaiter.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/GameMPPopupUtil.h"
#include "online/contest/game/MPSubmitRoleData.h"
#include "online/save/module/BaaSSaveManager.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/data/MirraSignals.h"

HF_REGISTER_COMPONENT(game::CPSubmitControl)

namespace game {

namespace {

// Adds a Button when the object has none, and skips an object that is not set. Listeners add up,
// so wiring the same object twice would run its action twice per click.
void OnClick(const engine::Ref<engine::GameObject>& object, std::function<void()> action) {
    engine::GameObject* go = object.get();
    if (go == nullptr) {
        return;
    }
    engine::Button* button = go->GetComponent<engine::Button>();
    if (button == nullptr) {
        button = go->AddComponent<engine::Button>();
    }
    button->onClick().AddListener(std::move(action));
}

// Clears the reference whether or not the texture is still alive, so a second call does nothing.
void DestroyPicture(engine::Ref<engine::Texture2D>& picture) {
    if (engine::Texture2D* texture = picture.get()) {
        engine::Object::Destroy(texture);
    }
    picture = {};
}

// A copy the caller owns of a picture someone else keeps.
engine::Texture2D* CopyPicture(const engine::Texture2D* source) {
    // A shot that failed stays null instead of being copied.
    if (source == nullptr) {
        return nullptr;
    }
    engine::Texture2D* copy = engine::Texture2D::Create(source->width(), source->height(), source->format(), false);
    copy->SetPixels(source->GetPixels());
    copy->Apply();
    return copy;
}

// Lists the ids in the order of the role's clothes map and leaves out empty slots. Without a role
// the list is empty, so the role data can still be written.
std::vector<std::string> WornIds(const GameRoleControl* role) {
    std::vector<std::string> ids;
    if (role == nullptr) {
        return ids;
    }
    for (const auto& [type, item] : role->dressedClothesData) {
        if (item) {
            ids.push_back(item->id);
        }
    }
    return ids;
}

} // namespace

// The roles are kept as Refs and looked up again when the photo is taken; GoScreenShot reads their
// worn clothes for the entry.
void CPSubmitControl::SetRole(GameRoleControl* girl, GameRoleControl* horse) {
    girlControl = engine::Ref<GameRoleControl>(girl);
    horseControl = engine::Ref<GameRoleControl>(horse);
}

void CPSubmitControl::WireButtons() {
    // The handlers capture this Ref, so a click that arrives after the control is gone does
    // nothing.
    engine::Ref<CPSubmitControl> self(this);
    // Builds one handler per role type. OnDressUpAction is looked up at the click, so its owner
    // may set it after the buttons are wired.
    const auto dressUp = [self](RoleType type) {
        return [self, type] {
            if (CPSubmitControl* control = self.get(); control != nullptr && control->OnDressUpAction) {
                control->OnDressUpAction(type);
            }
        };
    };
    OnClick(m_ButtonGirl, dressUp(RoleType::Girl_0));
    OnClick(m_ButtonHorse, dressUp(RoleType::Horse_0));
    OnClick(m_ButtonShot, [self] {
        if (CPSubmitControl* control = self.get()) {
            control->GoScreenShot();
        }
    });
    // Both submit buttons share this handler. Start shows the one that fits the contest, and
    // CheckEntry picks the price by contest type, not by the button pressed.
    const auto submit = [self] {
        if (CPSubmitControl* control = self.get()) {
            control->GoSubmit();
        }
    };
    OnClick(m_ButtonSubmit, submit);
    OnClick(m_ButtonSubmitDiamond, submit);
    OnClick(m_ButtonCloseShot, [self] {
        if (CPSubmitControl* control = self.get()) {
            control->CloseScreenShot();
        }
    });
}

void CPSubmitControl::OnDestroy() {
    // 0 stands for no listener, here and in Start; putting it back keeps the removal from running
    // twice.
    if (m_CurrencyListener != 0) {
        studio::MirraSignals::updateCurrencySignal().RemoveListener(m_CurrencyListener);
        m_CurrencyListener = 0;
    }
    DestroyTexture();
}

void CPSubmitControl::DestroyTexture() {
    DestroyPicture(m_TexturePhoto);
    DestroyPicture(m_TextureGirl);
    DestroyPicture(m_TextureHorse);
    DestroyPicture(m_TextureLeaderboard);
    // The entry data refers to the same textures as the members above, so it has to let go of them
    // too, as does the image on screen.
    m_SubmitData.texturePhoto = {};
    m_SubmitData.textureGirl = {};
    m_SubmitData.textureHorse = {};
    m_SubmitData.textureLeaderboard = {};
    if (m_RawImage) {
        m_RawImage->set_texture(nullptr);
    }
}

// Holds the ids of the worn clothes of both roles. A missing role gives an empty list and not an
// error.
std::string CPSubmitControl::RoleDataJson(const GameRoleControl* girl, const GameRoleControl* horse) {
    online::MPSubmitRoleData role;
    role.girl = online::MPPlayerAvatarData{WornIds(girl)};
    role.horse = online::MPPlayerAvatarData{WornIds(horse)};
    return json::ToJson(role);
}

void CPSubmitControl::SendPhotoEvent(bool open, const std::string& contestId) {
    game::GameDDNAPopUpData::LunchDDNA(kPhotoPopupName,
                                           open ? analytics::DDNAPopupResult::Open : analytics::DDNAPopupResult::Close,
                                           nullptr, false, {{"multiplayerContestID", contestId}});
}

engine::Texture2D* CPSubmitControl::TakeScreenShot(int max) {
    // Prefers the camera set on this control and falls back on the scene's main camera. Without
    // either there is no photo, and the caller gets null.
    engine::Camera* camera = m_Camera ? m_Camera.get() : engine::Camera::main();
    if (camera == nullptr) {
        engine::Debug::LogError("CPSubmitControl->TakeScreenShot: no scene camera");
        return nullptr;
    }
    engine::Transform* cameraTransform = camera->transform();
    // Position and field of view are remembered here and put back after the shot, because this is
    // the live scene camera and not a copy.
    const engine::Vector3 position = cameraTransform->position();
    const float fieldOfView = camera->fieldOfView();
    engine::Canvas* background = m_BackgroundCanvas.get();
    // Done before the camera moves: a canvas in camera space follows its camera, while one in
    // world space stays where it stands and can be seen from the shot position.
    if (background != nullptr) {
        background->set_renderMode(engine::RenderMode::WorldSpace);
    }
    cameraTransform->set_position(ScreenShotPos);
    camera->set_fieldOfView(kShotFieldOfView);
    const FCScreenRect rect = CardMakerShoot::PhotoRect(engine::Screen::width(), engine::Screen::height());
    engine::Texture2D* photo = CardMakerShoot::TakeScreenShot(camera, rect, max);
    cameraTransform->set_position(position);
    camera->set_fieldOfView(fieldOfView);
    // Goes back to camera space on this camera, not to a remembered mode, so the background canvas
    // is expected to be set up that way beforehand.
    if (background != nullptr) {
        background->set_renderMode(engine::RenderMode::ScreenSpaceCamera);
        background->set_worldCamera(camera);
    }
    return photo;
}

// Uses up the posed role: its object is destroyed at the end, so the caller must not touch it
// afterwards. The returned picture belongs to the caller, for the girl as a copy and for the horse
// as the shot itself. A null role gives a null picture.
engine::Texture2D* CPSubmitControl::TakeAvatar(GameRoleControl* posed, bool girl) {
    if (posed == nullptr) {
        return nullptr;
    }
    engine::Transform* t = posed->transform();
    // Taken off its parent first, so that the local angles and the position set below are world
    // values.
    t->SetParent(nullptr, true);
    t->set_localEulerAngles(engine::Vector3::zero());
    if (!girl) {
        posed->gameObject()->SetActive(true);
    }
    // The two roles get places 20 units apart, x -10 for the girl and 10 for the horse; both are
    // shot within the same GoScreenShot call.
    t->set_position(girl ? engine::Vector3{-10.0f, -10.0f, 0.0f} : engine::Vector3{10.0f, -10.0f, 0.0f});
    if (girl) {
        posed->gameObject()->SetActive(true);
    }
    const char* pose = girl ? "Animator/mainSceneAvatarPoseGirl" : "Animator/mainSceneAvatarPoseHorse";
    if (auto* controller = engine::Resources::Load<engine::RuntimeAnimatorController>(pose)) {
        posed->SetAnimController(controller);
    }
    // The pose is sampled by hand because no frame passes between this set-up and the shot, so the
    // animation would not advance by itself. The controller has to be in place before this.
    posed->SampleAnimState("standby", 0.1f);
    posed->SetShadowActive(false);

    engine::Camera* camera = nullptr;
    // Works on a clone, so the camera set on this control keeps its state and can serve the next
    // shot. The clone is switched on explicitly, since its source may be inactive.
    if (m_AvatarCam) {
        engine::GameObject* clone = engine::Object::Instantiate(m_AvatarCam->gameObject());
        clone->SetActive(true);
        camera = clone->GetComponent<engine::Camera>();
    }
    // Covers both a missing avatar camera and a clone without a Camera component.
    if (camera == nullptr) {
        camera = engine::GameObject::Create("AvatarCam")->AddComponent<engine::Camera>();
    }
    camera->set_enabled(true);
    // Held as a Ref and looked up again after the shot, so a camera destroyed in the meantime is
    // not destroyed twice.
    engine::Ref<engine::GameObject> cameraObject(camera->gameObject());

    // The profile bar takes the picture and refreshes the stored profile picture; without one in
    // this scene a passing one does it.
    UiProfileControl* profile = UiProfileControl::instance();
    engine::Ref<engine::GameObject> passing;
    if (profile == nullptr) {
        passing = engine::Ref<engine::GameObject>(engine::GameObject::Create("AvatarShot"));
        profile = passing->AddComponent<UiProfileControl>();
    }
    engine::Texture2D* shot = profile != nullptr ? profile->TakeShotAvatar(posed, camera) : nullptr;
    // The girl's picture stays the profile bar's (it shows it); the entry keeps a copy of its own.
    engine::Texture2D* picture = girl ? CopyPicture(shot) : shot;
    // Comes after the copy, since the girl's picture belongs to the profile bar that goes here. It
    // goes at once because GoScreenShot calls this method twice in a row, and the second call asks
    // for UiProfileControl::instance() again.
    if (engine::GameObject* go = passing.get()) {
        engine::Object::DestroyImmediate(go);
    }
    engine::Object::Destroy(posed->gameObject());
    if (engine::GameObject* go = cameraObject.get()) {
        engine::Object::Destroy(go);
    }
    return picture;
}

void CPSubmitControl::GoScreenShot() {
    // The pictures of an earlier photo are dropped first; the members are overwritten below and
    // would otherwise lose track of them.
    DestroyTexture();
    if (m_ButtonShot) {
        m_ButtonShot->SetActive(false);
    }
    if (m_ShotRoot) {
        m_ShotRoot->SetActive(true);
    }
    m_TexturePhoto = engine::Ref<engine::Texture2D>(TakeScreenShot(m_TextureMaxSize));
    if (m_RawImage) {
        m_RawImage->set_texture(m_TexturePhoto.get());
    }
    FashionContestModule* module = FashionContestModule::Instance();
    auto record = module != nullptr ? module->recordStateModel() : nullptr;
    // The portraits are made from the girl and horse in the game record, not from the roles in the
    // scene. Without them the entry still gets its photo, and the other three pictures stay empty.
    if (record && record->girl0() && record->horse0()) {
        OpponentPair pair;
        // The tool fills the pair along with the leaderboard picture. Without a tool the pair
        // stays empty, and TakeAvatar turns its null roles into null pictures.
        if (HeadPicTool* tool = HeadPicTool::Instance()) {
            m_TextureLeaderboard = engine::Ref<engine::Texture2D>(
                tool->TakeCompetitionInfoPhoto(*record->girl0(), *record->horse0(), &pair, true, false));
        }
        m_TextureGirl = engine::Ref<engine::Texture2D>(TakeAvatar(pair.Girl.get(), true));
        m_TextureHorse = engine::Ref<engine::Texture2D>(TakeAvatar(pair.Horse.get(), false));
    } else {
        engine::Debug::LogError("CPSubmitControl->GoScreenShot: no girl or horse in the game record");
    }
    // Starts from fresh data, so nothing of an earlier entry is left in it.
    m_SubmitData = online::MPContestSubmitData();
    m_SubmitData.texturePhoto = m_TexturePhoto;
    m_SubmitData.textureLeaderboard = m_TextureLeaderboard;
    m_SubmitData.textureGirl = m_TextureGirl;
    m_SubmitData.textureHorse = m_TextureHorse;
    // The clothes come from the roles in the scene, as given to SetRole.
    m_SubmitData.roleData = RoleDataJson(girlControl.get(), horseControl.get());
    m_SubmitData.contestData = m_ContestItemData;
    // Called last, once the pictures, role data and contest are in place.
    m_SubmitData.InitWriteData();

    // While this is set, CloseScreenShot does nothing and the back button is swallowed, so the
    // photo cannot be closed in the middle of its pop-up.
    m_InShowScreenShot = true;
    engine::Ref<CPSubmitControl> self(this);
    if (engine::GameObject* scale = m_ScaleRoot.get()) {
        engine::Ref<engine::Transform> t(scale->transform());
        // The photo grows from 0.8 of its size to full size. The tween's callbacks check the
        // transform, which may be destroyed while it runs.
        t->set_localScale(engine::Vector3::one() * 0.8f);
        tween::Tween::To([t] { return t ? t->localScale() : engine::Vector3::one(); },
                         [t](engine::Vector3 v) {
                             if (t) {
                                 t->set_localScale(v);
                             }
                         },
                         engine::Vector3::one(), kShotPopTime)
            .SetEase(tween::Ease::InSine)
            .OnComplete([self] {
                if (CPSubmitControl* control = self.get()) {
                    control->m_InShowScreenShot = false;
                }
            })
            .SetLink([self] { return self.IsAlive(); });
    } else {
        // Without a scale root there is no tween to clear the flag, and the photo could not be
        // closed.
        m_InShowScreenShot = false;
    }
    SendPhotoEvent(true, m_ContestItemData ? m_ContestItemData->id : std::string());
}

void CPSubmitControl::MoveCamera(float x) {
    engine::Camera* camera = m_Camera.get();
    if (camera == nullptr) {
        return;
    }
    engine::Ref<engine::Transform> t(camera->transform());
    // Stops a move still under way, found by the target set at the end of this method. Hide right
    // after Show then starts from where the camera is, and two tweens do not pull at it together.
    tween::Tween::Kill(t.get());
    // Only x changes; y and z keep their current values.
    engine::Vector3 end = t->position();
    end.x = x;
    tween::Tween::To([t] { return t ? t->position() : engine::Vector3::zero(); },
                     [t](engine::Vector3 v) {
                         if (t) {
                             t->set_position(v);
                         }
                     },
                     end, kCameraMoveTime)
        .SetTarget(t.get());
}

void CPSubmitControl::Start() {
    WireButtons();
    // Adds the listener once, even if Start runs again.
    if (m_CurrencyListener == 0) {
        engine::Ref<CPSubmitControl> self(this);
        m_CurrencyListener = studio::MirraSignals::updateCurrencySignal().AddListener([self] {
            if (CPSubmitControl* control = self.get()) {
                control->UpdateDiamondColor();
            }
        });
    }
    if (online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance()) {
        // The contest is picked up here and kept for the photo, the checks, the payment and the
        // events. A selection made later in the cache is not followed until Start runs again.
        m_ContestItemData = bridge->ContestCache().selectContestData;
    }
    // Decides which pair is shown: gem button and gem view, or plain button and energy view.
    // Without a contest this is false, so the plain pair shows, and GoSubmit then returns at once.
    const bool premium = IsPremium();
    if (m_ButtonSubmitDiamond) {
        m_ButtonSubmitDiamond->SetActive(premium);
    }
    if (m_DiamondView) {
        m_DiamondView->gameObject()->SetActive(premium);
    }
    if (m_ButtonSubmit) {
        m_ButtonSubmit->SetActive(!premium);
    }
    if (m_EnergyView) {
        m_EnergyView->gameObject()->SetActive(!premium);
    }
    UpdateDiamondColor();
}

bool CPSubmitControl::IsPremium() const {
    return m_ContestItemData && m_ContestItemData->ContestType() == online::FashionContestType::Premium;
}

// Hide is the mirror of this method: both go through the same objects and send the camera to their
// own x.
void CPSubmitControl::Show() {
    for (auto& object : m_ActiveArray) {
        if (object) {
            object->SetActive(true);
        }
    }
    MoveCamera(kCameraShownX);
}

void CPSubmitControl::Hide() {
    for (auto& object : m_ActiveArray) {
        if (object) {
            object->SetActive(false);
        }
    }
    MoveCamera(kCameraHiddenX);
}

void CPSubmitControl::UpdateDiamondColor() {
    // The colour is left alone while the price is being taken. A player with exactly kPremiumCost
    // gems would otherwise see the price turn red as soon as the gems are gone.
    if (m_InConsume || !IsPremium() || !m_ButtonSubmitDiamondText) {
        return;
    }
    m_ButtonSubmitDiamondText->set_color(FashionContestModule::CurrentGems() < kPremiumCost ? engine::Color::red() : engine::Color::white());
}

// Works from its arguments alone. Gems count just for a premium contest and energy just for a
// normal one. Exactly kPremiumCost gems are enough, one fewer gives NotEnoughGems;
// UpdateDiamondColor draws the same line.
CPSubmitControl::EntryCheck CPSubmitControl::CheckEntry(const online::FashionContestItemData& contest, int gems,
                                                        bool energyLeft) {
    switch (contest.ContestType()) {
    case online::FashionContestType::Premium:
        return gems < kPremiumCost ? EntryCheck::NotEnoughGems : EntryCheck::Submit;
    case online::FashionContestType::Normal:
        return energyLeft ? EntryCheck::Submit : EntryCheck::NotEnoughEnergy;
    }
    return EntryCheck::Unknown;
}

void CPSubmitControl::GoSubmit() {
    // Ignores a tap while an entry is being sent or paid for, so one entry cannot be sent twice.
    if (!m_ContestItemData || m_InSubmit || m_InConsume) {
        return;
    }
    // Sent before the price check, so a try that ends at the store or the energy popup is reported
    // too.
    game::GameDDNAUIInteraction::CreateClick(kPhotoPopupName, "Submit")
        .Add("multiplayerContestID", m_ContestItemData->id)
        .Send();
    // The view answers if the scene has one, otherwise the bridge's count does. With neither, the
    // energy counts as used up.
    const bool energyLeft = m_EnergyView ? m_EnergyView->ConsumeEnable()
                                         : (online::BaaSMPBridge::Instance() &&
                                            online::BaaSMPBridge::Instance()->CurrEnergyCount() > 0);
    switch (CheckEntry(*m_ContestItemData, FashionContestModule::CurrentGems(), energyLeft)) {
    case EntryCheck::NotEnoughGems:
        // A handler set from outside replaces the default store popup.
        if (OnOpenGemStore) {
            OnOpenGemStore();
        } else {
            GameStorePopup::Create(StoreOpenType::Diamonds);
        }
        return;
    case EntryCheck::NotEnoughEnergy:
        online::GameMPPopupUtil::ShowMessagePopup(
            {"Not Enough Blue Energy",
             "You don't have enough blue energy to participate in this fashion contest. Please vote fashion "
             "contest submissions to get more!",
             "Ok"},
            {}, "MPMessagePopup_FashionContestEnergy");
        return;
    case EntryCheck::Unknown:
        return;
    case EntryCheck::Submit:
        TrySubmit();
        return;
    }
}

void CPSubmitControl::SetTouch(bool enable) {
    if (studio::MirraMainController* controller = studio::MirraMainController::Instance()) {
        controller->set_TouchEnable(enable);
    }
}

// Locks the screen for the upload: flag, touch and indicator. OnWriteResult clears the flag and
// the indicator; touch comes back there on failure, and at the end of PlayConsume on success.
void CPSubmitControl::TrySubmit() {
    m_InSubmit = true;
    SetTouch(false);
    if (online::BaaSSaveManager* save = online::BaaSSaveManager::Instance()) {
        save->ShowProcessIndicator(kIndicatorKey, true);
    }
    StartCoroutine(SubmitRoutine(), "CPSubmitControl.Submit");
}

engine::Routine CPSubmitControl::SubmitRoutine() {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge == nullptr) {
        // Goes through the usual result path with null, which counts as a failure, so the lock
        // taken in TrySubmit is released here as well.
        OnWriteResult(nullptr);
        co_return;
    }
    using ResultPtr = std::shared_ptr<online::MultiplayerWriteResultData>;
    async::Task<ResultPtr> task = bridge->ContestBridge().WriteContestWorkAsync(m_SubmitData);
    engine::Ref<CPSubmitControl> self(this);
    // The waiter hands the result to this callback. If the control is gone by then, the result is
    // dropped and nothing is charged here.
    std::function<void(ResultPtr)> end = [self](ResultPtr result) {
        if (CPSubmitControl* control = self.get()) {
            control->OnWriteResult(std::move(result));
        }
    };
    engine::Routine wait = online::BaaSWaiter::WaitForTask<ResultPtr>(task, end);
    co_yield std::move(wait);
}

// Treats a null result as a failure. On success touch stays off, and PlayConsume sets m_InConsume
// within this same call, so no second entry can slip in between upload and payment.
void CPSubmitControl::OnWriteResult(std::shared_ptr<online::MultiplayerWriteResultData> result) {
    m_InSubmit = false;
    if (online::BaaSSaveManager* save = online::BaaSSaveManager::Instance()) {
        save->HideProcessIndicator(kIndicatorKey);
    }
    if (result && result->Status == online::MultiplayerWriteResultStatus::Success) {
        if (m_ContestItemData) {
            game::GameDDNAMulitiplayer::SendMissionEvent("missionCompleted", m_ContestItemData->id,
                                                              m_ContestItemData->name);
        }
        PlayConsume();
        return;
    }
    SetTouch(true);
    // -1 stands for no response at all; GetErrorInfo gives it the general connection text.
    const int code = result && result->rpcResponse ? static_cast<int>(result->rpcResponse->GrpcStatusCode()) : -1;
    // True when the call ended in an RPC error whose response still carries a Completed status.
    // The popup's callback then leaves for the map; after other failures the player stays here and
    // can submit the same data again.
    const bool refused = result && result->Status == online::MultiplayerWriteResultStatus::RpcError &&
                         result->rpcResponse &&
                         result->rpcResponse->InfoStatus() == online::ResultStatus::Completed;
    m_LastErrorText = GetErrorInfo(code);
    engine::Debug::LogWarning("CPSubmitControl->OnWriteResult: the entry failed with code " + std::to_string(code));
    engine::Ref<CPSubmitControl> self(this);
    m_ErrorPopup = FCErrorPopup::Create("Failed Submission", m_LastErrorText, [self, refused] {
        CPSubmitControl* control = self.get();
        if (control == nullptr || !refused) {
            return;
        }
        control->SetTouch(true);
        control->LeaveToMap();
    });
}

// Runs after the server has accepted the entry, so a charge that fails is logged and the player
// still goes on to the map.
void CPSubmitControl::PlayConsume() {
    m_InConsume = true;
    engine::Ref<CPSubmitControl> self(this);
    // This is the one place that clears m_InConsume and gives touch back, so each path below has
    // to reach it: the views receive it as a callback, the others call it directly.
    auto end = [self] {
        if (CPSubmitControl* control = self.get()) {
            control->m_InConsume = false;
            control->SetTouch(true);
            control->LeaveToMap();
        }
    };
    const std::string contestId = m_ContestItemData ? m_ContestItemData->id : std::string();
    if (IsPremium()) {
        // The gem view charges through the gem bar; without one in the scene the record pays.
        const bool gemBar = m_DiamondView && (m_DiamondView->m_DiamondControl || UiDiamondControl::instance() != nullptr);
        if (gemBar) {
            // Without an end object the gems fly to the zero position.
            engine::Vector3 endPos = m_FlyDiamondEnd ? m_FlyDiamondEnd->transform()->position() : engine::Vector3();
            m_DiamondView->PlayConsume(m_ButtonSubmitDiamond.get(), endPos, end);
            return;
        }
        FashionContestModule* module = FashionContestModule::Instance();
        std::shared_ptr<GameRecordStateModel> record = module ? module->recordStateModel() : nullptr;
        // The accepted entry's gems are stored at once.
        const fw::LooseCommit entry("the gems pay for an entry the contest's server has already accepted");
        // Without a record no payment is tried, and the failure is logged in the same way as a
        // refused one.
        if (!record || !PayTogether("contest premium entry", record, {PayCurrency::Diamond, kPremiumCost}, nullptr)) {
            engine::Debug::LogError("CPSubmitControl->PlayConsume: the gems of the premium entry in contest " +
                                    contestId + " could not be taken");
        }
        end();
        return;
    }
    // With a view, the view takes the energy and calls end when it is done; without one, the
    // bridge is charged directly below.
    if (m_EnergyView) {
        m_EnergyView->PlayConsume(m_ButtonSubmit.get(), end, contestId);
        return;
    }
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    const fw::LooseCommit energy(
        "the blue energy pays for an entry the contest's server has already accepted");
    if (bridge == nullptr || !bridge->ConsumeEnergy()) {
        engine::Debug::LogError("CPSubmitControl->PlayConsume: the blue energy of the entry in contest " + contestId +
                                " could not be taken");
    }
    end();
}

void CPSubmitControl::LeaveToMap() {
    // A handler set from outside replaces the scene change.
    if (OnLeaveToMap) {
        OnLeaveToMap();
        return;
    }
    studio::MirraMainController::EnterScene(studio::MirraSceneID::Map);
}

// True means that the press was used up. During the pop-up it is swallowed without effect, an open
// photo is closed, and with no photo open false leaves the press to the caller.
bool CPSubmitControl::OnBackButtonPress() {
    if (m_InShowScreenShot) {
        return true;
    }
    if (!m_ShotRoot || !m_ShotRoot->activeSelf()) {
        return false;
    }
    CloseScreenShot();
    return true;
}

// Just hides the photo. The textures and the entry data stay until the next GoScreenShot or
// OnDestroy drops them.
void CPSubmitControl::CloseScreenShot() {
    if (m_InShowScreenShot) {
        return;
    }
    if (m_ButtonShot) {
        m_ButtonShot->SetActive(true);
    }
    if (m_ShotRoot) {
        m_ShotRoot->SetActive(false);
    }
    SendPhotoEvent(false, m_ContestItemData ? m_ContestItemData->id : std::string());
}

// Code 100 alone has its own text; other codes, including the -1 from OnWriteResult, share the
// second one.
std::string CPSubmitControl::GetErrorInfo(int code) {
    if (code == 100) {
        return "The contest has expired. Go back and enjoy other open contests!";
    }
    return "Failed to connect server";
}

} // namespace game
