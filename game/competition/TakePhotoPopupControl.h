#pragma once
// TakePhotoPopupControl: the photo popup of the obstacle competition (template
// "Popup/TakePhotoPopup"): a picture of the scene with the player's medal and place, saved to the
// device's gallery and offered for sharing. Each opening writes one new photo, named by the
// current ticks (".jpg", holding PNG data), into the cache and persistent folders, and deletes the files the previous photo
// of this popup left there (never a level's record photo "Level_{n}.png"). Owned by the engine;
// it lives on the popup stack.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Image;
class RawImage;
class Text;
class Texture2D;
} // namespace engine

namespace game {

// What the TakePhotoPopupControl holds once it runs; a clone of its template starts without it.
struct TakePhotoPopupControlHeld {
    engine::Ref<engine::Texture2D> _contentTexture;
    int _rankIng = 0;
    std::string _imagePath;
    bool _haveSaved = false;
};

class TakePhotoPopupControl : public ComPopupBase,
                              private base::FreshOnCopyFields<TakePhotoPopupControlHeld> {
    HF_COMPONENT(TakePhotoPopupControl, "game::TakePhotoPopupControl")
public:
    static constexpr const char* kTemplatePath = "Popup/TakePhotoPopup";
    // The photo's width over its height.
    static constexpr float kAspect = 1.4555922f;

    TakePhotoPopupControl() = default;
    TakePhotoPopupControl(const TakePhotoPopupControl& other);

    // The prefs key of the last photo's file name, whose files the next photo deletes.
    static constexpr const char* kLastPhotoKey = "CompetitionLastPhoto";

    // "1st", "2nd", and "3rd" for any other place.
    static std::string PlaceText(int place);
    // The store link that follows the share text; one link for the whole game.
    static const std::string& ShareLink();
    static void set_ShareLink(std::string link);
    // The localised share body, a space, a line break and the store link.
    static std::string ShareText();
    // A photo file name this popup writes: decimal ticks + ".jpg" (PNG data, as the share sheet
    // and gallery take it), or + ".png" as earlier versions wrote.
    static bool IsPhotoFileName(const std::string& name);

    engine::Ref<engine::RawImage> _contentImage;
    engine::Ref<engine::Image> _medal;
    engine::Ref<engine::Text> _prizeDec;
    // The podium picture's decoration.
    engine::Ref<engine::GameObject> _ribbon;
    engine::Ref<engine::GameObject> _shareButton;

    int rankIng() const { return _rankIng; }
    const std::string& imagePath() const { return _imagePath; }
    bool haveSaved() const { return _haveSaved; }

    void Init() override;
    void OnShowFinished() override;
    void ClickChildBtn(const std::string& buttonName) override;
    void OnShareButtonClick();
    engine::Routine ProcessShare();
    void SaveImage();
    void SetRankNum(int index) { (void)index; }
    void OnDestroy() override;

private:
    void DeletePreviousPhoto();
};

} // namespace game
