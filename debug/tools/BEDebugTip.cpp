/*
 * Shows one tip and removes it after a while. Create drops the current tip, instantiates the
 * template, records the new tip as current and then sets its text and hold time; Start begins the
 * wait that ends in its destruction.
 */
#include "debug/tools/BEDebugTip.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/core/util/MirraLoad.h"

namespace debugtools {

namespace {
struct BEDebugTipWorld {
    engine::Ref<BEDebugTip> _this;
};
BEDebugTipWorld& BEDebugTipState() { return studio::detail::World<BEDebugTipWorld>(); }
} // namespace

BEDebugTip* BEDebugTip::Instance() { return BEDebugTipState()._this.get(); }

BEDebugTip* BEDebugTip::Create(const std::string& text, float holdTime) {
    BEDebugTipWorld& world = BEDebugTipState();
    if (BEDebugTip* old = world._this.get()) {
        // Cleared first, so the old tip's OnDestroy finds nothing of its own to clear.
        world._this = nullptr;
        engine::Object::DestroyImmediate(old->gameObject());
    }
    // If this fails, the old tip is already gone and no tip is current.
    auto* tip = studio::MirraLoad::Instantiate<BEDebugTip>(kTemplate, nullptr, studio::MirraLoad::TransStayOption::Non);
    if (tip == nullptr) {
        engine::Debug::LogError(std::string("BEDebugTip->Create: no template \"") + kTemplate + "\"");
        return nullptr;
    }
    world._this = engine::Ref<BEDebugTip>(tip);
    tip->Init(text, holdTime);
    return tip;
}

void BEDebugTip::Init(const std::string& text) {
    if (m_TipTxt) {
        m_TipTxt->set_text(text);
    }
}

void BEDebugTip::Init(const std::string& text, float holdTime) {
    m_HoldTime = holdTime;
    Init(text);
}

void BEDebugTip::Start() { StartCoroutine(HoldThenDestroy()); }

engine::Routine BEDebugTip::HoldThenDestroy() {
    co_yield engine::WaitForSeconds{m_HoldTime};
    engine::Object::Destroy(gameObject());
}

void BEDebugTip::OnDestroy() {
    BEDebugTipWorld& world = BEDebugTipState();
    // A tip that is no longer current must leave the newer one's record alone.
    if (world._this.get() == this) {
        world._this = nullptr;
    }
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::BEDebugTip)
