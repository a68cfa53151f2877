// The leaderboard's ranking: the score count, the rows moving to their places, the dialogs and
// the settled board.
#include "game/competition/LeadboardPopup.h"

#include "framework/data/LooseCommit.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/CompetitionUiTools.h"
#include "game/competition/CountDownProgress.h"
#include "game/competition/LeadboardBgItem.h"
#include "game/competition/LeadboardItem.h"
#include "game/competition/RetryPopup.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/ComDialogPopup.h"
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
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Takes the board from the score count to the settled ranking. ShowScore counts stamina and style
// into the total, lets ShowLeadboardAnim reveal and sort the rows, then starts ShowAnimOver, which
// shows a dialog or the confirm button, starts the prize shake and calls _onScoreShow. Skip is the
// short cut: it stops ShowScore, writes the final figures and places at once and ends in the same
// ShowAnimOver. Both paths set _animOver, and each row's slot records its place for both.
bool AutoPlay() {
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    return global && global->enableAutoWork;
}

} // namespace

// With a base of 500, 120 stamina points and 225 style points the total runs 500, 620, 845. A part
// worth nothing is skipped along with its wait. _data must be set when there are stamina points,
// since it is read here without a check.
engine::Routine LeadboardPopup::ShowScore() {
    if (engine::GameObject* mask = _maskButton.get()) {
        mask->SetActive(true);
    }
    {
        engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(0.7f);
        co_yield std::move(wait);
    }
    float total = static_cast<float>(_competitionInteger);
    if (_staminaInteger >= 1) {
        // The floor of 1 prevents a division by zero. A full bar takes 3 s to drain, and 30 left
        // of 60 takes 1.5 s.
        const int full = std::max(1, _data->Stamina());
        const float time = static_cast<float>(_data->StaminaRemain) / static_cast<float>(full) * 3.0f;
        engine::Ref<LeadboardPopup> self(this);
        // Returns the new total at once while the shown figures are still moving, so the wait of
        // the same length and EndPartCount must follow. The bar falls from the stamina left, while
        // the total rises by the points earned for it.
        total = StartPartCount(total, static_cast<float>(_staminaInteger),
                               static_cast<float>(_data->StaminaRemain), time, [self](float v) {
                                   if (self) {
                                       self->SetStaminaShown(v);
                                   }
                               });
        {
            engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(time);
            co_yield std::move(wait);
        }
        EndPartCount(total);
    }
    if (_styleScore > 0) {
        {
            engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(0.5f);
            co_yield std::move(wait);
        }
        // The square root keeps big bonuses short: 100 points take 1 s, 400 take 2 s.
        const float time = std::sqrt(static_cast<float>(_styleScore) / 100.0f);
        engine::Ref<engine::Text> styleText = _styleBonus;
        total = StartPartCount(total, static_cast<float>(_styleScore), static_cast<float>(_styleScore), time,
                               [styleText](float v) {
                                   if (styleText) {
                                       styleText->set_text(base::Format("{0:0}", v));
                                   }
                               });
        {
            engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(time);
            co_yield std::move(wait);
        }
        EndPartCount(total);
    }
    {
        engine::Routine nested = ShowLeadboardAnim();
        co_yield std::move(nested);
    }
    // Started on its own rather than waited for, so the mask goes down and _animOver is set
    // without waiting for a dialog to close.
    StartCoroutine(ShowAnimOver(), "LeadboardOver");
    if (engine::GameObject* mask = _maskButton.get()) {
        mask->SetActive(false);
    }
    _animOver = true;
}

// The slot changes at once, ahead of the movement and even for a row without an item. Ranking code
// can therefore compare slots while rows are still sliding.
void LeadboardPopup::MoveRow(LeadboardRow& row, int slot, float duration, float delay) {
    row.slot = slot;
    LeadboardItem* item = row.item.get();
    if (item == nullptr) {
        return;
    }
    // The tween holds a Ref because the item may be destroyed before it ends. Its target is the
    // item's transform, which is what SetRankFinalState kills to stop the movement.
    engine::Ref<engine::Transform> t(item->transform());
    tween::Tween::To([t] { return t ? t->localPosition() : engine::Vector3::zero(); },
                     [t](engine::Vector3 v) {
                         if (t) {
                             t->set_localPosition(v);
                         }
                     },
                     SlotPosition(slot), duration)
        .SetDelay(delay)
        .SetUpdate(true)
        .SetTarget(item->transform());
}

void LeadboardPopup::ScrollTo(float y, float duration) {
    engine::Transform* content = _content.get();
    if (content == nullptr) {
        return;
    }
    engine::Ref<engine::Transform> t(content);
    // One tween drives both axes: a scroll of 82, one row, also shifts x by 11.4.
    tween::Tween::To([t] { return t ? t->localPosition().y : 0.0f; },
                     [t](float v) {
                         if (t) {
                             engine::Vector3 p = t->localPosition();
                             // The slanted list keeps its slant while it scrolls.
                             p.x = v * offsetX / height;
                             p.y = v;
                             t->set_localPosition(p);
                         }
                     },
                     y, duration)
        .SetUpdate(true)
        .SetTarget(content);
}

