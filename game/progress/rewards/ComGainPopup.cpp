/*
 * Plays a short show of gained items and then closes itself. ShowPop opens the popup and stores
 * the items, OnShowFinished lays the icons out in a row and starts PlayGains, and that routine
 * starts one PlayIcon per icon. The routines work together through three counters: appearFlyAmount
 * and readyFlyClothes hold the icons until the last has appeared, and totoalFlyAmount tells
 * PlayGains when the last has gone. The items must be stored before OnShowFinished runs, since an
 * empty list closes the popup at once.
 */
#include "game/progress/rewards/ComGainPopup.h"

#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/ui/MCAction.h"

namespace game {

namespace {

constexpr float kFirstAppear = 0.5f; // wait before an item grows
constexpr float kItemGap = 0.3f;     // between two items
// Used both as the length of the growth and as the wait after it, so an icon is counted as
// appeared when its growth ends.
constexpr float kGrow = 0.25f;
constexpr float kStay = 1.0f; // after the last item appeared
// Also the wait before an icon is destroyed; a shorter wait would cut the shrink off.
constexpr float kShrink = 0.5f;

// Takes a Ref and does nothing if the target is gone.
void ScaleTo(engine::Ref<engine::Transform> t, float scale, float seconds, tween::Ease ease) {
    if (engine::Transform* target = t.get()) {
        studio::MCAction::ScaleTo(target->gameObject(), engine::Vector3(scale, scale, scale), seconds, ease)
            .SetUpdate(true);
    }
}

} // namespace

ComGainPopup* ComGainPopup::ShowPop(std::vector<ComGainData> datas, const std::string& title,
                                    PrePopHideType hideType) {
    auto* manager = ComPopupManager::Instance();
    if (manager == nullptr) {
        engine::Debug::LogError("ComGainPopup->ShowPop: no popup manager");
        return nullptr;
    }
    auto* popup = dynamic_cast<ComGainPopup*>(manager->ShowPopupWithBase(kTemplatePath, hideType, nullptr));
    if (popup == nullptr) {
        engine::Debug::LogError("ComGainPopup->ShowPop: the template [ComGainPopup] has no gain popup");
        return nullptr;
    }
    // The title text is tested for being empty and not otherwise used.
    if (title.empty()) {
        if (engine::Text* label = popup->titleUi.get()) {
            label->set_text(studio::GameLocalization::Get("txt_fly_clothes_title"));
        }
    }
    popup->gainDatas = std::move(datas);
    return popup;
}

void ComGainPopup::Start() {
    ComPopupBase::Start();
    if (engine::Text* label = titleUi.get()) {
        // Hides the title by scaling its parent group to zero; PlayGains grows the same group back
        // to 1.
        if (engine::Transform* group = label->transform()->parent()) {
            group->set_localScale(engine::Vector3::zero());
        }
    }
}

void ComGainPopup::OnShowFinished() {
    ComPopupBase::OnShowFinished();
    // Stays false until the show ends; both ways out, the empty list here and the end of
    // PlayGains, set it back before Close.
    handleBackEvent = false;
    LayOut();
    if (_icons.empty()) {
        handleBackEvent = true;
        Close();
        return;
    }
    StartCoroutine(PlayGains(), "PlayGains");
}

// Builds one hidden icon per item, under the manager's UI root if there is one and otherwise under
// the popup. Under that root the icons are not the popup's children, which is why PlayIcon
// destroys them itself.
void ComGainPopup::LayOut() {
    _icons.clear();
    engine::Transform* root = nullptr;
    if (auto* manager = ComPopupManager::Instance()) {
        root = manager->uiRootWidth.get();
    }
    if (root == nullptr) {
        root = transform();
    }
    const int n = static_cast<int>(gainDatas.size());
    for (int k = 0; k < n; ++k) {
        const ComGainData& data = gainDatas[k];
        engine::GameObject* icon = nullptr;
        if (auto* templ = engine::Templates::Load(kIconTemplatePath)) {
            icon = engine::Object::Instantiate(templ, root);
        } else {
            icon = engine::GameObject::Create(kIconTemplatePath, root);
        }
        icon->set_name(data.gainId);
        // An icon without this child, or whose sprite does not load, is still laid out and
        // counted, so the timing of the others does not change.
        if (engine::Transform* imageObject = icon->transform()->Find("FlyParent/ImageIcon")) {
            if (auto* image = imageObject->GetComponent<engine::Image>()) {
                if (auto* sprite = engine::Resources::Load<engine::Sprite>(data.icon)) {
                    image->set_sprite(sprite);
                    // Needs the new sprite in place, as the size is taken from it.
                    image->SetNativeSize();
                }
            }
            imageObject->set_localScale(engine::Vector3::one());
            imageObject->set_localPosition(engine::Vector3::zero());
        }
        // Invisible until PlayIcon scales it up.
        icon->transform()->set_localScale(engine::Vector3::zero());
        // Three items stand at x -250, 0 and 250, two at -125 and 125, and a single one at 0.
        icon->transform()->set_localPosition({IconX(k, n), -50.0f, 0.0f});
        _icons.emplace_back(icon);
    }
}

engine::Routine ComGainPopup::PlayGains() {
    appearFlyAmount = 0;
    totoalFlyAmount = 0;
    // A high provisional count that keeps the icons waiting in PlayIcon until the real number is
    // set after the loop.
    readyFlyClothes = 100;
    // Touch stays off while the gains show; the claim goes with the popup if it is destroyed first.
    studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
    // The title grows once, even if the routine were run again.
    if (!startAnim) {
        startAnim = true;
        if (engine::Text* label = titleUi.get()) {
            if (engine::Transform* group = label->transform()->parent()) {
                ScaleTo(engine::Ref<engine::Transform>(group), 1.0f, kGrow, tween::Ease::OutBack);
            }
        }
    }
    for (std::size_t k = 0; k < _icons.size(); ++k) {
        // Raised before the icon's routine starts, so the wait below cannot see 0 while icons are
        // still to play.
        ++totoalFlyAmount;
        StartCoroutine(PlayIcon(_icons[k], kItemGap * static_cast<float>(k)), "PlayIcon");
    }
    readyFlyClothes = static_cast<int>(_icons.size());
    // Checked once per frame; each PlayIcon lowers the count as its last step.
    while (totoalFlyAmount >= 1) {
        co_yield nullptr;
    }
    // Touch is given back before the popup starts to close.
    hold.Release();
    handleBackEvent = true;
    Close();
}

// With three icons the delays are 0, 0.3 and 0.6 s. The first appears at 0.5 s, the last at 1.1 s
// and is full size at 1.35 s, which lets them all go on; the first then shrinks from 2.35 s and
// the last from 2.95 s, gone at about 3.45 s.
engine::Routine ComGainPopup::PlayIcon(engine::Ref<engine::GameObject> icon, float delay) {
    co_yield engine::WaitForSecondsRealtime{delay + kFirstAppear};
    // The icon is looked up again after each wait because it may have been destroyed meanwhile.
    if (engine::GameObject* i = icon.get()) {
        studio::MirraAudio::PlaySound("store_tap_item");
        if (auto* particles = i->GetComponentInChildren<engine::ParticleSystem>()) {
            particles->Play();
        }
        if (auto* canvas = i->GetComponentInChildren<engine::Canvas>()) {
            canvas->set_overrideSorting(true);
            canvas->set_sortingOrder(96);
        }
        ScaleTo(engine::Ref<engine::Transform>(i->transform()), 1.0f, kGrow, tween::Ease::OutBack);
    }
    co_yield engine::WaitForSecondsRealtime{kGrow};
    // Counted even if the icon is gone; otherwise the other icons would wait in the loop below
    // without end.
    ++appearFlyAmount;
    while (appearFlyAmount < readyFlyClothes) {
        co_yield nullptr;
    }
    // Adding the delay again makes the icons leave in the order they came.
    co_yield engine::WaitForSecondsRealtime{kStay + delay};
    if (engine::GameObject* i = icon.get()) {
        ScaleTo(engine::Ref<engine::Transform>(i->transform()), 0.0f, kShrink, tween::Ease::InBack);
    }
    co_yield engine::WaitForSecondsRealtime{kShrink};
    if (engine::GameObject* i = icon.get()) {
        engine::Object::Destroy(i);
    }
    // Also outside the check, since PlayGains closes the popup only when this reaches 0.
    --totoalFlyAmount;
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComGainPopup)

HF_TEMPLATE(game::ComGainPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::ComGainPopup::kTemplatePath);
    auto* popup = root->AddComponent<game::ComGainPopup>();
    // The title needs a group of its own as parent, because the show scales the parent and not the
    // text.
    auto* titleGroup = engine::GameObject::Create("TitleGroup", root->transform());
    popup->titleUi =
        engine::GameObject::Create("Title", titleGroup->transform())->AddComponent<engine::Text>();
    return root;
})

HF_TEMPLATE(game::ComGainPopup::kIconTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::ComGainPopup::kIconTemplatePath);
    auto* flyParent = engine::GameObject::Create("FlyParent", root->transform());
    // PlayIcon finds this canvas and raises its sorting order; the child names must match the path
    // LayOut searches, "FlyParent/ImageIcon".
    flyParent->AddComponent<engine::Canvas>();
    engine::GameObject::Create("ImageIcon", flyParent->transform())->AddComponent<engine::Image>();
    return root;
})
