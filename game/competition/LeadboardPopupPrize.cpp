// The leaderboard's prizes: the podium model, the gift flying to the bar and the experience won.
#include "game/competition/LeadboardPopup.h"

#include "game/competition/CompetitionData.h"
#include "game/competition/CompetitionUiTools.h"
#include "game/competition/LeadboardBgItem.h"
#include "game/competition/LeadboardItem.h"
#include "game/competition/RetryPopup.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ComShakeUi.h"
#include "runtime/engine/math/AnimationCurve.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Plays the two endings of the result board. ShowGiftAnim swaps the flat prize picture for the
// model that Create3DPrize builds, flies it to the gift position, slides the panel out, calls
// OnJoinGiftPopup and closes. ShowGetExp flies the won experience to the bar, waits for the bar to
// finish and opens the retry popup, whose callback closes the board. Both are coroutines that wait
// in unscaled time, so engine objects they need again after a wait are reached through Refs.
constexpr float kXpWait = 1.3f;
constexpr float kBarSlideTime = 0.25f;
constexpr float kPrizeFlyTime = 0.6f;

// How each podium prize is posed: the gift position it flies to, the model's scale and turn, and
// the scale and offset of the model's parent over the row's prize picture.
struct LeadboardPrizePose {
    engine::Vector3 giftPos;
    float prizeScale;
    float prizeYaw;
    float parentScale;
    // Added to the parent's local position once it sits on the picture, so it is measured in the
    // space of the parent's own parent.
    engine::Vector3 parentOffset;
};

// Indexed by ranking minus one: ranking 2 reads the second entry, scale 4500 and yaw 145 degrees.
// A new podium place needs an entry here and a wider range check in Create3DPrize.
constexpr LeadboardPrizePose kLeadboardPrizePoses[] = {
    {{0.0f, -783.0f, -130.0f}, 4000.0f, 145.0f, 0.25f, {-13.0f, -190.9f, 0.0f}},
    {{0.0f, -810.0f, -130.0f}, 4500.0f, 145.0f, 0.25f, {-14.0f, -206.0f, 0.0f}},
    {{0.0f, -665.0f, -130.0f}, 3500.0f, -145.0f, 0.35f, {-15.0f, -223.0f, -40.0f}},
};

} // namespace

void LeadboardPopup::Create3DPrize() {
    // Keeps the table index within 0 to 2; for other rankings _prize and _giftPos stay as they
    // were.
    if (_curRanking < 1 || _curRanking > 3) {
        return;
    }
    const LeadboardPrizePose& pose = kLeadboardPrizePoses[_curRanking - 1];
    const std::string prizeTemplate = base::Format("prize_00{0}", _curRanking);
    engine::GameObject* templ = engine::Templates::Has(prizeTemplate) ? engine::Templates::Load(prizeTemplate) : nullptr;
    if (templ == nullptr) {
        engine::Debug::LogError("LeadboardPopup->Create3DPrize: no prize model " + prizeTemplate);
        return;
    }
    if (engine::Transform* gift = _giftPos.get()) {
        gift->set_localPosition(pose.giftPos);
    }
    // With modelParent unset the model hangs under the popup itself, and ShowGiftAnim then skips
    // the flight because it tests modelParent.
    engine::Transform* parent = modelParent ? modelParent.get() : transform();
    parent->set_localEulerAngles({-10.0f, 0.0f, 0.0f});
    _prize = engine::Ref<engine::GameObject>(engine::Object::Instantiate(templ, parent, false));
    _prize->transform()->set_localScale({pose.prizeScale, pose.prizeScale, pose.prizeScale});
    _prize->transform()->set_localEulerAngles({0.0f, pose.prizeYaw, 0.0f});
    if (engine::GameObject* frame = _myPrizeImage.get()) {
        // Copying the world position works even when the two have different parents. It has to
        // come before the offset below, which it would otherwise overwrite.
        parent->set_position(frame->transform()->position());
    }
    parent->set_localScale({pose.parentScale, pose.parentScale, pose.parentScale});
    parent->set_localPosition(parent->localPosition() + pose.parentOffset);
}