// An insertion sort played on screen. Each row enters at the bottom and climbs past the revealed
// rows with lower scores: after 300 and 500, a 400 sends the 300 from slot 2 to 3 and takes slot 2
// itself. This relies on row k standing in slot k + 1 when its turn comes.
engine::Routine LeadboardPopup::ShowLeadboardAnim() {
    {
        engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(0.5f);
        co_yield std::move(wait);
    }
    std::vector<std::size_t> revealed;
    for (std::size_t k = 0; k < _rows.size(); ++k) {
        LeadboardRow& row = _rows[k];
        if (LeadboardItem* item = row.item.get()) {
            item->UpdateScore(0.0f);
        }
        {
            engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(0.1f);
            co_yield std::move(wait);
        }
        int moved = 0;
        for (std::size_t other : revealed) {
            LeadboardRow& lower = _rows[other];
            // Equal scores do not pass each other.
            if (lower.score < row.score) {
                // The 0.1 s delay plus 0.2 s of movement ends together with the new row's 0.3 s
                // climb.
                MoveRow(lower, lower.slot + 1, 0.2f, 0.1f);
                ++moved;
            }
        }
        if (moved > 0) {
            // The rows passed are the lowest ones revealed so far, so climbing by their number
            // lands exactly in the gap they leave.
            MoveRow(row, row.slot - moved, 0.3f, 0.0f);
        }
        revealed.push_back(k);
        // Sorted by slot, a row's position in the list is its current place from 0, which the
        // scroll below needs.
        std::stable_sort(revealed.begin(), revealed.end(),
                         [this](std::size_t a, std::size_t b) { return _rows[a].slot < _rows[b].slot; });
        const auto mine = std::find_if(revealed.begin(), revealed.end(), [this](std::size_t i) { return _rows[i].isMe; });
        // Until the player's row has been revealed the list does not scroll.
        if (mine != revealed.end()) {
            const auto b = static_cast<float>(mine - revealed.begin());
            if (b >= 4.0f) {
                // Brings the player's row towards the middle of the view. With a view height of
                // 500, b = 4 gives 82 * 4 + 10 - 250 = 88. The top four places need no scroll.
                ScrollTo(height * b + lineHeight - _viewHeight / 2.0f, 0.3f);
            }
        }
        {
            // Longer than the 0.3 s moves, so one row's changes are finished before the next row
            // starts.
            engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(0.4f);
            co_yield std::move(wait);
        }
    }
}

void LeadboardPopup::SetRankFinalState() {
    // The others by score, the player at its ranking whatever the other scores say.
    const std::size_t me = MyRow();
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        if (i != me) {
            order.push_back(i);
        }
    }
    // Stable, so equal scores keep their display order, just as they do not pass each other in the
    // animation.
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return _rows[a].score > _rows[b].score; });
    // Ranking 3 inserts at index 2, below two riders. A ranking beyond the list puts the player
    // last; it must be at least 1, as only the upper end is capped.
    order.insert(order.begin() + std::min<std::ptrdiff_t>(_curRanking - 1, static_cast<std::ptrdiff_t>(order.size())),
                 me);
    for (std::size_t place = 0; place < order.size(); ++place) {
        LeadboardRow& row = _rows[order[place]];
        row.slot = static_cast<int>(place) + 1;
        if (LeadboardItem* item = row.item.get()) {
            // A movement still running would pull the row off the place set next.
            tween::Tween::Kill(item->transform());
            item->transform()->set_localPosition(SlotPosition(row.slot));
            item->UpdateScore(0.0f);
            item->SetRole(row.isMe);
        }
    }
    if (_curRanking > 4) {
        // The same formula as in ShowLeadboardAnim, with the ranking counted from 0: ranking 6
        // gives y = 170 and x of about 23.6 at a view height of 500.
        const float y = height * static_cast<float>(_curRanking - 1) + lineHeight - _viewHeight / 2.0f;
        if (engine::Transform* content = _content.get()) {
            tween::Tween::Kill(content);
            content->set_localPosition({y * offsetX / height, y, 0.0f});
        }
    }
}

void LeadboardPopup::Skip() {
    // Once _animOver is set a further skip does nothing, so ShowAnimOver is not started a second
    // time.
    if (_animOver || _data == nullptr) {
        return;
    }
    // Stopped before the final values are written, or its next step would go on counting and
    // moving rows over them.
    if (_score) {
        StopCoroutine(_score);
    }
    studio::MirraAudio::StopSound(kCounterSound);
    // Ends only the tweens that target the popup. Row and scroll tweens target their own
    // transforms and are killed in SetRankFinalState.
    tween::Tween::Kill(this);
    SetStaminaShown(0.0f);
    SetTotalShown(static_cast<float>(_total));
    if (engine::Text* style = _styleBonus.get()) {
        style->set_text("0");
    }
    if (engine::Text* text = _totalScore.get()) {
        text->transform()->set_localScale(engine::Vector3::one());
    }
    SetRankFinalState();
    if (engine::GameObject* mask = _maskButton.get()) {
        mask->SetActive(false);
    }
    _animOver = true;
    StartCoroutine(ShowAnimOver(), "LeadboardOver");
}

