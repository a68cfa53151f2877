/*
 * Shows finished contests as pages side by side under one moving root and loads the rank data for
 * them. InitLayer copies the contest list and makes the first page; Slide then moves m_ShowIndex
 * by one, puts the next page beside the current one and tweens the root until it is in view. Rank
 * data takes its own path: RequestLayer asks the pool, and LoadPage finds the page by leaderboard
 * id, whichever of the three slots it sits in by then. m_InMove blocks a new slide until the
 * running one has shifted the slots.
 */
#include "game/dress/FCRankEventLayer.h"

#include "game/dress/FCOutfitPopupBase.h"

#include "game/dress/FCRankEventPage.h"
#include "online/client/BaaSWaiter.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/tween/Tween.h"

namespace game {

namespace {

// A plain function, so the routine's frame owns its arguments.
engine::Routine FetchRankLayer(online::FashionContestItemData contest,
                               std::function<void(std::optional<std::shared_ptr<online::FCRankLayerData>>)> done) {
    // Without a bridge the routine ends and done is not called.
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge == nullptr) {
        co_return;
    }
    async::Task<std::shared_ptr<online::FCRankLayerData>> request = bridge->LeaderboardBridge().RequestRankDataAsync(contest);
    std::function<void(std::shared_ptr<online::FCRankLayerData>)> onLayer =
        [done](std::shared_ptr<online::FCRankLayerData> layer) {
            // Only a layer that exists is passed on, so done does not run for a null result.
            if (layer) {
                done(layer);
            }
        };
    engine::Routine wait = online::BaaSWaiter::WaitForTask(std::move(request), onLayer);
    co_yield std::move(wait);
}

} // namespace

// Defaulted here, where FCRankEventPage is a complete type; the header only declares it.
FCRankEventLayer::FCRankEventLayer(const FCRankEventLayer&) = default;

// The template is only a source for copies, so it is hidden; CreatePage switches each copy on.
void FCRankEventLayer::Awake() {
    if (FCRankEventPage* templ = m_PageTemplate.get()) {
        templ->gameObject()->SetActive(false);
    }
}

void FCRankEventLayer::OnDisable() {
    if (m_RequestPool) {
        m_RequestPool->Clear();
    }
}

void FCRankEventLayer::SetActive(bool active) {
    if (engine::GameObject* root = m_ActiveRoot.get()) {
        root->SetActive(active);
    }
}

void FCRankEventLayer::SetScrollEnable(bool enabled) {
    // Kept so that CreatePage can give the same setting to pages made later.
    m_ScrollRectEnable = enabled;
    for (FCRankEventPage* page : {m_CurrentPage.get(), m_LeftPage.get(), m_RightPage.get()}) {
        if (page != nullptr) {
            fcoutfit::SetScrollEnabled(page->scrollRect(), enabled);
        }
    }
}

// Runs again on later calls: the list is read anew while m_ShowIndex and the current page stay. A
// page that has its data only retries an unfinished role, and one without data asks for its layer
// again.
void FCRankEventLayer::InitLayer() {
    m_FinishedContestList.clear();
    if (online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance()) {
        m_FinishedContestList = bridge->LeaderboardCache().finishedContestList;
    }
    // Guards the indexing below: the new list may be empty or shorter than the one m_ShowIndex was
    // set for.
    if (m_FinishedContestList.empty() || m_ShowIndex >= static_cast<int>(m_FinishedContestList.size())) {
        return;
    }
    FCRankEventPage* current = m_CurrentPage.get();
    if (current == nullptr) {
        m_CurrentPage = engine::Ref<FCRankEventPage>(CreatePage(m_ShowIndex, 0.0f));
        UpdateSideButtons();
        RequestLayer(m_FinishedContestList[m_ShowIndex]);
        return;
    }
    if (current->LayerData()) {
        current->ReLoadRole();
    } else {
        RequestLayer(m_FinishedContestList[m_ShowIndex]);
    }
}

