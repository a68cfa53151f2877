#include "game/competition/SelectTip.h"

namespace game {

SelectTip::SelectTip(const SelectTip& other) = default;

void SelectTip::Show(const LevelData& data, int energyCost, int level) {
    _data = data;
    _needEnergy = energyCost;
    _levelIndex = level;
    _isShowing = true;
}
void SelectTip::Close() { _isShowing = false; }
void SelectTip::OnMaskClick() { Close(); }
void SelectTip::OnStartClick() {}
void SelectTip::OnShowFinished() {}
void SelectTip::OnCloseFinish() {}
void SelectTip::SendDDNA() {}
void SelectTip::CheckPopup(bool show) { (void)show; }
void SelectTip::ShowAnim() {}
std::string SelectTip::StartText(int cost, int energy) {
    (void)cost;
    (void)energy;
    return {};
}
void SelectTip::Awake() {}
void SelectTip::Update() {}
void SelectTip::OnDestroy() {}

} // namespace game

HF_REGISTER_COMPONENT(game::SelectTip)
