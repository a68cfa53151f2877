#pragma once
// PointCloudRecognizer: matches a finished stroke against point-cloud templates regardless of the
// order the points were drawn in, and reports the closest template. Templates are point-list
// resources added by name; the stroke comes from drags handed to OnDragHandler. Its results are
// reports: nothing decides on them. An engine component; it lives with its object. Main thread only.

#include "runtime/base/Event.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/math/Vector2.h"

#include <span>
#include <string>
#include <vector>

namespace gestures {

struct DragGesture;

// One recognised stroke; RecognizedTemplate is empty when there was no template to compare.
struct PointCloudGesture {
    std::string RecognizedTemplate;
    float MatchScore = 0.0f;
    float MatchDistance = 0.0f;
    // Where the stroke ended, in screen points.
    engine::Vector2 Position;
};

class PointCloudRecognizer : public engine::MonoBehaviour {
    HF_COMPONENT(PointCloudRecognizer, "gestures::PointCloudRecognizer")
public:
    PointCloudRecognizer() = default;
    PointCloudRecognizer(const PointCloudRecognizer& other)
        : engine::MonoBehaviour(other), m_Templates(other.m_Templates) {}

    base::Event<const PointCloudGesture&> OnCustomGesture;

    // Loads a template resource; false (logged) when it is missing or holds no shape.
    bool AddTemplate(const std::string& resourcePath);
    // Adds a template made in code.
    void AddTemplatePoints(const std::string& name, std::span<const engine::Vector2> points);
    void ClearTemplates() { m_Templates.clear(); }
    std::vector<std::string> TemplateNames() const;

    void OnDragHandler(const DragGesture& gesture);
    PointCloudGesture Recognize(std::span<const engine::Vector2> stroke) const;

private:
    struct Template {
        std::string name;
        std::vector<engine::Vector2> points;
    };
    std::vector<Template> m_Templates;
    std::vector<engine::Vector2> m_Stroke;
};

} // namespace gestures
