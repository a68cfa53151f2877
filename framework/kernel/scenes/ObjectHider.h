#pragma once
// ObjectHider: hides named or tagged objects when it starts and, when reactivate is set, shows
// them again when it is destroyed. The proxy-loading SceneLoader derives from it. Owned by the
// engine; the hidden objects are kept by handle, so one destroyed meanwhile is skipped.
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace fw {

class ObjectHider : public engine::MonoBehaviour {
    HF_COMPONENT(ObjectHider, "fw::ObjectHider")
public:
    ObjectHider() = default;
    ObjectHider(const ObjectHider& other)
        : engine::MonoBehaviour(other), deactivateByName(other.deactivateByName),
          deactivateByTag(other.deactivateByTag), deactivate(other.deactivate), reactivate(other.reactivate) {
    }

    // The active objects of the configured names (a name without a match is skipped), then the
    // active objects of each tag, in tag order (an undefined tag adds nothing).
    std::vector<engine::GameObject*> GetDeactivations() const;
    // When deactivate is set: hides what GetDeactivations gives now and remembers it.
    void Deactivate();
    // When reactivate is set: shows again what the last Deactivate hid.
    void Reactivate();

    void Start() override;
    void OnDestroy() override;

    std::vector<std::string> deactivateByName;
    std::vector<std::string> deactivateByTag;
    bool deactivate = true;
    bool reactivate = false;

protected:
    std::vector<engine::Ref<engine::GameObject>> _deactivations;
};

} // namespace fw
