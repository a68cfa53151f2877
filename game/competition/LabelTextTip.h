#pragma once
// LabelTextTip: the text line of one outfit demand in the demand tip popup: the clothes type (or
// "Any"), then its first colour label and first style label, each localised. Made from the
// template "LabelTextTip"; owned by the engine, it lives with the popup's list.

#include "game/competition/LabelDemandStruct.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Text;
class Transform;
} // namespace engine

namespace game {

class LabelTextTip : public engine::MonoBehaviour {
    HF_COMPONENT(LabelTextTip, "game::LabelTextTip")
public:
    static constexpr const char* kTemplatePath = "LabelTextTip";

    LabelTextTip() = default;
    LabelTextTip(const LabelTextTip&) = default;

    engine::Ref<engine::Text> m_content;
    LabelDemandStruct m_data;

    static LabelTextTip* Create(const LabelDemandStruct& demand, engine::Transform* parent);
    // "txt_label_{0}" of the type (or "Any"), then "," and the first colour label, then "," and the
    // first style label, each localised.
    static std::string DemandText(const LabelDemandStruct& demand);
    // The localised "txt_label_{0}" of a name.
    static std::string Label(const std::string& name);
};

} // namespace game
