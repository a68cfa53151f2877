/*
 * Drives the avatars of one display place. Init parents the pair here, gives it the idle
 * controllers and starts a countdown; Update runs that countdown while the horse is in its standby
 * state, then picks a variation and triggers it. SetResult silences the place, swaps controllers
 * and makes a trophy for the podium, then uses the same trigger path as the idle variations.
 * Horse, rider and trophy stay in step because they receive the same trigger.
 */
#include "game/competition/OpponentControl.h"

#include "game/world/GameRoleControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorStateInfo.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/audio/MirraAudio.h"

namespace game {

namespace {

// Whole seconds from min to max, both included.
float OpponentWholeSeconds(int min, int max) { return static_cast<float>(engine::Random::Range(min, max + 1)); }

// Both parameters are taken by value, so they live in the coroutine and outlast the caller that
// started the wait.
engine::Routine OpponentSoundAfter(float seconds, std::function<void()> play) {
    co_yield engine::WaitForSeconds{seconds};
    play();
}

} // namespace

// The copy begins with an empty list of played sounds, while the public fields are copied.
OpponentControl::OpponentControl(const OpponentControl&) = default;

void OpponentControl::Init(const OpponentPair& pair, bool needSound) {
    _opponentPair = pair;
    // Either half of the pair may be missing; the other is still placed at this object's origin
    // without rotation.
    for (const auto& role : {pair.Horse, pair.Girl}) {
        if (role) {
            role->gameObject()->SetActive(true);
            role->transform()->SetParent(transform(), false);
            role->transform()->set_localPosition(engine::Vector3::zero());
            role->transform()->set_localEulerAngles(engine::Vector3::zero());
        }
    }
    SetControllers(kOpponentGirlAnim, kOpponentHorseAnim);
    // A whole number of seconds from 1 to 4, so places that are set up together do not all move at
    // once.
    _interval = OpponentWholeSeconds(1, 4);
    _needSound = needSound;
}

// A missing role is skipped silently, a missing controller is logged and the role keeps the one it
// has.
void OpponentControl::SetControllers(const char* girlPath, const char* horsePath) {
    auto give = [](const engine::Ref<GameRoleControl>& role, const char* path) {
        if (!role) {
            return;
        }
        if (auto* controller = engine::Resources::Load<engine::RuntimeAnimatorController>(path)) {
            role->SetAnimController(controller);
        } else {
            engine::Debug::LogWarning(std::string("OpponentControl: no animator controller ") + path);
        }
    };
    give(_opponentPair.Girl, girlPath);
    give(_opponentPair.Horse, horsePath);
}

// False when the horse, its animator or the animator's initialization is missing. The state name
// is compared with standbyName, which SetResult changes, so the idle clock follows the pose that
// is current.
bool OpponentControl::HorseInStandby() const {
    GameRoleControl* horse = _opponentPair.Horse.get();
    engine::Animator* anim = horse != nullptr ? horse->roleAnim.get() : nullptr;
    return anim != nullptr && anim->isInitialized() && anim->GetCurrentAnimatorStateInfo(0).IsName(standbyName);
}

void OpponentControl::Update() {
    // An interval of zero, as before Init, keeps the place still. Time spent outside standby is
    // not counted: with 2 seconds left, a pose lasting 3 seconds still leaves 2.
    if (_interval <= 0.0f || !HorseInStandby()) {
        return;
    }
    _interval -= engine::Time::deltaTime();
    if (_interval <= 0.0f) {
        // The order matters: this stores the variation and sets the blend value, and SetPlayPos
        // then fires the trigger and picks sounds by that same number.
        RandomPos();
        SetPlayPos();
    }
}

void OpponentControl::RandomPos() {
    _interval = OpponentWholeSeconds(2, 5);
    // The integer range excludes its upper end, so the result is 0, 1, 2 or 3.
    randomPos = engine::Random::Range(0, 4);
    for (const auto& role : {_opponentPair.Horse, _opponentPair.Girl}) {
        if (role) {
            role->SetAnimFloat("Blend", static_cast<float>(randomPos));
        }
    }
}

void OpponentControl::SetPlayPos() {
    for (const auto& role : {_opponentPair.Horse, _opponentPair.Girl}) {
        if (role) {
            role->SetAnimTrigger("Pos");
        }
    }
    if (engine::Animator* award = _award.get()) {
        award->SetTrigger("Pos");
    }
    if (!_needSound) {
        return;
    }
    // Variation 0 sounds at once, variation 1 has three sounds at 0.6, 2.0 and 2.8 seconds, and
    // variations 2 and 3 are silent.
    if (randomPos == 0) {
        PlaySound("horse_sfx_1");
    } else if (randomPos == 1) {
        PlaySoundLater(0.6f, "horse_sfx_3");
        PlaySoundLater(2.0f, "horse_sfx_3");
        PlaySoundLater(2.8f, "horse_sfx_2");
    }
}

void OpponentControl::PlaySound(const std::string& clip) {
    playedSounds_.push_back(clip);
    studio::MirraAudio::PlayOnTarget(gameObject(), clip);
}

void OpponentControl::PlaySoundLater(float seconds, std::string clip) {
    // The callback holds a reference and checks it again when the wait ends, instead of keeping a
    // raw pointer to this control.
    engine::Ref<OpponentControl> self(this);
    StartCoroutine(OpponentSoundAfter(seconds,
                                      [self, clip] {
                                          // The result pose silences the place, even for a sound already due.
                                          if (OpponentControl* control = self.get(); control && control->_needSound) {
                                              control->PlaySound(clip);
                                          }
                                      }),
                   "OpponentSound");
}

// Sound is switched off first, so the SetPlayPos at the end plays nothing. Places 1 to 3 take the
// win controllers, 4 and below the lose controllers.
void OpponentControl::SetResult(int ranking) {
    _needSound = false;
    standbyName = "match_win";
    if (ranking > 3) {
        SetControllers(kLoseGirlAnim, kLoseHorseAnim);
    } else {
        SetControllers(kWinGirlAnim, kWinHorseAnim);
        // The earlier trophy goes before the new one is made, so repeated podium results do not
        // stack props.
        if (_award) {
            Destroy(_award->gameObject());
            _award = {};
        }
        // The place is padded to three digits: 2 gives prop/trophy_002, which must match a
        // template key below.
        const std::string path = base::Format("prop/trophy_{0:D3}", ranking);
        if (auto* templ = engine::Resources::Load<engine::GameObject>(path)) {
            engine::GameObject* prop = Instantiate(templ, transform());
            _award = prop->GetComponent<engine::Animator>();
        } else {
            engine::Debug::LogWarning("OpponentControl: no trophy prop " + path);
        }
    }
    // Last on purpose: the new controllers and the new trophy are in place and all receive the
    // trigger.
    SetPlayPos();
}

void OpponentControl::Reset() {
    // Only the trophy is destroyed here; the avatars belong to the scene and stay.
    if (_award) {
        Destroy(_award->gameObject());
        _award = {};
    }
    SetControllers(kOpponentGirlAnim, kOpponentHorseAnim);
    _needSound = true;
    _interval = OpponentWholeSeconds(1, 4);
}

} // namespace game

HF_REGISTER_COMPONENT(game::OpponentControl)

namespace {

// A podium trophy: a prop whose animator follows the place's pose triggers.
engine::GameObject* BuildOpponentTrophy(int place) {
    auto* root = engine::GameObject::Create(base::Format("trophy_{0:D3}", place));
    root->AddComponent<engine::Animator>();
    return root;
}

} // namespace

// The keys must stay equal to the paths SetResult formats for places 1 to 3.
HF_TEMPLATE("prop/trophy_001", [] { return BuildOpponentTrophy(1); })
HF_TEMPLATE("prop/trophy_002", [] { return BuildOpponentTrophy(2); })
HF_TEMPLATE("prop/trophy_003", [] { return BuildOpponentTrophy(3); })
