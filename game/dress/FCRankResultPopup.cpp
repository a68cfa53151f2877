/*
 * Pages through the unclaimed contest rewards, with one result view in the centre and neighbours
 * built on demand. The popup data holds the rewards and the current index, while the layer root
 * slides sideways to bring a new view into sight. A successful claim in a view comes back through
 * OnCollectReward, which reports it, plays the flying points and then slides to another reward or
 * closes the popup. Slides are refused while one is running, so the page references are swapped by
 * one move at a time.
 */
#include "game/dress/FCRankResultPopup.h"

#include "game/core/analytics/GameDDNAMulitiplayer.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "game/dress/FCAchievementPointView.h"
#include "game/dress/FCLeaderboardsPopup.h"
#include "game/dress/FCRankResultItemView.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"

namespace game {

FCRankResultPopup::FCRankResultPopup(const FCRankResultPopup&) = default;

FCRankResultPopup* FCRankResultPopup::Create() {
    return ComPopupManager::ShowPopupOf<FCRankResultPopup>(kTemplatePath, PrePopHideType::HideAll,
                                                           "FCRankResultPopup->Create");
}

// Hides the template view, takes the rewards from the leaderboard cache and shows the first one at
// x 0. With no rewards no view is made, and the side buttons are still updated.
void FCRankResultPopup::Init() {
    ComPopupBase::Init();
    m_DDNAPopupName = popupKeyName;
    if (FCRankResultItemView* templ = m_ItemTemplate.get()) {
        templ->gameObject()->SetActive(false);
    }
    std::vector<online::MPRankRewardData> rewards;
    if (online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance()) {
        rewards = bridge->LeaderboardCache().rewardDataList;
    }
    m_PopupData = std::make_unique<FCRankResultPopupData>(std::move(rewards));
    m_PopupData->SetCurrentIndex(0);
    if (m_PopupData->CurrentRewardData() != nullptr) {
        m_CurrentPage = engine::Ref<FCRankResultItemView>(CreateResultView(0, 0.0f));
    }
    UpdateSideButtons();
}

// Clones the template next to itself, under the same parent, and places it at x in that parent's
// space. Returns null when there is no template or the index is outside the reward list.
FCRankResultItemView* FCRankResultPopup::CreateResultView(int index, float x) {
    FCRankResultItemView* templ = m_ItemTemplate.get();
    if (templ == nullptr || index < 0 || index >= static_cast<int>(m_PopupData->m_ResutlDataList.size())) {
        return nullptr;
    }
    engine::Transform* parent = templ->transform()->parent();
    engine::GameObject* copy = engine::Object::Instantiate(templ->gameObject(), parent);
    auto* view = copy->GetComponent<FCRankResultItemView>();
    engine::Vector3 p = copy->transform()->localPosition();
    p.x = x;
    copy->transform()->set_localPosition(p);
    copy->SetActive(true);
    // Has to be in place before the view's Start runs, which reads the reward to fill the texts
    // and wire the claim button.
    view->SetResultData(m_PopupData->m_ResutlDataList[index].RewardData);
    engine::Ref<FCRankResultPopup> self(this);
    // Holds the popup by reference and checks it on each call, since a claim can finish after the
    // popup is gone.
    view->OnCollectAction = [self](FCRankResultItemView* collected) {
        if (FCRankResultPopup* popup = self.get()) {
            popup->OnCollectReward(collected);
        }
    };
    return view;
}

// Shows each arrow only when the popup data allows a move to that side; without data both are
// hidden. Needs calling after the current index changes.
void FCRankResultPopup::UpdateSideButtons() {
    if (engine::GameObject* left = m_ButtonLeft.get()) {
        left->SetActive(m_PopupData && m_PopupData->LeftEnable());
    }
    if (engine::GameObject* right = m_ButtonRight.get()) {
        right->SetActive(m_PopupData && m_PopupData->RightEnable());
    }
}

// The names must match those given to the two buttons in the template below.
void FCRankResultPopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == "ButtonLeft") {
        OnClickLeft();
    } else if (buttonName == "ButtonRight") {
        OnClickRight();
    }
}

void FCRankResultPopup::OnClickLeft() { Slide(true); }
void FCRankResultPopup::OnClickRight() { Slide(false); }

