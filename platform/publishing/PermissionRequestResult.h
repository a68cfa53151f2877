#pragma once
// PermissionRequestResult: the platform's answer to one run-time permission request, each asked
// permission with whether it was granted, in the order asked. A plain value.
#include <string>
#include <utility>
#include <vector>

namespace platform {

class PermissionRequestResult {
public:
    using Entry = std::pair<std::string, bool>;

    // Pairs the names and the flags by index (a name without a flag counts as refused).
    static PermissionRequestResult Create(const std::vector<std::string>& names,
                                          const std::vector<bool>& flags);
    // Every name refused: the answer when the platform could not be asked.
    static PermissionRequestResult Refused(const std::vector<std::string>& names);

    // The flag of the first entry with the name; false when the name was not asked.
    bool IsGranted(const std::string& name) const;
    const std::vector<Entry>& entries() const { return _entries; }
    // "[CAMERA: True, STORAGE: False]".
    std::string ToString() const;

private:
    std::vector<Entry> _entries;
};

} // namespace platform
