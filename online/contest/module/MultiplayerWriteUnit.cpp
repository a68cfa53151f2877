#include "online/contest/module/MultiplayerWriteUnit.h"

namespace online {

namespace {
std::string& MultiplayerWriteUnitUploadBase() {
    static std::string base;
    return base;
}
} // namespace

async::Task<std::shared_ptr<MultiplayerWriteResultData>> MultiplayerWriteUnit::WriteAsync(std::shared_ptr<MultiplayerWriteData>) {
    auto result = std::make_shared<MultiplayerWriteResultData>();
    result->Status = MultiplayerWriteResultStatus::DataNull;
    co_return result;
}
async::Task<std::shared_ptr<MultiplayerWriteResultData>> MultiplayerWriteUnit::UploadTexture(std::shared_ptr<MultiplayerWriteData>) {
    auto result = std::make_shared<MultiplayerWriteResultData>();
    result->Status = MultiplayerWriteResultStatus::TextureError;
    co_return result;
}
void MultiplayerWriteUnit::UploadTextureItem(const std::string&, engine::Ref<engine::Texture2D>,
                                             std::function<void(bool, std::string)> resultAction) {
    if (resultAction) {
        resultAction(false, "not available");
    }
}
void MultiplayerWriteUnit::set_UploadBase(std::string uploadBase) { MultiplayerWriteUnitUploadBase() = std::move(uploadBase); }
std::string MultiplayerWriteUnit::UploadBase() { return MultiplayerWriteUnitUploadBase(); }
std::string MultiplayerWriteUnit::CheckUploadUrl(const std::string&) { return "not available"; }

} // namespace online
