/*
 * Runs a loop of two-way votes: fetch a pair of works, show it, take one like, hide it, fetch
 * again. Launch stores an optional pair and calls Play, whose routine gets a pair, hands it to the
 * pair view and starts fetching the next one. A tap travels from card to view, which counts the
 * like, raises OnLikeHit and, once the badge animation ends, hides itself; the end of that tween
 * calls Play again. The slot m_PreWorkResponse and the flag m_InRequestData tie the two fetching
 * routines together. The code at the end builds the popup's object tree.
 */
#include "game/dress/GameVotePanel.h"

#include "game/core/analytics/GameDDNAUIInteraction.h"
#include "game/dress/ContestEnergyView.h"
#include "game/dress/FCOutfitPreviewPopup.h"
#include "game/dress/FCTool.h"
#include "game/ui/GameUINormalButton.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/SceneUiCanvas.h"
#include "online/client/BaaSManager.h"
#include "online/client/BaaSWaiter.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/FashionContestWorkData.h"
#include "online/contest/game/GameMPPopupUtil.h"
#include "online/contest/game/ProgressBar.h"
#include "online/save/game/SelectionPopup.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"

HF_REGISTER_COMPONENT(game::PopupVotingWorkInfo)
HF_REGISTER_COMPONENT(game::PopupVotingWorkPairView)
HF_REGISTER_COMPONENT(game::GameVotePanel)