// The copy goes under the template's parent and differs from it only in x. The index must lie
// within m_FinishedContestList, since it is not checked here.
FCRankEventPage* FCRankEventLayer::CreatePage(int index, float x) {
    FCRankEventPage* templ = m_PageTemplate.get();
    if (templ == nullptr) {
        return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(templ->gameObject(), templ->transform()->parent());
    engine::Vector3 p = copy->transform()->localPosition();
    p.x = x;
    copy->transform()->set_localPosition(p);
    copy->SetActive(true);
    auto* page = copy->GetComponent<FCRankEventPage>();
    page->SetContestData(m_FinishedContestList[index]);
    fcoutfit::SetScrollEnabled(page->scrollRect(), m_ScrollRectEnable);
    return page;
}

void FCRankEventLayer::UpdateSideButtons() {
    if (engine::GameObject* left = m_ButtonLeft.get()) {
        left->SetActive(m_ShowIndex > 0);
    }
    if (engine::GameObject* right = m_ButtonRight.get()) {
        // The size is cast before 1 is subtracted, so an empty list gives -1 instead of a huge
        // unsigned number. With three contests, index 0 shows only the right button, index 1 both
        // and index 2 only the left.
        right->SetActive(m_ShowIndex < static_cast<int>(m_FinishedContestList.size()) - 1);
    }
}

void FCRankEventLayer::RequestLayer(const online::FashionContestItemData& contest) {
    if (!m_RequestPool) {
        m_RequestPool = std::make_unique<LayerPool>(this);
    }
    auto fetch = [contest](const std::string&,
                           std::function<void(std::optional<std::shared_ptr<online::FCRankLayerData>>)> done) {
        return FetchRankLayer(contest, std::move(done));
    };
    // The pool is keyed by the contest id, but the answer is matched to a page by leaderboard id.
    // The Ref covers a layer destroyed before the answer comes.
    engine::Ref<FCRankEventLayer> self(this);
    const std::string leaderboardId = contest.leaderboard_id;
    m_RequestPool->Request(contest.id, fetch,
                           [self, leaderboardId](std::optional<std::shared_ptr<online::FCRankLayerData>> layer) {
                               if (FCRankEventLayer* owner = self.get()) {
                                   owner->LoadPage(leaderboardId, layer ? *layer : nullptr);
                               }
                           });
}

void FCRankEventLayer::LoadPage(const std::string& leaderboardId,
                                const std::shared_ptr<online::FCRankLayerData>& layer) {
    engine::Debug::Log("FCRankEventLayer.LoadPage " + (layer ? layer->name : std::string("(no layer)")) + " " +
                       leaderboardId);
    // An answer that comes while the tab is switched off is dropped; the page still has no data
    // then, so the next InitLayer asks again.
    if (m_ActiveRoot && !m_ActiveRoot->activeSelf()) {
        return;
    }
    for (FCRankEventPage* page : {m_CurrentPage.get(), m_LeftPage.get(), m_RightPage.get()}) {
        if (page != nullptr && page->leaderboard_id() == leaderboardId) {
            page->LoadPage(layer);
            return;
        }
    }
}

void FCRankEventLayer::Slide(bool toLeft) {
    if (m_InMove) {
        return;
    }
    const int target = m_ShowIndex + (toLeft ? -1 : 1);
    if (target < 0 || target >= static_cast<int>(m_FinishedContestList.size())) {
        return;
    }
    m_ShowIndex = target;
    UpdateSideButtons();
    // Pages keep their place and the root moves. Going right from a page at x 0 puts the new one
    // at 1100 and moves the root from 0 to -1100; the next goes to 2200 with the root ending at
    // -2200.
    const float currentX = m_CurrentPage ? m_CurrentPage->transform()->localPosition().x : 0.0f;
    const float step = toLeft ? -LayerWidth : LayerWidth;
    engine::Ref<FCRankEventPage>& incoming = toLeft ? m_LeftPage : m_RightPage;
    engine::Ref<FCRankEventPage>& outgoing = toLeft ? m_RightPage : m_LeftPage;
    // The page left in this slot is reused when going back, unless it belongs to another contest,
    // which can happen after InitLayer has read a new list.
    if (incoming && incoming->leaderboard_id() != m_FinishedContestList[target].leaderboard_id) {
        engine::Object::Destroy(incoming->gameObject());
        incoming = engine::Ref<FCRankEventPage>();
    }
    if (!incoming) {
        incoming = engine::Ref<FCRankEventPage>(CreatePage(target, currentX + step));
    }
    // The far page makes room, because finish puts the current page into that slot.
    if (FCRankEventPage* far = outgoing.get()) {
        engine::Object::Destroy(far->gameObject());
    }
    outgoing = engine::Ref<FCRankEventPage>();
    m_InMove = true;
    // Asked for once the incoming page is in its slot, since LoadPage searches the slots. A page
    // that already has its data ignores a second layer.
    RequestLayer(m_FinishedContestList[target]);

    engine::Ref<FCRankEventLayer> self(this);
    auto finish = [self, toLeft] {
        FCRankEventLayer* layer = self.get();
        if (layer == nullptr) {
            return;
        }
        // The slots are taken from the layer again; the references in Slide are only usable while
        // the layer lives.
        engine::Ref<FCRankEventPage>& in = toLeft ? layer->m_LeftPage : layer->m_RightPage;
        engine::Ref<FCRankEventPage>& out = toLeft ? layer->m_RightPage : layer->m_LeftPage;
        out = layer->m_CurrentPage;
        layer->m_CurrentPage = in;
        if (FCRankEventPage* current = layer->m_CurrentPage.get()) {
            fcoutfit::SetScrollEnabled(current->scrollRect(), true);
        }
        in = engine::Ref<FCRankEventPage>();
        layer->m_InMove = false;
    };
    engine::Ref<engine::Transform> root(m_LayerRoot.get());
    if (!root) {
        // With no root to move, the slots shift at once, so m_InMove does not stay set.
        finish();
        return;
    }
    // The root moves against the step: for a slide to the left, step is -1100 and the root's x
    // grows by 1100.
    const float endX = root->localPosition().x - step;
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

} // namespace game

HF_REGISTER_COMPONENT(game::FCRankEventLayer)
