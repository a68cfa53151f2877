#include "debug/tools/FashionOutfitDebugView.h"

#include "online/contest/game/PlayerOutfitDataCache.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/CommonDebugData.h"

namespace debugtools {

namespace {
void FashionOutfitDebugViewShow(engine::Text* label, const std::string& value) {
    if (label == nullptr) {
        return;
    }
    label->gameObject()->SetActive(!value.empty() && studio::CommonDebugData::IsGodMode());
    label->set_text(value.substr(0, FashionOutfitDebugView::kShownLength));
}
} // namespace

void FashionOutfitDebugView::SetOutfitData(const online::FCOutfitItemData& outfitItemData) {
    FashionOutfitDebugViewShow(m_TextLikeID.get(), outfitItemData.key);
    FashionOutfitDebugViewShow(m_TextWorkID.get(), outfitItemData.workData.work_id);
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::FashionOutfitDebugView)
