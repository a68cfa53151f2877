#pragma once
// LineRenderer: a polyline through points with widths and colours at both ends. Holds its values.
// Owned like every component by the engine's registry.

#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/render/Renderer.h"

#include <span>
#include <vector>

namespace engine {

class LineRenderer : public Renderer {
    HF_COMPONENT(LineRenderer, "engine::LineRenderer")
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer&) = default;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; below 0 counts as 0.
    void set_positionCount(int count);
    // Outside 0..positionCount-1 is logged and ignored (reads give zero).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    // Sets the count to the number of points.
    void SetPositions(std::span<const Vector3> positions);
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    float startWidth() const { return startWidth_; }
    void set_startWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void set_endWidth(float w) { endWidth_ = w; }
    float widthMultiplier() const { return widthMultiplier_; }
    void set_widthMultiplier(float m) { widthMultiplier_ = m; }
    Color startColor() const { return startColor_; }
    void set_startColor(Color c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void set_endColor(Color c) { endColor_ = c; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void set_useWorldSpace(bool v) { useWorldSpace_ = v; }
    bool loop() const { return loop_; }
    void set_loop(bool v) { loop_ = v; }
    int numCapVertices() const { return numCapVertices_; }
    void set_numCapVertices(int n) { numCapVertices_ = n; }
    int numCornerVertices() const { return numCornerVertices_; }
    void set_numCornerVertices(int n) { numCornerVertices_ = n; }

private:
    std::vector<Vector3> positions_{Vector3::zero(), Vector3(0.0f, 0.0f, 1.0f)};
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    float widthMultiplier_ = 1.0f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    bool useWorldSpace_ = true;
    bool loop_ = false;
    int numCapVertices_ = 0;
    int numCornerVertices_ = 0;
};

} // namespace engine