// Moves one reward to the left or right. The new view is built one LayerWidth beside the current
// one and the layer root travels the same distance the other way. From a root and page at 0, a
// move right builds the view at 1500 and slides the root to -1500; the next builds at 3000 and
// ends at -3000. Pages keep their own positions, only the root moves.
void FCRankResultPopup::Slide(bool toLeft) {
    if (m_InMove || !m_PopupData) {
        return;
    }
    std::optional<int> target = toLeft ? m_PopupData->LeftIndex() : m_PopupData->RightIndex();
    if (!target) {
        return;
    }
    // The index changes before the slide starts, so the side buttons already describe the reward
    // that is coming in.
    m_PopupData->SetCurrentIndex(*target);
    const float currentX = m_CurrentPage ? m_CurrentPage->transform()->localPosition().x : 0.0f;
    const float step = toLeft ? -LayerWidth : LayerWidth;
    engine::Ref<FCRankResultItemView>& incoming = toLeft ? m_LeftPage : m_RightPage;
    engine::Ref<FCRankResultItemView>& outgoing = toLeft ? m_RightPage : m_LeftPage;
    if (FCRankResultItemView* stale = incoming.get()) {
        // A view left on that side shows another reward: the target is built afresh.
        engine::Object::Destroy(stale->gameObject());
    }
    incoming = engine::Ref<FCRankResultItemView>(CreateResultView(*target, currentX + step));
    // The view on the far side would end up two pages away, so it is dropped here. That slot is
    // then free for the current page when the slide ends.
    if (FCRankResultItemView* far = outgoing.get()) {
        engine::Object::Destroy(far->gameObject());
    }
    outgoing = engine::Ref<FCRankResultItemView>();
    UpdateSideButtons();
    m_InMove = true;
    engine::Ref<FCRankResultPopup> self(this);
    engine::Ref<engine::Transform> root(m_LayerRoot.get());
    // The end is counted from where the root stands now, so successive slides add up.
    const float endX = (root ? root->localPosition().x : 0.0f) - step;
    // Turns the incoming page into the current one and keeps the former current page on the side
    // it left by. After a move right, the old page sits in m_LeftPage and m_RightPage is empty.
    // The slots are looked up again through the popup, as it may have been destroyed during the
    // tween.
    auto finish = [self, toLeft] {
        FCRankResultPopup* popup = self.get();
        if (popup == nullptr) {
            return;
        }
        engine::Ref<FCRankResultItemView>& in = toLeft ? popup->m_LeftPage : popup->m_RightPage;
        engine::Ref<FCRankResultItemView>& out = toLeft ? popup->m_RightPage : popup->m_LeftPage;
        out = popup->m_CurrentPage;
        popup->m_CurrentPage = in;
        in = engine::Ref<FCRankResultItemView>();
        popup->m_InMove = false;
    };
    // With no layer root there is nothing to animate, so the pages are swapped at once and the
    // move flag is released.
    if (!root) {
        finish();
        return;
    }
    tween::Tween::To([root] { return root ? root->localPosition().x : 0.0f; },
                     [root](float v) {
                         if (root) {
                             engine::Vector3 p = root->localPosition();
                             p.x = v;
                             root->set_localPosition(p);
                         }
                     },
                     endX, kSlideSeconds)
        .SetTarget(root.get())
        .OnComplete(finish);
}

// Runs after the server has accepted the claim. Reports the points to analytics straight away,
// then leaves the change of page until the points have finished flying.
void FCRankResultPopup::OnCollectReward(FCRankResultItemView* view) {
    if (view == nullptr || !view->RewardData()) {
        return;
    }
    // Copied because the view can be destroyed before the closing step needs the reward.
    const online::MPRankRewardData reward = *view->RewardData();
    const auto points = static_cast<int>(view->ResultPoint());
    analytics::Products received;
    received.AddVirtualCurrency("multiAchievementPoints", points);
    game::GameDDNATransactionData::DDNANoMissionTransaction(&received, nullptr, popupKeyName);
    game::GameDDNAMulitiplayer::SendAchievementEvent(reward.contest_id, points);

    engine::Ref<FCRankResultPopup> self(this);
    engine::Ref<FCRankResultItemView> held(view);
    auto afterFly = [self, held, reward] {
        FCRankResultPopup* popup = self.get();
        if (popup == nullptr) {
            return;
        }
        if (FCRankResultItemView* done = held.get()) {
            engine::Object::Destroy(done->gameObject());
        }
        // The claimed reward, even when the player paged on while its points flew.
        popup->m_PopupData->CollectRewardData(&reward);
        // Asked after the claimed reward has been passed to CollectRewardData. The right side is
        // tried first, then the left; with neither open, the popup closes.
        if (popup->m_PopupData->RightEnable()) {
            popup->Slide(false);
        } else if (popup->m_PopupData->LeftEnable()) {
            popup->Slide(true);
        } else {
            popup->autoOpenType = 1;
            popup->CloseBtnClick();
        }
    };
    // Without a counter there is no animation to wait for, so the closing step runs immediately.
    FCAchievementPointView* counter = mAchievementPointPointView.get();
    if (counter == nullptr) {
        afterFly();
        return;
    }
    counter->PlayCollect(points, view->m_CollectFrom.get(), afterFly);
}

