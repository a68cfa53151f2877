#include "runtime/sdk/SecureRandomSource.h"

#include "runtime/engine/core/Engine.h"

#include <random>

namespace sdk {

SecureRandomSource& SecureRandomSource::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<SecureRandomSource>();
    }
    static SecureRandomSource fallback;
    return fallback;
}

std::vector<std::uint8_t> SecureRandomSource::GetBytes(std::size_t count) {
    ++readCount_;
    std::vector<std::uint8_t> out;
    out.reserve(count);
    while (out.size() < count && !queued_.empty()) {
        out.push_back(queued_.front());
        queued_.pop_front();
    }
    if (out.size() < count) {
        // random_device reads the kernel's secure source (getrandom) on Linux.
        std::random_device device;
        while (out.size() < count) {
            const unsigned int word = device();
            for (int i = 0; i < 4 && out.size() < count; ++i) {
                out.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
            }
        }
    }
    return out;
}

} // namespace sdk
