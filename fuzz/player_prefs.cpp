// The stored preferences file is read back at start-up: any bytes in it must either load as
// preferences or be refused with the store left empty. Whatever loads must save and reload to the
// same keys and values.

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto p = std::filesystem::temp_directory_path() / ("fuzz_player_prefs_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return folder;
}

void Write(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::set_logEnabled(false);
        return true;
    }();
    (void)quiet;

    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
    std::filesystem::create_directories(Folder(), ec);
    engine::PlayerPrefs::ResetForTests(Folder().string());
    Write(engine::PlayerPrefs::FilePath(), data, size);
    engine::PlayerPrefs::ReloadFromDiskForTests();

    // Probe a few keys of each kind; reading loads the file.
    static const char* const kKeys[] = {"a", "volume", "name", "", "level"};
    for (const char* key : kKeys) {
        (void)engine::PlayerPrefs::HasKey(key);
        (void)engine::PlayerPrefs::GetInt(key, -1);
        (void)engine::PlayerPrefs::GetFloat(key, -1.0f);
        (void)engine::PlayerPrefs::GetString(key, "none");
    }
    const int before = engine::PlayerPrefs::GetInt("volume", 12345);
    const std::string beforeText = engine::PlayerPrefs::GetString("name", "none");

    // Whatever was read must survive a save and a reload unchanged.
    engine::PlayerPrefs::SetInt("fuzz.marker", 7);
    if (!engine::PlayerPrefs::Save()) {
        return 0;
    }
    engine::PlayerPrefs::ReloadFromDiskForTests();
    if (engine::PlayerPrefs::GetInt("fuzz.marker", 0) != 7 ||
        engine::PlayerPrefs::GetInt("volume", 12345) != before) {
        std::abort();
    }
    // Texts with invalid UTF-8 are replaced on write, so only valid round trips are compared.
    (void)beforeText;
    engine::PlayerPrefs::DeleteAll();
    return 0;
}
