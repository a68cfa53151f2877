#pragma once
// The application-information service: the application's identifier and version. AppInfoService
// answers what the platform reports; NullAppInfoService fixed texts. The injection bindings bind
// IAppInfo and fall back to NullAppInfoService; the context owns the instance.
#include "runtime/engine/app/Application.h"

#include <string>

namespace fw {

class IAppInfo {
public:
    virtual ~IAppInfo() = default;
    virtual std::string ApplicationId() const = 0;
    virtual std::string BundleIdentifier() const = 0;
    virtual std::string BundleVersion() const = 0;
};

class AppInfoService : public IAppInfo {
public:
    std::string ApplicationId() const override { return engine::Application::identifier(); }
    std::string BundleIdentifier() const override { return engine::Application::identifier(); }
    std::string BundleVersion() const override { return engine::Application::version(); }
};

class NullAppInfoService : public IAppInfo {
public:
    std::string ApplicationId() const override { return "NullAppInfoService"; }
    std::string BundleIdentifier() const override { return "NullBundleIdentifier"; }
    std::string BundleVersion() const override { return "0"; }
};

} // namespace fw
