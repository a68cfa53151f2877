#pragma once
// SignInStatus: how a games-platform sign-in ended, as the sign-in services answer it.

namespace platform {

enum class SignInStatus { Success = 0, Failed = 1, Canceled = 2 };

inline const char* SignInStatusName(SignInStatus status) {
    switch (status) {
    case SignInStatus::Success:
        return "Success";
    case SignInStatus::Failed:
        return "Failed";
    case SignInStatus::Canceled:
        return "Canceled";
    }
    return "Unknown";
}

} // namespace platform
