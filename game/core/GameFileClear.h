#pragma once
// GameFileClear: deletes downloaded contest images that have not been opened for a number of days,
// at most once per check period. Class-level only; the fashion-contest bridge runs ClearByTime at
// start. Only folders inside the application's temporary-cache folder are cleaned, and symbolic
// links are neither followed nor deleted.

#include "runtime/base/DateTime.h"

#include <functional>
#include <string>

namespace game {

class GameFileClear {
public:
    static constexpr const char* saveKey_ClearDate = "Key_GameFileClear";

    struct Settings {
        double FileClear_CheckHours = 24;
        double FileClear_EffectiveDays = 10;
        // The contest layer's clock (falls back to the device's local time).
        std::function<base::DateTime()> now;
        // The root folder of the contest image downloader; empty when there is none.
        std::function<std::string()> contestCacheRoot;
    };
    static Settings& settings();

    // The temporary-cache folder followed by "/image_cache/".
    static std::string cachePath();
    static base::DateTime DateTimeNow();
    // Runs Clear when a check period has passed since the last clean-up; the first run only
    // records the time.
    static void ClearByTime();
    // Deletes the files last accessed at least the effective days before the reference time, in
    // both image folders, and records now as the last clean-up.
    static void Clear(base::DateTime reference);

private:
    static void ClearDirectory(const std::string& folder, base::DateTime reference);
};

} // namespace game
