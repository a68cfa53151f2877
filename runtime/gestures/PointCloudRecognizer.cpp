/*
 * Names the template whose cloud of points lies nearest to a finished stroke. Drag reports build
 * up m_Stroke until the drag ends; the whole stroke then goes through Recognize, and the result is
 * raised even when nothing matched. Templates are prepared once when added, strokes when
 * recognised.
 */
#include "runtime/gestures/PointCloudRecognizer.h"

#include "runtime/gestures/DragRecognizer.h"
#include "runtime/gestures/StrokeMatching.h"

#include <limits>

HF_REGISTER_COMPONENT(gestures::PointCloudRecognizer)

namespace gestures {

bool PointCloudRecognizer::AddTemplate(const std::string& resourcePath) {
    std::optional<std::vector<engine::Vector2>> points = matching::LoadPrepared(resourcePath, kTypeName);
    if (!points) {
        return false;
    }
    m_Templates.push_back(Template{resourcePath, std::move(*points)});
    return true;
}

void PointCloudRecognizer::AddTemplatePoints(const std::string& name, std::span<const engine::Vector2> points) {
    std::vector<engine::Vector2> prepared = matching::Prepare(points);
    // Points without extent prepare to an empty list and are dropped here without a report.
    if (!prepared.empty()) {
        m_Templates.push_back(Template{name, std::move(prepared)});
    }
}

std::vector<std::string> PointCloudRecognizer::TemplateNames() const {
    std::vector<std::string> names;
    for (const Template& t : m_Templates) {
        names.push_back(t.name);
    }
    return names;
}

void PointCloudRecognizer::OnDragHandler(const DragGesture& gesture) {
    if (auto stroke = matching::CollectStroke(m_Stroke, gesture)) {
        const PointCloudGesture result = Recognize(*stroke);
        OnCustomGesture.Invoke(result);
    }
}

PointCloudGesture PointCloudRecognizer::Recognize(std::span<const engine::Vector2> stroke) const {
    PointCloudGesture result;
    if (!stroke.empty()) {
        result.Position = stroke.back();
    }
    // The stroke gets the same preparation as the templates, so its place and size on screen don't
    // affect the match.
    const std::vector<engine::Vector2> prepared = matching::Prepare(stroke);
    if (prepared.empty()) {
        return result;
    }
    float best = std::numeric_limits<float>::infinity();
    for (const Template& t : m_Templates) {
        const float distance = matching::CloudDistance(prepared, t.points);
        // Strictly less: of two equally close templates the one added first wins, and an infinite
        // distance is not taken.
        if (distance < best) {
            best = distance;
            result.RecognizedTemplate = t.name;
        }
    }
    if (!result.RecognizedTemplate.empty()) {
        result.MatchDistance = best;
        result.MatchScore = matching::ScoreFromDistance(best);
    }
    return result;
}

} // namespace gestures
