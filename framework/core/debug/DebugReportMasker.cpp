#include "framework/core/debug/DebugReportMasker.h"

#include "framework/core/logging/SecretMasker.h"
#include "runtime/engine/app/SystemInfo.h"

namespace fw {

std::string DebugReportMasker::Mask(const std::string& text, const std::vector<std::string>& knownIds) {
    std::string out = text;
    for (const std::string& id : knownIds) {
        // Very short ids ("0", "42") would mask ordinary numbers all over the log.
        if (id.size() < 6) {
            continue;
        }
        const std::string masked = engine::SystemInfo::MaskSecret(id);
        for (std::size_t at = out.find(id); at != std::string::npos; at = out.find(id, at + masked.size())) {
            out.replace(at, id.size(), masked);
        }
    }
    return SecretMasker::Mask(out);
}

} // namespace fw
