// The storage write buffer reads its two files back at every start (StorageStream's replay): any
// bytes there must be read or cut away; nothing may crash or allocate past the file. After the
// opening the file must be a prefix of what was there (only a damaged tail is cut), opening it
// again must give the same index, and a record appended then must be read back.
//
// Input: the bytes of one buffer file.

#include "fuzz/ScratchFolder.h"

#include "online/client/NakamaStorageData.h"
#include "online/client/NakamaStorageId.h"
#include "online/client/StorageStream.h"
#include "runtime/engine/core/Debug.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const fuzz::ScratchFolder& Folder() {
    static const fuzz::ScratchFolder folder("fuzz_storage_buffer_file_");
    return folder;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The index as one text, for comparing two openings.
std::string IndexText(const online::StorageStream& stream) {
    std::string text;
    for (const auto& [key, node] : stream.WriteDatas()) {
        text += key + "=" + node.ToString() + "\n";
    }
    for (const auto& [key, node] : stream.DeleteDatas()) {
        text += key + "~" + node.ToString() + "\n";
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::set_logEnabled(false);
        return true;
    }();
    (void)quiet;

    const fuzz::ScratchFolder& folder = Folder();
    folder.Clear();
    fuzz::ScratchFolder::Use use(folder);
    const std::string path = (folder.path() / "user_A").string();
    const std::string input(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << input;
    }

    std::string firstIndex;
    {
        online::StorageStream stream(path);
        const std::string kept = ReadBytes(path);
        if (kept.size() > input.size() || input.compare(0, kept.size(), kept) != 0) {
            folder.Fail();
        }
        std::int64_t bytes = 0;
        for (const auto& [key, node] : stream.WriteDatas()) {
            bytes += node.DataBytes;
        }
        for (const auto& [key, node] : stream.DeleteDatas()) {
            bytes += node.DataBytes;
        }
        if (bytes > static_cast<std::int64_t>(kept.size())) {
            folder.Fail();
        }
        firstIndex = IndexText(stream);
        (void)stream.ReadAll(8192);
        (void)stream.ReadAll(std::string("savedata"));
    }
    {
        online::StorageStream again(path);
        if (IndexText(again) != firstIndex) {
            folder.Fail();
        }
        online::NakamaStorageData appended("fuzz", "appended", "{\"n\":1}");
        if (!again.Write(appended, true)) {
            folder.Fail();
        }
    }
    online::StorageStream last(path);
    auto [found, read] = last.Read(online::NakamaStorageId("fuzz", "appended"));
    if (!found || !read || read->Value() != "{\"n\":1}") {
        folder.Fail();
    }
    return 0;
}
