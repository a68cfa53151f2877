/*
 * Makes a log line from its template, casts it to this class and fills it only when that cast
 * succeeds.
 */
#include "debug/tools/BEDebugInfoItem.h"

namespace debugtools {

BEDebugInfoItem* BEDebugInfoItem::Create(const std::string& text, float width, engine::Transform* parent) {
    auto* item = dynamic_cast<BEDebugInfoItem*>(InstantiateLine(TemplatePath, "BEDebugInfoItem", parent));
    if (item != nullptr) {
        item->InitInfo(text, width);
    }
    return item;
}

} // namespace debugtools
HF_REGISTER_COMPONENT(debugtools::BEDebugInfoItem)
