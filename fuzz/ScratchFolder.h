#pragma once
// A fuzz target's own folder below the temporary folder, "<prefix><pid>", for the files one input
// writes. Clear() empties it before an input; a Use, held for the length of one input, removes the
// folder however the input ends, and Fail() removes it before aborting on a broken check. A process
// that died inside the library (a sanitizer report, a timeout) cannot clean up after itself, so the
// first folder of a process also removes the folders of such dead processes.

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <signal.h>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace fuzz {

class ScratchFolder {
public:
    explicit ScratchFolder(std::string prefix)
        : prefix_(std::move(prefix)),
          path_(std::filesystem::temp_directory_path() / (prefix_ + std::to_string(::getpid()))) {
        RemoveAbandoned();
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Empties the folder and makes it again.
    void Clear() const {
        Remove();
        std::error_code ec;
        std::filesystem::create_directories(path_, ec);
    }
    void Remove() const {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    [[noreturn]] void Fail() const {
        Remove();
        std::abort();
    }

    // Removes the folder when one input is done with it.
    class Use {
    public:
        explicit Use(const ScratchFolder& folder) : folder_(folder) {}
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        ~Use() { folder_.Remove(); }

    private:
        const ScratchFolder& folder_;
    };

private:
    void RemoveAbandoned() const {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(path_.parent_path(), ec)) {
            const std::string name = entry.path().filename().string();
            if (name.size() <= prefix_.size() || name.compare(0, prefix_.size(), prefix_) != 0) {
                continue;
            }
            const std::string_view digits = std::string_view(name).substr(prefix_.size());
            if (digits.find_first_not_of("0123456789") != std::string_view::npos || digits.size() > 9) {
                continue;
            }
            const long pid = std::strtol(std::string(digits).c_str(), nullptr, 10);
            if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
                std::error_code ignored;
                std::filesystem::remove_all(entry.path(), ignored);
            }
        }
    }

    std::string prefix_;
    std::filesystem::path path_;
};

} // namespace fuzz