// Each wait outlasts the movement before it: 0.7 s for the 0.6 s flight, then 0.6 s for the 0.4 s
// slide. Lengthen a movement and its wait must grow too.
engine::Routine LeadboardPopup::ShowGiftAnim() {
    // ShakePrize loops without end, so it is stopped here before its picture is hidden.
    if (_shake) {
        StopCoroutine(_shake);
    }
    if (engine::GameObject* prize = _myPrizeImage.get()) {
        tween::Tween::Kill(prize->transform());
        prize->SetActive(false);
    }
    co_yield engine::WaitForEndOfFrame{};
    Create3DPrize();
    // Without a model, parent or gift position only the flight is left out; the waits, the slide,
    // the callback and the close still run.
    if (engine::Transform* parent = modelParent.get(); parent != nullptr && _prize && _giftPos) {
        // Read after Create3DPrize, which has just placed _giftPos for this ranking.
        const engine::Vector3 target = _giftPos->position();
        engine::Ref<engine::Transform> t(parent);
        // X and y have separate tweens so that their eases differ and the path bends: after 0.3 s
        // y is halfway, while x has covered only 1/16 of its distance. Each setter rereads the
        // position and changes its own axis, so neither undoes the other.
        tween::Tween::To([t] { return t ? t->position().x : 0.0f; },
                         [t](float v) {
                             if (t) {
                                 engine::Vector3 p = t->position();
                                 p.x = v;
                                 t->set_position(p);
                             }
                         },
                         target.x, kPrizeFlyTime)
            .SetEase(tween::Ease::InQuart)
            .SetUpdate(true)
            .SetTarget(parent);
        tween::Tween::To([t] { return t ? t->position().y : 0.0f; },
                         [t](float v) {
                             if (t) {
                                 engine::Vector3 p = t->position();
                                 p.y = v;
                                 t->set_position(p);
                             }
                         },
                         target.y, kPrizeFlyTime)
            .SetEase(tween::Ease::Linear)
            .SetUpdate(true)
            .SetTarget(parent);
        // Grows the parent from its posed scale to 1. For ranking 1 that is 0.25 to 1, so the
        // model appears four times as large on arrival.
        tween::Tween::To([t] { return t ? t->localScale().x : 1.0f; },
                         [t](float v) {
                             if (t) {
                                 t->set_localScale({v, v, v});
                             }
                         },
                         1.0f, kPrizeFlyTime)
            .SetUpdate(true)
            .SetTarget(parent);
    }
    {
        engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(kPrizeFlyTime + 0.1f);
        co_yield std::move(wait);
    }
    SlidePanel(_hidePosX, 0.4f, tween::Ease::InQuart);
    {
        engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(0.6f);
        co_yield std::move(wait);
    }
    if (OnJoinGiftPopup) {
        // The copy keeps the function alive while it runs, even if the callback replaces or clears
        // OnJoinGiftPopup.
        auto join = OnJoinGiftPopup;
        join();
    }
    co_yield nullptr;
    ClosePopup();
}

engine::Routine LeadboardPopup::ShowGetExp() {
    if (engine::GameObject* shield = _shield.get()) {
        shield->SetActive(true);
    }
    UiXpControl* bar = UiXpControl::instance();
    // The bar may go away during the waits; the raw pointer is used only before the first one, the
    // Ref after it.
    engine::Ref<UiXpControl> barRef(bar);
    // The result granted the experience: the flight only shows it arriving.
    if (bar != nullptr) {
        bar->ForceRefuse = true;
        _forceRefuseSet = true;
    }
    const int xp = _data != nullptr ? _data->BoxGift.GetRewardCount("XP") : 0;
    if (xp >= 1 && bar != nullptr) {
        engine::Transform* center = _center ? _center.get() : transform();
        ComFlyEffectTool::AddEffect("XP", center->position(), xp, 0.0f, false, true, bar);
        {
            engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(kXpWait);
            co_yield std::move(wait);
        }
        co_yield nullptr;
    }
    // A bar that no longer exists counts as finished, so the routine cannot hang here.
    engine::WaitWhile showing{[barRef] { return barRef && barRef->isShowingEffect(); }};
    co_yield std::move(showing);
    if (UiXpControl* live = barRef.get()) {
        live->HideUiAtPosY(kBarSlideTime);
        live->ForceRefuse = false;
    }
    // Cleared outside the check, so the mark also goes when the bar is already gone.
    _forceRefuseSet = false;
    {
        engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(0.3f);
        co_yield std::move(wait);
    }
    if (engine::GameObject* shield = _shield.get()) {
        shield->SetActive(false);
    }
    engine::Ref<LeadboardPopup> self(this);
    // The retry popup may call back late, hence the Ref. If it could not be created no callback
    // will come, so the board closes itself.
    if (RetryPopup::Create([self] {
            if (self) {
                self->CloseAnim();
            }
        }) == nullptr) {
        CloseAnim();
    }
}

} // namespace game