// The check comes before the leaderboards are created, so a refused close opens nothing. Closing
// by hand and closing after the last claim both pass through here, so both lead to the
// leaderboards.
void FCRankResultPopup::CloseBtnClick() {
    if (!handleBackEvent || isClosed()) {
        return;
    }
    FCLeaderboardsPopup::Create();
    ComPopupBase::CloseBtnClick();
}

} // namespace game

HF_REGISTER_COMPONENT(game::FCRankResultPopup)

HF_TEMPLATE(game::FCRankResultPopup::kTemplatePath, [] {
    // Builds the popup's object tree in code: a frame, a layer root holding the result view, the
    // point counter, the two arrows and the close button. Every reference the popup and its view
    // rely on is assigned here.
    auto* root = engine::GameObject::Create("fashioncontest_leaderboards_result");
    auto* popup = root->AddComponent<game::FCRankResultPopup>();
    game::PopupTemplates::AddFrame(*popup, "", "");
    engine::Transform* body = popup->scaleCanvas->transform();
    auto* layer = engine::GameObject::Create("LayerRoot", body);
    popup->m_LayerRoot = engine::Ref<engine::Transform>(layer->transform());
    // A child of the layer root, so the clones made beside it move with the root when it slides.
    auto* item = engine::GameObject::Create("ResultItem", layer->transform());
    item->AddComponent<engine::RectTransform>();
    auto* view = item->AddComponent<game::FCRankResultItemView>();
    auto text = [item](const char* name) {
        return engine::Ref<engine::Text>(engine::GameObject::Create(name, item->transform())->AddComponent<engine::Text>());
    };
    view->m_TextTitle = text("TextTitle");
    view->m_TextLike = text("TextLike");
    view->m_TextRank = text("TextRank");
    view->m_TextResult = text("TextResult");
    view->m_ButtonClaim = engine::Ref<engine::Button>(
        engine::GameObject::Create("ButtonClaim", item->transform())->AddComponent<engine::Button>());
    view->m_CollectFrom = engine::Ref<engine::GameObject>(engine::GameObject::Create("CollectFrom", item->transform()));
    popup->m_ItemTemplate = engine::Ref<game::FCRankResultItemView>(view);
    // The achievement-point counter the claimed points fly into.
    auto* counterObject = engine::GameObject::Create("AchievementPoint", body);
    auto* counter = counterObject->AddComponent<game::FCAchievementPointView>();
    counter->m_TextCount = engine::Ref<engine::Text>(
        engine::GameObject::Create("TextCount", counterObject->transform())->AddComponent<engine::Text>());
    auto* token = engine::GameObject::Create("CollectToken", counterObject->transform());
    engine::GameObject::Create("Text", token->transform())->AddComponent<engine::Text>();
    // Starts hidden; the counter gets it as its collect target, and its own transform as the end
    // of the flight.
    token->SetActive(false);
    counter->m_CollectTarget = engine::Ref<engine::GameObject>(token);
    counter->m_FlyEnd = engine::Ref<engine::Transform>(counterObject->transform());
    popup->mAchievementPointPointView = engine::Ref<game::FCAchievementPointView>(counter);
    game::PopupTemplates::AddButton(*popup, "ButtonLeft", "");
    game::PopupTemplates::AddButton(*popup, "ButtonRight", "");
    // AddButton's result is not used, so the arrows are found by name afterwards. The popup keeps
    // their game objects to show and hide them.
    if (engine::Transform* left = body->Find("ButtonLeft")) {
        popup->m_ButtonLeft = engine::Ref<engine::GameObject>(left->gameObject());
    }
    if (engine::Transform* right = body->Find("ButtonRight")) {
        popup->m_ButtonRight = engine::Ref<engine::GameObject>(right->gameObject());
    }
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
