/*
 * Shows the player's medal, place and a screenshot in a popup, then stores the picture and offers
 * it for sharing. Init takes the screenshot into _contentTexture, OnShowFinished writes it to disk
 * through SaveImage, and the share button sends the persistent copy named by _imagePath, so
 * sharing has a file only after the save. The file name is kept in PlayerPrefs under
 * kLastPhotoKey, which lets a later opening delete the files of an earlier one.
 */
#include "game/competition/TakePhotoPopupControl.h"

#include "game/competition/CompetitionData.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "platform/native/MirraNativePlugins.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/MirraTouchHold.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/ui/MCShot.h"
#include "studio/ui/SaveImageSignal.h"

#include <cctype>
#include <filesystem>

namespace game {

namespace {

struct TakePhotoSettings {
    std::string shareLink = "https://horsefarm.game/store";
};

TakePhotoSettings& PhotoSettings() {
    return studio::detail::World<TakePhotoSettings>();
}

// The error_code overload reports failure without throwing, so a file that is already gone passes
// silently.
void RemovePhotoFile(const std::string& folder, const std::string& name) {
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(folder) / name, ec);
}

} // namespace

TakePhotoPopupControl::TakePhotoPopupControl(const TakePhotoPopupControl&) = default;

std::string TakePhotoPopupControl::PlaceText(int place) {
    return place == 1 ? "1st" : place == 2 ? "2nd" : "3rd";
}

const std::string& TakePhotoPopupControl::ShareLink() {
    return PhotoSettings().shareLink;
}

// ShareLink hands out a reference to this stored string, so a caller that needs the old link past
// this call must copy it.
void TakePhotoPopupControl::set_ShareLink(std::string link) {
    PhotoSettings().shareLink = std::move(link);
}

std::string TakePhotoPopupControl::ShareText() {
    return base::Format("{0} \n{1}", studio::GameLocalization::Get("txt_share_body"), ShareLink());
}

// Tries each suffix in turn and then demands digits for the rest: "637.jpg" passes, "Level_3.png"
// stops at the L, and a bare ".jpg" fails on its length. DeletePreviousPhoto relies on this before
// it removes anything.
bool TakePhotoPopupControl::IsPhotoFileName(const std::string& name) {
    // ".jpg" is what a photo is named now; ".png" names were written by earlier versions and are
    // still cleaned up.
    static constexpr std::string_view kSuffixes[] = {".jpg", ".png"};
    for (std::string_view suffix : kSuffixes) {
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        for (std::size_t i = 0; i + suffix.size() < name.size(); ++i) {
            // isdigit needs a value in the range of unsigned char; a negative plain char would be
            // undefined behaviour.
            if (std::isdigit(static_cast<unsigned char>(name[i])) == 0) {
                return false;
            }
        }
        return true;
    }
    return false;
}

void TakePhotoPopupControl::Init() {
    auto data = studio::MirraRoot::TryGetInstance<CompetitionData>();
    _rankIng = data ? data->CurLevelRanking : 0;
    if (engine::Image* medal = _medal.get()) {
        // D2 pads the rank to two digits, so rank 2 loads "UI/Medal_02"; when no such sprite
        // loads, the medal keeps its picture and size.
        if (auto* sprite = engine::Resources::Load<engine::Sprite>(base::Format("UI/Medal_{0:D2}", _rankIng))) {
            medal->set_sprite(sprite);
            medal->SetNativeSize();
        }
    }
    if (engine::Text* prize = _prizeDec.get()) {
        prize->set_text(base::Format("{0} Place!", PlaceText(_rankIng)));
    }
    ComPopupBase::Init();
    // The popup holds this texture until OnDestroy destroys it. A null screenshot leaves
    // _contentTexture empty, which SaveImage takes as nothing to save.
    if (engine::Texture2D* photo = studio::MCShot::GetScreenShot(kAspect)) {
        _contentTexture = engine::Ref<engine::Texture2D>(photo);
        if (engine::RawImage* image = _contentImage.get()) {
            image->set_texture(photo);
        }
    }
}

void TakePhotoPopupControl::OnShowFinished() {
    ComPopupBase::OnShowFinished();
    SaveImage();
}

void TakePhotoPopupControl::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == "ShareBtn") {
        OnShareButtonClick();
    }
}

