// The program's server options take the local servers of a development run only: a loopback
// http address with a port, nothing off the machine, no other scheme.
#include "app/ProgramBoot.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerAddressOption, OnlyLoopbackHttpAddressesWithAPortAreTaken) {
    struct Case {
        const char* url;
        bool taken;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080", true},
        {"http://127.0.0.1:8080/", true},
        {"http://127.1.2.3:1", true},
        {"http://localhost:65535", true},
        {"http://[::1]:9000/", true},
        {"ftp://127.0.0.1:21", false},
        {"https://127.0.0.1:8443", false},
        {"http://example.com:80", false},
        {"http://10.0.0.2:8080", false},
        {"http://127.0.0.1.evil.com:80", false},
        {"http://127.0.0.256:80", false},
        {"http://127.0.0:80", false},
        {"http://[::1", false},
        {"http://[::2]:80", false},
        {"http://127.0.0.1", false},
        {"http://127.0.0.1:", false},
        {"http://127.0.0.1:0", false},
        {"http://127.0.0.1:65536", false},
        {"http://127.0.0.1:80/path", false},
        {"http://127.0.0.1:80@example.com:80", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::LoopbackHttpAddressFault(c.url).empty(), c.taken) << c.url;
    }
}

} // namespace
