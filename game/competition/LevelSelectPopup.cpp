/*
 * Runs the level map from opening to the chosen level. Init finds the modules, builds the nodes,
 * moves the energy bar and hooks the popup manager; RestoreBars undoes the last two on
 * destruction. A tap goes from the button key to ClickLevelItem, which stores the selection and
 * its energy cost and shows one of three cached tips. The tip's start button calls OnClickStart,
 * which checks the conditions, and PayAndChoose spends the energy before OnSelectLevel records the
 * level and starts the delayed close. _levelChosen is the latch that stops further taps and
 * payments once a level is taken. Callbacks that may run later hold an engine::Ref to the popup
 * and test it before use.
 */
#include "game/competition/LevelSelectPopup.h"

#include "framework/data/LooseCommit.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/competition/CloudItem.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/CompetitionUiTools.h"
#include "game/competition/CompleteSelectTip.h"
#include "game/competition/LevelInfoManager.h"
#include "game/competition/LevelItem.h"
#include "game/competition/NormalSelectTip.h"
#include "game/competition/ReadySelectTip.h"
#include "game/competition/SkillUpgradePopup.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/core/LevelSaveData.h"
#include "game/core/PlayerAction.h"
#include "game/core/TaskData.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ComingSoonPopup.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/tween/Tween.h"
#include "studio/core/debug/DebugToolHooks.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/MirraSceneID.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kCentreDelay = 0.1f;
constexpr float kEnergyHiddenWhileOpen = -78.0f;
// Init does not record the bar's earlier hidePosY, so RestoreBars writes this fixed value instead
// of putting an old one back.
constexpr float kEnergyHiddenAfter = 100.0f;
constexpr float kCoinSlideTime = 0.25f;
// Local to the start button, since the hand is made its child before this is applied.
const engine::Vector3 kHandOnStartButton{85.0f, -3.0f, 0.0f};
constexpr const char* kDialogPopupKey = "ComDialogPopup";
// Popups are keyed by their template path.
constexpr const char* kSkillUpgradeKey = SkillUpgradePopup::kTemplatePath;

} // namespace

LevelSelectPopup::LevelSelectPopup(const LevelSelectPopup&) = default;

LevelSelectPopup::~LevelSelectPopup() = default;

LevelSelectPopup* LevelSelectPopup::CreateSlectLevelPopup() {
    return ComPopupManager::ShowPopupOf<LevelSelectPopup>(kTemplatePath, PrePopHideType::HideAll,
                                                          "LevelSelectPopup->CreateSlectLevelPopup");
}

float LevelSelectPopup::CenterOffset(float contentWidth, float canvasWidth, float nodeX) {
    // The furthest the content may shift either way before its edge enters the view. The floor of
    // 0 keeps the clamp's bounds in order when the content is narrower than the view, and the
    // offset is then 0.
    const float half = std::max(0.0f, (contentWidth - canvasWidth) / 2.0f);
    // With content 5760 wide and a view of 1080, half is 2340. A node at 160 asks for 2720 and
    // gets 2340, so the map rests at its left end; a node at 2960 gets -80 and is truly centred.
    return std::clamp(contentWidth / 2.0f - nodeX, -half, half);
}

std::vector<LevelInfo> LevelSelectPopup::DefaultLevelList(int count) {
    std::vector<LevelInfo> list;
    for (int n = 1; n <= count; ++n) {
        LevelInfo info;
        // Level 1 stands at (160, -120), level 2 at (360, 120), level 3 at (560, -120). The
        // template's content width uses the same 160 and 200, so a change here must be matched
        // there.
        info.pos = {160.0f + 200.0f * static_cast<float>(n - 1), (n % 2 == 0) ? 120.0f : -120.0f};
        list.push_back(info);
    }
    return list;
}

