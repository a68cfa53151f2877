#pragma once
// CommonPopView: the short tip bubble of a scene ("CommonPop": a line of text that goes away by
// itself). At most one shows at a time; the bubble that awakens becomes the current one. Scenes
// release it when they end so that a tip never outlives its scene. Owned by the engine; the
// current bubble is held by Ref per engine world. Create shows a text in the bubble (template
// "CommonPop" under the popup root) for showTime (2 s) of unscaled time; a bubble a scene places
// itself stays until it is released.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

class CommonPopView : public engine::MonoBehaviour {
    HF_COMPONENT(CommonPopView, "game::CommonPopView")
public:
    CommonPopView() = default;
    CommonPopView(const CommonPopView&) = default;

    static constexpr const char* kTemplatePath = "CommonPop";

    engine::Ref<engine::Text> contentText;
    float showTime = 2.0f;

    // Shows the tip; the text already showing is not shown again (that bubble is answered). Answers
    // the bubble, or none (logged) without its template.
    static CommonPopView* Create(const std::string& text);
    std::string text() const;

    // The showing bubble, or none.
    static CommonPopView* Current();
    // Closes the showing bubble (its whole object); nothing when none shows.
    static void Release();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
