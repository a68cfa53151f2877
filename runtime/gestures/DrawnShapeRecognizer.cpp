#include "runtime/gestures/DrawnShapeRecognizer.h"

#include "runtime/gestures/DragRecognizer.h"
#include "runtime/gestures/StrokeMatching.h"

#include <limits>

HF_REGISTER_COMPONENT(gestures::DrawnShapeRecognizer)

namespace gestures {

void DrawnShapeRecognizer::OnDragHandler(const DragGesture& gesture) {
    if (auto stroke = matching::CollectStroke(m_Stroke, gesture)) {
        const ShapeRecognitionResult result = Recognize(*stroke);
        OnRecognized.Invoke(result);
    }
}

ShapeRecognitionResult DrawnShapeRecognizer::Recognize(std::span<const engine::Vector2> stroke) {
    ShapeRecognitionResult result;
    if (!stroke.empty()) {
        result.position = stroke.back();
    }
    if (!patterns) {
        return result;
    }
    const std::vector<engine::Vector2> prepared = matching::Prepare(stroke);
    if (prepared.empty()) {
        return result;
    }
    float best = std::numeric_limits<float>::infinity();
    for (const std::string& name : *patterns) {
        const std::vector<engine::Vector2>* pattern = Pattern(name);
        if (!pattern) {
            continue;
        }
        const float distance = matching::PathDistance(prepared, *pattern);
        if (distance < best) {
            best = distance;
            result.name = name;
        }
    }
    result.score = result.name.empty() ? 0.0f : matching::ScoreFromDistance(best);
    return result;
}

void DrawnShapeRecognizer::SetPatternPoints(const std::string& name, std::span<const engine::Vector2> points) {
    m_Cache[name] = matching::Prepare(points);
}

const std::vector<engine::Vector2>* DrawnShapeRecognizer::Pattern(const std::string& name) {
    auto it = m_Cache.find(name);
    if (it == m_Cache.end()) {
        std::optional<std::vector<engine::Vector2>> loaded = matching::LoadPrepared(name, kTypeName);
        it = m_Cache.emplace(name, loaded ? std::move(*loaded) : std::vector<engine::Vector2>()).first;
    }
    return it->second.empty() ? nullptr : &it->second;
}

} // namespace gestures
