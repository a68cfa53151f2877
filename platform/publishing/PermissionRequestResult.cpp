/*
 * Pairs permission names with their answers in a list that is searched from the front.
 */
#include "platform/publishing/PermissionRequestResult.h"

namespace platform {

PermissionRequestResult PermissionRequestResult::Create(const std::vector<std::string>& names,
                                                        const std::vector<bool>& flags) {
    PermissionRequestResult result;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The index test comes first, so a short flag list is never read past its end: two names
        // with the single flag true give granted, then refused. Flags beyond the last name are
        // ignored.
        result._entries.emplace_back(names[i], i < flags.size() && flags[i]);
    }
    return result;
}

// With no flags at all, Create marks each name as refused.
PermissionRequestResult PermissionRequestResult::Refused(const std::vector<std::string>& names) {
    return Create(names, {});
}

bool PermissionRequestResult::IsGranted(const std::string& name) const {
    for (const auto& [permission, granted] : _entries) {
        if (permission == name) {
            return granted;
        }
    }
    return false;
}

std::string PermissionRequestResult::ToString() const {
    std::string text = "[";
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        text += (i == 0 ? "" : ", ") + _entries[i].first + ": " + (_entries[i].second ? "True" : "False");
    }
    return text + "]";
}

} // namespace platform
