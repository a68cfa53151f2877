#pragma once
// ProRidingSuitPackPopup: the timed outfit-pack offer the dress scene opens (template named after
// the pack's analytics name + "Popup") with the pack's clothes: the clothes not owned yet at the
// pack's discount, for gems, while the pack's window runs. One buy per popup: the first press that
// pays ends buying, also while the popup closes. Owned by the engine, on the popup stack.

#include "game/core/ClothesData.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

class SpecialOfferOutfitItemControl;

// What a ProRidingSuitPackPopup holds once it runs; a clone of its template starts without it.
struct ProRidingSuitPackPopupRun {
    // The pack's clothes, set by the opener.
    std::vector<ClothesDataPtr> tryClothesDatas;
    float timeCounter = 0.0f;
};

struct ProRidingSuitPackPopupHeld {
    bool _bought = false;
};

class ProRidingSuitPackPopup : public ComPopupBase,
                               public base::FreshOnCopyFields<ProRidingSuitPackPopupRun>,
                               private base::FreshOnCopyFields<ProRidingSuitPackPopupHeld> {
    HF_COMPONENT(ProRidingSuitPackPopup, "game::ProRidingSuitPackPopup")
public:
    static constexpr float kCountdownInterval = 0.1f;

    ProRidingSuitPackPopup() = default;
    ProRidingSuitPackPopup(const ProRidingSuitPackPopup&) = default;

    // Opens the pack's template (its analytics name + "Popup", looked up among the shipped
    // templates) with the pack's clothes; none (logged) for an unknown pack or template.
    static ProRidingSuitPackPopup* Open(const std::string& tag);

    std::vector<engine::Ref<SpecialOfferOutfitItemControl>> allItems;
    engine::Ref<engine::Text> gemText;
    engine::Ref<engine::Text> originGemText;
    engine::Ref<engine::Text> timeText;

    // The pack's tag (that of the first cloth).
    std::string Tag() const;
    void OnBuyClick();
    void DoClosePopup();
    bool bought() const { return _bought; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshPrices();
};

} // namespace game
