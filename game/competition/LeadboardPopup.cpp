#include "game/competition/LeadboardPopup.h"

#include "analytics/GameDDNATutorialStepData.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/CompetitionUiTools.h"
#include "game/competition/CountDownProgress.h"
#include "game/competition/LeadboardBgItem.h"
#include "game/competition/LeadboardItem.h"
#include "game/competition/RetryPopup.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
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

constexpr const char* kCounterSound = "Coin Counter new";
constexpr float kContentStartY = -800.0f;
constexpr float kXpWait = 1.3f;
constexpr float kBarSlideTime = 0.25f;
constexpr float kPrizeFlyTime = 0.6f;

bool AutoPlay() {
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    return global && global->enableAutoWork;
}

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

LeadboardPopup::LeadboardPopup(const LeadboardPopup& other)
    : ComPopupBase(other), _title(other._title), _content(other._content), _shield(other._shield),
      _maskButton(other._maskButton), _sureButton(other._sureButton), _staminaBar(other._staminaBar),
      _styleBonus(other._styleBonus), _totalScore(other._totalScore), _styleObject(other._styleObject),
      _center(other._center), _panel(other._panel), modelParent(other.modelParent),
      _myPrizeImage(other._myPrizeImage), _giftPos(other._giftPos), _viewHeight(other._viewHeight), _shakeCurve(other._shakeCurve) {}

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

engine::Vector3 LeadboardPopup::SlotPosition(int slot) {
    const int r = slot - 1;
    const float y = height * static_cast<float>(r) + (r >= 3 ? lineHeight : 0.0f);
    return {-offsetX * static_cast<float>(r), -y, 0.0f};
}

float LeadboardPopup::contentY() const {
    engine::Transform* content = _content.get();
    return content ? content->localPosition().y : 0.0f;
}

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
        CloseWithoutAnimation();
        return;
    }
    InitData();
    _competitionInteger = _data->CompetitionScore;
    _staminaInteger = _data->StaminaInteger;
    _styleScore = _data->StyleScore;
    _total = _data->TotalScore;
    InitUI();
}

void LeadboardPopup::InitData() {
    _curRanking = std::clamp(_data->CurLevelRanking, 1, kRows);
    std::vector<int> scores = _data->RankScoreList;
    if (scores.size() != static_cast<std::size_t>(kRows)) {
        engine::Debug::LogError(base::Format("LeadboardPopup->InitData: {0} scores for {1} places", scores.size(), kRows));
        scores.resize(kRows, 0);
        scores[_curRanking - 1] = _data->TotalScore;
    }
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
        std::swap(placed[i - 1], placed[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
    }
    auto mine = std::find_if(placed.begin(), placed.end(), [](const LeadboardRow& r) { return r.isMe; });
    LeadboardRow myRow = std::move(*mine);
    placed.erase(mine);
    placed.insert(placed.begin() + 3, std::move(myRow));
    _rows = std::move(placed);

    engine::Transform* content = _content ? _content.get() : transform();
    for (int r = 0; r < kRows; ++r) {
        LeadboardRow& row = _rows[static_cast<std::size_t>(r)];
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
            bg->transform()->SetAsFirstSibling();
            if (r + 1 == _curRanking && bg->_prizeImage) {
                _myPrizeImage = engine::Ref<engine::GameObject>(bg->_prizeImage->gameObject());
            }
            _bgItems.emplace_back(bg);
        }
    }
}

void LeadboardPopup::SetStaminaShown(float value) {
    if (CountDownProgress* bar = _staminaBar.get()) {
        bar->SetUsedProgress(bar->value(), value);
    }
}

void LeadboardPopup::SetTotalShown(float value) {
    if (engine::Text* total = _totalScore.get()) {
        total->set_text(base::Format("{0:0}", value));
    }
}

