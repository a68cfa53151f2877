#pragma once
// DeepLinkBinding: the static entry to the deep-link plug-in, choosing the platform binding on first
// use: DeepLinkAndroidBinding calls the plug-in (guarding each call: a failure is logged and
// nothing else happens), DeepLinkDefaultBinding only logs. IDeepLinkBinding: what both offer. The
// chosen binding lives for the engine's world; main thread only.

#include <functional>
#include <string>

namespace platform {

class IDeepLinkBinding {
public:
    using Listener = std::function<void(const std::string& deepLinkJson)>;
    virtual ~IDeepLinkBinding() = default;
    virtual void RegisterDelegate() = 0;
    // The plug-in delivers each resolution to the engine object of that name.
    virtual void RegisterListener(const std::string& listener, Listener onResolved) = 0;
};

class DeepLinkAndroidBinding : public IDeepLinkBinding {
public:
    void RegisterDelegate() override;
    void RegisterListener(const std::string& listener, Listener onResolved) override;
};

class DeepLinkDefaultBinding : public IDeepLinkBinding {
public:
    void RegisterDelegate() override;
    void RegisterListener(const std::string& listener, Listener onResolved) override;
};

class DeepLinkBinding {
public:
    static void RegisterDelegate();
    static void RegisterListener(const std::string& listener, IDeepLinkBinding::Listener onResolved);
    static IDeepLinkBinding& Impl();
};

} // namespace platform
