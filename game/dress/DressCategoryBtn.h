#pragma once
// DressCategoryBtn: one clothes type in the category column of a dress-up screen, with its plain
// and selected icons. The screens initialise the buttons of their fixed column and subscribe to
// `onCateBtnClick`; owned by the engine with the screen.

#include "game/core/ClothesData.h"
#include "runtime/base/FreshOnCopy.h"
#include "studio/ui/MirraUINormalButton.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class Transform;
} // namespace engine

namespace game {

// What the DressCategoryBtn holds once it runs; a clone of its template starts without it.
struct DressCategoryBtnHeld {
    bool _selected = false;
};

class DressCategoryBtn : public studio::MirraUINormalButton,
                         private base::FreshOnCopyFields<DressCategoryBtnHeld> {
    HF_COMPONENT(DressCategoryBtn, "game::DressCategoryBtn")
    HF_INJECTABLE(DressCategoryBtn, studio::MirraUINormalButton);

public:
    DressCategoryBtn() = default;
    DressCategoryBtn(const DressCategoryBtn& other);

    ClothesType selfType = ClothesType::Body;
    std::function<void(DressCategoryBtn*)> onCateBtnClick;
    engine::Ref<engine::Transform> scaleParent;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> iconImageSelect;

    // "icon_{role}_{type}" and "icon_{role}_{type}_xz", lower case.
    static std::string IconName(const std::string& roleKey, ClothesType type, bool selected);

    void InitUis(ClothesType type, const std::string& roleKey, bool selected);
    void SetSelectStatus(bool selected);
    bool isSelected() const { return _selected; }

    void OnClick() override;

protected:
    void OnUnRegister() override;

private:
};

} // namespace game