void LeadboardPopup::InitUI() {
    if (engine::Text* title = _title.get(); title != nullptr && _data->SelectedLevelIndex > 0) {
        title->set_text(CompetitionData::GetNameByLanguage(_data->SelectedLevelIndex));
    }
    if (engine::GameObject* style = _styleObject.get(); style != nullptr && _data->InFTUE) {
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
    analytics::GameDDNATutorialStepData::LunchDDNA(analytics::GameDDNATutorial::Competition_leaderboard_display);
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
    if (_data != nullptr && !_animOver) {
        _score = StartCoroutine(ShowScore(), "LeadboardScore");
    }
}

float LeadboardPopup::StartPartCount(float total, float part, float from, float time,
                                     std::function<void(float)> showPart) {
    studio::MirraAudio::PlaySound(kCounterSound, true);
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

void LeadboardPopup::EndPartCount(float total) {
    studio::MirraAudio::StopSound(kCounterSound);
    tween::Tween::Kill(this);
    SetTotalShown(total);
    if (engine::Text* text = _totalScore.get()) {
        text->transform()->set_localScale(engine::Vector3::one());
    }
}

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
        const int full = std::max(1, _data->Stamina());
        const float time = static_cast<float>(_data->StaminaRemain) / static_cast<float>(full) * 3.0f;
        engine::Ref<LeadboardPopup> self(this);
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
    StartCoroutine(ShowAnimOver(), "LeadboardOver");
    if (engine::GameObject* mask = _maskButton.get()) {
        mask->SetActive(false);
    }
    _animOver = true;
}

void LeadboardPopup::MoveRow(LeadboardRow& row, int slot, float duration, float delay) {
    row.slot = slot;
    LeadboardItem* item = row.item.get();
    if (item == nullptr) {
        return;
    }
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
                MoveRow(lower, lower.slot + 1, 0.2f, 0.1f);
                ++moved;
            }
        }
        if (moved > 0) {
            MoveRow(row, row.slot - moved, 0.3f, 0.0f);
        }
        revealed.push_back(k);
        std::stable_sort(revealed.begin(), revealed.end(),
                         [this](std::size_t a, std::size_t b) { return _rows[a].slot < _rows[b].slot; });
        const auto mine = std::find_if(revealed.begin(), revealed.end(), [this](std::size_t i) { return _rows[i].isMe; });
        if (mine != revealed.end()) {
            const auto b = static_cast<float>(mine - revealed.begin());
            if (b >= 4.0f) {
                ScrollTo(height * b + lineHeight - _viewHeight / 2.0f, 0.3f);
            }
        }
        {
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
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return _rows[a].score > _rows[b].score; });
    order.insert(order.begin() + std::min<std::ptrdiff_t>(_curRanking - 1, static_cast<std::ptrdiff_t>(order.size())),
                 me);
    for (std::size_t place = 0; place < order.size(); ++place) {
        LeadboardRow& row = _rows[order[place]];
        row.slot = static_cast<int>(place) + 1;
        if (LeadboardItem* item = row.item.get()) {
            tween::Tween::Kill(item->transform());
            item->transform()->set_localPosition(SlotPosition(row.slot));
            item->UpdateScore(0.0f);
            item->SetRole(row.isMe);
        }
    }
    if (_curRanking > 4) {
        const float y = height * static_cast<float>(_curRanking - 1) + lineHeight - _viewHeight / 2.0f;
        if (engine::Transform* content = _content.get()) {
            tween::Tween::Kill(content);
            content->set_localPosition({y * offsetX / height, y, 0.0f});
        }
    }
}

void LeadboardPopup::Skip() {
    if (_animOver || _data == nullptr) {
        return;
    }
    if (_score) {
        StopCoroutine(_score);
    }
    studio::MirraAudio::StopSound(kCounterSound);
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

engine::Routine LeadboardPopup::ShowAnimOver() {
    showDialog = true;
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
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
        record->SetData(_noStaminaGuideKey, true);
        record->SaveState();
    } else {
        ShowSureButton();
    }
    showDialog = false;
    if (_curRanking <= 3) {
        _shake = StartCoroutine(ShakePrize(), "LeadboardShake");
    }
    if (_onScoreShow) {
        auto shown = _onScoreShow;
        shown();
    }
    if (AutoPlay()) {
        CloseBtnClick();
    }
}