namespace game {

namespace {

using VotePanelVec3 = engine::Vector3;

// Tweens the object's local scale to `scale` times one.
tween::TweenHandle GameVotePanelScaleTo(engine::GameObject* go, float scale, float duration, tween::Ease ease) {
    // The tween reads and writes through this Ref, so an object destroyed halfway makes the getter
    // answer one and the setter do nothing. The start scale is not a parameter: callers that need
    // a fixed start, such as Show, set the scale before calling.
    engine::Ref<engine::Transform> target(go->transform());
    return tween::Tween::To([target] { return target ? target->localScale() : VotePanelVec3::one(); },
                            [target](VotePanelVec3 v) {
                                if (target) {
                                    target->set_localScale(v);
                                }
                            },
                            VotePanelVec3::one() * scale, duration)
        .SetEase(ease)
        .SetTarget(go);
}

std::string GameVotePanelLikesText(std::int64_t likes) {
    return base::Format("{0} Likes", std::to_string(likes));
}

} // namespace

// --- PopupVotingWorkInfo

void PopupVotingWorkInfo::OnEnable() {
    // OnEnable can run again on the same card. Without this guard each run would subscribe once
    // more, and one tap would then raise the vote several times.
    if (_wired) {
        return;
    }
    _wired = true;
    engine::Ref<PopupVotingWorkInfo> self(this);
    if (m_VoteButton) {
        // The action is looked up at the moment of the tap, not now, so the pair view may set
        // OnVoteAction before or after this card is wired.
        m_VoteButton->OnClickEvent.Subscribe([self](studio::MirraUINormalButton*) {
            if (self && self->OnVoteAction) {
                self->OnVoteAction(self.get());
            }
        });
    }
    if (m_ButtonOutfit) {
        m_ButtonOutfit->OnClickEvent.Subscribe([self](studio::MirraUINormalButton*) {
            if (self && self->OnOutfitAction) {
                self->OnOutfitAction(self.get());
            }
        });
    }
}

// Cards are reused for every pair, so the badge and highlight left from the last vote are switched
// off together with the change of photo. A null texture is passed on and takes the old photo away.
void PopupVotingWorkInfo::SetWork(engine::Texture2D* workTexture) {
    if (workImage) {
        workImage->set_texture(workTexture);
    }
    if (likesGo) {
        likesGo->SetActive(false);
    }
    if (highlightGo) {
        highlightGo->SetActive(false);
    }
}

void PopupVotingWorkInfo::ShowLikes(std::int64_t likes) {
    _likes = likes;
    if (likesText) {
        likesText->set_text(GameVotePanelLikesText(likes));
    }
    if (likesGo) {
        likesGo->SetActive(true);
    }
}

// Chains the badge growing, shrinking, the new count and a pause before endAction. With a badge
// that is 0.15 s + 0.25 s + 0.5 s, so endAction comes about 0.9 s after the call. If the card or
// its badge is destroyed meanwhile, the chain stops and endAction is not called.
void PopupVotingWorkInfo::MarkLiked(bool hit, std::int64_t likes, std::function<void()> endAction) {
    if (highlightGo) {
        highlightGo->SetActive(true);
    }
    engine::Ref<PopupVotingWorkInfo> self(this);
    // The text changes only when the bump is over; until then the badge still reads the count from
    // before the vote, which ShowLikes put there.
    auto finish = [self, likes, endAction] {
        if (!self) {
            return;
        }
        if (self->likesText) {
            self->likesText->set_text(GameVotePanelLikesText(likes));
        }
        self->StartCoroutine(online::BaaSWaiter::WaitForTime(0.5f, endAction), "PopupVotingWorkInfo.MarkLiked");
    };
    engine::GameObject* badge = likesGo.get();
    // With no badge to animate, the closing step runs at once, so the vote still reaches endAction
    // and the pair can move on.
    if (badge == nullptr) {
        finish();
        return;
    }
    // GameVotePanelScaleTo sets the object as its tween's target; this ends a bump still running
    // on the badge, so that two tweens do not write the same scale.
    tween::Tween::Kill(tween::TweenKey(badge));
    engine::Ref<engine::GameObject> badgeRef(badge);
    GameVotePanelScaleTo(badge, hit ? 1.5f : 1.2f, 0.15f, tween::Ease::OutCubic).OnComplete([badgeRef, finish] {
        if (!badgeRef) {
            return;
        }
        GameVotePanelScaleTo(badgeRef.get(), 1.0f, 0.25f, tween::Ease::InCubic).OnComplete(finish);
    });
}

// Gates the vote button alone. The outfit button keeps taking clicks, and the view's OnPreview
// turns them away while selection is off.
void PopupVotingWorkInfo::SetButtonEnable(bool enable) {
    if (m_VoteButton) {
        m_VoteButton->handleClick = enable;
    }
}

// --- PopupVotingWorkPairView

void PopupVotingWorkPairView::OnEnable() {
    if (_wired) {
        return;
    }
    _wired = true;
    engine::Ref<PopupVotingWorkPairView> self(this);
    // The view takes over both callbacks of each card. Cards report only themselves; which work is
    // meant follows from their m_VoteIndex.
    for (const auto& card : workInfos) {
        if (!card) {
            continue;
        }
        card->OnVoteAction = [self](PopupVotingWorkInfo* chosen) {
            if (self) {
                self->OnChoose(chosen);
            }
        };
        card->OnOutfitAction = [self](PopupVotingWorkInfo* chosen) {
            if (self) {
                self->OnPreview(chosen);
            }
        };
    }
}

// Fills the cards, then starts the show animation. Card i gets work i, up to the shorter of the
// two lists. The raw pair pointer stays valid because _responseData, which owns it, was replaced
// first.
void PopupVotingWorkPairView::ShowContent(VotingPairPtr responseData) {
    _responseData = std::move(responseData);
    const online::IVotingWorkPair* pair = _responseData ? _responseData->WorkPair.get() : nullptr;
    if (pair != nullptr && pair->Contest() != nullptr && titleText) {
        titleText->set_text(pair->Contest()->name);
    }
    if (pair != nullptr) {
        _works = pair->Works();
        for (std::size_t i = 0; i < workInfos.size() && i < _works.size(); ++i) {
            if (!workInfos[i] || !_works[i]) {
                continue;
            }
            auto image = _responseData->WorkImages.find(_works[i]->WorkId());
            // A work whose photo is not in the map gets a null texture, so the card cannot go on
            // showing the previous pair's photo under a new work.
            workInfos[i]->SetWork(image != _responseData->WorkImages.end() ? image->second.get() : nullptr);
        }
    }
    Show();
}

// Grows the view from nothing in SHOW_TIME and enables voting only when the tween ends, through
// OnShown. A call while the view is already in show starts no second animation.
void PopupVotingWorkPairView::Show() {
    if (_inShow) {
        return;
    }
    _inShow = true;
    engine::Ref<PopupVotingWorkPairView> self(this);
    transform()->set_localScale(VotePanelVec3::zero());
    GameVotePanelScaleTo(gameObject(), 1.0f, SHOW_TIME, tween::Ease::OutBack).OnComplete([self] {
        if (self) {
            self->OnShown();
        }
    });
    if (engine::GameObject* vs = m_VS.get()) {
        // A pulse from the previous pair may still be running. It is killed and the scale put back
        // to one, since the new tween starts from the current scale and the second Yoyo loop
        // returns to that start.
        tween::Tween::Kill(tween::TweenKey(vs));
        vs->transform()->set_localScale(VotePanelVec3::one());
        GameVotePanelScaleTo(vs, 1.2f, 0.2f, tween::Ease::InSine).SetDelay(0.05f).SetLoops(2, tween::LoopType::Yoyo);
    }
}

void PopupVotingWorkPairView::OnShown() { SetSelectEnable(true); }

// Keeps the view's flag and the buttons in step. The flag matters on its own, because OnChoose,
// SelectWork and OnPreview test it whatever the buttons let through.
void PopupVotingWorkPairView::SetSelectEnable(bool enable) {
    m_SelectEnable = enable;
    for (const auto& card : workInfos) {
        if (card) {
            card->SetButtonEnable(enable);
        }
    }
}

// An index out of range or an empty slot gives an empty string. The sign is tested before the
// cast, as -1 would turn into a huge unsigned number.
std::string PopupVotingWorkPairView::WorkIdOf(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _works.size() && _works[index] ? _works[index]->WorkId()
                                                                                          : std::string();
}

std::string PopupVotingWorkPairView::UserIdOf(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _works.size() && _works[index] ? _works[index]->UserId()
                                                                                          : std::string();
}

void PopupVotingWorkPairView::OnChoose(PopupVotingWorkInfo* card) {
    if (card == nullptr || !m_SelectEnable || !_inShow) {
        return;
    }
    const int index = card->m_VoteIndex;
    // SelectWork must come before SetSelectEnable(false), because it returns at once when
    // selection is off. Turning selection off right afterwards is what makes a second tap during
    // the like animation have no effect.
    SelectWork(index);
    SetSelectEnable(false);
    game::GameDDNAUIInteraction::CreateClick(GameVotePanel::popupKey, index == 0 ? "VoteLeft" : "VoteRight")
        .Add("multiplayerWorkID", WorkIdOf(index))
        .Add("multiplayerUserID", UserIdOf(index))
        .Send();
}

void PopupVotingWorkPairView::SelectWork(int workIndex) {
    if (!m_SelectEnable || !_inShow) {
        return;
    }
    engine::Ref<PopupVotingWorkPairView> self(this);
    ShowLikeResult(workIndex, [self] {
        if (self) {
            self->Hide();
        }
    });
}

// Shows both counts as they stood, adds one to the chosen work, announces the like and lets the
// card animate it. The counts come from the view's own dictionary, which outlasts the single pair.
void PopupVotingWorkPairView::ShowLikeResult(int selectIndex, std::function<void()> endAction) {
    for (const auto& work : _works) {
        if (!work) {
            continue;
        }
        // A work may come up again with a count that does not yet include a like given here, so
        // the stored number is only ever raised. Stored 8 and received 7 stays 8; received 10
        // becomes 10.
        auto [entry, added] = m_VoteNumberDict.try_emplace(work->WorkId(), work->Likes());
        if (!added && entry->second < work->Likes()) {
            entry->second = work->Likes();
        }
    }
    std::int64_t largest = 0;
    const std::size_t shown = std::min(workInfos.size(), _works.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (!workInfos[i] || !_works[i]) {
            continue;
        }
        const std::int64_t count = m_VoteNumberDict[_works[i]->WorkId()];
        workInfos[i]->ShowLikes(count);
        largest = std::max(largest, count);
    }
    // A choice that matches no shown card and work counts no like and raises no event, yet
    // endAction still runs, so the view hides and the next pair can follow.
    if (selectIndex < 0 || static_cast<std::size_t>(selectIndex) >= shown || !workInfos[selectIndex] ||
        !_works[selectIndex]) {
        if (endAction) {
            endAction();
        }
        return;
    }
    const std::int64_t likes = ++m_VoteNumberDict[_works[selectIndex]->WorkId()];
    if (OnVoteAction) {
        OnVoteAction();
    }
    // The chosen count already includes the new like, while largest was taken before it, so
    // drawing level is a hit. Choosing 4 against 5 gives 5 >= 5, a hit; choosing 3 against 5 gives
    // 4 >= 5, no hit.
    const bool hit = likes >= largest;
    OnLikeHit.Invoke(_responseData, selectIndex, hit);
    workInfos[selectIndex]->MarkLiked(hit, likes, std::move(endAction));
}

void PopupVotingWorkPairView::Hide() {
    if (!_inShow) {
        return;
    }
    // Cleared when the animation starts, not when it ends, so votes and previews are refused while
    // the view shrinks, and the next Show is not blocked by its own guard.
    _inShow = false;
    engine::Ref<PopupVotingWorkPairView> self(this);
    GameVotePanelScaleTo(gameObject(), 0.0f, HIDE_TIME, tween::Ease::InQuad).OnComplete([self] {
        if (self) {
            self->OnHidden();
        }
    });
}

// The photos are released only here, after the tween, because the cards still display them while
// shrinking. OnHiddenAction comes last, since the panel's handler starts the next pair.
void PopupVotingWorkPairView::OnHidden() {
    if (_responseData) {
        _responseData->ClearImages();
    }
    if (OnHiddenAction) {
        OnHiddenAction();
    }
}

// Opens the chosen work's outfit in a separate popup. OnPreviewShow(true) hides the vote panel
// first, and each way out has to undo it: the popup's onClose, or the else branch when no popup
// could be created.
void PopupVotingWorkPairView::OnPreview(PopupVotingWorkInfo* card) {
    if (card == nullptr || !m_SelectEnable || !_inShow) {
        return;
    }
    if (OnPreviewShow) {
        OnPreviewShow(true);
    }
    const int index = card->m_VoteIndex;
    const std::string workId = WorkIdOf(index);
    std::shared_ptr<online::FashionContestWorkData> work;
    if (_responseData) {
        for (const auto& record : _responseData->WorkDatas) {
            if (record && record->WorkId() == workId) {
                // Only a FashionContestWorkData carries the role data. If the record is of another
                // type or no id matches, work stays null and the preview opens without clothes or
                // ids.
                work = std::dynamic_pointer_cast<online::FashionContestWorkData>(record);
                break;
            }
        }
    }
    engine::Ref<PopupVotingWorkPairView> self(this);
    if (game::FCOutfitPreviewPopup* preview = game::FCOutfitPreviewPopup::Create()) {
        preview->AddDDNAParamters("popUpLocation", std::string(GameVotePanel::popupKey));
        if (work) {
            auto clothes = game::FCTool::GetClothesDataList(work->roleData);
            preview->SetDressupData(clothes ? *clothes : std::vector<game::ClothesDataPtr>());
            preview->SetWorkID(work->work_id);
            preview->SetUserID(work->UserId());
        }
        preview->onClose.Subscribe([self](game::ComPopupBase*) {
            if (self && self->OnPreviewShow) {
                self->OnPreviewShow(false);
            }
        });
    } else if (OnPreviewShow) {
        OnPreviewShow(false);
    }
    game::GameDDNAUIInteraction::CreateClick("fashioncontest_vote_oufit", index == 0 ? "VoteLeft" : "VoteRight")
        .Add("multiplayerUserID", UserIdOf(index))
        .Add("multiplayerWorkID", workId)
        .Send();
}

// --- GameVotePanel

GameVotePanel::GameVotePanel(const GameVotePanel&) = default;

void GameVotePanel::OnEnable() {
    if (_wired) {
        return;
    }
    _wired = true;
    // The first fill passes true for immediately; later changes, which arrive through
    // OnEnergyChanged, pass false.
    RefreshEnergy(true);
    engine::Ref<GameVotePanel> self(this);
    if (online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance()) {
        // The scoped subscriptions are kept in members because the bridge is reached through a
        // global instance, not owned by the panel; OnDestroy ends them by assigning empty ones.
        _energyChanged = bridge->OnEnergyChanged.SubscribeScoped([self] {
            if (self) {
                self->RefreshEnergy(false);
            }
        });
        _energyAdd = bridge->OnEnergyAdd.SubscribeScoped([self] {
            if (self && self->m_EnergyView) {
                self->m_EnergyView->PlayAdd(self->m_FlyFrom.get());
            }
        });
    }
    if (PopupVotingWorkPairView* view = workPairView.get()) {
        view->OnPreviewShow = [self](bool isShow) {
            if (self) {
                self->OnOutfitPreviewShow(isShow);
            }
        };
        // This closes the loop: the end of the hide animation asks for the next pair.
        view->OnHiddenAction = [self] {
            if (self) {
                self->Play();
            }
        };
        view->OnVoteAction = [] {
            if (online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance()) {
                bridge->ContestCache().votePrepareData = nullptr;
            }
        };
    }
}

void GameVotePanel::OnDestroy() {
    _energyChanged = {};
    _energyAdd = {};
    // Photos of pairs only this panel still holds go with it; the contest cache's pair stays for the
    // next opening.
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    const VotingPairPtr cached = bridge != nullptr ? bridge->ContestCache().votePrepareData : nullptr;
    // These are the pair fetched ahead and the pair last handed to the view. Both are compared
    // with the cached pointer, so a pair that the cache shares keeps its photos.
    for (const VotingPairPtr& held :
         {m_PreWorkResponse, workPairView ? workPairView->ResponseData() : VotingPairPtr()}) {
        if (held && held != cached) {
            held->ClearImages();
        }
    }
}

base::Event<VotingPairPtr, int, bool>* GameVotePanel::OnLikeHit() {
    return workPairView ? &workPairView->OnLikeHit : nullptr;
}

void GameVotePanel::RefreshEnergy(bool immediately) {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (progressBar && bridge != nullptr) {
        progressBar->SetProgress(bridge->CurrEnergyLikeCount(), online::BaaSMPBridge::VOTING_ENERGY_MAX_LIKE_COUNT,
                                 immediately);
    }
    if (m_EnergyView) {
        m_EnergyView->UpdateText();
    }
}

// Scaling to zero hides the panel without deactivating its object, and one is the scale it returns
// to.
void GameVotePanel::OnOutfitPreviewShow(bool isShow) {
    transform()->set_localScale(isShow ? VotePanelVec3::zero() : VotePanelVec3::one());
}

void GameVotePanel::Play() {
    // The view's hide tween can end after the panel was closed; this stops it from starting
    // another request.
    if (m_IsClosed) {
        return;
    }
    StartCoroutine(PlayProgress(), "GameVotePanel.Play");
}

void GameVotePanel::SetInLoading(bool inLoading) {
    if (m_Loading) {
        m_Loading->SetActive(inLoading);
    }
}

// One round of the loop: wait for a pair behind the loading sign, then show it, or give a message
// and close the panel once that message is done.
engine::Routine GameVotePanel::PlayProgress() {
    SetInLoading(true);
    // The shared slot receives the nested routine's answer. It stays null if the callback is never
    // called, which happens when the request task fails, and null is then handled as a failed
    // load.
    auto answer = std::make_shared<VotingPairPtr>();
    engine::Routine get = GetWorkResponse([answer](VotingPairPtr response) { *answer = std::move(response); });
    co_yield std::move(get);
    SetInLoading(false);
    VotingPairPtr response = *answer;
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (response && response->Result == online::VotingWorkPairRequestResult::Success) {
        online::BaaSManager::Instance()->Logger().LogVerbose(
            base::Format("{0}->{1}: show work pair: {2}", "BaaSMPBridge", "Play", response->ToString()));
        ShowWorkPair(response);
        // Started after ShowWorkPair, which empties m_PreWorkResponse: that is the slot this
        // routine fills with the following pair.
        StartCoroutine(PrepareWorkResponse(), "GameVotePanel.Prepare");
        co_return;
    }
    const bool noEnough = response && response->Result == online::VotingWorkPairRequestResult::NoEnoughWork;
    if (bridge != nullptr) {
        async::Task<void> message = bridge->ShowMessagePopupAsync(noEnough ? kNoEnoughWorkMessage : kLoadFailedMessage,
                                                                  !noEnough);
        engine::Routine wait = online::BaaSWaiter::WaitForTask(message);
        co_yield std::move(wait);
    }
    Close();
}

engine::Routine GameVotePanel::RequestPair(std::function<void(VotingPairPtr)> callback) {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge == nullptr) {
        callback(nullptr);
        co_return;
    }
    async::Task<VotingPairPtr> request = bridge->RequestWorkPairDataAsync();
    // A request that fails as a task ends the wait with no answer.
    engine::Routine wait = online::BaaSWaiter::WaitForTask<VotingPairPtr>(request, callback);
    co_yield std::move(wait);
}

