/*
 * Picks the database path once, on construction, and cleans up on destruction only if it made up
 * the name.
 */
#include "testing/servers/gameserver/TemporaryDatabaseFile.h"

#include <filesystem>

#include <fmt/format.h>

#include "testing/servers/gameserver/SessionTokens.h"

namespace gameserver::local {

TemporaryDatabaseFile::TemporaryDatabaseFile(const std::string& given) : path_(given) {
    if (!path_.empty()) {
        return;
    }
    std::string suffix;
    // Six bytes give twelve hex digits; the cast keeps a negative char from printing with a sign.
    for (char c : RandomBytes(6)) {
        suffix += fmt::format("{:02x}", uint8_t(c));
    }
    path_ = (std::filesystem::temp_directory_path() / fmt::format("hf_gameserver_{}.db", suffix)).string();
    made_ = true;
}

TemporaryDatabaseFile::~TemporaryDatabaseFile() {
    if (!made_) {
        return;
    }
    // With an error_code, remove does not throw for a failure.
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        std::filesystem::remove(path_ + suffix, ignored);
    }
}

} // namespace gameserver::local