engine::Routine LeadboardPopup::ShakePrize() {
    for (;;) {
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

std::shared_ptr<engine::AnimationCurve> LeadboardPopup::DefaultShakeCurve() {
    return std::make_shared<engine::AnimationCurve>(engine::AnimationCurve{
        {0.0f, 0.0f}, {1.0f / 12, 1.0f}, {3.0f / 12, -0.75f}, {5.0f / 12, 0.5f}, {7.0f / 12, -0.3f}, {1.0f, 0.0f}});
}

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
    if (_curRanking <= 3) {
        StartCoroutine(ShowGiftAnim(), "LeadboardGift");
    } else {
        StartCoroutine(ShowGetExp(), "LeadboardExp");
    }
}

namespace {

// How each podium prize is posed: the gift position it flies to, the model's scale and turn, and
// the scale and offset of the model's parent over the row's prize picture.
struct LeadboardPrizePose {
    engine::Vector3 giftPos;
    float prizeScale;
    float prizeYaw;
    float parentScale;
    engine::Vector3 parentOffset;
};

constexpr LeadboardPrizePose kLeadboardPrizePoses[] = {
    {{0.0f, -783.0f, -130.0f}, 4000.0f, 145.0f, 0.25f, {-13.0f, -190.9f, 0.0f}},
    {{0.0f, -810.0f, -130.0f}, 4500.0f, 145.0f, 0.25f, {-14.0f, -206.0f, 0.0f}},
    {{0.0f, -665.0f, -130.0f}, 3500.0f, -145.0f, 0.35f, {-15.0f, -223.0f, -40.0f}},
};

} // namespace

void LeadboardPopup::Create3DPrize() {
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
    engine::Transform* parent = modelParent ? modelParent.get() : transform();
    parent->set_localEulerAngles({-10.0f, 0.0f, 0.0f});
    _prize = engine::Ref<engine::GameObject>(engine::Object::Instantiate(templ, parent, false));
    _prize->transform()->set_localScale({pose.prizeScale, pose.prizeScale, pose.prizeScale});
    _prize->transform()->set_localEulerAngles({0.0f, pose.prizeYaw, 0.0f});
    if (engine::GameObject* frame = _myPrizeImage.get()) {
        parent->set_position(frame->transform()->position());
    }
    parent->set_localScale({pose.parentScale, pose.parentScale, pose.parentScale});
    parent->set_localPosition(parent->localPosition() + pose.parentOffset);
}

engine::Routine LeadboardPopup::ShowGiftAnim() {
    if (_shake) {
        StopCoroutine(_shake);
    }
    if (engine::GameObject* prize = _myPrizeImage.get()) {
        tween::Tween::Kill(prize->transform());
        prize->SetActive(false);
    }
    co_yield engine::WaitForEndOfFrame{};
    Create3DPrize();
    if (engine::Transform* parent = modelParent.get(); parent != nullptr && _prize && _giftPos) {
        const engine::Vector3 target = _giftPos->position();
        engine::Ref<engine::Transform> t(parent);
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
    engine::WaitWhile showing{[barRef] { return barRef && barRef->isShowingEffect(); }};
    co_yield std::move(showing);
    if (UiXpControl* live = barRef.get()) {
        live->HideUiAtPosY(kBarSlideTime);
        live->ForceRefuse = false;
    }
    _forceRefuseSet = false;
    {
        engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(0.3f);
        co_yield std::move(wait);
    }
    if (engine::GameObject* shield = _shield.get()) {
        shield->SetActive(false);
    }
    engine::Ref<LeadboardPopup> self(this);
    if (RetryPopup::Create([self] {
            if (self) {
                self->CloseAnim();
            }
        }) == nullptr) {
        CloseAnim();
    }
}

void LeadboardPopup::CloseAnim() {
    if (isClosed()) {
        return;
    }
    SlidePanel(_hidePosX, scaleAniTime, tween::Ease::InQuart);
    engine::Ref<LeadboardPopup> self(this);
    tween::Tween::DelayedCall(scaleAniTime, [self] {
        if (self) {
            self->ClosePopup();
        }
    }).SetTarget(this);
}

void LeadboardPopup::ClosePopup() {
    if (isClosed()) {
        return;
    }
    analytics::GameDDNATutorialStepData::LunchDDNA(analytics::GameDDNATutorial::Competition_leaderboard_close);
    if (engine::GameObject* prize = _prize.get()) {
        engine::Object::Destroy(prize);
    }
    _prize = {};
    ComPopupBase::ClosePopup();
}

void LeadboardPopup::OnDestroy() {
    tween::Tween::Kill(this);
    studio::MirraAudio::StopSound(kCounterSound);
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
    board->useScaleEffect = false;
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
