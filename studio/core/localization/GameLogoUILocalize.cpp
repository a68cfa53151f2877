/*
 * Picks one of two logo sprites when the component starts. Start asks DeviceLanguage, which reads
 * the locale text on Android and the engine's system language elsewhere, keeps the answer in
 * mLanguage and reduces it to Chinese or not. The result is not worked out again after Start.
 */
#include "studio/core/localization/GameLogoUILocalize.h"

#include "runtime/engine/app/Application.h"
#include "studio/core/localization/MirraLanguageSetting.h"

HF_REGISTER_COMPONENT(studio::GameLogoUILocalize)

namespace studio {

MirraLanguage GameLogoUILocalize::DeviceLanguage() {
    if (engine::Application::platform() == engine::RuntimePlatform::Android) {
        const std::string locale = MirraLanguageSetting::AndroidLocale();
        // rfind with position 0 can match at the very start only, so "ja_JP" passes for "ja".
        const auto starts = [&locale](const char* prefix) { return locale.rfind(prefix, 0) == 0; };
        if (starts("zh_CN")) {
            return MirraLanguage::ChineseSimplified;
        }
        if (starts("ja")) {
            return MirraLanguage::Japanese;
        }
        if (starts("ko")) {
            return MirraLanguage::Korean;
        }
        if (starts("zh_TW") || starts("zh_HK")) {
            return MirraLanguage::ChineseTraditional;
        }
        if (starts("ru")) {
            return MirraLanguage::Russia;
        }
        // An empty locale, or a Chinese one outside the listed regions such as "zh_SG", ends here
        // and gets the English logo.
        return MirraLanguage::English;
    }
    switch (engine::Application::systemLanguage()) {
    case engine::SystemLanguage::Chinese:
        return MirraLanguage::ChineseSimplified;
    case engine::SystemLanguage::Japanese:
        return MirraLanguage::Japanese;
    case engine::SystemLanguage::Korean:
        return MirraLanguage::Korean;
    case engine::SystemLanguage::Russian:
        return MirraLanguage::Russia;
    default:
        return MirraLanguage::English;
    }
}

void GameLogoUILocalize::Start() {
    mLanguage = DeviceLanguage();
    engine::Image* image = m_Image.get();
    // Without an image widget mLanguage is still set, but no sprite changes.
    if (image == nullptr) {
        return;
    }
    const bool chinese =
        mLanguage == MirraLanguage::ChineseSimplified || mLanguage == MirraLanguage::ChineseTraditional;
    image->set_sprite(chinese ? m_Chinese.get() : m_English.get());
}

} // namespace studio
