/*
 * Fills, measures and clears an image cache folder on button presses. Start fixes the folder path
 * and wires the three buttons, and each handler checks the global debug switch again before
 * acting. Generating first proves that the folder lies inside the temporary cache, then writes
 * copies of one encoded texture. Both generating and deleting report through GetDetail, which
 * counts files two levels deep. Messages go to the optional log panel and, in part, to the engine
 * or framework log.
 */
#include "debug/tools/TestFileClearControl.h"

#include "debug/tools/TestFileClearLog.h"
#include "framework/core/logging/ServerLoggerProvider.h"
#include "game/core/GameFileClear.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/Format.h"
#include "runtime/base/Guid.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"
#include "studio/core/debug/CommonDebugData.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

HF_REGISTER_COMPONENT(debugtools::TestFileClearControl)

namespace debugtools {

namespace fs = std::filesystem;

namespace {

// Sums the plain files of one folder (links are neither counted nor followed).
void TestFileClearControlCount(const fs::path& folder, int& count, std::uintmax_t& bytes,
                               std::vector<fs::path>* subfolders) {
    std::error_code ec;
    // With the error code overload, a folder that can't be opened yields an empty range, so the
    // totals stay unchanged.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        // Links must be sorted out first, because the regular-file and directory tests below
        // follow a link to its target.
        if (entry.is_symlink(ec)) {
            continue;
        }
        if (entry.is_regular_file(ec)) {
            ++count;
            const std::uintmax_t size = entry.file_size(ec);
            // A failed size query returns the largest uintmax_t, which would wrap the sum; such a
            // file still counts, but with 0 bytes.
            bytes += ec ? 0 : size;
        } else if (subfolders != nullptr && entry.is_directory(ec)) {
            subfolders->push_back(entry.path());
        }
    }
}

// The path without "." segments and without a trailing separator.
fs::path TestFileClearControlTrim(const std::string& folder) {
    fs::path p = fs::path(folder).lexically_normal();
    // After normalising, "/tmp/c/image/" still ends in an empty filename; taking the parent gives
    // "/tmp/c/image". A bare root such as "/" also has no filename, and its parent path is itself.
    if (!p.has_filename() && p.has_parent_path()) {
        p = p.parent_path();
    }
    return p;
}

// Makes the folder below the temporary cache when missing; refuses a folder outside the cache or
// reached through a symbolic link.
bool TestFileClearControlPrepareFolder(const std::string& folder) {
    std::error_code ec;
    const fs::path root = TestFileClearControlTrim(engine::Application::temporaryCachePath());
    const fs::path target = TestFileClearControlTrim(folder);
    if (root.empty() || !fs::is_directory(root, ec)) {
        return false;
    }
    // The comparison goes by whole path components, so "/a/cache2" is not taken to be inside
    // "/a/cache" as a string prefix test would do. When the root is used up, t stands at the first
    // component below it.
    auto [r, t] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    if (r != root.end()) {
        return false;
    }
    fs::path walk = root;
    for (; t != target.end(); ++t) {
        if (t->empty() || *t == ".") {
            continue;
        }
        // Normalising has already folded inner "..", so one met here could only lead out of the
        // path walked so far.
        if (*t == "..") {
            return false;
        }
        walk /= *t;
        // This is asked before the existence test, which follows links: a dangling link would look
        // missing, and a link to a folder would pass as a plain one.
        if (fs::is_symlink(walk, ec)) {
            return false;
        }
        // One level is made at a time, so each parent has been checked before anything is created
        // in it. A failure midway leaves the levels already made.
        if (!fs::exists(walk, ec)) {
            fs::create_directory(walk, ec);
            if (ec) {
                return false;
            }
        } else if (!fs::is_directory(walk, ec)) {
            return false;
        }
    }
    return true;
}

} // namespace

void TestFileClearControl::Start() {
    // Set before the debug check, so GetDetail has its path even when the buttons stay unwired.
    cachePath = engine::Application::temporaryCachePath() + "/horse_cache/image/";
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    if (m_ButtonDetail) {
        m_ButtonDetail->onClick().AddListener([this] { LogDetail(); });
    }
    if (m_ButtonGenerate) {
        m_ButtonGenerate->onClick().AddListener([this] { GenerateTempFile(); });
    }
    if (m_ButtonDelete) {
        m_ButtonDelete->onClick().AddListener([this] { DeleteTempFile(); });
    }
}

std::pair<int, double> TestFileClearControl::GetDirectoryDetail(const std::string& folder) {
    std::error_code ec;
    int count = 0;
    std::uintmax_t bytes = 0;
    const fs::path root = TestFileClearControlTrim(folder);
    // A missing folder, a plain file or a link all give (0, 0.0), the same answer as an empty
    // folder.
    if (fs::is_symlink(root, ec) || !fs::is_directory(root, ec)) {
        return {0, 0.0};
    }
    std::vector<fs::path> subfolders;
    TestFileClearControlCount(root, count, bytes, &subfolders);
    // Passing nullptr for the list ends the descent here: image/a/x.png is counted,
    // image/a/b/y.png is not.
    for (const fs::path& sub : subfolders) {
        TestFileClearControlCount(sub, count, bytes, nullptr);
    }
    // Bytes are divided by 1024 * 1024, so 3145728 bytes are shown as 3 mb.
    return {count, static_cast<double>(bytes) / 1048576.0};
}

std::string TestFileClearControl::GetDetail() const {
    const auto [count, megabytes] = GetDirectoryDetail(cachePath);
    return base::Format("count = {0}, size = {1} mb", count, megabytes);
}

void TestFileClearControl::WriteLog(const std::string& text) {
    if (m_Log) {
        m_Log->Log(text);
    }
}

void TestFileClearControl::LogDetail() {
    // The switch is read on each press, so turning it off after Start also stops buttons that are
    // already wired.
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    engine::Debug::LogError(cachePath);
    WriteLog(GetDetail());
}

void TestFileClearControl::GenerateTempFile() {
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    auto* texture = engine::Resources::Load<engine::Texture2D>(kTextureName);
    if (texture == nullptr) {
        engine::Debug::LogError("TestFileClearControl->GenerateTempFile: no texture resource \"clear_temp\"; "
                                "nothing generated");
        return;
    }
    // This has to come before the writes, as opening an output stream does not create missing
    // folders.
    if (!TestFileClearControlPrepareFolder(cachePath)) {
        engine::Debug::LogError(
            "TestFileClearControl->GenerateTempFile: the test folder is not a plain folder "
            "inside the temporary cache; nothing generated");
        return;
    }
    // The picture is encoded once and the same bytes go into every file, which keeps the loop down
    // to file writes.
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    const fs::path folder(cachePath);
    for (int i = 0; i < kGenerateCount; ++i) {
        // A fresh identifier per file means repeated presses add files instead of overwriting
        // earlier ones.
        std::ofstream out(folder / (base::Guid::NewGuid().ToString() + ".png"),
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    WriteLog("generate 1000 texture, " + GetDetail());
}

void TestFileClearControl::DeleteTempFile() {
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    // Logged before the clean-up, so this line shows the count and size that were there
    // beforehand.
    WriteLog("delete texture, " + GetDetail());
    // A steady clock is used because a change of the system time during the clean-up would distort
    // a wall-clock difference.
    const auto begin = std::chrono::steady_clock::now();
    // With the latest possible date as the limit, no file is too recent to count as expired.
    game::GameFileClear::Clear(base::DateTime::MaxValue);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const std::string done = base::Format("delete texture, time = {0}", seconds);
    WriteLog(done);
    fw::FCDebug::Log(done);
}

} // namespace debugtools