void TakePhotoPopupControl::DeletePreviousPhoto() {
    const std::string previous = engine::PlayerPrefs::GetString(kLastPhotoKey);
    // Only names this popup writes: a level's record photo "Level_{n}.png" is never touched.
    if (!IsPhotoFileName(previous)) {
        return;
    }
    // The name is removed from both folders because SaveImage writes it into both.
    RemovePhotoFile(engine::Application::temporaryCachePath(), previous);
    RemovePhotoFile(engine::Application::persistentDataPath(), previous);
}

void TakePhotoPopupControl::SaveImage() {
    engine::Texture2D* photo = _contentTexture.get();
    if (photo == nullptr) {
        engine::Debug::LogWarning("TakePhotoPopupControl->SaveImage: no photo to save");
        return;
    }
    const std::string fileName = base::Format("{0}.jpg", base::DateTime::Now().Ticks());
    // The old files go before the new ones are written; when the name is unchanged, the stored
    // name is the one about to be written and nothing is deleted.
    if (fileName != engine::PlayerPrefs::GetString(kLastPhotoKey)) {
        DeletePreviousPhoto();
    }
    const std::string cachePath = studio::MCShot::SaveTexture(fileName, photo);
    _imagePath = studio::MCShot::SaveTexturePersisten(fileName, photo);
    // An empty path stands for a failed write. One written copy is enough to record the name,
    // since DeletePreviousPhoto tries both folders; with none, the key keeps the former name.
    if (!_imagePath.empty() || !cachePath.empty()) {
        engine::PlayerPrefs::SetString(kLastPhotoKey, fileName);
        engine::PlayerPrefs::Save();
    }
    auto signal = studio::MirraRoot::TryGetInstance<studio::SaveImageSignal>();
    if (!signal || cachePath.empty()) {
        engine::Debug::LogWarning("TakePhotoPopupControl->SaveImage: the photo was not offered to the gallery");
        return;
    }
    // The callback captures a Ref, not this: should the popup be destroyed before the answer
    // comes, get() yields null and only the log line runs.
    engine::Ref<TakePhotoPopupControl> self(this);
    signal->Dispatch(cachePath, [self](bool saved) {
        if (TakePhotoPopupControl* popup = self.get()) {
            popup->_haveSaved = saved;
        }
        engine::Debug::Log(std::string("TakeShoot save = ") + (saved ? "True" : "False"));
    });
}

void TakePhotoPopupControl::OnShareButtonClick() {
    m_DDNAPopupResult = analytics::DDNAPopupResult::Share;
    StartCoroutine(ProcessShare());
}

// The touch hold spans the native share call and the rest of that frame; the coroutine resumes at
// the frame's end to release it.
engine::Routine TakePhotoPopupControl::ProcessShare() {
    studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
    const std::string text = ShareText();
    platform::MirraNativePlugins::ShareFileByNative(text, _imagePath, "", "", "image/*", true, "");
    co_yield engine::WaitForEndOfFrame{};
    hold.Release();
}

void TakePhotoPopupControl::OnDestroy() {
    if (engine::Texture2D* photo = _contentTexture.get()) {
        engine::Object::Destroy(photo);
    }
    _contentTexture = {};
    ComPopupBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::TakePhotoPopupControl)

HF_TEMPLATE(game::TakePhotoPopupControl::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("TakePhotoPopup");
    auto* popup = root->AddComponent<game::TakePhotoPopupControl>();
    popup->m_DDNAPopupName = "Competition_photo";
    game::PopupTemplates::AddFrame(*popup, "txt_competition_photo_title");
    engine::Transform* body = popup->scaleCanvas->transform();
    popup->_contentImage =
        engine::Ref<engine::RawImage>(engine::GameObject::Create("Content", body)->AddComponent<engine::RawImage>());
    popup->_medal = engine::Ref<engine::Image>(engine::GameObject::Create("Medal", body)->AddComponent<engine::Image>());
    popup->_prizeDec = engine::Ref<engine::Text>(engine::GameObject::Create("Prize", body)->AddComponent<engine::Text>());
    popup->_ribbon = engine::Ref<engine::GameObject>(engine::GameObject::Create("Ribbon", body));
    // ClickChildBtn compares against "ShareBtn", and Find looks for it under body, so the name
    // given here has to match both.
    game::PopupTemplates::AddButton(*popup, "ShareBtn", "txt_competition_photo_share");
    popup->_shareButton = engine::Ref<engine::GameObject>(body->Find("ShareBtn")->gameObject());
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
