/*
 * Flies a reward icon to a heads-up bar as a chain of unscaled delayed calls and tweens. The keyed
 * AddEffect picks the bar and builds the icon; the other overload saves the value, raises the bar
 * and stores a landing action on the icon. StartDelay, Fly and Land then follow one another by
 * timer, and Land or OnDestroy runs the stored action, whichever comes first. The delayed steps
 * hold engine::Ref handles and test them, since the bar or the icon may go in between.
 */
#include "game/ui/ComFlyEffectTool.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsConfig.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameResourceGLD.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ComUiBarBase.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/tween/Tween.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>

namespace game {

ComFlyEffectTool::Settings& ComFlyEffectTool::settings() { return studio::detail::World<Settings>(); }

namespace {

// Reward keys with a bar of their own; the bar registers under the same key.
bool HasOwnBar(const std::string& key) {
    static const char* const kKeys[] = {"SpeedXp",   "Energy", "HorsePower", "RiderPower", "StaminaXp",
                                        "Coin",      "XP",     "Metal",      "Gem",        "JumpXp"};
    return std::any_of(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return key == k; });
}

bool IsGoods(const std::string& key) {
    GameResourceGLD* resource = GameAssetsControl::gameResourceGLD();
    // Without the resource table no key counts as goods, so GetFlyToUiBar falls through to the XP
    // bar.
    if (resource == nullptr) {
        return false;
    }
    const auto& goods = resource->GetAllGoodsGLDData();
    return goods.find(key) != goods.end();
}

template <class F> void After(float seconds, F action) {
    // The last argument asks for unscaled time, so the chain goes on while the game is paused.
    tween::Tween::DelayedCall(seconds, std::move(action), true);
}

} // namespace

ComUiBarBase* ComFlyEffectTool::GetFlyToUiBar(const std::string& key) {
    // The fixed keys are tested first, so a key such as "Gem" reaches its own bar without a look
    // at the goods table.
    if (HasOwnBar(key)) {
        return ComUiBarBase::BarOfFlyType(key);
    }
    if (IsGoods(key)) {
        return ComUiBarBase::BarOfFlyType("Silo");
    }
    return ComUiBarBase::BarOfFlyType("XP");
}

ComFlyEffectTool* ComFlyEffectTool::GenerateFlyEffect(const std::string& key, engine::Transform* parent) {
    engine::GameObject* icon = nullptr;
    if (auto* templ = engine::Templates::Load(kTemplatePath)) {
        icon = engine::Object::Instantiate(templ, parent);
    } else {
        icon = engine::GameObject::Create(kTemplatePath, parent);
    }
    auto* tool = icon->GetComponent<ComFlyEffectTool>();
    if (tool == nullptr) {
        tool = icon->AddComponent<ComFlyEffectTool>();
    }
    // An icon without this child, or a key whose sprite does not load, still flies; it just lacks
    // the key's picture.
    if (engine::Transform* imageObject = icon->transform()->Find("FlyParent/ImageIcon")) {
        if (auto* image = imageObject->GetComponent<engine::Image>()) {
            const std::string path = GameGoodsConfig::GetObjectIcon(key);
            if (auto* sprite = engine::Resources::Load<engine::Sprite>(path)) {
                image->set_sprite(sprite);
            }
        }
    }
    tool->selfType = key;
    tool->sortLayer = settings().maxLayer;
    if (auto* canvas = icon->GetComponent<engine::Canvas>()) {
        // A nested canvas follows its parent's order unless it overrides sorting, so the flag has
        // to go with the order.
        canvas->set_overrideSorting(true);
        canvas->set_sortingOrder(settings().maxLayer);
    }
    return tool;
}

