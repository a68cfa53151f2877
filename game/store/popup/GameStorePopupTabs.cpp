// The store's tabs: the section it opens on, the tab buttons and the scroll to a section or a row.

#include "game/store/popup/GameStorePopup.h"

#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"

#include <algorithm>

namespace game {

// Yields once before selecting, so the scroll is not moved in the same step that starts the
// routine.
engine::Routine GameStorePopup::SelectOpenSectionNextFrame() {
    co_yield nullptr;
    SelectOpenSection();
}

// A package to show takes priority over openType: its button is scrolled to with the offers tab
// lit. If no button with a live target carries that package, the choice falls back to openType.
void GameStorePopup::SelectOpenSection() {
    if (m_BEButtonList && m_ShowBEPackageData) {
        for (const BEButton& button : *m_BEButtonList) {
            if (button.packageID == m_ShowBEPackageData->packageId && button.target) {
                SelectTabButton(0);
                MoveToItemButton(button.target.get());
                return;
            }
        }
    }
    // TabOfOpenType gives 0 to 3, which keeps the kTabNames lookup in range; a new tab needs an
    // entry there too.
    const int tab = TabOfOpenType(openType);
    static constexpr const char* kTabNames[] = {"offers", "gems", "energy", "coins"};
    engine::Debug::Log(base::Format("GameStorePopup: opened on the {0} tab", kTabNames[tab]));
    SelectTabButton(tab);
    MoveScrollViewByIndex(tab);
}

// These numbers are shared: the order of the template's tab buttons and the cases in
// MoveScrollViewByIndex must agree with them.
int GameStorePopup::TabOfOpenType(StoreOpenType type) {
    switch (type) {
    case StoreOpenType::Diamonds:
        return 1;
    case StoreOpenType::Energy:
        return 2;
    case StoreOpenType::Coins:
        return 3;
    default:
        return 0;
    }
}

void GameStorePopup::SelectTab(int index) {
    SelectTabButton(index);
    MoveScrollViewByIndex(index);
}

void GameStorePopup::SelectTabButton(int index) {
    // Stored before the null test, so the current tab is known even without tab buttons.
    curIndex = index;
    engine::Transform* tabs = tabBtnParent.get();
    if (tabs == nullptr) {
        return;
    }
    for (int i = 0; i < tabs->childCount(); ++i) {
        engine::Transform* button = tabs->GetChild(i);
        // The part that grows lies two levels below each tab; a tab built without that depth is
        // passed over.
        if (button->childCount() == 0 || button->GetChild(0)->childCount() == 0) {
            continue;
        }
        engine::Transform* grown = button->GetChild(0)->GetChild(0);
        const bool selected = i == index;
        // Every tab is set, not just the new one, which is what returns the previous choice to its
        // small size.
        const float scale = selected ? 1.3f : 1.1f;
        grown->set_localScale(engine::Vector3(scale, scale, scale));
        engine::Vector3 p = grown->localPosition();
        p.x = selected ? 18.0f : 34.0f;
        grown->set_localPosition(p);
    }
}

void GameStorePopup::MoveScrollViewByIndex(int index) {
    const char* section = index == 1 ? kGemsSection : index == 2 ? kEnergySection : index == 3 ? kCoinsSection : nullptr;
    engine::Transform* content = scrollContent.get();
    engine::Transform* target = section != nullptr && content != nullptr ? content->Find(section) : nullptr;
    // The content moves left to bring a section into view, hence the minus sign: a section at x
    // 1000 puts the content at -1000. Tab 0, or a section not found, goes to the start.
    MoveScroll(target != nullptr ? -target->localPosition().x : 0.0f);
}

void GameStorePopup::MoveToItemButton(engine::GameObject* item) {
    if (item == nullptr) {
        return;
    }
    const auto* rect = dynamic_cast<engine::RectTransform*>(item->transform());
    // Half the width is taken off to aim at the item's left edge: an item 280 wide at x 700 gives
    // -560.
    const float halfWidth = rect != nullptr ? rect->sizeDelta().x / 2.0f : 0.0f;
    MoveScroll(-(item->transform()->localPosition().x - halfWidth));
}

void GameStorePopup::MoveScroll(float position) {
    engine::Transform* content = scrollContent.get();
    if (content == nullptr) {
        return;
    }
    auto* contentRect = dynamic_cast<engine::RectTransform*>(content);
    auto* viewRect = dynamic_cast<engine::RectTransform*>(scrollViewport.get());
    if (contentRect != nullptr && viewRect != nullptr) {
        // With a viewport of 1280 and content of 4200 the lowest position is -2920, so a request
        // for -3500 stops there. The min with 0 keeps content narrower than the viewport at the
        // start and keeps the bounds of clamp in order.
        const float lowest = std::min(viewRect->rect().width - contentRect->rect().width, 0.0f);
        position = std::clamp(position, lowest, 0.0f);
    }
    engine::Vector3 p = content->localPosition();
    p.x = position;
    content->set_localPosition(p);
}

} // namespace game
