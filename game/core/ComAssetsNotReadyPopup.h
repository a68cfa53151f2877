#pragma once
// ComAssetsNotReadyPopup: the popup that gets missing level packs before the asset that needs them
// is used: it follows the pack requests one after the other with a progress bar, retries a failed
// pack, and closes by itself once all arrived. Its result (all packs there or not) reaches the
// callbacks when it closes, however it closes. Opened through ShowPopup from the template
// "ComAssetsNotReadyPopup" on the game's popup stack; owned by the engine.

#include "game/ui/ComPopupBase.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Slider;
class Text;
} // namespace engine

namespace game {

class ComAssetsNotReadyPopup : public ComPopupBase {
    HF_COMPONENT(ComAssetsNotReadyPopup, "game::ComAssetsNotReadyPopup")
public:
    static constexpr const char* kTemplatePath = "ComAssetsNotReadyPopup";

    ComAssetsNotReadyPopup() = default;
    ComAssetsNotReadyPopup(const ComAssetsNotReadyPopup& other) = default;

    // The shown popup getting those packs, or null (logged) without a popup manager or template.
    // The callback (when given) hears whether every pack arrived.
    static ComAssetsNotReadyPopup* ShowPopup(std::vector<std::string> packNames,
                                             std::function<void(bool)> callback);

    // The close button: the first press closes, later ones are ignored.
    void CloseBtnClick() override;
    // Reports allAssetsReady to downloadResultEvent, then closes.
    void ClosePopup() override;

    void Start() override;

    engine::Ref<engine::Text> downloadText;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::GameObject> okBtn;
    std::vector<std::string> bundleNames;
    std::vector<std::function<void(bool)>> downloadResultEvent;
    bool allAssetsReady = false;

private:
    engine::Routine DownloadRoutine();
    void ShowProgress(float share);
    bool _closing = false;
};

} // namespace game
