#pragma once
// DrawnShapeRecognizer: matches a finished one-finger stroke against the patterns in its list and
// reports the best pattern with a score from 0 (nothing alike) to 1 (the same shape). Patterns are
// point-list resources named in `patterns`; they are loaded on first use and cached by name. The
// stroke comes from drags handed to OnDragHandler (the scene connects a DragRecognizer's OnDrag), or
// whole through Recognize. An engine component; it lives with its object. Main thread only.

#include "runtime/base/Event.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/math/Vector2.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gestures {

struct DragGesture;

// The recognizer's answer for one stroke. `name` is empty (and `score` 0) when no pattern could be
// compared.
struct ShapeRecognitionResult {
    std::string name;
    float score = 0.0f;
    // Where the stroke ended, in screen points.
    engine::Vector2 position;
};

class DrawnShapeRecognizer : public engine::MonoBehaviour {
    HF_COMPONENT(DrawnShapeRecognizer, "gestures::DrawnShapeRecognizer")
public:
    DrawnShapeRecognizer() = default;
    DrawnShapeRecognizer(const DrawnShapeRecognizer& other) : engine::MonoBehaviour(other), patterns(other.patterns) {}

    // Resource names of the patterns to match; none means the list was never made.
    std::optional<std::vector<std::string>> patterns;

    // Raised once for each finished stroke of at least two points.
    base::Event<const ShapeRecognitionResult&> OnRecognized;

    // Collects the stroke; at its end, recognises it and raises OnRecognized.
    void OnDragHandler(const DragGesture& gesture);
    // The best pattern of the list for the stroke.
    ShapeRecognitionResult Recognize(std::span<const engine::Vector2> stroke);
    // Adds a pattern made in code under a name (used instead of the resource of that name).
    void SetPatternPoints(const std::string& name, std::span<const engine::Vector2> points);

private:
    const std::vector<engine::Vector2>* Pattern(const std::string& name);

    std::vector<engine::Vector2> m_Stroke;
    // Prepared points by pattern name; an entry without points is a pattern that failed to load.
    std::map<std::string, std::vector<engine::Vector2>> m_Cache;
};

} // namespace gestures