ComFlyEffectTool* ComFlyEffectTool::AddEffect(const std::string& key, engine::Vector3 position, int value,
                                              float startDelay, bool hideWhenFinished, bool save,
                                              ComUiBarBase* bar, std::function<void()> endAction) {
    if (bar == nullptr) {
        bar = GetFlyToUiBar(key);
    }
    if (bar == nullptr) {
        engine::Debug::LogError("ComFlyEffectTool->AddEffect: no heads-up bar shows [" + key +
                                "]; nothing flies");
        // A reward asked to be saved is owed whether or not its flight can be shown.
        if (save && value > 0) {
            if (GameGoodsControl* goods = GameGoodsControl::Instance()) {
                goods->SaveRewardData(fw::Pair<std::string, int>{key, value});
            } else {
                engine::Debug::LogError("ComFlyEffectTool->AddEffect: no goods control; the [" + key +
                                        "] reward of " + std::to_string(value) + " is not granted");
            }
        }
        // No landing will come to run the end action, so it runs here, before the call returns.
        if (endAction) {
            endAction();
        }
        return nullptr;
    }
    engine::Transform* parent = nullptr;
    if (auto* manager = ComPopupManager::Instance()) {
        parent = manager->transform();
    }
    ComFlyEffectTool* tool = GenerateFlyEffect(key, parent);
    // Set after parenting and as a world position, so the popup manager's own placement does not
    // shift the icon.
    tool->transform()->set_position(position);
    tool->showScale = settings().flyUiScale;
    // The icon shows at this size from now on, through the whole delay, unless autoScale makes
    // StartDelay shrink it to zero first.
    tool->transform()->set_localScale(tool->showScale);
    tool->flyValue = value;
    tool->delay = startDelay;
    // The amount travels twice: flyValue is what the bar counts up at the landing, the argument is
    // what it stores now. A value of 5 without save passes 0, so the bar animates by 5 and stores
    // nothing.
    AddEffect(bar, tool, hideWhenFinished, save ? value : 0, std::move(endAction));
    return tool;
}

void ComFlyEffectTool::AddEffect(ComUiBarBase* bar, ComFlyEffectTool* tool, bool hideWhenFinished,
                                 int savedValue, std::function<void()> endAction) {
    if (bar == nullptr || tool == nullptr) {
        engine::Debug::LogError("ComFlyEffectTool->AddEffect: no bar or no icon; nothing flies");
        if (endAction) {
            endAction();
        }
        return;
    }
    // Saved before anything moves: the reward stays even when the show is cut short.
    if (savedValue > 0) {
        bar->AddValueForSave(savedValue);
    }
    bar->curFlyUi = engine::Ref<ComFlyEffectTool>(tool);
    bar->ShowUiAtTopLayer();
    bar->ShowUiAtPosY(kBarSlideTime);

    engine::Ref<ComUiBarBase> barRef(bar);
    engine::Ref<ComFlyEffectTool> toolRef(tool);
    // The key is copied out of the icon because the finish step needs it 1.25 s after the landing,
    // when the icon may already be destroyed.
    const std::string key = tool->selfType;
    const int value = tool->flyValue;
    // Shared by the copies of the landing action, so a second run does nothing even through
    // another copy.
    auto finished = std::make_shared<bool>(false);
    tool->_landAction = [barRef, key, value, hideWhenFinished, endAction = std::move(endAction), finished] {
        if (*finished) {
            return;
        }
        *finished = true;
        if (ComUiBarBase* b = barRef.get()) {
            b->AddValueForEffect(value);
            b->ShakeScale();
        }
        // The settings callback runs first, then the caller's end action, then the bar's exit. The
        // bar may have gone by now, in which case the callback receives null for it.
        After(kFinishDelay, [barRef, key, hideWhenFinished, endAction] {
            ComUiBarBase* b = barRef.get();
            if (const auto& callback = settings().flyFinishedCallback) {
                callback(key, b);
            }
            if (endAction) {
                endAction();
            }
            if (hideWhenFinished && b != nullptr) {
                b->HideUiAtPosY(kBarSlideTime);
                // The bar drops to the low layer only after its 0.25 s slide, so it does not sink
                // behind other UI while still moving out.
                After(kBarSlideTime, [barRef] {
                    if (ComUiBarBase* later = barRef.get()) {
                        later->HideUiAtLowLayer(-1000);
                    }
                });
            }
        });
    };
    // The target is read after the bar's 0.25 s slide, because its position is not final before
    // that. If the bar has gone by then, toPos keeps the value it had and the icon flies there, so
    // the landing action still runs.
    After(kBarSlideTime, [barRef, toolRef] {
        ComFlyEffectTool* t = toolRef.get();
        if (t == nullptr) {
            return;
        }
        if (ComUiBarBase* b = barRef.get()) {
            t->toPos = b->FlyTarget()->position();
        }
        t->StartDelay();
    });
}

void ComFlyEffectTool::Start() {
    if (autoFlyAtStart) {
        StartDelay();
    }
}