void LevelSelectPopup::Init() {
    ComPopupBase::Init();
    _data = studio::MirraRoot::TryGetInstance<CompetitionData>().get();
    recordStateModel = studio::MirraRoot::TryGetInstance<GameRecordStateModel>().get();
    _gameSave = studio::MirraRoot::TryGetInstance<GameSaveModule>().get();
    _levelInfoManager = studio::MirraRoot::TryGetInstance<LevelInfoManager>().get();
    if (_data == nullptr) {
        engine::Debug::LogError("LevelSelectPopup->Init: no competition data; no level can be chosen");
    }
    // Without a game record there is nowhere to remember the guide, so it is not shown.
    _needGuide = recordStateModel != nullptr && !recordStateModel->GetBool(GuideKey);
    if (_needGuide) {
        const fw::LooseCommit guide("the level choice's guide is shown once; a tutorial flag");
        // The flag is saved on opening, not when the player follows the hand, so closing early
        // still uses the guide up. _needGuide keeps it alive for the rest of this opening.
        recordStateModel->SetData(GuideKey, true);
        recordStateModel->SaveState();
    }
    if (_shelter) {
        _shelter->SetActive(true);
    }
    if (_levelInfoManager != nullptr) {
        const std::vector<LevelInfo>& list = _levelInfoManager->TrackLevelConfig().Config;
        // An empty edited list falls back to one generated place per row of the level table.
        // Without the manager _config stays empty and the map has no nodes.
        _config = list.empty() ? DefaultLevelList(static_cast<int>(_levelInfoManager->levelDataMap().size())) : list;
    }
    // Needs _gameSave, _config and _needGuide from the steps above: they decide which node is the
    // newest, how many there are and whether the hand is placed.
    BuildNodes();
    _initialised = true;
    if (engine::RectTransform* content = _content.get()) {
        const float viewWidth = _viewPort ? _viewPort->sizeDelta().x : 0.0f;
        // Starts the map at its left end, the upper bound in CenterOffset when the content is
        // wider than the view. CentreOnNewest moves it to the newest level after the delay.
        content->set_anchoredPosition({(content->sizeDelta().x - viewWidth) / 2.0f, content->anchoredPosition().y});
    }
    if (engine::Transform* clouds = _decorateRoot.get()) {
        const float width = _content ? _content->sizeDelta().x : 0.0f;
        const int count = engine::Random::Range(2, 4);
        for (int i = 0; i < count; ++i) {
            // Counts the clouds that were really made, which may be fewer than were asked for.
            _cloudCount += CloudItem::Create(clouds, width) != nullptr ? 1 : 0;
        }
    }
    _secondPopupDictionary.clear();
    engine::Ref<LevelSelectPopup> self(this);
    // The tween is tagged with this popup so that OnDestroy can kill it by the same target; the
    // reference covers a call that comes when the popup is gone.
    tween::Tween::DelayedCall(kCentreDelay, [self] {
        if (LevelSelectPopup* popup = self.get()) {
            popup->CentreOnNewest();
        }
    }).SetTarget(this);
    if (UiEnergyControl* energy = UiEnergyControl::instance()) {
        energy->ShowUiAtTopLayer();
        // Taken before the bar is moved to its place on this popup, because RestoreBars puts this
        // local position back.
        _recordPos = energy->transform()->localPosition();
        if (_energyPos) {
            energy->transform()->set_position(_energyPos->position());
        }
        energy->hidePosY = kEnergyHiddenWhileOpen;
        _barsMoved = true;
    }
    // _hooked guards against hooking twice: a second pass would save this popup's own callbacks as
    // the previous ones, and they would then call themselves without end.
    if (ComPopupManager* manager = ComPopupManager::Instance(); manager != nullptr && !_hooked) {
        _hooked = true;
        _prevShowCallback = manager->ShowPopupCallback;
        _prevWillCloseCallback = manager->WillClosePopupCallback;
        // The earlier callback is called first, so whoever was listening before still hears of the
        // popup, and then the tips react.
        manager->ShowPopupCallback = [self](ComPopupBase* popup) {
            if (LevelSelectPopup* select = self.get()) {
                if (select->_prevShowCallback) {
                    select->_prevShowCallback(popup);
                }
                select->OnOtherPopupShow(popup);
            }
        };
        // Chained in the same way as the show callback, earlier listener first.
        manager->WillClosePopupCallback = [self](ComPopupBase* popup) {
            if (LevelSelectPopup* select = self.get()) {
                if (select->_prevWillCloseCallback) {
                    select->_prevWillCloseCallback(popup);
                }
                select->OnPopupWillClose(popup);
            }
        };
    }
}