void LeadboardPopup::ShowSureButton() {
    engine::GameObject* sure = _sureButton.get();
    if (sure == nullptr) {
        return;
    }
    sure->SetActive(true);
    // The fade needs a CanvasGroup; without one the button simply appears. Alpha is set to 0 right
    // after activation so that the button does not flash at full strength first.
    if (auto* group = sure->GetComponent<engine::CanvasGroup>()) {
        group->set_alpha(0.0f);
        engine::Ref<engine::CanvasGroup> g(group);
        tween::Tween::To([g] { return g ? g->alpha() : 0.0f; },
                         [g](float a) {
                             if (g) {
                                 g->set_alpha(a);
                             }
                         },
                         1.0f, alphaAniTime)
            .SetEase(alphaShowType)
            .SetUpdate(true)
            .SetTarget(group);
    }
}

// The shield stays up from before the delay until the dialog is gone, and only then does the
// confirm button appear. If no dialog opens, the wait ends at once and the button still comes.
engine::Routine LeadboardPopup::RunDialog(std::string dialogName) {
    if (engine::GameObject* shield = _shield.get()) {
        shield->SetActive(true);
    }
    {
        engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(1.5f);
        co_yield std::move(wait);
    }
    ComDialogPopup::ShowDialog(dialogName);
    engine::WaitWhile open{[] { return ComDialogPopup::curDialogPop() != nullptr; }};
    co_yield std::move(open);
    if (engine::GameObject* shield = _shield.get()) {
        shield->SetActive(false);
    }
    ShowSureButton();
}

engine::Routine LeadboardPopup::Dialog() {
    {
        engine::Routine nested = RunDialog("Dialog_8");
        co_yield std::move(nested);
    }
}

engine::Routine LeadboardPopup::NoStaminaDialog() {
    {
        engine::Routine nested = RunDialog("dialog_no_stamina");
        co_yield std::move(nested);
    }
}

// showDialog stays true until the dialog or button step is done. The shake, _onScoreShow and the
// automatic confirm come after it, so they wait for a dialog to be closed.
engine::Routine LeadboardPopup::ShowAnimOver() {
    showDialog = true;
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // The tutorial dialog takes precedence. The stamina hint needs a place below the podium, a run
    // that ended without stamina and a record where the hint is not yet marked; without a record
    // the plain button is shown.
    if (_data->InFTUE) {
        {
            engine::Routine nested = Dialog();
            co_yield std::move(nested);
        }
    } else if (_curRanking > 3 && _data->NoStamina && record && !record->GetBool(_noStaminaGuideKey)) {
        {
            engine::Routine nested = NoStaminaDialog();
            co_yield std::move(nested);
        }
        // Marked only after the dialog has closed, so a hint that was cut short can come up again.
        const fw::LooseCommit guide("the no-stamina guide is shown once; a tutorial flag");
        record->SetData(_noStaminaGuideKey, true);
        record->SaveState();
    } else {
        ShowSureButton();
    }
    showDialog = false;
    if (_curRanking <= 3) {
        // Kept in _shake so that ShowGiftAnim can stop the endless loop.
        _shake = StartCoroutine(ShakePrize(), "LeadboardShake");
    }
    if (_onScoreShow) {
        auto shown = _onScoreShow;
        shown();
    }
    // Comes last, so automatic play confirms only after the callback has run.
    if (AutoPlay()) {
        CloseBtnClick();
    }
}

engine::Routine LeadboardPopup::ShakePrize() {
    for (;;) {
        // Looked up again in each round, so a missing picture only skips that shake.
        if (engine::GameObject* prize = _myPrizeImage.get()) {
            if (auto* image = prize->GetComponent<engine::Image>()) {
                image->set_color(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
            }
            ShakeUi(prize);
        }
        {
            engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(4.0f);
            co_yield std::move(wait);
        }
    }
}

void LeadboardPopup::ShakeUi(engine::GameObject* target) {
    ShakeUiObject(target, _shakeCurve, 20.0f, true);
}

// Scaled by the 20 degrees in ShakeUi, the keys swing 20, 15, 10 and 6 degrees to alternating
// sides. The curve begins and ends at 0, so the picture comes to rest unturned.
std::shared_ptr<engine::AnimationCurve> LeadboardPopup::DefaultShakeCurve() {
    return std::make_shared<engine::AnimationCurve>(engine::AnimationCurve{
        {0.0f, 0.0f}, {1.0f / 12, 1.0f}, {3.0f / 12, -0.75f}, {5.0f / 12, 0.5f}, {7.0f / 12, -0.3f}, {1.0f, 0.0f}});
}

} // namespace game
