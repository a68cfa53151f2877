#pragma once
// BEDebugInfoItem: one line of the backend's on-screen log (BEDebug): the studio log's line
// (sizing, colours, the double tap that copies the text and flashes the background) made from
// its own template, with the pending first tap open to the log. Owned by the engine, as a child
// of the log's content; the log keeps Refs to its lines.

#include "studio/core/debug/MWDebugInfoItem.h"

#include <string>

namespace engine {
class Transform;
} // namespace engine

namespace debugtools {

class BEDebugInfoItem : public studio::MWDebugInfoItem {
    HF_COMPONENT(BEDebugInfoItem, "debugtools::BEDebugInfoItem")
public:
    static constexpr const char* TemplatePath = "BEDebugInfoItem";

    BEDebugInfoItem() = default;
    BEDebugInfoItem(const BEDebugInfoItem& other) = default;

    // A new line under the parent; null when the template cannot be made (logged).
    static BEDebugInfoItem* Create(const std::string& text, float width, engine::Transform* parent);

    // Whether a first tap waits for its second; ending the wait (the next tap arms again).
    using studio::MWDebugInfoItem::InWaitDoubleClick;
    using studio::MWDebugInfoItem::StopDoubleClick;
};

} // namespace debugtools
