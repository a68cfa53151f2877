#pragma once
// FashionOutfitDebugView: the ids of an outfit for testers: the first 12 characters of the outfit's
// storage key and of its contest entry's id (a shorter value whole); a label whose value is missing
// is hidden, and both are hidden outside god mode. Owned by the engine with its outfit view.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Text;
}

namespace online {
struct FCOutfitItemData;
}

namespace debugtools {

class FashionOutfitDebugView : public engine::MonoBehaviour {
    HF_COMPONENT(FashionOutfitDebugView, "debugtools::FashionOutfitDebugView")
public:
    static constexpr std::size_t kShownLength = 12;

    FashionOutfitDebugView() = default;
    FashionOutfitDebugView(const FashionOutfitDebugView& other)
        : engine::MonoBehaviour(other), m_TextLikeID(other.m_TextLikeID), m_TextWorkID(other.m_TextWorkID) {}

    engine::Ref<engine::Text> m_TextLikeID;
    engine::Ref<engine::Text> m_TextWorkID;

    void SetOutfitData(const online::FCOutfitItemData& outfitItemData);
};

} // namespace debugtools
