/*
 * Shows what a level unlocked as a row of icons with a title and an OK button. The opener fills
 * the level and the three lists before Start runs; Start then has BuildItems create one item for
 * each path that ShownIcons returns. A tap on OK and the automatic run both end in OKButtonClick,
 * which records the result and closes.
 */
#include "game/progress/rewards/LevelUpUnlockPopup.h"
#include "game/ui/PopupTemplates.h"

#include "game/core/GameGlobalData.h"
#include "game/progress/rewards/LevelUpRewardItemData.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/render/Texture.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/resources/ResourceManager.h"

namespace game {

// Scales the icon evenly to a common height: a texture twice as tall as kIconHeight gets scale
// 0.5, one half as tall gets 2. An unknown path leaves the image as it was, and the height test
// avoids a division by zero.
void LevelUpUnlockPopup::SetIcon(engine::Image* image, const std::string& iconPath) {
    if (image == nullptr) {
        return;
    }
    auto* sprite = studio::ResourceManager::Load<engine::Sprite>(iconPath);
    if (sprite == nullptr) {
        return;
    }
    image->set_sprite(sprite);
    image->SetNativeSize();
    const engine::Texture2D* texture = sprite->texture();
    if (texture != nullptr && texture->height() > 0) {
        const float scale = kIconHeight / static_cast<float>(texture->height());
        image->transform()->set_localScale({scale, scale, scale});
    }
}

// The order is also the priority: buildings, then activities, then clothes. The cut at kMaxItems
// takes from the end, so clothes are the first to drop out.
std::vector<std::string> LevelUpUnlockPopup::ShownIcons() const {
    std::vector<std::string> icons;
    for (BuildingType type : unlockBuildings) {
        icons.push_back(LevelUpRewardItemData(type).iconPath);
    }
    for (const std::string& activity : unlockActivity) {
        icons.push_back(LevelUpRewardItemData(activity).iconPath);
    }
    for (const ClothesDataPtr& cloth : unlockClothes) {
        if (cloth) {
            icons.push_back(LevelUpRewardItemData(*cloth).iconPath);
        }
    }
    // Tested first because resize on a shorter list would pad it with empty paths.
    if (icons.size() > static_cast<std::size_t>(kMaxItems)) {
        icons.resize(kMaxItems);
    }
    return icons;
}

void LevelUpUnlockPopup::Start() {
    ComPopupBase::Start();
    BuildItems();
    if (engine::Text* title = titleText.get()) {
        title->set_text(base::Format(studio::GameLocalization::Get("txt_lv_up_unlock_title"), curLv));
    }
    if (engine::Transform* parent = itemParent.get()) {
        parent->set_localPosition(engine::Vector3::zero());
        if (auto* scroll = parent->gameObject()->GetComponentInParent<engine::ScrollRect>()) {
            scroll->set_horizontal(false);
        }
    }
}

void LevelUpUnlockPopup::BuildItems() {
    engine::Transform* parent = itemParent.get();
    // Without an item parent the icons hang directly on the popup.
    if (parent == nullptr) {
        parent = transform();
    }
    engine::GameObject* templ = engine::Templates::Load(kItemTemplatePath);
    for (const std::string& icon : ShownIcons()) {
        // When the template cannot be loaded, a bare object takes its place; it has no children,
        // so the icon lookup below yields null and SetIcon does nothing.
        engine::GameObject* item = templ != nullptr ? engine::Object::Instantiate(templ, parent)
                                                    : engine::GameObject::Create(kItemTemplatePath, parent);
        // Child 1 is the icon and child 0 the frame, as the item template builds them.
        engine::Transform* holder = item->transform()->childCount() > 1 ? item->transform()->GetChild(1) : nullptr;
        SetIcon(holder != nullptr ? holder->GetComponent<engine::Image>() : nullptr, icon);
    }
}

void LevelUpUnlockPopup::OKButtonClick() {
    // Set before the close so that the result is in place when the closing code runs.
    m_DDNAPopupResult = analytics::DDNAPopupResult::OK;
    CloseBtnClick();
}

void LevelUpUnlockPopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == "OKBtn" || buttonName == "OkBtn") {
        OKButtonClick();
        return;
    }
    ComPopupBase::ClickChildBtn(buttonName);
}

void LevelUpUnlockPopup::OnShowFinished() {
    ComPopupBase::OnShowFinished();
    if (auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>(); global && global->enableAutoWork) {
        StartCoroutine(AutoWorkThenOk(), "AutoWorkThenOk");
    }
}

engine::Routine LevelUpUnlockPopup::AutoWorkThenOk() {
    engine::Routine inner = ProcessAutoWork();
    // Waits for the base's automatic work to end before pressing OK as a tap would.
    co_yield std::move(inner);
    OKButtonClick();
}

} // namespace game

HF_REGISTER_COMPONENT(game::LevelUpUnlockPopup)

HF_TEMPLATE("LevelUpUnlockPopup", [] {
    auto* root = engine::GameObject::Create("LevelUpUnlockPopup");
    auto* popup = root->AddComponent<game::LevelUpUnlockPopup>();
    popup->titleText = engine::GameObject::Create("Title", root->transform())->AddComponent<engine::Text>();
    auto* scroll = engine::GameObject::Create("Scroll", root->transform());
    scroll->AddComponent<engine::ScrollRect>();
    // Placed under the scroll object, so the parent search in Start finds its ScrollRect.
    popup->itemParent = engine::Ref<engine::Transform>(engine::GameObject::Create("Items", scroll->transform())->transform());
    // The OK button, on the screen where a tap presses it.
    game::PopupTemplates::AddButton(*popup, "OKBtn", "txt_com_ok");
    return root;
})

HF_TEMPLATE(game::LevelUpUnlockPopup::kItemTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::LevelUpUnlockPopup::kItemTemplatePath);
    // The frame has to be created before the icon, because BuildItems finds the icon by its index.
    engine::GameObject::Create("Frame", root->transform())->AddComponent<engine::Image>();
    engine::GameObject::Create("Icon", root->transform())->AddComponent<engine::Image>();
    return root;
})
