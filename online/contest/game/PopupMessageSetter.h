#pragma once
// PopupMessageSetter: fills a message popup from a PopupExtraInfo holding a PopupMessageInfo: the
// title, message and button texts, each only when given, so an empty one keeps the template's own
// (localised) text. Anything else is ignored. Owned by the engine with the popup.

#include "online/save/game/IPopupExtraInfoSetter.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Text;
}

namespace online {

struct PopupMessageInfo;

class PopupMessageSetter : public engine::MonoBehaviour, public IPopupExtraInfoSetter {
    HF_COMPONENT(PopupMessageSetter, "online::PopupMessageSetter")
public:
    PopupMessageSetter() = default;
    PopupMessageSetter(const PopupMessageSetter& other)
        : engine::MonoBehaviour(other), titleText(other.titleText), messageText(other.messageText),
          buttonText(other.buttonText) {}

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> buttonText;

    void SetExtraInfo(std::shared_ptr<IPopupExtraInfo> extraInfo) override;
    void UpdateInfo(const PopupMessageInfo& info);
    static void UpdateText(engine::Text* text, const std::string& content);
};

} // namespace online