void LevelSelectPopup::BuildNodes() {
    // Without a save, level 1 counts as the newest open one.
    const int cur = _gameSave != nullptr ? LevelSaveData::Read(_gameSave->LevelSaveData()).CurSceneLevel : 1;
    engine::Transform* parent = _parent ? _parent.get() : transform();
    int n = 0;
    for (const LevelInfo& info : _config) {
        // Counted before anything can be skipped, so a level's number is its position in _config,
        // starting from 1, even if an earlier node could not be made.
        ++n;
        // Entries past the playable limit get no node, however long the list is.
        if (n > _mvpMaxLevel) {
            break;
        }
        // When the saved level is above the limit no node is current: _curNewestItem stays empty,
        // the map is not centred and the guide hand is not placed.
        const bool current = n <= _mvpMaxLevel && n == cur;
        LevelItem* item = LevelItem::Create(info, n, parent, current);
        if (item == nullptr) {
            continue;
        }
        _levelItems[n] = engine::Ref<LevelItem>(item);
        if (current && !_curNewestItem) {
            _curNewestItem = engine::Ref<LevelItem>(item);
        }
        // Create leaves the node in its default state, so the state and picture are set here with
        // the same progress value that chose the template.
        item->SetState(cur, _mvpMaxLevel);
        if (current && _needGuide) {
            if (engine::GameObject* hand = _handTip.get()) {
                // From here the hand is a child of the node and would be destroyed with it, which
                // is why ClearNodes takes it back first.
                hand->transform()->SetParent(item->transform(), false);
                hand->transform()->set_localPosition(engine::Vector3::zero());
                hand->SetActive(true);
                item->transform()->SetAsLastSibling();
            }
        }
    }
}

void LevelSelectPopup::ClearNodes() {
    // The hand may be hanging under a node, so it returns to the popup before the nodes are
    // destroyed; otherwise a rebuild would have no hand to place.
    if (engine::GameObject* hand = _handTip.get()) {
        hand->transform()->SetParent(transform(), false);
    }
    for (auto& [level, item] : _levelItems) {
        if (LevelItem* node = item.get()) {
            engine::Object::Destroy(node->gameObject());
        }
    }
    // The references go together with the nodes, so a later start finds no selected item and
    // OnClickStart refuses until a node is tapped again.
    _levelItems.clear();
    _curNewestItem = {};
    _curSelectItem = {};
}

void LevelSelectPopup::ReGenerNode() {
    ClearNodes();
    BuildNodes();
}

void LevelSelectPopup::CentreOnNewest() {
    LevelItem* newest = _curNewestItem.get();
    engine::RectTransform* content = _content.get();
    // Nothing to centre on when the saved level has no node; the map then stays where Init put it.
    if (newest == nullptr || content == nullptr) {
        return;
    }
    const float canvasWidth = _viewPort ? _viewPort->sizeDelta().x : 0.0f;
    const float nodeX = newest->info().pos.x;
    content->set_anchoredPosition(
        {CenterOffset(content->sizeDelta().x, canvasWidth, nodeX), content->anchoredPosition().y});
}

void LevelSelectPopup::OnShowFinished() {
    ComPopupBase::OnShowFinished();
    // If a level was chosen before the opening finished, the shelter stays up, because
    // OnSelectLevel raised it to block taps until the close.
    if (_shelter && !_levelChosen) {
        _shelter->SetActive(false);
    }
}

LevelItem* LevelSelectPopup::levelItem(int level) const {
    auto found = _levelItems.find(level);
    // The result can be null for a known level too, once its node has been destroyed, so callers
    // test it.
    return found == _levelItems.end() ? nullptr : found->second.get();
}