// Tries three sources in turn: a fetch already running, the pair kept in m_PreWorkResponse, then a
// new request. The callback may receive null or an unsuccessful response, so callers must check
// Result.
engine::Routine GameVotePanel::GetWorkResponse(std::function<void(VotingPairPtr)> callback) {
    if (m_InRequestData) {
        // Yields until PrepareWorkResponse clears the flag, instead of sending a second request
        // beside it. The slot read afterwards is null if that fetch brought no usable pair.
        while (m_InRequestData) {
            co_yield nullptr;
        }
        callback(m_PreWorkResponse);
        co_return;
    }
    if (m_PreWorkResponse && m_PreWorkResponse->Result == online::VotingWorkPairRequestResult::Success) {
        // A kept pair may have waited for long, on this panel or since before Launch, so its
        // contest is checked again. If it has ended, the photos are released and a new pair is
        // requested.
        if (!m_PreWorkResponse->ContestEnded()) {
            callback(m_PreWorkResponse);
            co_return;
        }
        m_PreWorkResponse->ClearImages();
        m_PreWorkResponse = nullptr;
    }
    auto answer = std::make_shared<VotingPairPtr>();
    engine::Routine request = RequestPair([answer](VotingPairPtr response) { *answer = std::move(response); });
    co_yield std::move(request);
    VotingPairPtr response = *answer;
    if (response && response->Result == online::VotingWorkPairRequestResult::Success) {
        if (response->ContestEnded()) {
            response->ClearImages();
            callback(nullptr);
            co_return;
        }
        m_PreWorkResponse = response;
        // The cache holds the pair as well, so if the panel closes before a vote or a newer fetch
        // replaces it, OnDestroy leaves its photos alone.
        if (online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance()) {
            bridge->ContestCache().votePrepareData = response;
        }
    }
    // Unsuccessful responses are passed on too, since PlayProgress chooses its message from
    // Result.
    callback(response);
}

