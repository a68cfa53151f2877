// Feeds bytes to the maskers every log, echo and report goes through: a log text, a JSON text, a
// URL, one secret and a support id. None may crash, hang or throw, and each answer is valid UTF-8.

#include "framework/core/logging/SecretMasker.h"
#include "platform/messaging/DDNAPushUtil.h"
#include "runtime/base/Utf8.h"
#include "runtime/engine/app/SystemInfo.h"
#include "studio/core/logging/DataUtil.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void ExpectValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = base::Utf8CharLength(text, i);
        if (n == 0) {
            std::abort();
        }
        i += n;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ExpectValidUtf8(fw::SecretMasker::Mask(text));
    ExpectValidUtf8(fw::SecretMasker::MaskJsonText(text));
    ExpectValidUtf8(fw::SecretMasker::MaskUrl(text));
    ExpectValidUtf8(engine::SystemInfo::MaskSecret(text));
    ExpectValidUtf8(platform::DDNAPushUtil::PayloadForLog(text));
    ExpectValidUtf8(studio::DataUtil::EncryptKey(text, studio::DataUtil::CHARACTER_PATTERN_ALPHANUMERIC, 4, 4));
    (void)fw::SecretMasker::IsSecretName(text);
    return 0;
}
