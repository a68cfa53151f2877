/*
 * Runs the result board from opening to closing. Init copies the scores from the competition data
 * and builds rows and backgrounds; ShowPopup slides the panel in and OnShowFinished starts the
 * score coroutine. StartPartCount and EndPartCount bracket the moving of one score part into the
 * total. CloseBtnClick starts a gift or experience coroutine, while CloseAnim slides the panel out
 * and then calls ClosePopup. The board's tweens share the board as their tag, so one kill stops
 * slide, counts, pulse and delayed close together.
 */
#include "game/competition/LeadboardPopup.h"

#include "game/core/analytics/GameDDNATutorialStepData.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/CompetitionUiTools.h"
#include "game/competition/CountDownProgress.h"
#include "game/competition/LeadboardBgItem.h"
#include "game/competition/LeadboardItem.h"
#include "game/competition/RetryPopup.h"
#include "game/core/GameGlobalData.h"
#include "game/progress/hud/UiXpControl.h"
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
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kContentStartY = -800.0f;

// Swings the text's scale between its present value and 1.1, 0.2 seconds each way, without end. It
// stops just when the owner's tweens are killed, which can leave any scale in between;
// EndPartCount therefore resets it to 1.
void PulseText(engine::Text* text, const void* owner) {
    if (text == nullptr) {
        return;
    }
    engine::Ref<engine::Transform> t(text->transform());
    tween::Tween::To([t] { return t ? t->localScale() : engine::Vector3::one(); },
                     [t](engine::Vector3 v) {
                         if (t) {
                             t->set_localScale(v);
                         }
                     },
                     engine::Vector3::one() * 1.1f, 0.2f)
        .SetLoops(-1, tween::LoopType::Yoyo)
        .SetUpdate(true)
        .SetTarget(owner);
}

} // namespace

LeadboardPopup::LeadboardPopup(const LeadboardPopup&) = default;

// Returns the shown board, or null when there is no popup manager, the popup is not shown or the
// template lacks the component. In the last case the popup is closed again, so no empty frame
// stays on the stack.
LeadboardPopup* LeadboardPopup::Create(std::function<void()> onScoreShow) {
    ComPopupManager* manager = ComPopupManager::Instance();
    if (manager == nullptr) {
        return nullptr;
    }
    // The callback is in place before the board's first frame, whatever the stack does meanwhile.
    ComPopupBase* shown = manager->ShowPopupWithBase(kTemplatePath, PrePopHideType::HideAll, nullptr,
                                                     [&onScoreShow](ComPopupBase* popup) {
                                                         popup->popupKey = kPopupKey;
                                                         if (auto* board = popup->gameObject()->GetComponent<LeadboardPopup>()) {
                                                             // onScoreShow is captured by reference and moved
                                                             // from here, so this setup has to run before
                                                             // ShowPopupWithBase returns, and once.
                                                             board->_onScoreShow = std::move(onScoreShow);
                                                         }
                                                     });
    if (shown == nullptr) {
        return nullptr;
    }
    auto* board = shown->gameObject()->GetComponent<LeadboardPopup>();
    if (board == nullptr) {
        engine::Debug::LogError("LeadboardPopup->Create: the template has no board");
        shown->CloseWithoutAnimation();
    }
    return board;
}

// Slots count from 1, which lies at the origin. Each further slot goes down by height and sideways
// by -offsetX, and from the fourth on lineHeight is added as a gap below the podium: slot 4 is at
// x = -3 * offsetX, y = -(3 * height + lineHeight).
engine::Vector3 LeadboardPopup::SlotPosition(int slot) {
    const int r = slot - 1;
    const float y = height * static_cast<float>(r) + (r >= 3 ? lineHeight : 0.0f);
    return {-offsetX * static_cast<float>(r), -y, 0.0f};
}

float LeadboardPopup::contentY() const {
    engine::Transform* content = _content.get();
    return content ? content->localPosition().y : 0.0f;
}

// Falls back to row 0 if no row is marked, so with an empty list the result is not a valid index.
// InitData marks exactly one row and leaves it at index 3.
std::size_t LeadboardPopup::MyRow() const {
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        if (_rows[i].isMe) {
            return i;
        }
    }
    return 0;
}

