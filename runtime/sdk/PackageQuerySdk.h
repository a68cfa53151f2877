#pragma once
// PackageQuerySdk: the stand-in of the operating system's package manager, as far as the game asks
// it: whether one named app is installed. The game only ever asks for a package by name; the list
// of installed apps is never handed out. Tests and the program script which packages are installed
// and read back every query in order. One instance per engine world; main thread only.

#include <set>
#include <string>
#include <vector>

namespace sdk {

class PackageQuerySdk {
public:
    static PackageQuerySdk& Current();

    // Exact, case-sensitive comparison of package names.
    bool IsPackageInstalled(const std::string& packageName);

    // --- Script ---
    void SetInstalled(const std::string& packageName, bool installed);

    // --- Record ---
    // The names asked for, in order.
    const std::vector<std::string>& Queries() const { return queries_; }

private:
    std::set<std::string> installed_;
    std::vector<std::string> queries_;
};

} // namespace sdk
