#pragma once
// MultiplayerWriteUnit: runs a contest entry's write job: the images PUT side by side, then the
// storage objects straight to the server, then the submit function. A stage that has succeeded is
// marked in the job and not run again when the same job is handed in after a failure.
//
// Images go only below the configured upload base, over https (plain http only to a loopback host
// in development builds), as "image/png" with a generous time-out. The session token goes along
// only when the upload base is on the game server's own host (its local image store); any other
// store needs signed upload URLs.

#include "online/contest/module/MultiplayerWriteData.h"
#include "online/contest/module/MultiplayerWriteResultData.h"
#include "runtime/async/Task.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/render/Texture2D.h"

#include <functional>
#include <memory>
#include <string>

namespace online {

class MultiplayerWriteUnit {
public:
    // Seconds one PUT may take.
    static constexpr int UPLOAD_TIMEOUT_SECONDS = 120;
    static constexpr const char* UPLOAD_CONTENT_TYPE = "image/png";

    static async::Task<std::shared_ptr<MultiplayerWriteResultData>> WriteAsync(std::shared_ptr<MultiplayerWriteData> writeData);
    // Uploads every image of the job at once; only Status and message of the result count.
    static async::Task<std::shared_ptr<MultiplayerWriteResultData>> UploadTexture(std::shared_ptr<MultiplayerWriteData> writeData);
    // Uploads one image; resultAction(success, failure text) once.
    static void UploadTextureItem(const std::string& url, engine::Ref<engine::Texture2D> texture2D,
                                  std::function<void(bool, std::string)> resultAction);

    // The base URL every upload must lie below (the game sets it from its server settings); empty:
    // no upload is allowed.
    static void set_UploadBase(std::string uploadBase);
    static std::string UploadBase();
    // Why url may not be uploaded to ("" when it may).
    static std::string CheckUploadUrl(const std::string& url);
};

} // namespace online
