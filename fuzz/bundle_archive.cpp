// Bundle archives come from bundle servers: any bytes must either unpack inside the target folder
// or be refused with nothing left behind. Nothing may ever be written outside the folder, and what
// unpacked must pack again into an archive that unpacks.

#include "fuzz/ScratchFolder.h"
#include "runtime/engine/bundles/BundleArchive.h"
#include "runtime/engine/core/Debug.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace fs = std::filesystem;

namespace {

// root/ holds only the folder unpacked to, so an escape shows as a new entry next to it.
const fuzz::ScratchFolder& Root() {
    static const fuzz::ScratchFolder root("fuzz_bundle_archive_");
    return root;
}

std::size_t Entries(const fs::path& dir) {
    std::error_code ec;
    std::size_t n = 0;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_directory()) {
            ++n;
        }
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::set_logEnabled(false);
        return true;
    }();
    (void)quiet;

    const fuzz::ScratchFolder& root = Root();
    root.Clear();
    const fuzz::ScratchFolder::Use scratch(root);
    std::error_code ec;
    const fs::path box = root.path() / "box";
    const fs::path folder = box / "bundle";
    fs::create_directories(box, ec);

    std::string error;
    const bool ok =
        engine::BundleArchive::Unpack(std::span<const std::uint8_t>(data, size), folder.string(), &error);

    // Nothing besides the bundle folder may appear in the box or in the root.
    for (const fs::path& dir : {root.path(), box}) {
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (entry.path() != box && entry.path() != folder) {
                root.Fail();
            }
        }
    }
    if (!ok) {
        if (error.empty() || Entries(folder) != 0) {
            root.Fail(); // a refusal must say why and leave no file behind
        }
        return 0;
    }
    if (!fs::exists(folder / "manifest.json")) {
        root.Fail();
    }
    auto packed = engine::BundleArchive::Pack(folder.string());
    if (!packed) {
        root.Fail();
    }
    const fs::path again = box / "again";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(packed->data());
    if (!engine::BundleArchive::Unpack(std::span<const std::uint8_t>(bytes, packed->size()), again.string(),
                                       &error) ||
        Entries(again) != Entries(folder)) {
        root.Fail();
    }
    return 0;
}
