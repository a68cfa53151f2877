#pragma once
// NeedGoodsElement: the small row of a goods icon, the amount held and the amount needed
// ("<held>" green when enough, red when short, then "/<needed>") that info panels list for what
// a step costs. Made from the template "UI/needGoodsItem"; owners call UpdateUI when goods change.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine

namespace game {

// What a NeedGoodsElement holds once it runs; a clone of its template starts without it.
struct NeedGoodsElementRun {
    std::string goodType;
    int goodCount = 0;
    // Whether the inventory held enough at the last refresh.
    bool goodEnough = false;
};

class NeedGoodsElement : public engine::MonoBehaviour, public base::FreshOnCopyFields<NeedGoodsElementRun> {
    HF_COMPONENT(NeedGoodsElement, "game::NeedGoodsElement")
public:
    static constexpr const char* kTemplatePath = "UI/needGoodsItem";
    static constexpr const char* kEnoughColor = "511764";
    static constexpr const char* kShortColor = "FF0000";

    NeedGoodsElement() = default;
    NeedGoodsElement(const NeedGoodsElement&) = default;

    // A new element under parent for that many of the goods; initialised. Null (logged) when the
    // element cannot be made.
    static NeedGoodsElement* Create(engine::Transform* parent, const std::string& goodType, int count);

    // --- Template settings ---
    engine::Ref<engine::Image> _mainIcon;
    engine::Ref<engine::Text> _needCount;
    engine::Ref<engine::Text> _curCount;

    // The goods' icon at native size, then UpdateUI.
    void Init();
    // Reads the inventory: goodEnough, the held amount in its colour and "/" and the needed amount.
    void UpdateUI();
};

} // namespace game
