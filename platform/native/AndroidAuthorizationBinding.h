#pragma once
// AndroidAuthorizationBinding: the device permissions on Android, over the studio's
// device-authorization plug-in. Answers come back as engine messages to this component's object
// ("_Singleton_AndroidAuthorizationBinding"). One request through RequestAuthorization waits at a
// time: a newer one replaces it, and the replaced one hears false, so every request is answered
// exactly once. Which types were ever answered is kept in "DeviceAuthorization_RequestedFlags", so
// a refused permission reads Denied rather than NotDetermined across restarts. Component
// singleton; main thread only.

#include "platform/native/IAuthorizationBinding.h"
#include "runtime/base/Event.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/sdk/NativeMessageSender.h"
#include "studio/core/singleton/MonoSingleton.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class AndroidAuthorizationBinding : public studio::MonoDefaultSingleton<AndroidAuthorizationBinding>,
                                    public studio::ISingletonCreateHandler,
                                    public studio::IMonoSingletonDestroyHandler,
                                    public IAuthorizationBinding,
                                    public sdk::NativeMessageReceiver {
    HF_COMPONENT(AndroidAuthorizationBinding, "platform::AndroidAuthorizationBinding")

public:
    static constexpr const char* REQUESTED_FLAGS_KEY = "DeviceAuthorization_RequestedFlags";
    static constexpr int DEFAULT_REQUEST_CODE = 10000;
    // Longer plug-in messages are dropped unread: they come from outside.
    static constexpr std::size_t kMaxMessageBytes = 16 * 1024;

    struct PermissionsResult {
        int requestCode = 0;
        std::vector<std::string> permissions;
        std::vector<bool> grantResults;
    };

    AndroidAuthorizationBinding() = default;
    AndroidAuthorizationBinding(const AndroidAuthorizationBinding& other)
        : studio::MonoDefaultSingleton<AndroidAuthorizationBinding>(other) {}

    void OnSingletonCreated() override;
    // A request still waiting hears false: its answer can no longer come.
    void OnSingletonDestroy() override;

    bool IsInitialized() const override { return _isInitialized; }
    // Ends with false when the plug-in has no object; else two frames after telling it the
    // receiver's name.
    void Initialize(std::function<void(bool)> endAction) override;
    AuthorizationStatus GetAuthorizationStatus(AuthorizationType type) override;
    bool ShouldRequestAuthorization(AuthorizationType type, AuthorizationStatus status) override;
    void RequestAuthorization(AuthorizationType type, std::function<void(bool)> resultAction) override;

    bool IsAuthorizationRequested(AuthorizationType type) const;
    void MarkAuthorizationRequested(AuthorizationType type);
    // The Android permission of the type; empty when Android has none for it.
    static std::string ConvertAuthorizationType(AuthorizationType type);

    // The plug-in's calls; false / nothing without its object.
    bool InitJo();
    void RegisterMessageReceiver();
    bool CheckSelfPermission(const std::string& permission);
    bool ShouldShowRequestPermissionRationale(const std::string& permission);
    void RequestPermissions(const std::vector<std::string>& permissions, int requestCode);

    // The plug-in's message with the result (JSON text).
    void onRequestPermissionsResult(const std::string& message);
    void OnNativeMessage(const std::string& method, const std::string& message) override;
    // Raised with every result the plug-in reports, whatever its request code.
    base::Event<const PermissionsResult&> requestPermissionsResultEvent;

    // Reads the plug-in's result; nothing for a text that is too long, not an object, or without a
    // whole request code (logged). A missing or mistyped list reads empty; flags missing at the end
    // read as refusals.
    static std::optional<PermissionsResult> ParseResult(const std::string& message);

private:
    // Forgets the waiting request and hands back its action.
    std::function<void(bool)> TakeWaitingRequest();
    engine::Routine WaitForInitialization(std::function<void(bool)> endAction);

    bool _pluginJo = false;
    bool _isInitialized = false;
    AuthorizationType _requestingAuthorizationType = AuthorizationType::None;
    std::string _requestingPermission;
    std::function<void(bool)> _requestingResultAction;
};

} // namespace platform
