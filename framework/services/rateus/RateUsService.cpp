/*
 * Combines a point count, a cool-down and two switches into one yes-or-no answer about prompting.
 * The satisfaction methods refresh the version information, raise the points and ask ShouldShow
 * without spending them, while ShouldShowRateUs asks with resetting on. Show starts the cool-down
 * and calls the platform bridge, and DialogResultEvent feeds the player's answer into later
 * decisions.
 */
#include "framework/services/rateus/RateUsService.h"

#include "framework/services/platform/PlatformBridges.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

#include <cstdint>
#include <limits>

namespace fw {

namespace {
constexpr const char* kLastDisplayed = "lastDisplayed";
constexpr const char* kLastUpdatedVersion = "lastUpdatedVersion";
constexpr const char* kSatisfactionPoints = "satisfactionPoints";
} // namespace

// Points are skipped and digits accumulate from left to right: "1.10.2" goes through 1, 11 and 110
// to 1102.
std::optional<int> RateUsService::ParseVersionNumber(const std::string& version) {
    std::int64_t number = 0;
    bool anyDigit = false;
    for (char c : version) {
        if (c == '.') {
            continue;
        }
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        anyDigit = true;
        number = number * 10 + (c - '0');
        // Checked after each digit, so the 64-bit number cannot overflow: at most 2147483647 is
        // ever multiplied by ten.
        if (number > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
    }
    // Empty text, or text made of points alone, gives no number rather than 0.
    if (!anyDigit) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

void RateUsService::ResetPoints() {
    _satisfactionPoints = 0;
    engine::PlayerPrefs::SetInt(kSatisfactionPoints, 0);
}

void RateUsService::UpdateInfo() {
    // A version that is not digits and points (or too long a number) says nothing about an update:
    // the count and the stored version stay as they are.
    const std::string& version = engine::Application::version();
    const std::optional<int> current = ParseVersionNumber(version);
    if (!current) {
        engine::Debug::LogWarning("[RateUsService] Warning - Could not parse the application version '" +
                                  version + "'; the rate-us version information is left as it was");
        return;
    }
    // Parsed versions are never negative, so the -1 default is below any of them: with nothing
    // stored yet, the current version is saved and the points are cleared.
    const int last = engine::PlayerPrefs::GetInt(kLastUpdatedVersion, -1);
    if (last == -1) {
        engine::Debug::LogWarning("[RateUsService] Warning - Could not parse last version updated by rate us "
                                  "service");
    }
    if (last < *current) {
        engine::PlayerPrefs::SetInt(kLastUpdatedVersion, *current);
        ResetPoints();
    }
}

bool RateUsService::SmallSatisfactionPointReached() {
    // Runs first because a new version clears the count, which would otherwise wipe the point
    // added below.
    UpdateInfo();
    ++_satisfactionPoints;
    return ShouldShow(false);
}

bool RateUsService::LargeSatisfactionPointReached() {
    UpdateInfo();
    _satisfactionPoints = _satisfactionPointsThreshold + 1;
    return ShouldShow(false);
}

bool RateUsService::ShouldShowRateUs() {
    // The order matters: while the service is inactive, ShouldShow is not called and the points
    // stay.
    return serviceActive && ShouldShow(true);
}

bool RateUsService::NeverShow() {
    return serviceActive ? !ShouldShow(true) : true;
}

bool RateUsService::ShouldShow(bool resetPoints) {
    if (_neverShow) {
        engine::Debug::Log("ShouldShow return false since _neverShow = true");
        return false;
    }
    // With a cool-down of 3 minutes, a prompt at 12:00 still blocks at 12:02 but not at 12:03. The
    // MinValue start lets the check pass before any prompt was shown.
    if ((base::DateTime::Now() - _lastDisplayed).TotalMinutes() < _coolDown) {
        engine::Debug::Log("ShouldShow return false since CoolDown is not over");
        return false;
    }
    if (_satisfactionPoints >= _satisfactionPointsThreshold) {
        if (resetPoints) {
            ResetPoints();
        }
        return true;
    }
    engine::Debug::Log("ShouldShow return false since _satisfactionPoints '" +
                       std::to_string(_satisfactionPoints) + "' < _satisfactionPointsThreshold '" +
                       std::to_string(_satisfactionPointsThreshold) + "'");
    return false;
}

void RateUsService::Show(bool) {
    // Stamped before the bridge is looked up, so the cool-down starts even when there is none.
    _lastDisplayed = base::DateTime::Now();
    engine::PlayerPrefs::SetString(kLastDisplayed, _lastDisplayed.ToString());
    if (IRateUsBridge* rateUs = base::Provided<IRateUsBridge>::Get()) {
        rateUs->Button();
    } else {
        engine::Debug::LogWarning("RateUsService: no rate-us bridge; the store's rating flow is not opened");
    }
}

void RateUsService::DialogResultEvent(RateUsDialogResult result, bool never, bool) {
    if (result == RateUsDialogResult::Rate) {
        Show(false);
    }
    if (never) {
        engine::PlayerPrefs::SetInt(PLAYER_PREFS_NEVER, 1);
    }
    _neverShow = never;
}

} // namespace fw
