#include "game/competition/CompleteSelectTip.h"

#include "runtime/engine/render/Texture2D.h"

namespace game {

CompleteSelectTip::CompleteSelectTip(const CompleteSelectTip& other)
    : SelectTip(other), _recordImage(other._recordImage), _trophyImage(other._trophyImage),
      _recordScore(other._recordScore), _normalTexture2D(other._normalTexture2D) {}

CompleteSelectTip* CompleteSelectTip::Create(engine::Transform* parent) {
    (void)parent;
    return nullptr;
}

std::string CompleteSelectTip::RecordPhotoName(const std::string& storedPath) { return storedPath; }
engine::Texture2D* CompleteSelectTip::loadImage() const { return _loadImage.get(); }
void CompleteSelectTip::ShowCompleteData(const CompetitionInfo& info) { (void)info; }
bool CompleteSelectTip::LoadImage(const std::string& storedPath) {
    (void)storedPath;
    return false;
}
void CompleteSelectTip::OnDestroy() { SelectTip::OnDestroy(); }
void CompleteSelectTip::ReleaseLoaded() {}

} // namespace game

HF_REGISTER_COMPONENT(game::CompleteSelectTip)
