#pragma once
// CompleteSelectTip: the level tip for a finished level (template "SelectTip_Complete"): the best
// score, its trophy and the record photo. The photo's name comes from the cloud save, so only a
// plain "Level_{n}.png" in the persistent folder holding a PNG of a sane size is shown; anything
// else leaves the default picture. Owned by the engine, like every SelectTip.

#include "game/competition/SelectTip.h"
#include "game/core/LevelSaveData.h"
#include "runtime/base/FreshOnCopy.h"

#include <string>

namespace engine {
class Image;
class RawImage;
class Texture2D;
} // namespace engine

namespace game {

// What the CompleteSelectTip holds once it runs; a clone of its template starts without it.
struct CompleteSelectTipHeld {
    engine::Ref<engine::Texture2D> _loadImage;
};

class CompleteSelectTip : public SelectTip, private base::FreshOnCopyFields<CompleteSelectTipHeld> {
    HF_COMPONENT(CompleteSelectTip, "game::CompleteSelectTip")
public:
    static constexpr const char* kTemplatePath = "SelectTip_Complete";
    // The largest record photo file read, and the largest side accepted.
    static constexpr std::size_t kMaxPhotoBytes = 8u * 1024u * 1024u;
    static constexpr int kMaxPhotoSide = 4096;

    CompleteSelectTip() = default;
    CompleteSelectTip(const CompleteSelectTip& other);

    static CompleteSelectTip* Create(engine::Transform* parent);

    // The record photo's file name from a stored path (older saves hold full paths): its last
    // part when that is "Level_{n}.png", else empty.
    static std::string RecordPhotoName(const std::string& storedPath);

    engine::Ref<engine::RawImage> _recordImage;
    engine::Ref<engine::Image> _trophyImage;
    engine::Ref<engine::Text> _recordScore;
    engine::Ref<engine::Texture2D> _normalTexture2D;

    engine::Texture2D* loadImage() const;

    void ShowCompleteData(const CompetitionInfo& info);
    // Loads the record photo; true when it is shown.
    bool LoadImage(const std::string& storedPath);

    void OnDestroy() override;

private:
    void ReleaseLoaded();
};

} // namespace game
