#pragma once
// PackItemBg: the background of one saddle-bag slot (template "itembg"); a locked slot, one the
// next bag level adds, shows the lock. Owned by the engine with the bag panel.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class PackItemBg : public engine::MonoBehaviour {
    HF_COMPONENT(PackItemBg, "game::PackItemBg")
public:
    static constexpr const char* kTemplatePath = "itembg";

    PackItemBg() = default;
    PackItemBg(const PackItemBg&) = default;

    engine::Ref<engine::Image> _lockIcon;

    bool IsLock() const { return _isLock; }
    void SetIsLock(bool locked);

private:
    bool _isLock = false;
};

} // namespace game