void LeadboardPopup::Init() {
    ComPopupBase::Init();
    auto data = studio::MirraRoot::TryGetInstance<CompetitionData>();
    _data = data.get();
    if (_data == nullptr) {
        engine::Debug::LogError("LeadboardPopup->Init: no competition data, the board closes");
        // _data stays null on this path, which also keeps OnShowFinished from starting the score
        // coroutine.
        CloseWithoutAnimation();
        return;
    }
    InitData();
    // These copies must be made before InitUI, which prints the style score and starts the total
    // from the competition score rather than from the final total.
    _competitionInteger = _data->CompetitionScore;
    _staminaInteger = _data->StaminaInteger;
    _styleScore = _data->StyleScore;
    _total = _data->TotalScore;
    InitUI();
}

// Builds the riders in order of final place, shuffles them for display and creates the row and
// background objects. The rows begin in shuffled order with a shown score of 0, while the
// backgrounds stand in true rank order from the start.
void LeadboardPopup::InitData() {
    // Clamping guarantees that one place in the loop below matches the player, on which the later
    // search for the player's row relies.
    _curRanking = std::clamp(_data->CurLevelRanking, 1, kRows);
    std::vector<int> scores = _data->RankScoreList;
    if (scores.size() != static_cast<std::size_t>(kRows)) {
        engine::Debug::LogError(base::Format("LeadboardPopup->InitData: {0} scores for {1} places", scores.size(), kRows));
        // A list of the wrong length is cut or filled with zeros, and the player's place gets the
        // real total, so the player's own score is right even then.
        scores.resize(kRows, 0);
        scores[_curRanking - 1] = _data->TotalScore;
    }
    // The name is escaped because it is joined with markup here; otherwise characters in it could
    // be read as tags.
    const std::string me = CompetitionUiTools::EscapeRichText(CompetitionUiTools::RoleName(*_data)) +
                           base::Format("<color=#BEAC41> | {0}</color>",
                                        studio::GameLocalization::Get("txt_competitio_board_you"));
    std::vector<LeadboardRow> placed;
    std::size_t next = 0;
    for (int place = 1; place <= kRows; ++place) {
        LeadboardRow row;
        row.score = scores[place - 1];
        if (place == _curRanking) {
            row.isMe = true;
            row.label = me;
        } else {
            // Opponents fill the places around the player in list order. With the player second,
            // place 1 takes opponent 0 and place 3 takes opponent 1, since next does not advance
            // on the player's place. Places beyond the list get an empty name.
            const OpponentData* opponent =
                next < _data->OpponentRandomList.size() ? _data->OpponentRandomList[next] : nullptr;
            ++next;
            row.name = opponent != nullptr ? opponent->Name : std::string();
            row.label = CompetitionData::GetRoleName(row.name);
        }
        placed.push_back(std::move(row));
    }
    // A random display order with the player fourth.
    for (std::size_t i = placed.size(); i > 1; --i) {
        // Fisher-Yates shuffle: each pass swaps the last unsettled row with a random one at or
        // before it, so the upper bound of Range has to be exclusive.
        std::swap(placed[i - 1], placed[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
    }
    auto mine = std::find_if(placed.begin(), placed.end(), [](const LeadboardRow& r) { return r.isMe; });
    LeadboardRow myRow = std::move(*mine);
    placed.erase(mine);
    // Taking the player out and putting the row back at index 3 leaves the others in their random
    // order. It needs at least three other rows, so kRows must be 4 or more.
    placed.insert(placed.begin() + 3, std::move(myRow));
    _rows = std::move(placed);

    engine::Transform* content = _content ? _content.get() : transform();
    for (int r = 0; r < kRows; ++r) {
        LeadboardRow& row = _rows[static_cast<std::size_t>(r)];
        // The slot is where the row is displayed now, not the rider's final place.
        row.slot = r + 1;
        if (LeadboardItem* item = LeadboardItem::Create(content)) {
            item->transform()->set_localPosition(SlotPosition(row.slot));
            item->InitData(r + 1, row.label, row.score, false);
            item->SetRole(row.isMe);
            item->SetHeadPic(row.isMe ? CompetitionUiTools::MainRoleTexture(*_data)
                                      : CompetitionUiTools::OpponentTexture(*_data, row.name));
            row.item = engine::Ref<LeadboardItem>(item);
        }
        if (LeadboardBgItem* bg = LeadboardBgItem::Create(content, r)) {
            bg->transform()->set_localPosition(SlotPosition(r + 1));
            bg->SetRank(r + 1);
            // Moves the background ahead of all its siblings, including rows made in earlier
            // passes. After two passes the new children stand as background 2, background 1, row
            // 1, row 2.
            bg->transform()->SetAsFirstSibling();
            // Remembers the prize picture at the player's final place. Places below the podium
            // have the object too, but SetRank has switched it off.
            if (r + 1 == _curRanking && bg->_prizeImage) {
                _myPrizeImage = engine::Ref<engine::GameObject>(bg->_prizeImage->gameObject());
            }
            _bgItems.emplace_back(bg);
        }
    }
}

void LeadboardPopup::SetStaminaShown(float value) {
    if (CountDownProgress* bar = _staminaBar.get()) {
        // The bar's own value is handed back as the first argument, so the call is meant to move
        // the second one alone.
        bar->SetUsedProgress(bar->value(), value);
    }
}

void LeadboardPopup::SetTotalShown(float value) {
    if (engine::Text* total = _totalScore.get()) {
        total->set_text(base::Format("{0:0}", value));
    }
}

// Sets the state before the count: stamina, style and competition score as they stand, input
// covered by shield and skip mask, and no confirm button yet.
void LeadboardPopup::InitUI() {
    // Without a selected level the title from the template stays.
    if (engine::Text* title = _title.get(); title != nullptr && _data->SelectedLevelIndex > 0) {
        title->set_text(CompetitionData::GetNameByLanguage(_data->SelectedLevelIndex));
    }
    if (engine::GameObject* style = _styleObject.get(); style != nullptr && _data->InFTUE) {
        // Scaled to zero instead of switched off, so the style object stays active during the
        // tutorial run.
        style->transform()->set_localScale(engine::Vector3::zero());
    }
    if (CountDownProgress* bar = _staminaBar.get()) {
        bar->SetUsedProgress(static_cast<float>(_data->Stamina()), static_cast<float>(_data->StaminaRemain));
    }
    if (engine::Text* style = _styleBonus.get()) {
        style->set_text(base::Format("{0}", _styleScore));
    }
    SetTotalShown(static_cast<float>(_competitionInteger));
    if (engine::GameObject* shield = _shield.get()) {
        shield->SetActive(true);
    }
    if (engine::GameObject* mask = _maskButton.get()) {
        mask->SetActive(true);
    }
    if (engine::GameObject* sure = _sureButton.get()) {
        sure->SetActive(false);
    }
}

// Moves the panel along x alone. The position is read afresh at each step, so changes to y or z
// made meanwhile are kept.
void LeadboardPopup::SlidePanel(float x, float duration, tween::Ease ease) {
    engine::Transform* panel = _panel.get();
    if (panel == nullptr) {
        return;
    }
    engine::Ref<engine::Transform> t(panel);
    tween::Tween::To([t] { return t ? t->localPosition().x : 0.0f; },
                     [t](float v) {
                         if (t) {
                             engine::Vector3 p = t->localPosition();
                             p.x = v;
                             t->set_localPosition(p);
                         }
                     },
                     x, duration)
        .SetEase(ease)
        .SetUpdate(true)
        .SetTarget(this);
}

void LeadboardPopup::ShowPopup() {
    game::GameDDNATutorialStepData::LunchDDNA(game::GameDDNATutorial::Competition_leaderboard_display);
    // The panel has to be at its hidden x before the slide starts, because the tween takes its
    // start from the current position.
    if (engine::Transform* panel = _panel.get()) {
        engine::Vector3 p = panel->localPosition();
        p.x = _hidePosX;
        panel->set_localPosition(p);
    }
    SlidePanel(0.0f, scaleAniTime, tween::Ease::OutQuart);
    if (engine::Transform* content = _content.get()) {
        engine::Vector3 p = content->localPosition();
        p.y = kContentStartY;
        content->set_localPosition(p);
    }
    ComPopupBase::ShowPopup();
}

void LeadboardPopup::OnShowFinished() {
    ComPopupBase::OnShowFinished();
    if (engine::GameObject* shield = _shield.get()) {
        shield->SetActive(false);
    }
    // Skipped without data, and also when the board has already settled, so the count does not run
    // a second time.
    if (_data != nullptr && !_animOver) {
        _score = StartCoroutine(ShowScore(), "LeadboardScore");
    }
}

// Runs two counts side by side: the part falls from its shown value to 0 while the total rises by
// the part. With total 120, part 30 and from 80, showPart receives 80 down to 0 and the total text
// goes from 120 to 150. The value 150 is returned at once, before the counts end, and is what
// EndPartCount needs afterwards.
float LeadboardPopup::StartPartCount(float total, float part, float from, float time,
                                     std::function<void(float)> showPart) {
    studio::MirraAudio::PlaySound(kCounterSound, true);
    // from is separate from part because the shown quantity can have another scale than the points
    // it is worth.
    auto partShown = std::make_shared<float>(from);
    tween::Tween::To([partShown] { return *partShown; },
                     [partShown, showPart](float v) {
                         *partShown = v;
                         showPart(v);
                     },
                     0.0f, time)
        .SetUpdate(true)
        .SetTarget(this);
    engine::Ref<LeadboardPopup> self(this);
    auto shown = std::make_shared<float>(total);
    tween::Tween::To([shown] { return *shown; },
                     [shown, self](float v) {
                         *shown = v;
                         // The total is written through a checked reference, but showPart is
                         // called as it is, so whatever it captures must last until the tweens are
                         // killed.
                         if (self) {
                             self->SetTotalShown(v);
                         }
                     },
                     total + part, time)
        .SetUpdate(true)
        .SetTarget(this);
    PulseText(_totalScore.get(), this);
    return total + part;
}

// Settles a part at once, whether its count has finished or not. The tweens are killed first;
// otherwise a running one could write over the final total or the restored scale. The kill covers
// every tween tagged with the board, so it must not run after CloseAnim, whose delayed ClosePopup
// would be dropped.
void LeadboardPopup::EndPartCount(float total) {
    studio::MirraAudio::StopSound(kCounterSound);
    tween::Tween::Kill(this);
    SetTotalShown(total);
    if (engine::Text* text = _totalScore.get()) {
        text->transform()->set_localScale(engine::Vector3::one());
    }
}

// The names must match those given to the buttons in the template below.
void LeadboardPopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == "SkipMask") {
        Skip();
    } else if (buttonName == "SureBtn") {
        OnVButtonClick();
    }
}

