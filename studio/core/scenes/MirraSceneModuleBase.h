#pragma once
// MirraSceneModuleBase: a studio module that lives exactly as long as its scene: the start module
// adds it (registered as MirraSceneModuleBase, no id, so there is one at a time) before the scene
// loads and removes it once the scene is gone. The scene's manager receives it by injection and
// registers itself in it. The game's typed scene modules derive from it; the plain one is used for
// rows without a module type. Owned by the main controller's container, like every module.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/modules/MirraModuleBase.h"
#include "studio/core/scenes/MirraSceneModuleData.h"

namespace studio {

class MirraGenericSceneBase;

// What a scene module is given while its scene lives; a clone of its template starts without it.
struct MirraSceneModuleBaseHeld {
    engine::Ref<MirraGenericSceneBase> m_SceneManager;
};

class MirraSceneModuleBase : public MirraModuleBase, private base::FreshOnCopyFields<MirraSceneModuleBaseHeld> {
    HF_COMPONENT(MirraSceneModuleBase, "studio::MirraSceneModuleBase")
    HF_INJECTABLE(MirraSceneModuleBase, MirraModuleBase);

public:
    MirraSceneModuleBase() = default;
    MirraSceneModuleBase(const MirraSceneModuleBase&) = default;

    // The scene's manager once it registered; null before and after its scene.
    MirraGenericSceneBase* SceneManager() const;
    void set_SceneManager(MirraGenericSceneBase* manager);
    const MirraSceneModuleData& Data() const { return m_Data; }
    void set_Data(const MirraSceneModuleData& data) { m_Data = data; }

private:
    MirraSceneModuleData m_Data;
};

} // namespace studio
