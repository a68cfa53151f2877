#pragma once
// Helpers of the buffer-file tests: a scratch folder with a log capture, and the record bytes of
// the buffer file format written out by hand, so the tests pin the stored format itself.

#include "online/client/NakamaStorageData.h"
#include "online/client/NakamaStorageId.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

namespace buffertest {

// Little-endian 32-bit length followed by the bytes.
inline std::string Part(const std::string& bytes) {
    std::string out;
    auto n = static_cast<std::uint32_t>(bytes.size());
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
    }
    return out + bytes;
}

inline std::string RawLength(std::uint32_t n) {
    std::string out;
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
    }
    return out;
}

// The JSON the buffer writes for an object with these fields and the defaults elsewhere.
inline std::string DataJson(const std::string& collection, const std::string& key, const std::string& value) {
    return R"({"collection":")" + collection + R"(","key":")" + key + R"(","version":"","value":")" + value +
           R"(","userId":"","permissionRead":1,"permissionWrite":1,"createTime":"","updateTime":""})";
}
inline std::string IdJson(const std::string& collection, const std::string& key) {
    return R"({"collection":")" + collection + R"(","key":")" + key + R"(","userId":""})";
}
inline std::string DataRecord(const std::string& collection, const std::string& key,
                              const std::string& value) {
    return Part("MW.BaaS.NakamaStorageData") + Part(DataJson(collection, key, value));
}
inline std::string IdRecord(const std::string& collection, const std::string& key) {
    return Part("MW.BaaS.NakamaStorageId") + Part(IdJson(collection, key));
}

inline std::shared_ptr<online::NakamaStorageData> Data(const std::string& collection, const std::string& key,
                                                       const std::string& value) {
    return std::make_shared<online::NakamaStorageData>(collection, key, value);
}
inline std::shared_ptr<online::NakamaStorageId> Id(const std::string& collection, const std::string& key) {
    return std::make_shared<online::NakamaStorageId>(collection, key);
}

// A scratch folder (removed afterwards) and every engine log line of the test.
class BufferFileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        folder_ = std::filesystem::temp_directory_path() / ("hf_buffer_" + std::to_string(seed()));
        std::filesystem::create_directories(folder_);
        log_ = std::make_shared<hftest::LogCapture>();
        previous_ = engine::Debug::logHandler();
        engine::Debug::set_logHandler(log_);
    }
    void TearDown() override {
        engine::Debug::set_logHandler(previous_);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
    const std::filesystem::path& folder() const { return folder_; }
    void WriteFile(const std::string& name, const std::string& bytes) const {
        std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool LogHas(const std::string& text) const { return log_->Contains(text); }
    hftest::LogCapture& log() { return *log_; }

private:
    std::filesystem::path folder_;
    std::shared_ptr<hftest::LogCapture> log_;
    std::shared_ptr<engine::ILogHandler> previous_;
};

} // namespace buffertest