void GameVotePanel::ShowWorkPair(VotingPairPtr workPairResponse) {
    // The pair now belongs to the view; left in the slot, it would be served again by the next
    // GetWorkResponse. The by-value parameter keeps it alive through this reset.
    m_PreWorkResponse = nullptr;
    if (workPairView) {
        workPairView->ShowContent(std::move(workPairResponse));
    }
}

engine::Routine GameVotePanel::PrepareWorkResponse() {
    if (m_InRequestData) {
        co_return;
    }
    // Raised before the first yield, so a Play that comes while the request is under way waits for
    // it in GetWorkResponse.
    m_InRequestData = true;
    auto answer = std::make_shared<VotingPairPtr>();
    engine::Routine request = RequestPair([answer](VotingPairPtr response) { *answer = std::move(response); });
    co_yield std::move(request);
    VotingPairPtr response = *answer;
    if (response && response->Result == online::VotingWorkPairRequestResult::Success) {
        if (!response->ContestEnded()) {
            m_PreWorkResponse = response;
            if (online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance()) {
                bridge->ContestCache().votePrepareData = response;
            }
        } else {
            response->ClearImages();
        }
    }
    // Lowered last and after every outcome: the waiting loop reads m_PreWorkResponse as soon as
    // this falls, and would wait forever if it stayed up.
    m_InRequestData = false;
}

