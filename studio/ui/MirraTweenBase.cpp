/*
 * Runs one tween at a time for a component whose subclass supplies the start value through
 * TweenInit and the animation through TweenRun. Tween prepares the value, cancels the previous run
 * and starts a new one towards the opposite end; on completion OnRunComplete follows the wrap mode
 * and ends, or calls Tween again. m_StartByReversed holds the starting end, m_IsInited tells
 * whether a start value has been applied, and m_LastTweenId is -1 when there is nothing to stop.
 */
#include "studio/ui/MirraTweenBase.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/tween/Tween.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <limits>

namespace studio {

namespace {

// Ids unique within the engine world, so a component cancels only its own tween.
struct TweenComponentIds {
    std::int32_t next = 0;
};

// Yields 1 up to the maximum minus 1, then 1 again, so an id is never the -1 that means no tween.
std::int32_t NextTweenId() {
    TweenComponentIds& ids = detail::World<TweenComponentIds>();
    if (ids.next >= std::numeric_limits<std::int32_t>::max() - 1) {
        ids.next = 0;
    }
    return ++ids.next;
}

} // namespace

// Subclasses pass their tween through here because TweenStop kills only tweens whose target is
// this object.
tween::TweenHandle MirraTweenBase::Bind(tween::TweenHandle handle) const {
    engine::Ref<engine::GameObject> alive(gameObject());
    handle.SetTarget(gameObject()).SetLink([alive] { return alive.get() != nullptr; });
    return handle;
}

void MirraTweenBase::OnEnable() {
    if (startAutomatically) {
        Tween({});
    }
}

void MirraTweenBase::Start() {
    Init();
}

// m_IsInited stays as it is, so after a run was cut off the next Tween goes on from the value
// reached.
void MirraTweenBase::OnDisable() {
    TweenStop();
}

void MirraTweenBase::Init() {
    if (!m_IsInited) {
        TweenInit(m_StartByReversed);
        m_IsInited = true;
    }
}

void MirraTweenBase::Init(bool reversed) {
    m_StartByReversed = reversed;
    TweenInit(reversed);
    m_IsInited = true;
}

bool MirraTweenBase::Tween(EndAction endAction) {
    if (!m_IsInited) {
        TweenInit(m_StartByReversed);
        m_IsInited = true;
    }
    TweenStop();
    std::optional<tween::TweenHandle> handle = TweenRun(!m_StartByReversed, tweenTime);
    if (!handle || handle->empty()) {
        if (endAction) {
            endAction();
        }
        return false;
    }
    m_LastTweenId = NextTweenId();
    engine::Ref<MirraTweenBase> self(this);
    handle->SetUpdate(ignoreTimeScale)
        .SetEase(tweenEaseType)
        .SetId(m_LastTweenId)
        .OnComplete([self, endAction] {
            if (MirraTweenBase* alive = self.get()) {
                alive->OnRunComplete(endAction);
            }
        });
    return true;
}

void MirraTweenBase::OnRunComplete(const EndAction& endAction) {
    switch (tweenWrapMode) {
    case MirraTweenWrapMode::Once:
        // Clearing the flag makes Init put the start value back before the end action runs.
        m_IsInited = false;
        Init();
        if (endAction) {
            endAction();
        }
        return;
    case MirraTweenWrapMode::PingPong:
        // A count of 3 gives three runs, falling to 2, 1 and 0; a negative one never reaches 0 and
        // repeats endlessly.
        if (m_TweenLoopCount > 0) {
            --m_TweenLoopCount;
        }
        if (m_TweenLoopCount != 0) {
            // No reset here: the way back starts where the last run ended.
            m_StartByReversed = !m_StartByReversed;
            Tween(endAction);
        } else if (endAction) {
            endAction();
        }
        return;
    case MirraTweenWrapMode::Loop:
        if (m_TweenLoopCount > 0) {
            --m_TweenLoopCount;
        }
        if (m_TweenLoopCount != 0) {
            // Makes Tween apply the start value again before the next pass.
            m_IsInited = false;
            Tween(endAction);
        } else if (endAction) {
            endAction();
        }
        return;
    default:
        if (endAction) {
            endAction();
        }
        return;
    }
}

bool MirraTweenBase::TweenLoop(bool reversed, std::int32_t loopCount, bool pingPong, EndAction endAction) {
    m_StartByReversed = reversed;
    m_TweenLoopCount = loopCount;
    tweenWrapMode = pingPong ? MirraTweenWrapMode::PingPong : MirraTweenWrapMode::Loop;
    return Tween(std::move(endAction));
}

bool MirraTweenBase::TweenOnce(bool reversed, bool reset, EndAction endAction) {
    m_StartByReversed = reversed;
    tweenWrapMode = reset ? MirraTweenWrapMode::Once : MirraTweenWrapMode::ClampForever;
    return Tween(std::move(endAction));
}

void MirraTweenBase::TweenStop() {
    if (m_LastTweenId != -1) {
        const void* self = gameObject();
        for (tween::TweenHandle& running : tween::Tween::TweensById(m_LastTweenId)) {
            // The id alone is not enough, since numbers repeat after the wrap.
            if (running.get() && running.get()->target == self) {
                running.Kill();
            }
        }
    }
    m_LastTweenId = -1;
}

} // namespace studio
