/*
 * Puts a looked-up value on an object's widgets and builds composite texts from several keys.
 * FormatCombinedText makes the value and SetLocalizedValue shows it; neither keeps any state.
 */
#include "studio/core/localization/LocalizedValue.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/MirraLocalization.h"
#include "studio/core/logging/Logger.h"

namespace studio {

void SetLocalizedValue(engine::GameObject* target, const std::string& value, bool resetImageSize) {
    if (target == nullptr || value.empty()) {
        return;
    }
    if (auto* text = target->GetComponent<engine::Text>()) {
        text->set_text(value);
    }
    // Not an alternative to the text branch: an object with both widgets has its text set and its
    // picture looked up by the same value.
    if (auto* image = target->GetComponent<engine::Image>()) {
        if (auto* sprite = engine::Resources::Load<engine::Sprite>(value)) {
            image->set_sprite(sprite);
            if (resetImageSize) {
                image->SetNativeSize();
            }
        }
    }
}

std::string FormatCombinedText(const std::string& pattern, const std::vector<std::string>& subKeys) {
    std::vector<std::string> texts;
    texts.reserve(subKeys.size());
    for (const std::string& subKey : subKeys) {
        // Position decides the argument: with subKeys "a" and "b", the pattern "{0}/{1}" shows the
        // text of "a", a slash and the text of "b".
        texts.push_back(MirraLocalization::Get(subKey));
    }
    std::vector<base::FormatArg> args(texts.begin(), texts.end());
    auto formatted = base::TryFormatArgs(pattern, args);
    if (formatted.ok()) {
        return std::move(formatted).value();
    }
    Logger::LogError("GameUILocalizeView->OnLocalize: \"" + pattern + "\" is not a valid format (" +
                     formatted.error() + "); it is shown as it is");
    return pattern;
}

} // namespace studio