// Constructing this constant at program start hands Launch to the bridge class, which is how the
// panel gets opened without a direct call here.
const online::BaaSMPBridge::VotePanelRegistrar kGameVotePanelLauncher{&GameVotePanel::Launch};

void GameVotePanel::Launch(VotingPairPtr pair) {
    online::SelectionPopup* popup = online::GameMPPopupUtil::ShowVotePanel();
    GameVotePanel* panel = popup != nullptr ? popup->gameObject()->GetComponent<GameVotePanel>() : nullptr;
    if (panel == nullptr) {
        online::BaaSManager::Instance()->Logger().LogError("BaaSMPBridge->LaunchVotePanel: the vote panel cannot be shown");
        return;
    }
    if (auto* likes = panel->OnLikeHit()) {
        likes->Subscribe([](VotingPairPtr response, int index, bool hit) {
            if (online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance()) {
                // Runs on; nobody awaits it. A failure is logged by the task's end.
                bridge->OnLikeHit(std::move(response), index, hit).ContinueWith([](const async::Task<void>& ended) {
                    if (!ended.IsCompletedSuccessfully()) {
                        online::BaaSManager::Instance()->Logger().LogError("BaaSMPBridge->OnLikeHit: the like ended with an error");
                    }
                });
            }
        });
    }
    // The pair must be in place before Play, whose routine looks there first. A null pair simply
    // leads to a request.
    panel->SetPreWorkResponse(std::move(pair));
    panel->Play();
}

