#pragma once
// SecureRandomSource: the system's cryptographic random source as the game reaches it (bytes for
// fresh random seeds). By default it reads the kernel's secure generator; tests script the next
// bytes it hands out, so code that reads them can be checked exactly. It counts its reads. One
// instance per engine world; main thread only.
//
//     sdk::SecureRandomSource::Current().QueueBytes({0x01, 0x00, 0x00, 0x80});

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace sdk {

class SecureRandomSource {
public:
    // The source of the current engine's world, or one process-wide fallback without an engine.
    static SecureRandomSource& Current();

    // `count` bytes: the scripted ones first, then bytes of the system's generator.
    std::vector<std::uint8_t> GetBytes(std::size_t count);

    // --- Script and record ---
    void QueueBytes(const std::vector<std::uint8_t>& bytes) { queued_.insert(queued_.end(), bytes.begin(), bytes.end()); }
    int readCount() const { return readCount_; }

private:
    std::deque<std::uint8_t> queued_;
    int readCount_ = 0;
};

} // namespace sdk