void LeadboardPopup::OnVButtonClick() {
    m_DDNAPopupResult = analytics::DDNAPopupResult::OK;
    CloseBtnClick();
}

// Back skips the animation while it runs and is swallowed while a dialog is up; otherwise the base
// popup decides. Returning true marks the press as used.
bool LeadboardPopup::OnBackButtonPress() {
    if (!_animOver) {
        Skip();
        return true;
    }
    if (showDialog) {
        return true;
    }
    return ComPopupBase::OnBackButtonPress();
}

void LeadboardPopup::CloseBtnClick() {
    // The flag also serves as a lock: the first close clears it below, so a second press during
    // the gift or experience coroutine does nothing.
    if (!handleBackEvent) {
        return;
    }
    if (!_animOver) {
        // Only the scene's end asks before the board has settled: go at once.
        CloseWithoutAnimation();
        return;
    }
    handleBackEvent = false;
    if (engine::GameObject* shield = _shield.get()) {
        shield->SetActive(true);
    }
    if (engine::GameObject* sure = _sureButton.get()) {
        sure->SetActive(false);
    }
    onWillClose.Invoke(this);
    // The ranking was clamped to at least 1, so this means places 1 to 3: they go through the gift
    // coroutine, the others straight to the experience one.
    if (_curRanking <= 3) {
        StartCoroutine(ShowGiftAnim(), "LeadboardGift");
    } else {
        StartCoroutine(ShowGetExp(), "LeadboardExp");
    }
}