SelectTip* LevelSelectPopup::tip(const std::string& kind) const {
    auto found = _secondPopupDictionary.find(kind);
    return found == _secondPopupDictionary.end() ? nullptr : found->second.get();
}

SelectTip* LevelSelectPopup::showingTip() const {
    for (const auto& [kind, tip] : _secondPopupDictionary) {
        // Tips stay in the dictionary after they close, so being stored is not enough; the tip
        // must also be showing.
        if (tip && tip->IsShowing()) {
            return tip.get();
        }
    }
    return nullptr;
}

bool LevelSelectPopup::handShown() const {
    return _handTip && _handTip->activeSelf();
}

void LevelSelectPopup::ClickChildBtn(const std::string& buttonName) {
    if (const int level = LevelItem::LevelOfKey(buttonName); level > 0) {
        ClickLevel(level);
    }
}

void LevelSelectPopup::ClickLevel(int level) {
    if (LevelItem* item = levelItem(level)) {
        ClickLevelItem(item);
    }
}

void LevelSelectPopup::ClickLevelItem(LevelItem* item) {
    if (item == nullptr || _levelChosen) {
        return;
    }
    // The selection is kept in members because the start button and the energy answer come later,
    // and OnClickStart and PayAndChoose read it then.
    _curSelectItem = engine::Ref<LevelItem>(item);
    _curSelectInfo = item->info();
    _curSelectID = item->index();
    if (_curSelectID > _mvpMaxLevel) {
        ComingSoonPopup::Create();
        return;
    }
    TaskData task;
    task.missionType = MissionType::Competition;
    task.competitionLevel = _curSelectID;
    task.final_competitionLevel = _curSelectID;
    if (auto* ddna = game::GameDDNAManager::Instance()) {
        ddna->set_curTask(&task);
    }
    // The cost is fixed at the tap, so the amount shown on the tip is the amount checked and paid
    // later. Without the level manager it is the default of 10.
    _levelNeedEnergy = _levelInfoManager != nullptr ? _levelInfoManager->GetLevelCostEnergy(_curSelectID)
                                                    : kDefaultLevelEnergy;
    const LevelState state = item->state();
    // The tip's kind follows the node's state: the newest open level gets NORMAL, a passed one
    // COMPLETE and one not yet open READY.
    const std::string kind = state == LevelState::Start ? NORMAL : state == LevelState::Over ? COMPLETE : READY;
    // One tip per kind is made on first use and reused, so tapping passed levels 3 and then 4
    // fills the same COMPLETE tip twice.
    SelectTip* shown = tip(kind);
    if (shown == nullptr) {
        engine::Transform* root = _secondPopupRoot ? _secondPopupRoot.get() : transform();
        if (kind == NORMAL) {
            shown = NormalSelectTip::Create(root);
        } else if (kind == COMPLETE) {
            shown = CompleteSelectTip::Create(root);
        } else {
            shown = ReadySelectTip::Create(root);
        }
        if (shown == nullptr) {
            engine::Debug::LogError("LevelSelectPopup->ClickLevelItem: no " + kind + " tip for level " +
                                    std::to_string(_curSelectID));
            // The selection is already stored at this point, but no tip is there to start it.
            return;
        }
        _secondPopupDictionary[kind] = engine::Ref<SelectTip>(shown);
    }
    engine::Ref<LevelSelectPopup> self(this);
    // Set again on each tap, for a reused tip as well. A false answer tells the tip to stay open,
    // which is also the answer when the popup is gone.
    shown->OnClickStart = [self] {
        LevelSelectPopup* popup = self.get();
        return popup != nullptr && popup->OnClickStart();
    };
    // A copy, so setting LevelIndex below does not touch the level table. A level without a row is
    // shown with default data but its right number.
    LevelData data;
    if (_levelInfoManager != nullptr) {
        if (auto found = _levelInfoManager->levelDataMap().find(_curSelectID);
            found != _levelInfoManager->levelDataMap().end()) {
            data = found->second;
        }
    }
    data.LevelIndex = _curSelectID;
    shown->Show(data, _levelNeedEnergy, _curSelectID);
    const int cur = _gameSave != nullptr ? LevelSaveData::Read(_gameSave->LevelSaveData()).CurSceneLevel : 1;
    // The common part is already shown; what follows adds the data that one kind of tip needs.
    if (auto* normal = dynamic_cast<NormalSelectTip*>(shown)) {
        if (_levelInfoManager != nullptr) {
            normal->skillPointSource = _levelInfoManager->skillPointSource;
        }
        normal->SetData(data.HorseSkillRequirement, data.GirlSkillRequirement);
        // Without the level manager the requirement counts as met, in agreement with the check in
        // OnClickStart.
        normal->SetCanEnter(_levelInfoManager == nullptr || _levelInfoManager->MatchRequirement(_curSelectID));
        if (NeedShowGuide) {
            normal->ShowGuide();
        }
        if (_needGuide) {
            if (engine::GameObject* hand = _handTip.get(); hand != nullptr && normal->StartButton() != nullptr) {
                // The guide's second step: the hand moves from the map node to the start button.
                // Its scale and position are set again because they are relative to the new
                // parent.
                hand->transform()->SetParent(normal->StartButton()->transform(), false);
                hand->transform()->set_localScale(engine::Vector3::one());
                hand->transform()->set_localPosition(kHandOnStartButton);
                hand->SetActive(true);
            }
        }
    } else if (auto* complete = dynamic_cast<CompleteSelectTip*>(shown)) {
        const LevelSaveData levels =
            _gameSave != nullptr ? LevelSaveData::Read(_gameSave->LevelSaveData()) : LevelSaveData{};
        complete->ShowCompleteData(levels.GetCompetitionInfo(std::to_string(_curSelectID)));
    } else if (auto* ready = dynamic_cast<ReadySelectTip*>(shown)) {
        LevelData first;
        if (_levelInfoManager != nullptr) {
            // Looks up the newest open level, not the tapped one. With progress at 5 and a tap on
            // level 8, the notice is filled from the row of level 5.
            if (auto found = _levelInfoManager->levelDataMap().find(cur);
                found != _levelInfoManager->levelDataMap().end()) {
                first = found->second;
            }
        }
        ready->ShowTip(first);
    }
}

