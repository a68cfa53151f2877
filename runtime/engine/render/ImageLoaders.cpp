// Pictures as assets: textures and sprites load from .png / .jpg / .jpeg files of the resources
// folder, and downloaded pictures decode into textures for DownloadHandlerTexture. Both go through
// Texture2D::LoadImage, so bad files are refused the same way everywhere. Installed once at start-up
// by a static initialiser (programs link the whole library).

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/render/HeadlessRenderer.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/web/DownloadHandlerTexture.h"

namespace engine {

namespace {

const std::vector<std::string> kImageExtensions{".png", ".jpg", ".jpeg"};

std::unique_ptr<Texture2D> LoadTextureFile(const std::string& path) {
    auto file = Resources::FindFile(path, kImageExtensions);
    if (!file) {
        return nullptr;
    }
    auto bytes = File::ReadAllBytes(*file);
    if (!bytes) {
        Resources::LogBadAsset(path, "engine::Texture2D", "the file can't be read");
        return nullptr;
    }
    auto texture = std::make_unique<Texture2D>(2, 2);
    texture->set_name(path);
    if (!texture->LoadImage(*bytes)) {
        return nullptr;
    }
    return texture;
}

std::unique_ptr<Sprite> LoadSpriteFile(const std::string& path) {
    Texture2D* texture = Resources::Load<Texture2D>(path);
    if (texture == nullptr) {
        return nullptr;
    }
    return std::make_unique<Sprite>(
        texture,
        Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        Vector2(0.5f, 0.5f));
}

Ref<Object> DecodeDownloadedPicture(const std::vector<std::uint8_t>& bytes, bool readable) {
    auto texture = std::make_unique<Texture2D>(2, 2);
    if (!texture->LoadImage(bytes, !readable)) {
        return {};
    }
    return Ref<Object>(HeadlessRenderer::Get().Own(std::move(texture)));
}

struct Installer {
    Installer() {
        Resources::RegisterAssetFactory<Texture2D>(LoadTextureFile, kImageExtensions);
        Resources::RegisterAssetFactory<Sprite>(LoadSpriteFile, kImageExtensions);
        DownloadHandlerTexture::SetDecoder(DecodeDownloadedPicture);
    }
};
const Installer installer;

} // namespace

} // namespace engine
