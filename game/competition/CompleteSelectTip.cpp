/*
 * Fills the tip from a competition record and swaps the default picture for the stored photo once
 * that has passed every check. ShowCompleteData drops the earlier photo, puts the default back and
 * then tries LoadImage, so a refused photo needs no cleanup on screen. The tip destroys the
 * texture it made, either before the next record or when it is itself destroyed. The template at
 * the end builds the widgets these methods fill.
 */
#include "game/competition/CompleteSelectTip.h"

#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/render/ImageCodec.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/Text.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace game {

// Memberwise copying is enough because the loaded texture sits in the FreshOnCopyFields base. If a
// clone shared it, two tips would destroy the same texture.
CompleteSelectTip::CompleteSelectTip(const CompleteSelectTip&) = default;

CompleteSelectTip* CompleteSelectTip::Create(engine::Transform* parent) {
    engine::GameObject* templ = engine::Templates::Load(kTemplatePath);
    if (templ == nullptr) {
        engine::Debug::LogError(std::string("CompleteSelectTip->Create: no template ") + kTemplatePath);
        return nullptr;
    }
    auto* go = engine::Object::Instantiate(templ, parent, false);
    return go->GetComponent<CompleteSelectTip>();
}

std::string CompleteSelectTip::RecordPhotoName(const std::string& storedPath) {
    // A path that does not reduce to a photo name becomes an empty string, which LoadImage takes
    // as a refusal.
    return LevelSaveData::ReducePhotoName(storedPath).value_or(std::string());
}

engine::Texture2D* CompleteSelectTip::loadImage() const {
    return _loadImage.get();
}

void CompleteSelectTip::ShowCompleteData(const CompetitionInfo& info) {
    if (engine::Text* score = _recordScore.get()) {
        score->set_text(base::Format("{0}", info.Score));
    }
    // Ranking 3 loads "trophy03". A ranking of 0 or less, or a missing sprite, leaves the trophy
    // image as it was.
    if (info.Ranking > 0) {
        if (engine::Image* trophy = _trophyImage.get()) {
            if (auto* sprite = engine::Resources::Load<engine::Sprite>(base::Format("trophy{0:D2}", info.Ranking))) {
                trophy->set_sprite(sprite);
            }
        }
    }
    // The old texture goes first and the default is set before loading, so the image does not keep
    // pointing at a destroyed texture when LoadImage returns false.
    ReleaseLoaded();
    if (engine::RawImage* image = _recordImage.get()) {
        image->set_texture(_normalTexture2D.get());
    }
    if (!info.ImagePath.empty()) {
        LoadImage(info.ImagePath);
    }
}

bool CompleteSelectTip::LoadImage(const std::string& storedPath) {
    const std::string name = RecordPhotoName(storedPath);
    if (name.empty()) {
        engine::Debug::LogWarning("CompleteSelectTip->LoadImage: not a record photo name, default picture kept");
        return false;
    }
    // The path is built from the reduced name, so folders in the stored path have no influence on
    // where the file is read.
    const std::filesystem::path path = std::filesystem::path(engine::Application::persistentDataPath()) / name;
    std::error_code ec;
    // The error_code overloads report trouble without throwing. A photo that does not exist is
    // skipped silently, unlike the logged refusals below.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return false;
    }
    // The size is checked before reading so that an oversized file is not pulled into memory. A
    // file of exactly 8388608 bytes still passes.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size == 0 || size > kMaxPhotoBytes) {
        engine::Debug::LogWarning("CompleteSelectTip->LoadImage: record photo " + name + " has a bad size");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A stream that failed to open, or a file that changed length since the size check, shows up
    // here as a byte count that differs.
    if (bytes.size() != size || engine::ImageCodec::Detect(bytes) != engine::ImageFileType::Png) {
        engine::Debug::LogWarning("CompleteSelectTip->LoadImage: record photo " + name + " is not a PNG");
        return false;
    }
    std::string error;
    // This decode serves to check the picture and its sides; the texture below loads from the same
    // bytes again. A side of 4096 is accepted, 4097 is not.
    auto decoded = engine::ImageCodec::Decode(bytes, &error);
    if (!decoded || decoded->width > kMaxPhotoSide || decoded->height > kMaxPhotoSide) {
        engine::Debug::LogWarning("CompleteSelectTip->LoadImage: record photo " + name + " refused: " + error);
        return false;
    }
    engine::Texture2D* texture = engine::Texture2D::Create(decoded->width, decoded->height);
    if (!texture->LoadImage(bytes)) {
        // The tip does not hold the texture yet, so ReleaseLoaded would not find it and it has to
        // be destroyed here.
        engine::Object::Destroy(texture);
        return false;
    }
    _loadImage = engine::Ref<engine::Texture2D>(texture);
    if (engine::RawImage* image = _recordImage.get()) {
        image->set_texture(texture);
    }
    return true;
}

void CompleteSelectTip::ReleaseLoaded() {
    if (engine::Texture2D* loaded = _loadImage.get()) {
        engine::Object::Destroy(loaded);
    }
    // Clearing the reference makes a second call harmless, for example when OnDestroy follows a
    // record without a photo.
    _loadImage = {};
}

void CompleteSelectTip::OnDestroy() {
    ReleaseLoaded();
    SelectTip::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::CompleteSelectTip)

HF_TEMPLATE(game::CompleteSelectTip::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("SelectTip_Complete");
    auto* tip = root->AddComponent<game::CompleteSelectTip>();
    tip->m_DDNAPopupName = "Complete";
    // This has to come before the body is read, because the picture, trophy and score are all
    // created under scaleCanvas.
    game::SelectTip::BuildTemplateParts(*tip);
    engine::Transform* body = tip->scaleCanvas->transform();
    tip->_recordImage =
        engine::Ref<engine::RawImage>(engine::GameObject::Create("RecordImage", body)->AddComponent<engine::RawImage>());
    tip->_trophyImage =
        engine::Ref<engine::Image>(engine::GameObject::Create("Trophy", body)->AddComponent<engine::Image>());
    tip->_recordScore =
        engine::Ref<engine::Text>(engine::GameObject::Create("RecordScore", body)->AddComponent<engine::Text>());
    return root;
})
