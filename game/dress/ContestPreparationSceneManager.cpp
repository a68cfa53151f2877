/*
 * Runs the contest preparation scene as a switch between two stages, dressing and photo. Start
 * wires the pieces, loads poster and avatars and prepares the dress-up step; dressing itself
 * begins when loading has finished. PlayDressUp and SetRoleSubmit are the two switches, and they
 * keep m_InPhotoSubmit in line with what is on screen, which the back and complete buttons read to
 * decide what a press means. Clothes bought on the way go straight onto the avatars. Callbacks
 * hold a Ref to the scene, since they may arrive after it is gone.
 */
#include "game/dress/ContestPreparationSceneManager.h"

#include "game/core/analytics/GameDDNAMulitiplayer.h"
#include "framework/core/logging/ServerLoggerProvider.h"
#include "game/core/GameAssetsControl.h"
#include "game/dress/ContestPreparationSceneContent.h"
#include "game/ui/GameBGAdapt.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"
#include "game/competition/DressageDUControl.h"
#include "game/core/CDNTextureDownload.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/CPSubmitControl.h"
#include "game/dress/DressUIControl.h"
#include "game/dress/FCDressupUIAnimation.h"
#include "game/dress/FashionContestModule.h"
#include "game/world/GameRoleControl.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/RawImage.h"
#include "studio/core/MirraMainController.h"

HF_REGISTER_COMPONENT(game::ContestPreparationSceneManager)

