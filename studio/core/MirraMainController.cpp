#include "studio/core/MirraMainController.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"

namespace studio {

void MirraMainController::Awake() {
    engine::Debug::Log("MirraMainController: the studio layer takes over");
}

} // namespace studio

HF_REGISTER_COMPONENT(studio::MirraMainController)

HF_TEMPLATE("MirraMainController", [] {
    auto* root = engine::GameObject::Create("MirraMainController");
    root->AddComponent<studio::MirraMainController>();
    return root;
})
