/*
 * Shows the truck's reward frame, whose life follows the gift box it opens. ShowPopup gets the
 * popup from the manager; after the entrance, OnShowFinished starts a coroutine that opens the
 * box, waits until it is gone, starts the flags' fades and closes the popup. ClosePopup raises the
 * close event before the base closes. The template at the end builds the objects and fills the
 * references these methods read.
 */
#include "game/map/GameCarRewardPopup.h"

#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/tween/Tween.h"
#include "studio/core/singleton/SingletonWorld.h"

HF_REGISTER_COMPONENT(game::GameCarRewardPopup)

namespace game {

namespace {

struct CarRewardPopupEvents {
    base::Event<bool> closed;
};

// Fades a group from its current alpha to 0. The callbacks hold a copy of the reference and test
// it each time, since the flag can be destroyed while the tween still runs; an empty reference
// starts no tween.
void GameCarRewardPopupFade(const engine::Ref<engine::CanvasGroup>& flag, float seconds) {
    if (!flag) {
        return;
    }
    tween::Tween::To([flag] { return flag ? flag->alpha() : 0.0f; },
                     [flag](float alpha) {
                         if (engine::CanvasGroup* group = flag.get()) {
                             group->set_alpha(alpha);
                         }
                     },
                     0.0f, seconds)
        .SetUpdate(true)
        .SetLink([flag] { return static_cast<bool>(flag); });
}

} // namespace

base::Event<bool>& GameCarRewardPopup::OnCarRewardPopupClose() {
    return studio::detail::World<CarRewardPopupEvents>().closed;
}

GameCarRewardPopup* GameCarRewardPopup::ShowPopup(engine::Transform* parent) {
    ComPopupManager* manager = ComPopupManager::Instance();
    if (manager == nullptr) {
        engine::Debug::LogError("GameCarRewardPopup->ShowPopup: no popup manager");
        return nullptr;
    }
    auto* popup =
        dynamic_cast<GameCarRewardPopup*>(manager->ShowPopupWithBase(kPath, PrePopHideType::HideAll, parent));
    // The cast gives null both when the manager returned no popup and when the popup is of another
    // type, so both cases end in this message.
    if (popup == nullptr) {
        engine::Debug::LogError(std::string("GameCarRewardPopup->ShowPopup: the template [") + kPath +
                                "] is no truck reward popup");
    }
    return popup;
}

void GameCarRewardPopup::Start() {
    // Set before the base's Start, so the canvas is known to whatever that call sets going.
    selfCanvas = engine::Ref<engine::Canvas>(GetComponent<engine::Canvas>());
    ComPopupBase::Start();
}

void GameCarRewardPopup::OnShowFinished() {
    ComPopupBase::OnShowFinished();
    StartCoroutine(ShowRewardPanelEffect(), "ShowRewardPanelEffect");
}

engine::Routine GameCarRewardPopup::ShowRewardPanelEffect() {
    ComGiftRewardPopup* opened =
        ComGiftRewardPopup::ShowGiftBox(GiftType::Truck, true, PrePopHideType::HideGrayBg);
    // Held as a reference and not as a bare pointer, because the loop below learns from it that
    // the box is gone.
    const engine::Ref<ComGiftRewardPopup> box(opened);
    if (opened != nullptr) {
        const engine::Ref<engine::Canvas> canvas = selfCanvas;
        // Captures a copy of the canvas reference and not the popup, so the box may call it even
        // after the popup has gone; it then does nothing.
        opened->giftShowedEvent = [canvas] {
            if (engine::Canvas* c = canvas.get()) {
                c->set_sortingOrder(kOpenedSortingOrder);
            }
        };
    }
    // If no box was opened the reference is empty from the start, the loop is passed at once and
    // the popup closes without waiting.
    while (box) {
        co_yield nullptr;
    }
    GameCarRewardPopupFade(flagUi1, alphaAniTime);
    GameCarRewardPopupFade(flagUi2, alphaAniTime);
    // The coroutine doesn't wait for the fades: closing begins in the same step that starts them.
    CloseBtnClick();
}

void GameCarRewardPopup::ClosePopup() {
    // Keeps a second close from raising the event again.
    if (isClosed()) {
        return;
    }
    base::Event<bool>& closed = OnCarRewardPopupClose();
    if (closed.HasListeners()) {
        closed.Invoke(true);
    }
    ComPopupBase::ClosePopup();
}

} // namespace game

namespace {

// The image and the canvas group share one object, so fading the group's alpha fades the flag.
engine::CanvasGroup* GameCarRewardPopupFlag(engine::Transform* parent, const char* name, engine::Vector2 at) {
    auto* flag = engine::GameObject::Create(name, parent);
    auto* rect = flag->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta({180, 260});
    rect->set_anchoredPosition(at);
    flag->AddComponent<engine::Image>();
    return flag->AddComponent<engine::CanvasGroup>();
}

} // namespace

// The frame: a canvas of its own, a body that grows in, and the two flags beside where the box shows.
HF_TEMPLATE(game::GameCarRewardPopup::kPath, [] {
    auto* root = engine::GameObject::Create("CarRewardPopup");
    auto* rootRect = root->AddComponent<engine::RectTransform>();
    // Anchors in opposite corners with a size delta of zero make the root fill its parent.
    rootRect->set_anchorMin({0, 0});
    rootRect->set_anchorMax({1, 1});
    rootRect->set_sizeDelta({0, 0});
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Lets this canvas sort by its own order when nested in another one; the order set when the
    // box opens relies on it.
    canvas->set_overrideSorting(true);
    auto* popup = root->AddComponent<game::GameCarRewardPopup>();
    popup->m_DDNAPopupName = "CarRewardPopup";
    auto* body = engine::GameObject::Create("Body", root->transform());
    body->AddComponent<engine::RectTransform>()->set_sizeDelta({900, 700});
    popup->scaleCanvas = engine::Ref<engine::CanvasGroup>(body->AddComponent<engine::CanvasGroup>());
    // With centred anchors and pivots, a flag 180 wide at 330 covers 240 to 420 from the middle:
    // inside the body's half width of 450, with the centre left free for the box.
    popup->flagUi1 =
        engine::Ref<engine::CanvasGroup>(GameCarRewardPopupFlag(body->transform(), "Flag1", {-330, 80}));
    popup->flagUi2 =
        engine::Ref<engine::CanvasGroup>(GameCarRewardPopupFlag(body->transform(), "Flag2", {330, 80}));
    return root;
})
