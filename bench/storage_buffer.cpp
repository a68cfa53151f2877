// The storage write buffer's file costs: appending one 64 KiB storage object record (in the
// operating system before the call answers) against a bare write() of the same bytes to a plain
// file, and opening a 1,000-record buffer file (reading and replaying it into the index) against
// reading the same bytes from a plain file. Both sides of each pair run in the same loop, so they
// meet the same disk; the "ratio" counter is the buffer's time over the plain file's, against the
// goal "goal_ratio" (3 for the append, 10 for the replay).
// HF_BENCH_SCRATCH=/dev/shm/... puts the files on memory, where the code's own cost shows.

#include "bench/BenchSupport.h"

#include "online/client/NakamaStorageData.h"
#include "online/client/StorageStream.h"
#include "runtime/json/JsonMapper.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A cloud-save document of about `bytes` bytes.
online::NakamaStorageData SaveObject(const std::string& key, std::size_t bytes) {
    online::NakamaStorageData data("savedata", key);
    data.value = "{\"blob\":\"" + std::string(bytes, 'x') + "\"}";
    data.userId = "8b7e2d0c-0a4f-4a57-9d0b-3c1c2f1e9a11";
    return data;
}

// The record bytes the buffer writes for one object.
std::string RecordBytes(const online::NakamaStorageData& data) {
    std::string json = json::ToJson(data);
    std::string type(online::StorageStream::kStorageDataTypeName);
    std::string out;
    auto put = [&out](std::uint32_t n) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
        }
    };
    put(static_cast<std::uint32_t>(type.size()));
    out += type;
    put(static_cast<std::uint32_t>(json.size()));
    out += json;
    return out;
}

void WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put <= 0) {
            std::abort();
        }
        done += static_cast<std::size_t>(put);
    }
}

void BM_BufferAppend64KiB(benchmark::State& state) {
    hfbench::QuietLog quiet;
    hfbench::ScratchDir dir("buffer-append");
    const online::NakamaStorageData object = SaveObject("main", 64 * 1024);
    const std::string bytes = RecordBytes(object);
    const std::string bufferPath = (dir.path() / "user_A").string();
    const std::string plainPath = (dir.path() / "plain").string();

    auto stream = std::make_unique<online::StorageStream>(bufferPath);
    int plain = ::open(plainPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    double bufferSeconds = 0;
    double plainSeconds = 0;
    std::int64_t appended = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        if (!stream->Write(object, true)) {
            state.SkipWithError("append refused");
            break;
        }
        bufferSeconds += SecondsSince(start);
        start = Clock::now();
        WriteAll(plain, bytes);
        plainSeconds += SecondsSince(start);
        // Keep both files small, as an upload pass does every few seconds.
        if (++appended % 256 == 0) {
            state.PauseTiming();
            stream->Clear();
            (void)::ftruncate(plain, 0);
            (void)::lseek(plain, 0, SEEK_SET);
            state.ResumeTiming();
        }
    }
    ::close(plain);
    state.SetBytesProcessed(appended * static_cast<std::int64_t>(bytes.size()));
    state.counters["buffer_us"] =
        benchmark::Counter(bufferSeconds * 1e6 / std::max<std::int64_t>(appended, 1));
    state.counters["plain_us"] = benchmark::Counter(plainSeconds * 1e6 / std::max<std::int64_t>(appended, 1));
    state.counters["ratio"] = benchmark::Counter(plainSeconds > 0 ? bufferSeconds / plainSeconds : 0);
    state.counters["goal_ratio"] = 3.0;
}
BENCHMARK(BM_BufferAppend64KiB)->Unit(benchmark::kMicrosecond);

void BM_BufferReplay1000Records(benchmark::State& state) {
    hfbench::QuietLog quiet;
    hfbench::ScratchDir dir("buffer-replay");
    const std::string bufferPath = (dir.path() / "user_A").string();
    {
        // A busy interval: 1,000 writes over 50 keys, each about 1 KiB.
        online::StorageStream stream(bufferPath);
        for (int i = 0; i < 1000; ++i) {
            stream.Write(SaveObject("key" + std::to_string(i % 50), 1024), true);
        }
    }
    const auto fileBytes = static_cast<std::int64_t>(std::filesystem::file_size(bufferPath));
    double bufferSeconds = 0;
    double plainSeconds = 0;
    std::int64_t opened = 0;
    std::vector<char> plainBytes(static_cast<std::size_t>(fileBytes));
    for (auto _ : state) {
        auto start = Clock::now();
        {
            online::StorageStream stream(bufferPath);
            benchmark::DoNotOptimize(stream.WriteDatas().size());
        }
        bufferSeconds += SecondsSince(start);
        start = Clock::now();
        int fd = ::open(bufferPath.c_str(), O_RDONLY | O_CLOEXEC);
        std::size_t done = 0;
        while (done < plainBytes.size()) {
            ssize_t got = ::read(fd, plainBytes.data() + done, plainBytes.size() - done);
            if (got <= 0) {
                break;
            }
            done += static_cast<std::size_t>(got);
        }
        ::close(fd);
        benchmark::DoNotOptimize(plainBytes.data());
        plainSeconds += SecondsSince(start);
        ++opened;
    }
    state.SetBytesProcessed(opened * fileBytes);
    state.counters["buffer_us"] = benchmark::Counter(bufferSeconds * 1e6 / std::max<std::int64_t>(opened, 1));
    state.counters["plain_us"] = benchmark::Counter(plainSeconds * 1e6 / std::max<std::int64_t>(opened, 1));
    state.counters["ratio"] = benchmark::Counter(plainSeconds > 0 ? bufferSeconds / plainSeconds : 0);
    state.counters["goal_ratio"] = 10.0;
}
BENCHMARK(BM_BufferReplay1000Records)->Unit(benchmark::kMillisecond);

} // namespace
