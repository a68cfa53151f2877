// SHA-256 against the standard's test vectors, including inputs across its 64-byte blocks.

#include "runtime/base/Sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The 56-byte input leaves no room in its block for the padding byte and 8-byte length, so a
// second block is needed. The million bytes fill exactly 15625 blocks.
TEST(Sha256Test, StandardVectors) {
    const struct {
        std::string input;
        const char* hex;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string("a\0b", 3), "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
    };
    for (const auto& c : cases) {
        // The input is cut to 60 characters to keep a failure on the million-byte case readable.
        EXPECT_EQ(base::Sha256Hex(c.input), c.hex) << c.input.substr(0, 60);
    }
    // Pins the byte order of the raw digest through its first and last bytes.
    EXPECT_EQ(base::Sha256("abc")[0], 0xba);
    EXPECT_EQ(base::Sha256("abc")[31], 0xad);
}

} // namespace
