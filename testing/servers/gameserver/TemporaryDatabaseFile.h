#pragma once
// TemporaryDatabaseFile: the database file the server program uses when none is given: a fresh name
// in the system's temporary folder ("hf_gameserver_<hex>.db"), removed with its journal files when
// the owner goes, so runs leave nothing behind. A path that was given is only passed through: it is
// the user's file and stays. Owned by the program's main.

#include <string>

namespace gameserver::local {

class TemporaryDatabaseFile {
public:
    // `given`: the path the user asked for, or empty for a fresh temporary one.
    explicit TemporaryDatabaseFile(const std::string& given);
    ~TemporaryDatabaseFile();
    TemporaryDatabaseFile(const TemporaryDatabaseFile&) = delete;
    TemporaryDatabaseFile& operator=(const TemporaryDatabaseFile&) = delete;

    const std::string& path() const { return path_; }
    // True when the path is one this object made (and removes).
    bool made() const { return made_; }

private:
    std::string path_;
    bool made_ = false;
};

} // namespace gameserver::local