void LeadboardPopup::CloseAnim() {
    if (isClosed()) {
        return;
    }
    SlidePanel(_hidePosX, scaleAniTime, tween::Ease::InQuart);
    engine::Ref<LeadboardPopup> self(this);
    // Fires after the same time as the slide, so the popup closes once the panel has reached its
    // hidden position. The reference is checked in case the board is destroyed first.
    tween::Tween::DelayedCall(scaleAniTime, [self] {
        if (self) {
            self->ClosePopup();
        }
    }).SetTarget(this);
}

void LeadboardPopup::ClosePopup() {
    // The delayed call may arrive after the popup was closed another way; the check keeps the
    // closing event from being sent twice.
    if (isClosed()) {
        return;
    }
    game::GameDDNATutorialStepData::LunchDDNA(game::GameDDNATutorial::Competition_leaderboard_close);
    if (engine::GameObject* prize = _prize.get()) {
        engine::Object::Destroy(prize);
    }
    _prize = {};
    ComPopupBase::ClosePopup();
}

// The board can be destroyed in the middle of a count, so the tweens and the counter sound are
// stopped here as well as in EndPartCount.
void LeadboardPopup::OnDestroy() {
    tween::Tween::Kill(this);
    studio::MirraAudio::StopSound(kCounterSound);
    // ForceRefuse belongs to the shared experience bar. It is cleared just when this board's flag
    // is set, so a hold placed by someone else survives, and the bar may already be gone.
    if (_forceRefuseSet) {
        if (UiXpControl* bar = UiXpControl::instance()) {
            bar->ForceRefuse = false;
        }
        _forceRefuseSet = false;
    }
    ComPopupBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::LeadboardPopup)

