#pragma once
// MultiplayerWriteData: one contest entry's write job: the images to PUT, the storage objects to
// write and the submit function to call. Each stage remembers whether it has succeeded, so that
// the same job handed in again after a failure runs only its unfinished stages. Any stage may be
// absent (skipped). The game builds the job and keeps it across retries.

#include "online/client/IServerStorageData.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/render/Texture2D.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace online {

class MultiplayerWriteData {
public:
    template <class T> class WriteData {
    public:
        WriteData() = default;
        explicit WriteData(T data_) : data(std::move(data_)) {}
        T data {};
        // Set by the write unit once the stage has succeeded.
        bool complete = false;
    };

    class TextureData {
    public:
        TextureData() = default;
        TextureData(std::string path_, engine::Ref<engine::Texture2D> texture2D_)
            : path(std::move(path_)), texture2D(std::move(texture2D_)) {}
        // The full URL the image is PUT to.
        std::string path;
        engine::Ref<engine::Texture2D> texture2D;
    };

    class RpcData {
    public:
        RpcData() = default;
        RpcData(std::string key_, std::string payload_) : key(std::move(key_)), payload(std::move(payload_)) {}
        // The server's function id.
        std::string key;
        std::string payload;
    };

    // Only the flag of the whole list counts; the flags of the single images are never read.
    std::optional<WriteData<std::vector<WriteData<TextureData>>>> textureList;
    std::optional<WriteData<ServerStorageDatas>> storageData;
    std::optional<WriteData<RpcData>> rpcData;
};

} // namespace online
