#pragma once
// The backend debug panel's small buttons: copying the whole cached backend document, sending the
// backend's test analytics events, and the persistent-folder button, which has nothing to open
// here and hides itself. Each acts only while the global debug switch is on. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Button;
}

namespace debugtools {

class BEDebugCopyEventData : public engine::MonoBehaviour {
    HF_COMPONENT(BEDebugCopyEventData, "debugtools::BEDebugCopyEventData")
public:
    BEDebugCopyEventData() = default;
    BEDebugCopyEventData(const BEDebugCopyEventData& other) = default;

    void Start() override;
    // Copies "backend.json" from persistent storage to the clipboard and shows a tip.
    void OnClick();
};

class BETestEventTrigger : public engine::MonoBehaviour {
    HF_COMPONENT(BETestEventTrigger, "debugtools::BETestEventTrigger")
public:
    BETestEventTrigger() = default;
    BETestEventTrigger(const BETestEventTrigger&) = default;

    // 1: "kpl_trigger_sale"; 3: "bePromotionRecord" with "beParentID" 10; others nothing.
    int actionType = 0;

    void Start() override;
    void OnClick();
};

class BEDebugOpenPersistentFolder : public engine::MonoBehaviour {
    HF_COMPONENT(BEDebugOpenPersistentFolder, "debugtools::BEDebugOpenPersistentFolder")
public:
    BEDebugOpenPersistentFolder() = default;
    BEDebugOpenPersistentFolder(const BEDebugOpenPersistentFolder& other) = default;

    void Start() override;
};

} // namespace debugtools