// Checks run from the cheapest to the payment, and nothing is spent before PayAndChoose. A refusal
// leaves the tip open with the selection kept, so the player can try again.
bool LevelSelectPopup::OnClickStart() {
    if (_needGuide) {
        if (engine::GameObject* hand = _handTip.get()) {
            hand->SetActive(false);
        }
    }
    LevelItem* item = _curSelectItem.get();
    // The range test also refuses the initial selection of 0, before any node was tapped.
    if (item == nullptr || _levelChosen || _curSelectID < 1 || _curSelectID > _mvpMaxLevel) {
        return false;
    }
    // A level not yet open is never started, whatever its tip offers.
    if (item->state() == LevelState::Ready) {
        return false;
    }
    // The debug switch lifts the skill requirement in development builds alone; in other builds
    // the flag in the data has no effect.
    const bool debugSkill = _data != nullptr && _data->DebugSkill && fw::BuildSettings::IsDevelopmentBuild();
    // A passed level can be replayed without meeting its skill requirement again, while the newest
    // level must meet it.
    if (item->state() != LevelState::Over && !debugSkill && _levelInfoManager != nullptr &&
        !_levelInfoManager->MatchRequirement(_curSelectID)) {
        return false;
    }
    // Activity points are only checked here; they are taken in PayAndChoose together with the
    // energy.
    if (SatisfactionManager* satisfaction = SatisfactionManager::Instance();
        satisfaction != nullptr && !satisfaction->DoCheckEnough(studio::MirraSceneID::Competition)) {
        return false;
    }
    engine::Ref<LevelSelectPopup> self(this);
    if (UiEnergyControl* bar = UiEnergyControl::instance()) {
        // The answer may come after this method has returned, for example once energy was bought,
        // so PayAndChoose tests the state again instead of relying on the checks above.
        bar->CheckHaveEnoughValue(
            _levelNeedEnergy,
            [self](int answer) {
                if (LevelSelectPopup* popup = self.get()) {
                    popup->PayAndChoose(answer);
                }
            },
            true);
    } else if (recordStateModel != nullptr) {
        // A scene without the heads-up bars pays through the record itself.
        PayAndChoose(recordStateModel->energy() >= _levelNeedEnergy ? 1 : 0);
    } else {
        engine::Debug::LogError("LevelSelectPopup->OnClickStart: no game record; the level is not paid");
        return false;
    }
    return recordStateModel != nullptr && recordStateModel->energy() >= _levelNeedEnergy;
}

