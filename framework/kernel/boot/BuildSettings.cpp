#include "framework/kernel/boot/BuildSettings.h"

namespace fw {

namespace {
#ifdef NDEBUG
constexpr bool kBuiltAsDevelopment = false;
#else
constexpr bool kBuiltAsDevelopment = true;
#endif
bool s_development = kBuiltAsDevelopment;
} // namespace

bool BuildSettings::IsDevelopmentBuild() {
    return s_development;
}

void BuildSettings::set_DevelopmentBuild(bool development) {
    s_development = development;
}

void BuildSettings::Reset() {
    s_development = kBuiltAsDevelopment;
}

} // namespace fw
