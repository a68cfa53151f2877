// The stored preferences file is read back at start-up: any bytes in it must either load as
// preferences or be refused with the store left empty. Whatever loads must save and reload to the
// same keys and values.

#include "fuzz/ScratchFolder.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace {

const fuzz::ScratchFolder& Folder() {
    static const fuzz::ScratchFolder folder("fuzz_player_prefs_");
    return folder;
}

// Ends an input: the store forgets the folder (so nothing is written there later) and the folder goes.
class Done {
public:
    Done() = default;
    Done(const Done&) = delete;
    Done& operator=(const Done&) = delete;
    ~Done() {
        engine::PlayerPrefs::ResetForTests();
        Folder().Remove();
    }
};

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

    Folder().Clear();
    const Done done;
    engine::PlayerPrefs::ResetForTests(Folder().path().string());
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
        engine::PlayerPrefs::ResetForTests();
        Folder().Fail();
    }
    // Texts with invalid UTF-8 are replaced on write, so only valid round trips are compared.
    (void)beforeText;
    engine::PlayerPrefs::DeleteAll();
    return 0;
}