void LevelSelectPopup::PayAndChoose(int answer) {
    // An answer other than 1 means no payment. Since _levelChosen is set once a payment has gone
    // through, a repeated answer cannot pay a second time.
    if (answer != 1 || _levelChosen || isClosed() || recordStateModel == nullptr) {
        return;
    }
    // The shortage popup may answer after energy was bought; it is paid only when it is there.
    if (recordStateModel->energy() < _levelNeedEnergy) {
        engine::Debug::LogWarning("LevelSelectPopup: level " + std::to_string(_curSelectID) + " needs " +
                                  std::to_string(_levelNeedEnergy) + " energy, the record holds " +
                                  std::to_string(recordStateModel->energy()));
        return;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // recordStateModel was fetched in Init. If another record has taken its place since, the
    // checks above were made on the old one, so nothing is paid.
    if (record.get() != recordStateModel) {
        engine::Debug::LogError("LevelSelectPopup: the game record changed; the level is not paid");
        return;
    }
    // The energy and the activity point the run uses reach the file together.
    SatisfactionManager* satisfaction = SatisfactionManager::Instance();
    const fw::LooseCommit play(
        "with no activity point to spend, the energy buys only the play of the level on the screen");
    // The activity point is taken inside the payment's callback, so it belongs to the same step as
    // the energy. The callback returns true even with no satisfaction manager, as there is then
    // nothing more to take.
    const bool paid = PayTogether("level " + std::to_string(_curSelectID), record,
                                  {PayCurrency::Energy, _levelNeedEnergy}, [satisfaction] {
                                      if (satisfaction != nullptr) {
                                          satisfaction->DoReduceActivityPoint(true);
                                      }
                                      return true;
                                  });
    if (!paid) {
        return;
    }
    if (satisfaction != nullptr) {
        // Sent after the payment succeeded, so a refused one reports no spent point.
        satisfaction->SendReduceEventDDNA("CompetitionStart");
    }
    engine::Debug::Log("LevelSelectPopup: level " + std::to_string(_curSelectID) + " chosen for " +
                       std::to_string(_levelNeedEnergy) + " energy");
    OnSelectLevel(_curSelectID);
}

void LevelSelectPopup::OnSelectLevel(int level) {
    if (_levelChosen) {
        return;
    }
    // Set before the tips are closed and the wait begins, so calls arriving meanwhile from taps or
    // energy answers stop at their first test.
    _levelChosen = true;
    if (_shelter) {
        _shelter->SetActive(true);
    }
    if (_data != nullptr) {
        // Must be written before the popup closes, because the competition scene acts on the
        // close.
        _data->SelectedLevelIndex = level;
    }
    for (auto& [kind, tip] : _secondPopupDictionary) {
        if (SelectTip* shown = tip.get(); shown != nullptr && shown->IsShowing()) {
            // Set before Close so that the tip already knows, while closing, that the start was
            // paid.
            shown->BuySuccess = true;
            shown->Close();
        }
    }
    StartCoroutine(CloseAfterChoice(), "CloseAfterChoice");
}

engine::Routine LevelSelectPopup::CloseAfterChoice() {
    // Unscaled time lets the wait finish even if the game's time scale is zero.
    engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(kCloseAfterChoice);
    co_yield std::move(wait);
    // CloseBtnClick returns without closing when handleBackEvent is off, so that case goes
    // straight to ClosePopup; otherwise the popup would stay open with its shelter up.
    if (handleBackEvent) {
        CloseBtnClick();
    } else {
        ClosePopup();
    }
}

void LevelSelectPopup::AutoOpenSelect() {
    // A mission of another type cancels an earlier request. With no current mission, the request
    // stored before, if there is one, is still used.
    if (recordStateModel != nullptr && recordStateModel->curTask().has_value()) {
        const TaskData& task = *recordStateModel->curTask();
        if (task.missionType != MissionType::Competition) {
            _needAutoOpen = false;
            _autoOpenIndex = -1;
            return;
        }
        if (task.competitionLevel >= 0) {
            _needAutoOpen = true;
            _autoOpenIndex = task.competitionLevel;
        }
    }
    // Needs the nodes from Init: before that the lookup finds nothing and no tip opens. The
    // request stays stored, so a later call can still open it.
    if (_needAutoOpen && levelItem(_autoOpenIndex) != nullptr) {
        ClickLevel(_autoOpenIndex);
    }
}

void LevelSelectPopup::ShowGuide() {
    if (auto* normal = dynamic_cast<NormalSelectTip*>(tip(NORMAL))) {
        normal->ShowGuide();
    }
}

void LevelSelectPopup::HideGuide() {
    if (auto* normal = dynamic_cast<NormalSelectTip*>(tip(NORMAL))) {
        normal->HideGuide();
    }
}

void LevelSelectPopup::OnOtherPopupShow(ComPopupBase* popup) {
    // The popup's own notice and dialog boxes leave the tips as they are.
    if (popup == nullptr || popup == this || popup->popupKey == kDialogPopupKey) {
        return;
    }
    if (popup->popupKey == kSkillUpgradeKey) {
        HideGuide();
    }
    // Stored tips are told whether or not they are showing; what to do with the news is left to
    // the tip.
    for (auto& [kind, tip] : _secondPopupDictionary) {
        if (SelectTip* shown = tip.get()) {
            shown->CheckPopup(false);
        }
    }
}

void LevelSelectPopup::OnPopupWillClose(ComPopupBase* popup) {
    if (popup == nullptr || popup == this || popup->popupKey == kDialogPopupKey) {
        return;
    }
    ComPopupManager* manager = ComPopupManager::Instance();
    // With two popups or fewer counted, the tips are told that the way is clear; with three or
    // more, others are still open and the tips stay as they are.
    if (manager == nullptr || manager->PopupCount() > 2) {
        return;
    }
    for (auto& [kind, tip] : _secondPopupDictionary) {
        if (SelectTip* shown = tip.get()) {
            shown->CheckPopup(true);
        }
    }
}

bool LevelSelectPopup::OnBackButtonPress() {
    // A showing tip takes the back press as if its mask were tapped, and the map stays open. A
    // second press, with no tip showing, goes to the base popup.
    if (SelectTip* shown = showingTip()) {
        shown->OnMaskClick();
        return true;
    }
    return ComPopupBase::OnBackButtonPress();
}

void LevelSelectPopup::DestroyTips() {
    for (auto& [kind, tip] : _secondPopupDictionary) {
        if (SelectTip* shown = tip.get()) {
            engine::Object::Destroy(shown->gameObject());
        }
    }
    // Emptied so that a later tap makes a new tip instead of finding a destroyed one.
    _secondPopupDictionary.clear();
}

void LevelSelectPopup::CloseBtnClick() {
    if (!handleBackEvent) {
        return;
    }
    // Hidden before the base close runs, so the map is off the screen from the start of the
    // closing.
    gameObject()->SetActive(false);
    ComPopupBase::CloseBtnClick();
}

void LevelSelectPopup::ClosePopup() {
    // Makes a second close harmless: the tips are not destroyed and the base is not called again.
    if (isClosed()) {
        return;
    }
    DestroyTips();
    ComPopupBase::ClosePopup();
}

void LevelSelectPopup::RestoreBars() {
    // The hooks and the bars have separate flags, as either may have been set up without the
    // other. Clearing a flag first makes repeated calls do nothing.
    if (ComPopupManager* manager = ComPopupManager::Instance(); manager != nullptr && _hooked) {
        _hooked = false;
        manager->ShowPopupCallback = std::move(_prevShowCallback);
        manager->WillClosePopupCallback = std::move(_prevWillCloseCallback);
    }
    if (!_barsMoved) {
        return;
    }
    _barsMoved = false;
    if (UiEnergyControl* energy = UiEnergyControl::instance()) {
        // Both the saved and the restored positions are local, so they fit only while the bar
        // keeps the parent it had when Init recorded it.
        energy->transform()->set_localPosition(_recordPos);
        energy->hidePosY = kEnergyHiddenAfter;
    }
    if (UiCoinControl* coin = UiCoinControl::instance()) {
        coin->HideUiAtPosY(kCoinSlideTime);
    }
}

void LevelSelectPopup::OnDestroy() {
    // The delayed centring carries this popup as its target, so it is dropped here if it has not
    // run yet.
    tween::Tween::Kill(this);
    // The bars and the manager's callbacks outlive this popup, so they are given back before the
    // base tears it down.
    RestoreBars();
    ComPopupBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::LevelSelectPopup)

HF_TEMPLATE(game::LevelSelectPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("LevelSelect");
    auto* popup = root->AddComponent<game::LevelSelectPopup>();
    popup->m_DDNAPopupName = "LevelSelect";
    game::PopupTemplates::AddFrame(*popup, "txt_level_select_title", "");
    engine::Transform* body = popup->scaleCanvas->transform();
    auto* viewPort = engine::GameObject::Create("ViewPort", body)->AddComponent<engine::RectTransform>();
    viewPort->set_sizeDelta({1080.0f, 1920.0f});
    popup->_viewPort = engine::Ref<engine::RectTransform>(viewPort);
    auto* content = engine::GameObject::Create("Content", viewPort)->AddComponent<engine::RectTransform>();
    // For 28 levels this is 5760. On the generated path the last node stands at 5560, which leaves
    // 200 to the right edge and 160 before the first node.
    content->set_sizeDelta({160.0f + 200.0f * game::LevelSelectPopup::_mvpMaxLevel, 1920.0f});
    popup->_content = engine::Ref<engine::RectTransform>(content);
    popup->_decorateRoot = engine::Ref<engine::Transform>(engine::GameObject::Create("Clouds", content)->transform());
    // The nodes stand on a layer over the whole map, each at its place from the map's left edge.
    auto* levels = engine::GameObject::Create("Levels", content);
    game::PopupTemplates::EnsureRect(levels);
    popup->_parent = engine::Ref<engine::Transform>(levels->transform());
    popup->_secondPopupRoot = engine::Ref<engine::Transform>(engine::GameObject::Create("Tips", body)->transform());
    popup->_energyPos = engine::Ref<engine::Transform>(engine::GameObject::Create("EnergyPos", body)->transform());
    // Over the map while it grows in and once a level is chosen, so no tap reaches a node then.
    auto* shelter = engine::GameObject::Create("Shelter", root->transform());
    game::PopupTemplates::EnsureRect(shelter);
    // Fully transparent, yet still an image that catches touches, so the map looks the same while
    // it is blocked.
    shelter->AddComponent<engine::Image>()->set_color(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    popup->_shelter = engine::Ref<engine::GameObject>(shelter);
    auto* hand = engine::GameObject::Create("HandTip", root->transform());
    // Hidden until BuildNodes or ClickLevelItem gives it a target, so without the guide it does
    // not appear.
    hand->SetActive(false);
    popup->_handTip = engine::Ref<engine::GameObject>(hand);
    game::PopupTemplates::AddCloseButton(*popup);
    // The testers' skill panel; it removes itself without god mode.
    studio::DebugToolHooks::BuildSkillPanel(root->transform());
    return root;
})