void GameVotePanel::Close() {
    if (auto* popup = gameObject()->GetComponent<online::SelectionPopup>()) {
        popup->gameDDNAPopupStringName = popupKey;
        popup->ClosePopupDirect();
    }
    if (OnCloseAction) {
        OnCloseAction();
    }
    m_IsClosed = true;
}

} // namespace game

namespace game {
namespace {

template <class T> T* GameVotePanelChild(engine::Transform* parent, const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    return go->AddComponent<T>();
}

engine::GameObject* GameVotePanelObject(engine::Transform* parent, const char* name) {
    return engine::GameObject::Create(name, parent);
}

// A rectangle that holds controls and takes no tap itself.
void GameVotePanelArea(engine::GameObject* go, engine::Vector2 size, engine::Vector2 at) {
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(at);
}

// A card beside the other in the pair's row; its vote and outfit buttons below its photo, pictures a
// tap presses.
PopupVotingWorkInfo* GameVotePanelCard(engine::Transform* parent, const char* name, int index) {
    auto* card = GameVotePanelChild<PopupVotingWorkInfo>(parent, name);
    GameVotePanelArea(card->gameObject(), {400.0f, 700.0f}, {index == 0 ? -220.0f : 220.0f, 0.0f});
    engine::Transform* root = card->transform();
    // The index doubles as the position in workInfos and in the response's works, so it has to
    // match the order in which GameVotePanelBuild lists the cards.
    card->m_VoteIndex = index;
    card->workImage = engine::Ref<engine::RawImage>(GameVotePanelChild<engine::RawImage>(root, "Photo"));
    engine::GameObject* likes = GameVotePanelObject(root, "Likes");
    card->likesGo = engine::Ref<engine::GameObject>(likes);
    card->likesText = engine::Ref<engine::Text>(GameVotePanelChild<engine::Text>(likes->transform(), "Text"));
    card->highlightGo = engine::Ref<engine::GameObject>(GameVotePanelObject(root, "Highlight"));
    card->m_VoteButton = engine::Ref<game::GameUINormalButton>(GameVotePanelChild<game::GameUINormalButton>(root, "Vote"));
    card->m_ButtonOutfit =
        engine::Ref<game::GameUINormalButton>(GameVotePanelChild<game::GameUINormalButton>(root, "Outfit"));
    // The two buttons are 110 high with centres 130 apart, which leaves 20 between them.
    game::SceneUiCanvas::Place(card->m_VoteButton->gameObject(), {300.0f, 110.0f}, {0.5f, 0.5f},
                               {0.0f, -270.0f});
    game::SceneUiCanvas::Place(card->m_ButtonOutfit->gameObject(), {300.0f, 110.0f}, {0.5f, 0.5f},
                               {0.0f, -140.0f});
    likes->SetActive(false);
    card->highlightGo->SetActive(false);
    return card;
}

// The vote panel popup: the loading indicator, the energy count with its gain's start, the like
// bar and the pair view with its title, emblem and two cards.
engine::GameObject* GameVotePanelBuild() {
    auto* root = engine::GameObject::Create("MPVotePanelPopup");
    auto* popup = root->AddComponent<online::SelectionPopup>();
    popup->m_DDNAPopupName = GameVotePanel::popupKey;
    game::PopupTemplates::AddFrame(*popup, "", "");
    game::PopupTemplates::AddCloseButton(*popup);
    auto* panel = root->AddComponent<GameVotePanel>();
    // The content goes under the popup's scaleCanvas when there is one, otherwise straight under
    // the root.
    engine::Transform* body = popup->scaleCanvas ? popup->scaleCanvas->transform() : root->transform();

    engine::GameObject* loading = GameVotePanelObject(body, "Loading");
    loading->SetActive(false);
    panel->m_Loading = engine::Ref<engine::GameObject>(loading);
    auto* energy = GameVotePanelChild<game::ContestEnergyView>(body, "Energy");
    energy->m_TextCount = engine::Ref<engine::Text>(GameVotePanelChild<engine::Text>(energy->transform(), "Count"));
    panel->m_EnergyView = engine::Ref<game::ContestEnergyView>(energy);
    panel->m_FlyFrom = engine::Ref<engine::GameObject>(GameVotePanelObject(body, "FlyFrom"));
    auto* bar = GameVotePanelChild<online::ProgressBar>(body, "Progress");
    bar->progressImage = engine::Ref<engine::Image>(GameVotePanelChild<engine::Image>(bar->transform(), "Fill"));
    bar->progressText = engine::Ref<engine::Text>(GameVotePanelChild<engine::Text>(bar->transform(), "Text"));
    panel->progressBar = engine::Ref<online::ProgressBar>(bar);

    auto* view = GameVotePanelChild<PopupVotingWorkPairView>(body, "WorkPair");
    // Wide enough for both cards: 400 each with centres 440 apart makes 840 of the 860, with a gap
    // of 40 in the middle.
    GameVotePanelArea(view->gameObject(), {860.0f, 720.0f}, {0.0f, -80.0f});
    view->titleText = engine::Ref<engine::Text>(GameVotePanelChild<engine::Text>(view->transform(), "Title"));
    view->m_VS = engine::Ref<engine::GameObject>(GameVotePanelObject(view->transform(), "VS"));
    view->workInfos = {engine::Ref<PopupVotingWorkInfo>(GameVotePanelCard(view->transform(), "Work0", 0)),
                       engine::Ref<PopupVotingWorkInfo>(GameVotePanelCard(view->transform(), "Work1", 1))};
    panel->workPairView = engine::Ref<PopupVotingWorkPairView>(view);
    return root;
}

} // namespace
} // namespace game

HF_TEMPLATE("baas_bridge/MPVotePanelPopup", [] { return game::GameVotePanelBuild(); })
