/*
 * Keeps one live bar per concrete class, and one per reward key, in two shared maps, and gives
 * derived bars their slides, record writes and number counts. Registering claims the entries and
 * reads the first value; unregistering gives back only entries that still point at this bar. A
 * stored change runs through ReadValue, Added, WriteValue and SaveRecord, while the shown value
 * catches up separately through RefreshValue. Tween callbacks hold an engine Ref and test it
 * before use, because the object can be destroyed while a tween runs.
 */
#include "game/ui/ComUiBarBase.h"

#include "game/ui/ComFlyEffectTool.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/tween/Tween.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/IMirraSceneGlobalData.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

namespace game {

namespace {
struct BarInstances {
    // Keyed by the concrete type, so two different bar classes never compete for one slot.
    std::map<std::type_index, engine::Ref<ComUiBarBase>> slots;
    std::map<std::string, engine::Ref<ComUiBarBase>> byFlyType;
};
BarInstances& Instances() {
    return studio::detail::World<BarInstances>();
}
} // namespace

ComUiBarBase* ComUiBarBase::BarOfFlyType(const std::string& key) {
    auto& byType = Instances().byFlyType;
    // Looked up with find, so asking for an unknown key adds no entry. A bar already waiting to be
    // destroyed counts as absent, even though its Ref still resolves.
    auto it = byType.find(key);
    ComUiBarBase* bar = it == byType.end() ? nullptr : it->second.get();
    return bar != nullptr && !bar->IsDestroyPending() ? bar : nullptr;
}

engine::Transform* ComUiBarBase::FlyTarget() const {
    engine::Transform* icon = flyIcon.get();
    return icon != nullptr ? icon : transform();
}

void ComUiBarBase::Awake() {
    fw::GameView::Awake();
    // The localised max text when the language has one; a missing key reads as the key itself.
    const std::string text = studio::GameLocalization::Get(kMaxTextKey);
    // An empty or missing text leaves the default in maxTxt, so the label is never a raw key.
    if (!text.empty() && text != kMaxTextKey) {
        maxTxt = text;
    }
}

void ComUiBarBase::Start() {
    fw::GameView::Start();
    HideUiAtLowLayer(kDefaultLayer);
}

void ComUiBarBase::ShowUiAtTopLayer() {
    _atTopLayer = true;
    _sortLayer = maxLayer;
    if (auto* canvas = GetComponent<engine::Canvas>()) {
        canvas->set_overrideSorting(true);
        canvas->set_sortingOrder(_sortLayer);
    }
}

void ComUiBarBase::HideUiAtLowLayer(int layer) {
    _atTopLayer = false;
    // The sentinel maps to oldMinLayer (21); another value, say 23, is used as it stands. The
    // layer is recorded even when the bar has no canvas.
    _sortLayer = layer == kDefaultLayer ? oldMinLayer : layer;
    if (auto* canvas = GetComponent<engine::Canvas>()) {
        canvas->set_sortingOrder(_sortLayer);
    }
}

void ComUiBarBase::SlideTo(float to, float seconds, std::function<void()> endAc, bool endRunning,
                           bool sideways) {
    engine::Transform* t = transform();
    if (endRunning) {
        // The ended slide's own action still runs: its caller waits for it.
        tween::Tween::Kill(this, true);
    }
    auto read = [sideways](const engine::Vector3& p) { return sideways ? p.x : p.y; };
    auto write = [sideways](engine::Vector3& p, float v) { (sideways ? p.x : p.y) = v; };
    // With no duration the bar jumps and the action runs before SlideTo returns, so a caller must
    // be ready for it synchronously.
    if (seconds <= 0.0f) {
        engine::Vector3 p = t->localPosition();
        write(p, to);
        t->set_localPosition(p);
        if (endAc) {
            endAc();
        }
        return;
    }
    engine::Ref<engine::Transform> ref(t);
    auto handle = tween::Tween::To([ref, read] { return ref ? read(ref->localPosition()) : 0.0f; },
                                   [ref, write](float v) {
                                       if (ref) {
                                           // The position is read again on each step and only one
                                           // axis replaced, so changes made elsewhere to the other
                                           // axes survive the slide.
                                           engine::Vector3 p = ref->localPosition();
                                           write(p, v);
                                           ref->set_localPosition(p);
                                       }
                                   },
                                   to, seconds)
                      .SetUpdate(true)
                      .SetTarget(this)
                      .SetEase(tween::Ease::OutQuad)
                      .SetLink([ref] { return ref.IsAlive(); });
    if (endAc) {
        handle.OnComplete(std::move(endAc));
    }
}

void ComUiBarBase::ShowUiAtPosY(float seconds, std::function<void()> pEndAc) {
    SlideTo(showPosY, seconds, std::move(pEndAc), true);
}
void ComUiBarBase::HideUiAtPosY(float seconds, std::function<void()> pEndAc) {
    SlideTo(hidePosY, seconds, std::move(pEndAc), false);
}

void ComUiBarBase::ShakeScale() {
    engine::Transform* icon = FlyTarget();
    // From rest to 1.3 and back once, whatever a previous shake left.
    icon->set_localScale(engine::Vector3::one());
    engine::Ref<engine::Transform> ref(icon);
    // Two yoyo loops of 0.1 s give one rise from 1 to 1.3 and one return to 1, 0.2 s in total.
    tween::Tween::To([ref] { return ref ? ref->localScale() : engine::Vector3::one(); },
                     [ref](engine::Vector3 v) {
                         if (ref) {
                             ref->set_localScale(v);
                         }
                     },
                     engine::Vector3(1.3f, 1.3f, 1.3f), 0.1f)
        .SetEase(tween::Ease::Linear)
        .SetLoops(2, tween::LoopType::Yoyo)
        .SetUpdate(true)
        .SetLink([ref] { return ref.IsAlive(); });
}

engine::Ref<ComUiBarBase>& ComUiBarBase::Slot(std::type_index type) {
    // Indexing creates an empty Ref for a type not seen before, and the returned reference lets
    // registration assign straight into the map.
    return Instances().slots[type];
}

ComUiBarBase* ComUiBarBase::Claimed(std::type_index type) {
    ComUiBarBase* bar = Slot(type).get();
    return bar != nullptr && !bar->IsDestroyPending() ? bar : nullptr;
}

void ComUiBarBase::OnRegister() {
    fw::GameView::OnRegister();
    if (updateInstance) {
        // typeid(*this) gives the derived class, which is what makes the static_cast in InstanceOf
        // valid.
        ComUiBarBase* current = Claimed(typeid(*this));
        if (current != nullptr && current != this) {
            // The duplicate leaves before claiming anything: _registered stays false, the key map
            // is untouched and no value is read.
            engine::Object::Destroy(this);
            return;
        }
        Slot(typeid(*this)) = engine::Ref<ComUiBarBase>(this);
        _registered = true;
        if (const std::string key = FlyType(); !key.empty()) {
            // The latest bar to register for a key takes it over, even from a bar of another
            // class.
            Instances().byFlyType[key] = engine::Ref<ComUiBarBase>(this);
        }
    }
    RefreshValue();
}

void ComUiBarBase::OnUnRegister() {
    // Compared with this first, so a rejected duplicate going away does not clear the slot of the
    // bar that won it.
    if (Slot(typeid(*this)).get() == this) {
        Slot(typeid(*this)) = {};
    }
    if (const std::string key = FlyType(); !key.empty()) {
        auto& byType = Instances().byFlyType;
        if (auto it = byType.find(key); it != byType.end() && it->second.get() == this) {
            byType.erase(it);
        }
    }
    tween::Tween::Kill(this);
    fw::GameView::OnUnRegister();
}

int ComUiBarBase::Added(GameRecordStateModel& record, int amount) {
    // Summed in 64 bits because the int sum could overflow before the clamp: 2147483000 + 1000 is
    // stored as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(ReadValue(record)) + amount;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void ComUiBarBase::AddValueForSave(int pValue) {
    if (!recordStateModel) {
        return;
    }
    // Added only computes the new value; nothing changes in the record until WriteValue, which
    // must come before the save.
    WriteValue(*recordStateModel, Added(*recordStateModel, pValue));
    SaveRecord();
}

void ComUiBarBase::SaveRecord() {
    // A failed save is only logged; the value already written stays in the record model.
    if (recordStateModel && !recordStateModel->SaveState()) {
        engine::Debug::LogError(std::string("ComUiBarBase->SaveRecord: the game record was not saved (") +
                                GetTypeName() + ")");
    }
}

bool CountPlaysSound(long long shown, long long target) {
    // From 100, a target of 50 plays (a drop of exactly 50), 51 is silent, and an unchanged value
    // is silent too.
    return target > shown || target - shown <= -50;
}

void ComUiBarBase::SaveCrossDeviceOnMap() {
    auto scenes = studio::MirraRoot::TryGetInstance<studio::IMirraSceneGlobalData>();
    // Both the scene data and the map scene are required, so a call made before the scene data
    // exists does nothing.
    if (scenes != nullptr && scenes->CurSceneID() == studio::MirraSceneID::Map) {
        CrossDeviceSaveHook();
    }
}

void ComUiBarBase::StartCount(int start, int target, const void* tag, std::function<void(double)> show,
                              std::function<void()> onEnd) {
    if (_playAudio && CountPlaysSound(start, target)) {
        studio::MirraAudio::PlayOnTarget(gameObject(), kCounterSound, true);
    }
    // Converted to double before subtracting, since the difference of two ints can exceed the int
    // range. From 100 to 300 the span is 200, so a factor of 0.5 shows 200.
    const double span = static_cast<double>(target) - start;
    // Shared by the getter and setter, which outlive this call.
    auto factor = std::make_shared<float>(0.0f);
    engine::Ref<ComUiBarBase> self(this);
    tween::Tween::To([factor] { return *factor; },
                     [self, factor, start, span, show](float v) {
                         *factor = v;
                         if (self) {
                             show(start + static_cast<double>(v) * span);
                         }
                     },
                     1.0f, kCountSeconds)
        .SetEase(tween::Ease::Linear)
        .SetTarget(tag)
        .SetLink([self] { return self.IsAlive(); })
        .OnComplete([self, target, show = std::move(show), onEnd = std::move(onEnd)] {
            if (self) {
                // Shows the exact target, free of the rounding in the float factor, before onEnd
                // runs.
                show(target);
                if (onEnd) {
                    onEnd();
                }
            }
        });
}

void ComUiBarBase::StopCount(const void* tag) {
    // The sound is tied to the bar's object and not to the tag, unlike the tween.
    studio::MirraAudio::StopOnTarget(gameObject());
    tween::Tween::Kill(tag);
}

bool ComUiBarBase::CheckHaveEnoughValue(int, bool) {
    // The base has no price to check, so it approves every amount; the overload below likewise
    // answers 1 before returning.
    return true;
}

void ComUiBarBase::CheckHaveEnoughValue(int, const std::function<void(int)>& pResultAc, bool) {
    if (pResultAc) {
        pResultAc(1);
    }
}

void ComUiBarBase::AddValueForEffect(int) {
    RefreshValue();
}

void ComUiBarBase::RefreshValue() {
    if (recordStateModel) {
        // Without a record the last shown value is kept.
        _shownValue = ReadValue(*recordStateModel);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComUiBarBase)
