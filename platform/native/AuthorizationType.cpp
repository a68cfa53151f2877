#include "platform/native/AuthorizationType.h"

namespace platform {

std::string AuthorizationTypeName(AuthorizationType type) {
    switch (type) {
    case AuthorizationType::None:
        return "None";
    case AuthorizationType::Camera:
        return "Camera";
    case AuthorizationType::PhotoLibrary:
        return "PhotoLibrary";
    case AuthorizationType::AppTracking:
        return "AppTracking";
    case AuthorizationType::Storage:
        return "Storage";
    }
    return std::to_string(static_cast<int>(type));
}

std::string AuthorizationStatusName(AuthorizationStatus status) {
    switch (status) {
    case AuthorizationStatus::NotDetermined:
        return "NotDetermined";
    case AuthorizationStatus::Restricted:
        return "Restricted";
    case AuthorizationStatus::Denied:
        return "Denied";
    case AuthorizationStatus::Authorized:
        return "Authorized";
    }
    return std::to_string(static_cast<int>(status));
}

} // namespace platform
