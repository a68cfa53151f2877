/*
 * Plays a scripted phone call from ring to scene change. Start gathers the pieces, places the
 * girl, picks a line of the call table into m_Call and fills the texts and icons from it, then
 * starts ShowDialogEffect, which rings and opens the first bubble. From there the scene waits for
 * the answer button, whose click starts ShowDialog2Effect: it swaps the bubbles, notes the mission
 * and enters BackSceneID. A missing girl, phone, text or icon is skipped and the call still runs.
 */
#include "game/care/OfficeSceneManager.h"

#include "game/care/OfficeSceneContent.h"

#include "game/core/ActivityType.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/MissionData.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/MirraTouchHold.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MCRandom.h"
#include "studio/ui/MirraSprite.h"

HF_REGISTER_COMPONENT(game::OfficeSceneManager)

namespace game {

namespace {

const char* const kSupplyIcons[] = {"Beans", "Grasses", "Wheats"};

void TweenAlpha(engine::CanvasGroup* group, float to, float seconds, tween::Ease ease) {
    // The callbacks hold a Ref instead of the raw pointer because the tween outlives this call and
    // the group may be destroyed before it ends. The getter supplies the starting value, so a fade
    // begins at the current alpha.
    engine::Ref<engine::CanvasGroup> ref(group);
    tween::Tween::To([ref] { return ref ? ref->alpha() : 0.0f; },
                     [ref](float a) {
                         if (ref) {
                             ref->set_alpha(a);
                         }
                     },
                     to, seconds)
        .SetEase(ease)
        .SetUpdate(true)
        .SetTarget(group)
        .SetLink([ref] { return ref.IsAlive(); });
}

void TweenScale(engine::Transform* t, engine::Vector3 to, float seconds, tween::Ease ease) {
    engine::Ref<engine::Transform> ref(t);
    tween::Tween::To([ref] { return ref ? ref->localScale() : engine::Vector3::zero(); },
                     [ref](engine::Vector3 s) {
                         if (ref) {
                             ref->set_localScale(s);
                         }
                     },
                     to, seconds)
        .SetEase(ease)
        .SetUpdate(true)
        .SetTarget(t)
        .SetLink([ref] { return ref.IsAlive(); });
}

} // namespace

OfficeSceneManager::OfficeSceneManager() {
    m_SceneID = studio::MirraSceneID::Office;
    BackSceneID = studio::MirraSceneID::Map;
}

OfficeSceneManager::OfficeSceneManager(const OfficeSceneManager&) = default;

OfficeCall OfficeSceneManager::LookUpCall(const std::string& topic, float chance,
                                          const std::function<int(int)>& pick) {
    if (topic == type1) {
        if (chance > 0.5f) {
            const int n = static_cast<int>(std::size(kSupplyIcons));
            int i = pick ? pick(n) : 0;
            // An index outside 0 to n - 1 falls back to the first icon, so a pick of 3 gives
            // Beans.
            i = i < 0 || i >= n ? 0 : i;
            return {1, kSupplyIcons[i], true};
        }
        return {2, "Apple", true};
    }
    if (topic == type2) {
        return {chance > 0.5f ? 3 : 4, "Doctor", true};
    }
    if (topic == type3) {
        return {5, "Ambulance", true};
    }
    if (topic == type4) {
        return {6, "Laundry", false};
    }
    return {1, "", false};
}

MissionData* OfficeSceneManager::OpenOfficeMission() {
    UiMissionControl* missions = UiMissionControl::instance();
    return missions != nullptr ? missions->CheckHaveMission(MissionType::Office, ActivityType::Office) : nullptr;
}

void OfficeSceneManager::Start() {
    GameGenericSceneBase::Start();
    // The first bubble stands for the whole content: if it is wired, the rest is taken as wired
    // too. This must come before the bubbles, texts and icons are used below.
    if (!bubbleCanvas1) {
        // The content may have woken before this manager existed.
        if (auto* content = engine::Object::FindObjectOfType<OfficeSceneContent>(true)) {
            OfficeSceneContent::Build(content->gameObject(), this);
        }
    }
    auto record = recordStateModel ? recordStateModel : studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (record && record->girl0().has_value()) {
        if (GameRoleControl* girl = GameRoleControl::CreateRole(*record->girl0(), true)) {
            girl0Control = engine::Ref<GameRoleControl>(girl);
            if (auto* controller = engine::Resources::Load<engine::RuntimeAnimatorController>(kGirlAnimator)) {
                girl->SetAnimController(controller);
            }
            if (engine::Animator* phone = phoneAnimator.get()) {
                // Puts the phone at the girl's position, so their paired animations play from the
                // same point.
                phone->transform()->set_position(girl->transform()->position());
            }
        }
    } else {
        engine::Debug::LogError("OfficeSceneManager->Start: the record holds no girl; the call plays without her");
    }
    for (const auto& bubble : {bubbleCanvas1, bubbleCanvas2}) {
        if (engine::CanvasGroup* group = bubble.get()) {
            // Alpha drops to 0 at once, so the shrinking started by the next line is not seen.
            // With the default times that hide takes 0.2 s and is over long before the first
            // bubble opens, after 3.33 s of ringing.
            group->set_alpha(0.0f);
            ShowOrHideBubble(group, false);
        }
    }

    std::string topic;
    float chance = 0.0f;
    if (OpenOfficeMission() == nullptr) {
        topic = editorText;
        chance = editorRandomValue;
    }
    m_Call = LookUpCall(topic, chance, [](int n) { return engine::Random::Range(0, n); });

    auto global = GlobalData();
    auto replaced = [&global](const std::string& text) {
        return global ? global->getTextWithReplaceWords(text) : text;
    };
    if (engine::Text* request = bubble1Text.get()) {
        request->set_text(replaced(studio::GameLocalization::Get(base::Format("txt_call_{0}_1", m_Call.number))));
    }
    if (engine::Text* answer = bubbleBtn1Text.get()) {
        answer->set_text(studio::GameLocalization::Get(base::Format("txt_call_{0}_2", m_Call.number)));
    }
    if (engine::Text* reply = bubble2Text.get()) {
        reply->set_text(replaced(studio::GameLocalization::Get(base::Format("txt_call_{0}_3", m_Call.number))));
    }
    for (const auto& icon : {bubbleIcon1, bubbleIcon2}) {
        engine::Image* image = icon.get();
        if (image == nullptr) {
            continue;
        }
        studio::MirraSprite::SetSprite(image, m_Call.icon, true);
        if (m_Call.iconsDown) {
            engine::Vector3 p = image->transform()->localPosition();
            // The drop is relative, so it may be applied only once per icon: a y of 20 becomes 15,
            // and a second pass would make it 10.
            p.y -= kIconDrop;
            image->transform()->set_localPosition(p);
        }
    }
    StartCoroutine(ShowDialogEffect(), "ShowDialogEffect");
}

void OfficeSceneManager::PlayStart() {
    GameGenericSceneBase::PlayStart();
}

void OfficeSceneManager::PlayEnd() {
    GameGenericSceneBase::PlayEnd();
}

void OfficeSceneManager::OnButtonClickWithButtonName(const std::string& buttonName) {
    if (buttonName == kAnswerButton) {
        StartCoroutine(ShowDialog2Effect(), "ShowDialog2Effect");
    }
    // The base gets every click, the answer button's included.
    GameGenericSceneBase::OnButtonClickWithButtonName(buttonName);
}

void OfficeSceneManager::PlayStates(const char* girlState, const char* phoneState) {
    if (GameRoleControl* girl = girl0Control.get()) {
        girl->PlayAnimState(girlState);
    }
    if (engine::Animator* phone = phoneAnimator.get()) {
        phone->Play(phoneState);
    }
}

engine::Routine OfficeSceneManager::ShowDialogEffect() {
    co_yield nullptr;
    PlayStates("phone_01", "phone_01");
    co_yield engine::WaitForSeconds{kRingSeconds};
    ShowOrHideBubble(bubbleCanvas1.get(), true);
}

engine::Routine OfficeSceneManager::ShowDialog2Effect() {
    // Touch stays held across the first wait, until the reply is opening and the mission is noted.
    // The hold is a local of the coroutine, so it lives on between the yields.
    studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
    ShowOrHideBubble(bubbleCanvas1.get(), false);
    co_yield engine::WaitForSeconds{kHideSeconds};
    ShowOrHideBubble(bubbleCanvas2.get(), true);
    PlayPhoneAnimation();
    // The mission is looked up again here, so what counts is the one open at the moment of the
    // reply, not at Start.
    if (MissionData* mission = OpenOfficeMission()) {
        auto record = recordStateModel ? recordStateModel : studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
        if (record && !record->curMission().has_value()) {
            record->set_curMission(*mission);
        }
    }
    hold.Release();
    // Leaves the reply on screen; the scene changes about 0.4 + 2.7 = 3.1 s after the answer.
    co_yield engine::WaitForSeconds{kReplySeconds};
    studio::MirraMainController::EnterScene(BackSceneID);
}

// One random choice sets both states, so girl and phone always play the same talk; their state
// names differ in spelling.
void OfficeSceneManager::PlayPhoneAnimation() {
    if (studio::MCRandom::Bool()) {
        PlayStates("phone_talk_01", "phone_talk01");
    } else {
        PlayStates("phone_talk_02", "phone_talk02");
    }
}

// A null bubble is ignored, which lets callers pass a Ref's get() unchecked. Scale and alpha run
// side by side, each only if its flag is on.
void OfficeSceneManager::ShowOrHideBubble(engine::CanvasGroup* bubble, bool show) {
    if (bubble == nullptr) {
        return;
    }
    engine::Transform* t = bubble->transform();
    if (show) {
        if (useScaleEffect) {
            // The tween starts from the current value, so the scale is set to 0 first to make the
            // bubble grow from nothing; the alpha below is reset for the same reason.
            t->set_localScale(engine::Vector3::zero());
            TweenScale(t, toScale, scaleAniTime, scaleShowType);
        }
        if (useAlphaEffect) {
            bubble->set_alpha(0.0f);
            TweenAlpha(bubble, 1.0f, alphaAniTime, alphaShowType);
        }
    } else {
        if (useScaleEffect) {
            TweenScale(t, engine::Vector3::zero(), alphaAniTime, scaleHideType);
        }
        if (useAlphaEffect) {
            TweenAlpha(bubble, 0.0f, alphaAniTime, alphaHideType);
        }
    }
}

} // namespace game