namespace game {

// The order of this list is the order handed to the dress-up panel. With horse hair closed it has
// three entries, with it open four, Hair being last.
std::vector<ClothesType> ContestPreparationSceneManager::HorseCategories(bool horseHairOpen) {
    std::vector<ClothesType> types{ClothesType::Saddle, ClothesType::Bridle, ClothesType::LegWarmers};
    if (horseHairOpen) {
        types.push_back(ClothesType::Hair);
    }
    return types;
}

namespace {

// The name is completed to a resource path, so "girlDressageDU" loads "Animator/girlDressageDU".
// If nothing loads, the role keeps the controller it has.
void GiveAnimationSet(GameRoleControl* role, const std::string& name) {
    if (role == nullptr) {
        return;
    }
    if (auto* controller = engine::Resources::Load<engine::RuntimeAnimatorController>("Animator/" + name)) {
        role->SetAnimController(controller);
    }
}

// The match is exact and case-sensitive; an item with an empty role list fits no avatar.
bool NamesRole(const ClothesData& item, const char* role) {
    for (const std::string& r : item.roleList) {
        if (r == role) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string ContestPreparationSceneManager::SelectedContestId() const {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    // No bridge or no chosen contest gives an empty id, so callers such as the mission event need
    // no check of their own.
    if (bridge == nullptr || !bridge->ContestCache().selectContestData) {
        return {};
    }
    return bridge->ContestCache().selectContestData->id;
}

std::string ContestPreparationSceneManager::SelectedContestName() const {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge == nullptr || !bridge->ContestCache().selectContestData) {
        return {};
    }
    return bridge->ContestCache().selectContestData->name;
}

void ContestPreparationSceneManager::Start() {
    // Build fills playerRoot together with the other slots, so an empty one shows that the wiring
    // has not happened. This must come first, as the rest of Start uses those slots.
    if (!playerRoot) {
        // The content may have woken before this manager could be found (a scene builder's order).
        if (auto* content = engine::Object::FindObjectOfType<ContestPreparationSceneContent>(true)) {
            ContestPreparationSceneContent::Build(content->gameObject(), this);
        }
    }
    GameGenericSceneBase::Start();
    FashionContestModule::set_IsBackFromContest(true);
    engine::Ref<ContestPreparationSceneManager> self(this);
    if (CPSubmitControl* submit = m_SubmitControl.get()) {
        // The photo stage asks for dressing through this action, naming the avatar to dress; it is
        // the same entry that loading and the back button use.
        submit->OnDressUpAction = [self](RoleType type) {
            if (ContestPreparationSceneManager* scene = self.get()) {
                scene->PlayDressUp(type);
            }
        };
    }
    // The slot stays empty if the content had no step to give; the shared instance is the second
    // try, and a null result is handled below.
    if (!_dressageDuControl) {
        _dressageDuControl = engine::Ref<DressageDUControl>(DressageDUControl::Instance());
    }
    if (DressageDUControl* step = _dressageDuControl.get()) {
        if (DressUIControl* panel = step->UIControl()) {
            panel->SetDDNAButtonID("fashioncontest_dressup");
        }
    }
    // The avatars are loaded before the first PlayDressUp, which passes them to the step. The
    // photo stage is hidden at the end because the scene opens with dressing.
    LoadBackground();
    LoadCharacter();
    InitDress();
    if (CPSubmitControl* submit = m_SubmitControl.get()) {
        submit->Hide();
    }
}

void ContestPreparationSceneManager::LoadBackground() {
    if (engine::RawImage* image = m_ImageBackground.get()) {
        GameBGAdapt* adapt = image->gameObject()->GetComponent<GameBGAdapt>();
        if (adapt == nullptr) {
            adapt = image->gameObject()->AddComponent<GameBGAdapt>();
        }
        // Fits the picture the image holds now, so the background is right while the poster is
        // still downloading or if it never arrives.
        adapt->Adapt();
    }
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge == nullptr || !bridge->ContestCache().selectContestData) {
        return;
    }
    // The address is copied into a local string, so the request does not depend on the selected
    // contest staying in the cache.
    const std::string poster = bridge->ContestCache().selectContestData->poster_image_url;
    CDNTextureDownload download = CDNTextureDownload::Create(gameObject());
    engine::Ref<ContestPreparationSceneManager> self(this);
    download.Get(
        poster,
        [self](engine::Texture2D* texture) {
            ContestPreparationSceneManager* scene = self.get();
            // The callback is responsible for the texture it receives: if the scene has gone in
            // the meantime, nobody else would free it, so it is destroyed here.
            if (scene == nullptr || texture == nullptr) {
                if (texture != nullptr) {
                    engine::Object::Destroy(texture);
                }
                return;
            }
            // Remembering the texture hands its release to OnDestroy.
            scene->m_TextureBackground = engine::Ref<engine::Texture2D>(texture);
            if (engine::RawImage* image = scene->m_ImageBackground.get()) {
                image->set_texture(texture);
                // The native size replaces the fitted size, so the adapt step has to run again
                // after it, now with the poster's proportions.
                image->SetNativeSize();
                if (GameBGAdapt* adapt = image->gameObject()->GetComponent<GameBGAdapt>()) {
                    adapt->Adapt();
                }
            }
        },
        [](const std::string& error) { fw::FCDebug::Log("ContestPreparationSceneManager: " + error); });
}

// Creates the girl and the horse from the player's record under the common root. Each is optional:
// a missing record entry or a failed creation leaves that Ref empty, and the later code checks for
// it.
void ContestPreparationSceneManager::LoadCharacter() {
    auto record = recordStateModel;
    if (!record) {
        return;
    }
    if (record->girl0()) {
        if (GameRoleControl* girl =
                GameRoleControl::CreateRoleUnder(*record->girl0(), playerRoot.get(), engine::Vector3{0.02f, 0.0f, -0.04f})) {
            girl->transform()->set_localEulerAngles(engine::Vector3::zero());
            GiveAnimationSet(girl, "girlDressageDU");
            girlControl = engine::Ref<GameRoleControl>(girl);
        }
    }
    if (record->horse0()) {
        if (GameRoleControl* horse =
                GameRoleControl::CreateRoleUnder(*record->horse0(), playerRoot.get(), engine::Vector3::zero())) {
            horse->transform()->set_localEulerAngles(engine::Vector3::zero());
            GiveAnimationSet(horse, "horseDressageDU");
            horseControl = engine::Ref<GameRoleControl>(horse);
        }
    }
    if (CPSubmitControl* submit = m_SubmitControl.get()) {
        // Called after both creations so the photo stage gets the pair at once; either pointer may
        // be null.
        submit->SetRole(girlControl.get(), horseControl.get());
    }
}

// Puts the dress-up step in its resting state and connects the complete button. It adds a listener
// on each call, so it must run once per scene; Start is the caller.
void ContestPreparationSceneManager::InitDress() {
    DressageDUControl* step = _dressageDuControl.get();
    if (step == nullptr) {
        engine::Debug::LogError("ContestPreparationSceneManager->InitDress: the scene has no dress-up step");
        return;
    }
    if (DressUIControl* panel = step->UIControl()) {
        // The categories are set before the step begins in PlayDressUp. Without a record, hair
        // counts as closed.
        panel->horseClothTypes = HorseCategories(recordStateModel && recordStateModel->OpenHorseHairCategory());
    }
    step->SetNeedActive(false);
    if (FCDressupUIAnimation* animation = m_DressupAnimation.get()) {
        animation->SetHide();
    }
    if (engine::GameObject* complete = m_CompleteButton.get()) {
        engine::Button* button = complete->GetComponent<engine::Button>();
        if (button == nullptr) {
            button = complete->AddComponent<engine::Button>();
        }
        engine::Ref<ContestPreparationSceneManager> self(this);
        button->onClick().AddListener([self] {
            if (ContestPreparationSceneManager* scene = self.get()) {
                scene->CompleteDressing();
            }
        });
    }
}

void ContestPreparationSceneManager::CompleteDressing() {
    DressageDUControl* step = _dressageDuControl.get();
    // Once the photo stage is up, a further press on the complete button does nothing.
    if (step == nullptr || m_InPhotoSubmit) {
        return;
    }
    engine::Ref<ContestPreparationSceneManager> self(this);
    // The photo stage opens from the callback, so the step gets to finish its own way back first.
    step->DoBackToLastStep([self] {
        if (ContestPreparationSceneManager* scene = self.get()) {
            scene->SetRoleSubmit();
        }
    });
}

void ContestPreparationSceneManager::OnLoadingFinished() {
    GameGenericSceneBase::OnLoadingFinished();
    // The girl is the first avatar to be dressed. PlayDressUp also switches touch on, so input
    // opens here.
    PlayDressUp(RoleType::Girl_0);
}

void ContestPreparationSceneManager::SetTouch(bool enable) {
    if (studio::MirraMainController* controller = studio::MirraMainController::Instance()) {
        controller->set_TouchEnable(enable);
    }
}

// Enters the dressing stage, from loading, from the photo stage's action or from back. It undoes
// what SetRoleSubmit did: background on, photo stage hidden, panels shown, flag cleared.
void ContestPreparationSceneManager::PlayDressUp(RoleType type) {
    if (m_BackgroundDressUp) {
        m_BackgroundDressUp->SetActive(true);
    }
    m_DressRoleType = type;
    if (CPSubmitControl* submit = m_SubmitControl.get()) {
        submit->Hide();
    }
    if (DressageDUControl* step = _dressageDuControl.get()) {
        // The roles must be handed over before SetBegin, which starts the step on one of them.
        step->InitRole(girlControl.get(), horseControl.get());
        if (FCDressupUIAnimation* animation = m_DressupAnimation.get()) {
            animation->Show(0.3f);
        }
        step->SetBegin(type);
    }
    // Back presses are swallowed while touch is off, so leaving it disabled would also block the
    // way out.
    SetTouch(true);
    m_InPhotoSubmit = false;
}

// Enters the photo stage. The flag is set first, so code reached from the calls below already sees
// the new stage.
void ContestPreparationSceneManager::SetRoleSubmit() {
    m_InPhotoSubmit = true;
    if (m_BackgroundDressUp) {
        m_BackgroundDressUp->SetActive(false);
    }
    if (FCDressupUIAnimation* animation = m_DressupAnimation.get()) {
        animation->Hide(0.3f);
    }
    if (CPSubmitControl* submit = m_SubmitControl.get()) {
        submit->Show();
    }
}

// Handles back by stage and returns true on every path, so the press counts as used. While touch
// is off it is swallowed; while dressing it leaves the scene; in the photo stage it closes what is
// open there or returns to dressing.
bool ContestPreparationSceneManager::OnBackButtonPress() {
    studio::MirraMainController* controller = studio::MirraMainController::Instance();
    if (controller != nullptr && !controller->TouchEnable()) {
        return true;
    }
    if (!m_InPhotoSubmit) {
        engine::Ref<ContestPreparationSceneManager> self(this);
        if (DressageDUControl* step = _dressageDuControl.get()) {
            // The mission event and the leaving wait for the step's callback. The event is sent
            // before the base call, while the scene is still there to name its contest.
            step->DoBackToLastStep([self] {
                if (ContestPreparationSceneManager* scene = self.get()) {
                    game::GameDDNAMulitiplayer::SendMissionEvent("missionFailed", scene->SelectedContestId(),
                                                                      scene->SelectedContestName());
                    scene->GameGenericSceneBase::OnBackButtonPress();
                }
            });
        } else {
            GameGenericSceneBase::OnBackButtonPress();
        }
        return true;
    }
    CPSubmitControl* submit = m_SubmitControl.get();
    // The photo stage gets the press first, and dressing resumes if it had no use for it.
    const bool used = submit != nullptr && submit->OnBackButtonPress();
    if (!used) {
        DressageDUControl* step = _dressageDuControl.get();
        // The step's current role is preferred, because m_DressRoleType holds the role dressing
        // began with and the step may have moved on since.
        PlayDressUp(step ? step->CurrentRoleType : m_DressRoleType);
    }
    return true;
}

void ContestPreparationSceneManager::OnButtonClickWithButtonName(const std::string& buttonName) {
    if (buttonName == "BackBtn") {
        OnBackButtonPress();
        return;
    }
    GameGenericSceneBase::OnButtonClickWithButtonName(buttonName);
}

// Turns the offer's outfit into plain clothes data, skipping null entries, and sends it down the
// same path as a normal purchase. An offer without clothes changes no avatar, but the base
// handling still runs.
void ContestPreparationSceneManager::UpdateRoleDress(const std::string& specialOfferId) {
    std::vector<ClothesData> clothes;
    for (const ClothesDataPtr& item : GameAssetsControl::GetSpecialOfferOutfit(specialOfferId)) {
        if (item) {
            clothes.push_back(*item);
        }
    }
    OnBuyClothes(clothes);
    GameGenericSceneBase::UpdateRoleDress(specialOfferId);
}

void ContestPreparationSceneManager::OnBuyClothes(const std::vector<ClothesData>& clothes) {
    if (clothes.empty()) {
        return;
    }
    bool girlDressed = false;
    bool horseDressed = false;
    for (const ClothesData& item : clothes) {
        // The item's row in the game assets is preferred; an id without one is worn from a copy of
        // the bought data, so it still shows.
        ClothesDataPtr row = GameAssetsControl::getClothData(item.id);
        if (!row) {
            row = std::make_shared<ClothesData>(item);
        }
        // The two checks are independent: an item that names both "girl" and "horse" is put on
        // both avatars.
        if (GameRoleControl* girl = girlControl.get(); girl != nullptr && NamesRole(item, "girl")) {
            girl->TakeOnCloth(row, true);
            girlDressed = true;
        }
        if (GameRoleControl* horse = horseControl.get(); horse != nullptr && NamesRole(item, "horse")) {
            horse->TakeOnCloth(row, true);
            horseDressed = true;
        }
    }
    // Saving waits until the loop is done, so an outfit of five girl items is saved once, not five
    // times. The flag is set just when the avatar exists, which makes the access valid.
    if (girlDressed) {
        girlControl->SaveRoleCloth();
    }
    if (horseDressed) {
        horseControl->SaveRoleCloth();
    }
    // The category lists are rebuilt after the clothes are saved, and just while the step is
    // running, as its panel is otherwise not in use.
    if (DressageDUControl* step = _dressageDuControl.get(); step != nullptr && step->InStep) {
        if (DressUIControl* panel = step->UIControl()) {
            panel->CreateCategoryUis();
        }
        step->PlayRandomPos();
    }
    GameGenericSceneBase::OnBuyClothes(clothes);
}

void ContestPreparationSceneManager::OnDestroy() {
    GameGenericSceneBase::OnDestroy();
    // The downloaded poster belongs to this scene and is released with it; clearing the Ref drops
    // the handle to the destroyed texture.
    if (engine::Texture2D* texture = m_TextureBackground.get()) {
        engine::Object::Destroy(texture);
    }
    m_TextureBackground = {};
}

} // namespace game
