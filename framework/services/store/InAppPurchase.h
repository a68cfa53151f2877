#pragma once
// InAppPurchase: a named kind of purchase event ("NoAds", ...). One instance per name, kept by a
// registry of the running engine's world (a new engine starts with NoAds only); NameToEvent finds
// or registers one. Instances live as long as their world; main thread only.

#include <memory>
#include <string>
#include <vector>

namespace fw {

class InAppPurchase {
public:
    explicit InAppPurchase(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::string& ToString() const { return _name; }

    // The registered instance of the name, registered now when new.
    static const InAppPurchase& NameToEvent(const std::string& name);
    // Every registered instance, in registration order.
    static std::vector<const InAppPurchase*> Events();
    static const InAppPurchase& NoAds() { return NameToEvent("NoAds"); }

private:
    std::string _name;
};

} // namespace fw
