// Feeds bytes to the maskers every log, echo and report goes through: a log text, a JSON text, a
// URL, an outside text, a sync answer, one secret and a support id. None may crash, hang or throw,
// and each answer is valid UTF-8.

#include "framework/core/logging/SecretMasker.h"
#include "framework/net/SyncDataExchange.h"
#include "platform/messaging/DDNAPushUtil.h"
#include "runtime/engine/app/SystemInfo.h"
#include "studio/core/logging/DataUtil.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
// Decodes each character to its code point and checks it against the standard's ranges, apart from
// base::Utf8CharLength, so a fault in the repair's own helper cannot hide here.
void ExpectValidUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t point = 0;
        std::uint32_t least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            point = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            point = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            point = lead & 0x07;
            least = 0x10000;
        } else {
            std::abort();
        }
        if (i + extra >= text.size()) {
            std::abort();
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) {
                std::abort();
            }
            point = (point << 6) | (b & 0x3F);
        }
        if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            std::abort();
        }
        i += extra + 1;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ExpectValidUtf8(fw::SecretMasker::Mask(text));
    ExpectValidUtf8(fw::SecretMasker::MaskJsonText(text));
    ExpectValidUtf8(fw::SecretMasker::MaskUrl(text));
    ExpectValidUtf8(fw::SecretMasker::MaskOutsideText(text, 256));
    // The sync log's answers, whole and cut short.
    ExpectValidUtf8(fw::SyncDataExchange::MaskedAnswer(text, 200));
    ExpectValidUtf8(fw::SyncDataExchange::MaskedAnswer(text, 100000));
    ExpectValidUtf8(engine::SystemInfo::MaskSecret(text));
    ExpectValidUtf8(platform::DDNAPushUtil::PayloadForLog(text));
    ExpectValidUtf8(studio::DataUtil::EncryptKey(text, studio::DataUtil::CHARACTER_PATTERN_ALPHANUMERIC, 4, 4));
    (void)fw::SecretMasker::IsSecretName(text);
    return 0;
}
