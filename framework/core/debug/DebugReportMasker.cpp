#include "framework/core/debug/DebugReportMasker.h"

#include "framework/core/logging/SecretMasker.h"
#include "runtime/engine/app/SystemInfo.h"

#include <cctype>

namespace fw {

namespace {

// "id", "Id"/"ID" at the end of a camel-case name, or "_id"/"-id": not "valid" or "paid".
bool IsIdName(const std::string& name) {
    const std::size_t n = name.size();
    if (n < 2) {
        return false;
    }
    const char i = name[n - 2];
    const char d = name[n - 1];
    if (n == 2) {
        return (i == 'i' || i == 'I') && (d == 'd' || d == 'D');
    }
    if (i == 'I' && (d == 'd' || d == 'D')) {
        return true;
    }
    return i == 'i' && d == 'd' && (name[n - 3] == '_' || name[n - 3] == '-');
}

} // namespace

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
    return SecretMasker::MaskValuesAfter(SecretMasker::Mask(out), &IsIdName);
}

} // namespace fw