void ComFlyEffectTool::StartDelay() {
    // An icon flies once: Start with autoFlyAtStart and AddEffect may both come here, and the
    // first call wins.
    if (_started) {
        return;
    }
    _started = true;
    // Negative delays count as zero, so one cannot shorten the other: delay 0.5 with flyDelay -0.2
    // waits 0.5 s. With autoScale the growth adds 0.2 s, and Fly begins after 0.7 s.
    float wait = std::max(0.0f, delay) + std::max(0.0f, flyDelay);
    engine::Ref<ComFlyEffectTool> self(this);
    if (autoScale) {
        transform()->set_localScale(engine::Vector3::zero());
        const engine::Vector3 to = showScale;
        engine::Ref<engine::Transform> t(transform());
        // The growth waits out the same delay as the flight and ends as Fly is due. The link stops
        // the tween once the transform is gone.
        tween::Tween::To([t] { return t ? t->localScale() : engine::Vector3::zero(); },
                         [t](engine::Vector3 v) {
                             if (t) {
                                 t->set_localScale(v);
                             }
                         },
                         to, kScaleTime)
            .SetDelay(wait)
            .SetUpdate(true)
            .SetLink([t] { return t.IsAlive(); });
        wait += kScaleTime;
    }
    After(wait, [self] {
        if (ComFlyEffectTool* tool = self.get()) {
            tool->Fly();
        }
    });
}

// Moves x and y with separate tweens of equal length, which bends the path: x runs evenly while y
// starts slowly and speeds up. Halfway through the 0.6 s the icon has covered half of the x
// distance but only an eighth of the y distance (0.5 cubed). The scale goes to targetScale over
// the same time.
void ComFlyEffectTool::Fly() {
    engine::Ref<engine::Transform> t(transform());
    auto alive = [t] { return t.IsAlive(); };
    const engine::Vector3 to = toPos;
    // Each setter reads the current position and changes its own axis alone; writing a position
    // captured earlier would undo the other tween's steps.
    auto axis = [t](int index) {
        return [t, index](float v) {
            if (t) {
                engine::Vector3 p = t->position();
                (index == 0 ? p.x : p.y) = v;
                t->set_position(p);
            }
        };
    };
    tween::Tween::To([t] { return t ? t->position().x : 0.0f; }, axis(0), to.x, kFlyTime)
        .SetEase(tween::Ease::Linear)
        .SetUpdate(true)
        .SetLink(alive);
    tween::Tween::To([t] { return t ? t->position().y : 0.0f; }, axis(1), to.y, kFlyTime)
        .SetEase(tween::Ease::InCubic)
        .SetUpdate(true)
        .SetLink(alive);
    tween::Tween::To([t] { return t ? t->localScale() : engine::Vector3::one(); },
                     [t](engine::Vector3 v) {
                         if (t) {
                             t->set_localScale(v);
                         }
                     },
                     targetScale, kFlyTime)
        .SetUpdate(true)
        .SetLink(alive);
    engine::Ref<ComFlyEffectTool> self(this);
    After(kFlyTime / 2.0f, [self] {
        if (self) {
            studio::MirraAudio::PlaySound("star_woosh");
        }
    });
    After(kFlyTime, [self] {
        if (ComFlyEffectTool* tool = self.get()) {
            tool->Land();
        }
    });
}

void ComFlyEffectTool::Land() {
    if (_landed) {
        return;
    }
    _landed = true;
    // Land is fired by its own timer, not by the end of the tweens, so the exact end position is
    // set here.
    transform()->set_position(toPos);
    studio::MirraAudio::PlaySound("star_add");
    // Listeners hear of the landing before the stored action makes the bar count up.
    endFlyEvent.Invoke(this);
    if (_landAction) {
        // Taken out and cleared before the call, so OnDestroy finds nothing left to run when the
        // icon is destroyed below.
        auto action = std::move(_landAction);
        _landAction = nullptr;
        action();
    }
    // The icon goes once its landing effect played.
    float life = 0.0f;
    // Without a particle system the life stays 0 and the icon is destroyed with no added delay.
    if (auto* particles = GetComponentInChildren<engine::ParticleSystem>()) {
        life = particles->main().duration;
    }
    engine::Object::Destroy(gameObject(), life);
}

void ComFlyEffectTool::OnDestroy() {
    // An icon gone before landing (its scene unloaded) still finishes the show, so the bar counts
    // up and whoever waits for the end action is not left waiting.
    if (_landAction) {
        auto action = std::move(_landAction);
        _landAction = nullptr;
        action();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComFlyEffectTool)

HF_TEMPLATE(game::ComFlyEffectTool::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::ComFlyEffectTool::kTemplatePath);
    root->AddComponent<game::ComFlyEffectTool>();
    // The child names must match the path "FlyParent/ImageIcon" that GenerateFlyEffect searches
    // for, or the icon gets no sprite.
    auto* flyParent = engine::GameObject::Create("FlyParent", root->transform());
    engine::GameObject::Create("ImageIcon", flyParent->transform())->AddComponent<engine::Image>();
    return root;
})
