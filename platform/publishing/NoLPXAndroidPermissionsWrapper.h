#pragma once
// NoLPXAndroidPermissionsWrapper: the publisher SDK's permission utility reached without the rest
// of the SDK, over the platform's Java side (in this build the device-permission stand-in, present
// on Android only). Instance is made on first access and tried again after a failed creation.
// Answers come back as one message, names and flags joined by ";", handled at once and raised as
// OnRequestPermissionsResultEvent. One instance per engine world; main thread only.
// NoLPXAndroidPermissionsWrapperDelegate: the Java delegate's proxy that hands the message over.
#include "runtime/base/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class NoLPXAndroidPermissionsWrapper {
public:
    // Longer answers are dropped (logged): they come from outside.
    static constexpr std::size_t kMaxMessageBytes = 16 * 1024;

    // The wrapper, or null when its Java side could not be created.
    static NoLPXAndroidPermissionsWrapper* Instance();

    bool CheckSelfPermission(const std::string& name);
    bool ShouldShowRequestPermissionRationale(const std::string& name);
    // False when nothing was asked (no names, no Java object); the answer then never comes.
    bool RequestPermissions(const std::vector<std::string>& names);

    // The Java side's answer.
    void OnRequestPermissionsResult(const std::string& message);
    base::Event<const std::vector<std::string>&, const std::vector<bool>&> OnRequestPermissionsResultEvent;

    // Splits "name;flag;name;flag" into names and flags (a flag that does not parse is false).
    static void ParseResult(const std::string& message, std::vector<std::string>& names,
                            std::vector<bool>& flags);

private:
    bool _javaObject = false;
};

class NoLPXAndroidPermissionsWrapperDelegate {
public:
    void onRequestPermissionsResult(const std::string& message);
};

} // namespace platform
