/*
 * Keeps two process-wide values that start from compile-time constants; the setters overwrite the
 * current value and Reset copies the constants back.
 */
#include "framework/kernel/boot/BuildSettings.h"

namespace fw {

namespace {
#ifdef NDEBUG
constexpr bool kBuiltAsDevelopment = false;
#else
constexpr bool kBuiltAsDevelopment = true;
#endif
#ifdef HF_SUPPORT_EMAIL
constexpr const char* kBuiltSupportEmail = HF_SUPPORT_EMAIL;
#else
constexpr const char* kBuiltSupportEmail = "support@horsefarm.example";
#endif
bool s_development = kBuiltAsDevelopment;

std::string& SupportEmailSetting() {
    // Built on first use, so code that runs during another file's static initialisation still gets
    // a constructed string.
    static std::string address = kBuiltSupportEmail;
    return address;
}
} // namespace

bool BuildSettings::IsDevelopmentBuild() {
    return s_development;
}

void BuildSettings::set_DevelopmentBuild(bool development) {
    s_development = development;
}

const std::string& BuildSettings::SupportEmail() {
    // Callers get a reference to the stored string, so a later set or Reset changes what they see.
    return SupportEmailSetting();
}

void BuildSettings::set_SupportEmail(std::string address) {
    SupportEmailSetting() = std::move(address);
}

void BuildSettings::Reset() {
    s_development = kBuiltAsDevelopment;
    SupportEmailSetting() = kBuiltSupportEmail;
}

} // namespace fw
