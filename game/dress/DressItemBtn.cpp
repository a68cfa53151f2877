#include "game/dress/DressItemBtn.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::DressItemBtn)

namespace game {

DressItemBtn::DressItemBtn(const DressItemBtn& other)
    : studio::MirraUINormalButton(other), m_DDNAButtonID(other.m_DDNAButtonID), m_IconSaleNeed(other.m_IconSaleNeed),
      selectShowUis(other.selectShowUis), selectHideUis(other.selectHideUis), iconImage(other.iconImage),
      imageWhiteBg(other.imageWhiteBg), imageGoldBg(other.imageGoldBg), nameText(other.nameText),
      styleText(other.styleText), coinText(other.coinText), gemText(other.gemText), levelText(other.levelText),
      newTagUi(other.newTagUi), tryDressUi(other.tryDressUi), m_ActivityLock(other.m_ActivityLock),
      priceAnim(other.priceAnim), red_Bg(other.red_Bg), green_Bg(other.green_Bg), paperAnim(other.paperAnim),
      paperParticle(other.paperParticle), shakeCurve(other.shakeCurve), _clothLabels(other._clothLabels) {}

DressItemBtn::LockState DressItemBtn::ResolveLock(const ClothesData&, bool, int, bool, DressItemStatus current) {
    return {MirraLockType::Non, current, false};
}
studio::MirraAudioID DressItemBtn::ClickSoundFor(MirraLockType, DressItemStatus) {
    return studio::MirraAudioID::Button_Click_01;
}
DressItemBtn::TapAction DressItemBtn::ResolveTap(MirraLockType, DressItemStatus, bool) { return TapAction::Nothing; }
void DressItemBtn::InitUis(const ClothesDataPtr& clothes) { selfData = clothes; }
void DressItemBtn::SetSelectStatus(bool selected) { IsSelect = selected; }
void DressItemBtn::InitLockStatus() {}
void DressItemBtn::UpdateLockUis() {}
void DressItemBtn::BuyGemDress(const std::string&) {}
void DressItemBtn::PlayBuyEffect() {}
void DressItemBtn::ShakeUi(engine::GameObject*) {}
void DressItemBtn::UpdateIconScale() {}
void DressItemBtn::BuyItem() {}
void DressItemBtn::CompleteDressMission(const ClothesData&) {}
void DressItemBtn::CompleteDressMission(bool, const ClothesData&) {}
void DressItemBtn::CompleteDressMission() {}
void DressItemBtn::ProcessDressEvent() {
    if (onItemBtnClick) {
        onItemBtnClick(this);
    }
}
void DressItemBtn::OnClick() { studio::MirraUINormalButton::OnClick(); }
bool DressItemBtn::itemIsNew() const { return false; }
void DressItemBtn::AddListeners() { studio::MirraUINormalButton::AddListeners(); }
void DressItemBtn::RemoveListeners() { studio::MirraUINormalButton::RemoveListeners(); }
void DressItemBtn::OnStoreUpdate() {}
int DressItemBtn::PlayerLevel() const { return 1; }
bool DressItemBtn::IsOwned() const { return false; }
bool DressItemBtn::CheckOdrAssets() { return true; }
void DressItemBtn::OnPaid(int) {}

} // namespace game
