#include "game/competition/TakePhotoPopupControl.h"

namespace game {

TakePhotoPopupControl::TakePhotoPopupControl(const TakePhotoPopupControl& other)
    : ComPopupBase(other), _contentImage(other._contentImage), _medal(other._medal), _prizeDec(other._prizeDec),
      _shareButton(other._shareButton) {}

std::string TakePhotoPopupControl::PlaceText(int place) {
    return place == 1 ? "1st" : place == 2 ? "2nd" : "3rd";
}

void TakePhotoPopupControl::Init() {}
void TakePhotoPopupControl::OnShowFinished() { ComPopupBase::OnShowFinished(); }
void TakePhotoPopupControl::ClickChildBtn(const std::string& buttonName) { (void)buttonName; }
void TakePhotoPopupControl::OnShareButtonClick() {}
engine::Routine TakePhotoPopupControl::ProcessShare() { co_return; }
void TakePhotoPopupControl::SaveImage() {}
void TakePhotoPopupControl::OnDestroy() { ComPopupBase::OnDestroy(); }

} // namespace game

HF_REGISTER_COMPONENT(game::TakePhotoPopupControl)