HF_TEMPLATE(game::LeadboardPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("Leadboard");
    auto* board = root->AddComponent<game::LeadboardPopup>();
    board->m_DDNAPopupName = "Competition_leaderboard";
    // The panel enters and leaves by its own slide, so the base scale effect is turned off.
    board->useScaleEffect = false;
    // The frame has to come first: scaleCanvas and the "Title" child used below are taken from it.
    game::PopupTemplates::AddFrame(*board, "txt_competition_leaderboard_title");
    engine::Transform* body = board->scaleCanvas->transform();
    board->_panel = engine::Ref<engine::Transform>(body);
    board->_title = engine::Ref<engine::Text>(body->Find("Title")->gameObject()->GetComponent<engine::Text>());
    board->_content = engine::Ref<engine::Transform>(engine::GameObject::Create("Content", body)->transform());
    board->_staminaBar = engine::Ref<game::CountDownProgress>(
        engine::GameObject::Create("StaminaBar", body)->AddComponent<game::CountDownProgress>());
    auto* style = engine::GameObject::Create("Style", body);
    board->_styleObject = engine::Ref<engine::GameObject>(style);
    board->_styleBonus =
        engine::Ref<engine::Text>(engine::GameObject::Create("StyleBonus", style->transform())->AddComponent<engine::Text>());
    board->_totalScore =
        engine::Ref<engine::Text>(engine::GameObject::Create("TotalScore", body)->AddComponent<engine::Text>());
    board->_center = engine::Ref<engine::Transform>(engine::GameObject::Create("Center", body)->transform());
    board->modelParent = engine::Ref<engine::Transform>(engine::GameObject::Create("ModelParent", body)->transform());
    board->_giftPos = engine::Ref<engine::Transform>(engine::GameObject::Create("GiftPos", body)->transform());
    // Attached to the root rather than the body, so it stays put while the panel slides.
    board->_shield = engine::Ref<engine::GameObject>(engine::GameObject::Create("Shield", root->transform()));
    game::PopupTemplates::AddButton(*board, "SkipMask", "");
    board->_maskButton = engine::Ref<engine::GameObject>(body->Find("SkipMask")->gameObject());
    game::PopupTemplates::AddButton(*board, "SureBtn", "txt_com_ok");
    engine::GameObject* sure = body->Find("SureBtn")->gameObject();
    sure->AddComponent<engine::CanvasGroup>();
    board->_sureButton = engine::Ref<engine::GameObject>(sure);
    return root;
})

HF_TEMPLATE("prize_001", [] { return engine::GameObject::Create("prize_001"); })
HF_TEMPLATE("prize_002", [] { return engine::GameObject::Create("prize_002"); })
HF_TEMPLATE("prize_003", [] { return engine::GameObject::Create("prize_003"); })
