/*
 * Keeps a scene module's link to its scene manager in an engine::Ref; the setter stores it and the
 * getter reads it back.
 */
#include "studio/core/scenes/MirraSceneModuleBase.h"

#include "studio/core/scenes/MirraGenericSceneBase.h"

namespace studio {

MirraGenericSceneBase* MirraSceneModuleBase::SceneManager() const {
    return m_SceneManager.get();
}

void MirraSceneModuleBase::set_SceneManager(MirraGenericSceneBase* manager) {
    m_SceneManager = engine::Ref<MirraGenericSceneBase>(manager);
}

} // namespace studio

HF_REGISTER_COMPONENT(studio::MirraSceneModuleBase)
