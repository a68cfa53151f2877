/*
 * Gives the debug panel's small buttons their actions. At Start two of the components attach their
 * OnClick to the Button on their own object: one copies the cached backend document to the
 * clipboard, the other sends the test event chosen by actionType. The remaining one only hides its
 * object.
 */
#include "debug/tools/BEDebugButtons.h"

#include "analytics/MirraFlurry.h"
#include "debug/tools/BEDebugTip.h"
#include "online/liveops/BERawDataLoader.h"
#include "runtime/engine/app/GUIUtility.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"
#include "studio/core/debug/CommonDebugData.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace debugtools {

namespace {
void BEDebugButtonsWire(engine::MonoBehaviour* owner, std::function<void()> action) {
    // An object without a Button is left unwired; OnClick can still be called directly.
    if (auto* button = owner->gameObject()->GetComponent<engine::Button>()) {
        button->onClick().AddListener(std::move(action));
    }
}
} // namespace

void BEDebugCopyEventData::Start() {
    BEDebugButtonsWire(this, [this] { OnClick(); });
}

void BEDebugCopyEventData::OnClick() {
    // Read at each click rather than at Start, so the switch also affects buttons already wired.
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    const std::string path = online::BERawDataLoader::BEDataFilePath();
    std::error_code ec;
    std::ifstream in;
    // The error_code form reports failure without throwing. A missing file or a directory leaves
    // the stream closed, which leads to the failure tip below.
    if (std::filesystem::is_regular_file(path, ec)) {
        in.open(path, std::ios::binary);
    }
    if (!in.is_open() || !in) {
        BEDebugTip::Create("copy failed: " + path);
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    engine::GUIUtility::set_systemCopyBuffer(text.str());
    BEDebugTip::Create("copy success: loadPath");
}

void BETestEventTrigger::Start() {
    BEDebugButtonsWire(this, [this] { OnClick(); });
}

void BETestEventTrigger::OnClick() {
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    switch (actionType) {
    case 1:
        analytics::MirraFlurry::LogEventDeltaDNA("kpl_trigger_sale", {});
        break;
    case 3:
        analytics::MirraFlurry::LogEventDeltaDNA("bePromotionRecord", {{"beParentID", 10}});
        break;
    default:
        break;
    }
}

void BEDebugOpenPersistentFolder::Start() { gameObject()->SetActive(false); }

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::BEDebugCopyEventData)
HF_REGISTER_COMPONENT(debugtools::BETestEventTrigger)
HF_REGISTER_COMPONENT(debugtools::BEDebugOpenPersistentFolder)
