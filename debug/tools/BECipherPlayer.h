#pragma once
// BECipherPlayer: the backend-mode switch's gesture detector. It watches for a fixed sequence of
// touches on the screen's corner and edge zones (anchors); each matching touch must follow the last
// within the timeout. When the whole sequence is touched, OnMatchAction runs and the watch goes on.
// Positions are screen pixels (origin bottom-left). They are taken relative to the parent's
// rectangle, seen through its canvas's camera; with no parent rectangle, relative to the whole
// screen. Owned by the engine; made from its template under the backend's own object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

namespace debugtools {

enum class MirraVCSAlignX { None = 0, Left = 1, Center = 2, Right = 4 };
enum class MirraVCSAlignY { None = 0, Upper = 16, Middle = 32, Lower = 64 };
enum class MirraVCSAnchor {
    None = 0,
    UpperLeft = 17,
    UpperCenter = 18,
    UpperRight = 20,
    MiddleLeft = 33,
    MiddleCenter = 34,
    MiddleRight = 36,
    LowerLeft = 65,
    LowerCenter = 66,
    LowerRight = 68,
};

class BECipherPlayer : public engine::MonoBehaviour {
    HF_COMPONENT(BECipherPlayer, "debugtools::BECipherPlayer")
public:
    static constexpr const char* kTemplate = "BECipherPlayer";

    BECipherPlayer() = default;
    BECipherPlayer(const BECipherPlayer& other) : engine::MonoBehaviour(other), OnMatchAction(other.OnMatchAction) {}

    std::function<void()> OnMatchAction;

    // Feeds one touch in screen pixels.
    void TouchPosition(float x, float y);
    void ResetMatchQueue();
    MirraVCSAnchor GetTouchPoint(float x, float y) const;
    static MirraVCSAnchor GetAnchor(MirraVCSAlignX x, MirraVCSAlignY y);

    static const std::vector<MirraVCSAnchor>& DetectSequence();

    void Start() override;
    void Update() override;

private:
    // Forgets the touches matched so far; the next touch starts the sequence again.
    void RestartMatch();

    engine::Ref<engine::RectTransform> m_ParentRectTransform;
    // The canvas above the parent; its camera (none on an overlay canvas) turns screen points into
    // rays.
    engine::Ref<engine::Canvas> m_ParentCanvas;
    float _detectBoundsX = 0.15f;
    float _detectBoundsY = 0.15f;
    float _detectTimeout = 2.0f;
    int _detectTotalCount = 0;
    std::vector<MirraVCSAnchor> _matchQueue;
    int _matchQueueStartIndex = 0;
    int _matchedCount = 0;
    float _lastMatchTime = 0.0f;
};

} // namespace debugtools
