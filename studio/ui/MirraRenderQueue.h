#pragma once
// MirraRenderQueue: a render queue given as one of the engine's standard queues plus an offset, as
// scene data sets it. A value type.

#include "runtime/engine/render/RenderQueue.h"

namespace studio {

class MirraRenderQueue {
public:
    explicit MirraRenderQueue(engine::RenderQueue queue = engine::RenderQueue::Transparent, int offset = 0)
        : m_Queue(queue), m_Offset(offset) {}

    void Set(engine::RenderQueue queue, int offset = 0) {
        m_Queue = queue;
        m_Offset = offset;
    }
    engine::RenderQueue Queue() const { return m_Queue; }
    int Offset() const { return m_Offset; }
    int Value() const { return GetQueueValue(m_Queue) + m_Offset; }

    // Background, AlphaTest, Transparent and Overlay by their numbers; anything else (Geometry,
    // GeometryLast or a plain number) counts from 2000.
    static int GetQueueValue(engine::RenderQueue queue) {
        switch (queue) {
        case engine::RenderQueue::Background:
            return 1000;
        case engine::RenderQueue::AlphaTest:
            return 2450;
        case engine::RenderQueue::Transparent:
            return 3000;
        case engine::RenderQueue::Overlay:
            return 4000;
        default:
            return 2000;
        }
    }

    engine::RenderQueue m_Queue;
    int m_Offset;
};

} // namespace studio
