/*
 * Shows one short tip at a time and removes it when its countdown ends. Create makes or reuses the
 * current tip, Update counts it down, and OnDestroy clears the shared reference that Instance
 * reads.
 */
#include "debug/tools/BETipPopup.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/core/util/MirraLoad.h"

namespace debugtools {

namespace {
struct BETipPopupState {
    engine::Ref<BETipPopup> instance;
};
} // namespace

BETipPopup* BETipPopup::Instance() {
    return studio::detail::World<BETipPopupState>().instance.get();
}

BETipPopup* BETipPopup::Create(engine::Transform* parent, const std::string& text) {
    auto& state = studio::detail::World<BETipPopupState>();
    if (!state.instance) {
        state.instance =
            studio::MirraLoad::Instantiate<BETipPopup>(kTemplate, parent, studio::MirraLoad::TransStayOption::Non);
        if (!state.instance) {
            engine::Debug::LogError("BETipPopup->Create: no tip template");
            return nullptr;
        }
    }
    BETipPopup* tip = state.instance.get();
    // Done for a reused tip too, since this call may name a different parent from the one it was
    // made under.
    tip->transform()->SetParent(parent, false);
    if (tip->m_TipTxt) {
        tip->m_TipTxt->set_text(text);
    }
    tip->m_Remaining = kLifeSeconds;
    tip->m_Timing = true;
    return tip;
}

void BETipPopup::DestroyInstance() {
    if (BETipPopup* tip = Instance()) {
        engine::Object::Destroy(tip->gameObject());
    }
    // Cleared here as well as in OnDestroy, so Instance() gives null as soon as this returns.
    studio::detail::World<BETipPopupState>().instance = nullptr;
}

void BETipPopup::Update() {
    if (!m_Timing) {
        return;
    }
    m_Remaining -= engine::Time::deltaTime();
    if (m_Remaining <= 0) {
        // Timing stops before the destroy request, so a further Update cannot ask again.
        m_Timing = false;
        engine::Object::Destroy(gameObject());
    }
}

void BETipPopup::OnDestroy() {
    auto& state = studio::detail::World<BETipPopupState>();
    // Only the current tip may clear the reference; an older one destroyed late would otherwise
    // drop its successor.
    if (state.instance.get() == this) {
        state.instance = nullptr;
    }
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::BETipPopup)

HF_TEMPLATE("BETipPopup", [] {
    auto* root = engine::GameObject::Create("BETipPopup");
    auto* tip = root->AddComponent<debugtools::BETipPopup>();
    tip->m_TipTxt = engine::GameObject::Create("TipTxt", root->transform())->AddComponent<engine::Text>();
    return root;
})
