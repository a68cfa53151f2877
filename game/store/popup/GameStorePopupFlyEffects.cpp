// The store's fly effects: what a purchase grants flies to its counter, bought clothes fly to the
// wardrobe, and the gift box opens over the bars.

#include "game/store/popup/GameStorePopup.h"

#include "game/core/GameGlobalData.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiSiloControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/store/popup/GiftRewardPopupData.h"
#include "game/store/popup/StoreRewardCurve.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ComUiBarBase.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MCAction.h"

#include <algorithm>

namespace game {

// Shows granted rewards travelling to their counters and bars, without granting anything itself.
// ProcessFlyEffect either opens a gift box with the bars raised until it closes, or sends one icon
// per reward entry. RewardFlyEndCallBack handles a landed purchase and pulses its counter. Clothes
// arrive through the signal subscribed here: OnFlyClothEffect starts one routine per icon, the
// routines meet through shared counts, and the last to land lets FlyFinished undo the dimming and
// the touch hold. The fly tool's settings are shared, so a raised maxLayer has to be set back on
// every path.
void GameStorePopup::ListenToFlyClothes() {
    _global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    if (!_global) {
        return;
    }
    // The callback holds a raw this, so the subscription must not outlive the popup; the stored id
    // identifies it.
    _flyClothesListener = _global->flyStoreClothesSignal.AddListener(
        [this](studio::MirraSceneID sceneId, std::map<ClothesType, engine::Ref<engine::GameObject>> icons) {
            OnFlyClothEffect(sceneId, icons);
        });
}

void GameStorePopup::ProcessFlyEffect(const GameRewardData& reward, GiftType giftType) {
    GiftRewardPopupData data;
    data.rewardData = reward;
    data.giftType = giftType;
    data.autoOpen = false;
    ProcessFlyEffect(data);
}

namespace {

// The bars a gift box presents over: raised above the popups while it shows.
std::vector<ComUiBarBase*> GiftBoxBars() {
    std::vector<ComUiBarBase*> bars;
    for (ComUiBarBase* bar : {static_cast<ComUiBarBase*>(UiCoinControl::instance()),
                              static_cast<ComUiBarBase*>(UiEnergyControl::instance()),
                              static_cast<ComUiBarBase*>(UiDiamondControl::instance()),
                              static_cast<ComUiBarBase*>(UiSiloControl::instance())}) {
        // Bars that do not exist are left out, so callers can use the pointers unchecked.
        if (bar != nullptr) {
            bars.push_back(bar);
        }
    }
    return bars;
}

studio::MirraSceneID CurrentScene() {
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    return global ? global->CurSceneID() : studio::MirraSceneID::None;
}

// The icon beside a store counter: the second child of the group two levels above its text; the
// text itself when the group has no such child.
engine::Transform* CounterIcon(engine::Text* text) {
    if (text == nullptr) {
        return nullptr;
    }
    engine::Transform* t = text->transform();
    engine::Transform* group = t->parent() != nullptr ? t->parent()->parent() : nullptr;
    // The second child is read only when there are at least two; the result is null only for a
    // null text.
    if (group != nullptr && group->childCount() > 1) {
        return group->GetChild(1);
    }
    return t;
}

} // namespace

void GameStorePopup::ProcessFlyEffect(const GiftRewardPopupData& data) {
    ComFlyEffectTool::Settings& settings = ComFlyEffectTool::settings();
    if (data.giftType != GiftType::None) {
        settings.maxLayer = 90;
        // The box only shows the bundle: the caller granted it.
        ComGiftRewardPopup* box = ComGiftRewardPopup::ShowGiftBox(data.giftType, false, PrePopHideType::NotHide);
        if (box != nullptr) {
            box->toLayer = 50;
            box->showGrayBg = true;
            if (ComGiftRewardTool* tool = box->giftRewardTool.get()) {
                tool->rewardData = data.rewardData;
                tool->m_AutoOpen = data.autoOpen;
            }
        }
        // The bars are raised even when no box could be shown; in that case restore runs at once
        // below and takes them down again.
        for (ComUiBarBase* bar : GiftBoxBars()) {
            bar->maxLayer = 90;
            bar->ShowUiAtTopLayer();
        }
        if (GameStorePopup* store = Instance()) {
            store->UpdateTopLeftUis(-1);
        }
        // Captures nothing and asks for the bars again when it runs, since the box may close much
        // later and a bar may have gone by then. The silo bar gets its old maxLayer back but is
        // not lowered here.
        auto restore = [] {
            for (ComUiBarBase* bar : GiftBoxBars()) {
                bar->maxLayer = ComUiBarBase::oldMaxLayer;
                if (bar != UiSiloControl::instance()) {
                    bar->HideUiAtLowLayer(ComUiBarBase::kDefaultLayer);
                }
            }
            ComFlyEffectTool::settings().maxLayer = 30;
            const studio::MirraSceneID scene = CurrentScene();
            if (scene == studio::MirraSceneID::Dressage || scene == studio::MirraSceneID::Dress) {
                if (UiEnergyControl* energy = UiEnergyControl::instance()) {
                    energy->HideUiAtPosY(0.25f);
                }
            }
        };
        if (box != nullptr) {
            box->onClose.Subscribe([restore](ComPopupBase*) { restore(); });
        } else {
            restore();
        }
        return;
    }
    // The raised layer holds only while this loop creates the icons; it is set back to 30 before
    // returning, not when they land.
    settings.maxLayer = 90;
    const int total = static_cast<int>(data.rewardData.rewardDic.size());
    GameStorePopup* store = Instance();
    int i = 0;
    for (const auto& [key, amount] : data.rewardData.rewardDic) {
        const engine::Vector3 position = GetRewardPos(i, total);
        // Icons leave half a second apart: 0.5 s, 1.0 s, 1.5 s and so on.
        const float startDelay = 0.5f + 0.5f * static_cast<float>(i);
        const bool currency = key == "Gem" || key == "Coin" || key == "Energy";
        engine::Text* counterText = nullptr;
        int counter = 0;
        if (store != nullptr && currency) {
            // These are UpdateTopLeftUis indexes (0 energy, 1 coins, 2 gems), which differ from
            // the order of rewardAni.
            counter = key == "Gem" ? 2 : key == "Coin" ? 1 : 0;
            counterText = counter == 2 ? store->GemsText.get() : counter == 1 ? store->CoinsText.get()
                                                                               : store->EnergyText.get();
        }
        // Null when no store is open, the reward is not one of the three currencies, or the
        // counter text is unset; the generic effect then takes over.
        engine::Transform* target = CounterIcon(counterText);
        if (target == nullptr) {
            // Not saved here: the bar only counts the granted amount up when the icon lands.
            ComFlyEffectTool::AddEffect(key, position, amount, startDelay, !currency, false);
            ++i;
            continue;
        }
        // The store's own counter takes the icon; the bar behind it counts up when it lands.
        ComPopupManager* popups = ComPopupManager::Instance();
        ComFlyEffectTool* icon =
            ComFlyEffectTool::GenerateFlyEffect(key, popups != nullptr ? popups->uiRootWidth.get() : nullptr);
        if (icon == nullptr) {
            // The index advances even for an icon that was not made, so later entries keep their
            // own position and delay.
            ++i;
            continue;
        }
        icon->transform()->set_localPosition(position);
        icon->transform()->set_localScale(engine::Vector3::zero());
        icon->flyValue = amount;
        icon->flyDelay = startDelay;
        icon->autoScale = false;
        icon->toPos = target->position();
        engine::Ref<engine::GameObject> iconObject(icon->gameObject());
        // The icon starts at scale zero and grows here, each 0.2 s after the one before. The third
        // one grows from 0.4 s to 0.65 s, ahead of its 1.5 s fly delay.
        tween::Tween::DelayedCall(0.2f * static_cast<float>(i), [iconObject] {
            if (engine::GameObject* go = iconObject.get()) {
                studio::MCAction::ScaleTo(go, engine::Vector3::one(), 0.25f, tween::Ease::OutBack);
            }
        });
        // The landing comes after this function has returned, so the callback owns copies of the
        // key and amount instead of referring to the map entry. The store may have closed
        // meanwhile; the bar still counts up then.
        engine::Ref<GameStorePopup> storeRef(store);
        const std::string barKey = key;
        const int value = amount;
        icon->endFlyEvent.Subscribe([storeRef, counter, barKey, value](ComFlyEffectTool*) {
            if (GameStorePopup* open = storeRef.get()) {
                open->UpdateTopLeftUis(counter);
            }
            if (ComUiBarBase* bar = ComFlyEffectTool::GetFlyToUiBar(barKey)) {
                bar->AddValueForEffect(value);
            }
        });
        icon->StartDelay();
        ++i;
    }
    settings.maxLayer = 30;
}

engine::Vector3 GameStorePopup::GetRewardPos(int index, int total) {
    // The width comes from the total, not from the current row, so a shorter last row starts at
    // the left column. With 5 icons, index 4 gets x = 280 - 280 = 0 and y = 50 - 100 = -50; with 2
    // icons the x values are -140 and 140.
    const int perRow = std::clamp(total, 1, 3);
    const float x = static_cast<float>((index % 3) * 280 + (1 - perRow) * 140);
    const float y = static_cast<float>(((total - 1) / 3) * 50 - (index / 3) * 100);
    return engine::Vector3(x, y, 0.0f);
}

void GameStorePopup::RewardFlyEndCallBack(StoreRewardType type, std::shared_ptr<studio::MirraTouchHold> hold) {
    if (type != StoreRewardType::Diamond && type != StoreRewardType::energy && type != StoreRewardType::Coin) {
        return;
    }
    // The amount is that of the row pressed last, read at landing time; the flight does not carry
    // its own.
    StoreRewardCurve::RewardFlyEnd(type, StoreRewardCount);
    UpdateTopLeftUis(-1);
    RewardScaleAndFlowLightEffect(type == StoreRewardType::Diamond ? 0 : type == StoreRewardType::energy ? 1 : 2,
                                  std::move(hold));
}

void GameStorePopup::RewardScaleAndFlowLightEffect(int icon, std::shared_ptr<studio::MirraTouchHold> hold) {
    // With an unknown index or an unset icon nothing pulses, but the routine below still runs,
    // because it is what releases the touch hold.
    engine::Animator* animator = icon >= 0 && icon < 3 ? rewardAni[icon].get() : nullptr;
    if (animator != nullptr) {
        animator->SetBool("PlayEffect", true);
        studio::MCAction::ScaleTo(animator->gameObject(), engine::Vector3(1.31f, 1.31f, 1.31f), 0.1f);
    }
    engine::Ref<engine::Animator> ref(animator);
    // The routine takes its values as parameters, not captures: a coroutine keeps its parameters
    // in its own frame, while captures would vanish with this temporary lambda at the end of the
    // statement.
    StartCoroutine(
        [](engine::Ref<engine::Animator> ani, std::shared_ptr<studio::MirraTouchHold> held) -> engine::Routine {
            co_yield engine::WaitForSeconds{0.1f};
            if (engine::Animator* a = ani.get()) {
                studio::MCAction::ScaleTo(a->gameObject(), engine::Vector3::one(), 0.1f);
            }
            // The flash therefore ends, and the hold goes, about 0.7 s after the start.
            co_yield engine::WaitForSeconds{0.6f};
            if (engine::Animator* a = ani.get()) {
                a->SetBool("PlayEffect", false);
            }
            if (held) {
                held->Release();
            }
        }(ref, std::move(hold)),
        "RewardScaleAndFlowLightEffect");
}

void GameStorePopup::OnFlyClothEffect(studio::MirraSceneID sceneId,
                                      const std::map<ClothesType, engine::Ref<engine::GameObject>>& icons) {
    if (sceneId != studio::MirraSceneID::None) {
        return;
    }
    appearFlyAmount = 0;
    totoalFlyAmount = 0;
    // A threshold out of reach for now: no icon may leave until the loop has counted them all and
    // the real number is set.
    readyFlyClothes = 100;
    for (const auto& [type, icon] : icons) {
        // The running count doubles as the icon's index, giving delays of 0, 0.3 and 0.6 s for
        // three icons.
        StartCoroutine(FlyClothesIcon(icon, static_cast<float>(totoalFlyAmount) * 0.3f), "FlyClothesIcon");
        ++totoalFlyAmount;
    }
    readyFlyClothes = totoalFlyAmount;
    if (readyFlyClothes >= 1) {
        if (UiXpControl* xp = UiXpControl::instance()) {
            xp->maxLayer = 51;
            xp->ShowUiAtTopLayer();
            xp->ShowUiAtPosY(0.25f);
        }
    }
}

engine::Routine GameStorePopup::FlyClothesIcon(engine::Ref<engine::GameObject> icon, float delay) {
    // All icons share one hold: the first routine to get here takes it, the others find it held,
    // and FlyFinished releases it.
    if (!_flyClothesHold.Held()) {
        _flyClothesHold = studio::MirraMainController::HoldTouch();
    }
    // The activeSelf test makes the dimming and the panel's pop happen once, not once per icon.
    if (engine::GameObject* gray = tempGrayBg.get(); gray != nullptr && !gray->activeSelf()) {
        gray->SetActive(true);
        if (gray->transform()->childCount() > 0) {
            engine::GameObject* panel = gray->transform()->GetChild(0)->gameObject();
            panel->transform()->set_localScale(engine::Vector3::zero());
            studio::MCAction::ScaleTo(panel, engine::Vector3::one(), 0.25f, tween::Ease::OutBack);
        }
    }
    co_yield engine::WaitForSeconds{delay + 0.5f};
    studio::MirraAudio::PlaySound("store_tap_item");
    if (engine::GameObject* go = icon.get()) {
        studio::MCAction::ScaleTo(go, engine::Vector3::one(), 0.25f, tween::Ease::OutBack);
    }
    co_yield engine::WaitForSeconds{0.25f};
    ++appearFlyAmount;
    // Icons wait here for each other. With three, they are counted at about 0.75, 1.05 and 1.35 s,
    // so all go on at about 1.35 s. After the fixed second and their own delays they leave at
    // about 2.35, 2.65 and 2.95 s.
    while (appearFlyAmount < readyFlyClothes) {
        co_yield nullptr;
    }
    co_yield engine::WaitForSeconds{1.0f};
    co_yield engine::WaitForSeconds{delay};
    studio::MirraAudio::PlaySound("star_woosh");
    // The icon is looked up again after each wait because it may have been destroyed. The routine
    // carries on without it, so the counts still add up and the others are not left waiting.
    // Without an experience bar the icon just shrinks in place.
    if (engine::GameObject* go = icon.get()) {
        studio::MCAction::ScaleTo(go, engine::Vector3(0.6f, 0.6f, 0.6f), 0.5f);
        UiXpControl* xp = UiXpControl::instance();
        if (engine::Transform* target = xp != nullptr ? xp->FlyTarget() : nullptr) {
            studio::MCAction::Move(go, target->position(), 0.5f, tween::Ease::OutQuad);
        }
    }
    co_yield engine::WaitForSeconds{0.5f};
    studio::MirraAudio::PlaySound("star_add");
    if (engine::GameObject* go = icon.get()) {
        engine::Object::Destroy(go);
    }
    // Must come before FlyFinished, which does its work only once no icon is left.
    --totoalFlyAmount;
    FlyFinished();
}

void GameStorePopup::FlyFinished() {
    if (totoalFlyAmount >= 1) {
        return;
    }
    if (engine::GameObject* gray = tempGrayBg.get()) {
        gray->SetActive(false);
    }
    // Released before the bar is looked up, so touch returns even when there is no experience bar.
    _flyClothesHold.Release();
    UiXpControl* xp = UiXpControl::instance();
    if (xp == nullptr) {
        return;
    }
    xp->maxLayer = ComUiBarBase::oldMaxLayer;
    // On the map the bar only drops to its default layer. Elsewhere it first slides out and is
    // lowered when the slide ends, through a Ref because the bar may be gone by then.
    if (CurrentScene() == studio::MirraSceneID::Map) {
        xp->HideUiAtLowLayer(ComUiBarBase::kDefaultLayer);
        return;
    }
    engine::Ref<UiXpControl> bar(xp);
    xp->HideUiAtPosY(0.25f, [bar] {
        if (UiXpControl* b = bar.get()) {
            b->HideUiAtLowLayer(ComUiBarBase::kDefaultLayer);
        }
    });
}

} // namespace game
