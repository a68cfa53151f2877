/*
 * Builds the row of choices for one A/B test and writes a tester's choice to the test's stored
 * result. Init loads that result, copies the button template for "Clear" and for each valid group,
 * and then sizes the line; the popup reads height after Init to add up its list. Clicks come back
 * through OnButtonClick, which keeps the highlight and the stored result in step.
 */
#include "debug/tools/ABTestDebugItemLayer.h"

#include "debug/tools/ABTestDebugItemButton.h"
#include "game/core/ABTestConfigData.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/CommonDebugData.h"

HF_REGISTER_COMPONENT(debugtools::ABTestDebugItemLayer)

namespace debugtools {

void ABTestDebugItemLayer::Init(const game::ABTestConfigItemData& item) {
    if (m_TextName) {
        m_TextName->set_text(item.name);
    }
    // Loaded before the buttons are made, because the loop below compares each group with the
    // stored one.
    m_ResultData = game::ABTestResultData::Load(item);
    m_SelectButton = nullptr;
    if (!m_ButtonTemplate || !m_ButtonRoot) {
        engine::Debug::LogError("ABTestDebugItemLayer->Init: the line has no button template [" + item.name + "]");
        return;
    }
    m_ButtonTemplate->gameObject()->SetActive(false);
    MakeButton(ABTestDebugItemButton::kClearGroup);
    for (const std::string& group : item.validResponses) {
        ABTestDebugItemButton* button = MakeButton(group);
        // A stored group that is not among the valid responses leaves the line with no highlighted
        // button.
        if (button != nullptr && m_ResultData != nullptr && group == m_ResultData->group) {
            button->SetSelect(true);
            m_SelectButton = button;
        }
    }
    // The extra one is the "Clear" button.
    Layout(static_cast<int>(item.validResponses.size()) + 1);
}

ABTestDebugItemButton* ABTestDebugItemLayer::MakeButton(const std::string& group) {
    auto* go = engine::Object::Instantiate(m_ButtonTemplate->gameObject(), m_ButtonRoot->transform(), false);
    auto* button = go != nullptr ? go->GetComponent<ABTestDebugItemButton>() : nullptr;
    if (button == nullptr) {
        return nullptr;
    }
    go->SetActive(true);
    button->SetKey(group);
    button->SetSelect(false);
    button->OnClickAction = [this](ABTestDebugItemButton* clicked) { OnButtonClick(clicked); };
    return button;
}

void ABTestDebugItemLayer::OnButtonClick(ABTestDebugItemButton* button) {
    if (button == nullptr || m_ResultData == nullptr) {
        return;
    }
    // Checked before anything changes, so a refused click leaves both the highlight and the stored
    // result as they were.
    if (!studio::CommonDebugData::IsABTestDebugEnabled()) {
        engine::Debug::LogWarning("ABTestDebugItemLayer: the A/B-test debug switch is off; nothing stored");
        return;
    }
    if (m_SelectButton) {
        m_SelectButton->SetSelect(false);
    }
    // The "Clear" button is told apart by its group name alone, and it is not highlighted itself.
    if (button->GroupName() == ABTestDebugItemButton::kClearGroup) {
        m_SelectButton = nullptr;
        m_ResultData->group.clear();
        m_ResultData->state.clear();
    } else {
        button->SetSelect(true);
        m_SelectButton = button;
        m_ResultData->group = button->GroupName();
        m_ResultData->state = "Included";
    }
    m_ResultData->Save();
}

void ABTestDebugItemLayer::Layout(int buttonCount) {
    // Rounds up to whole rows: 4 buttons give (4 + 3) / 4 = 1 row, 5 give 8 / 4 = 2. With cells 60
    // high, spacing 10 and padding 5 + 5, two rows make 2 * 60 + 10 + 10 = 140, and the line is
    // 180 high with its name.
    const int rows = (buttonCount + kButtonsPerRow - 1) / kButtonsPerRow;
    const engine::RectOffset padding = m_ButtonRoot->padding();
    const float gridHeight = static_cast<float>(rows) * m_ButtonRoot->cellSize().y +
                             static_cast<float>(rows > 0 ? rows - 1 : 0) * m_ButtonRoot->spacing().y +
                             static_cast<float>(padding.top + padding.bottom);
    if (auto* gridRect = dynamic_cast<engine::RectTransform*>(m_ButtonRoot->transform())) {
        gridRect->set_sizeDelta({gridRect->sizeDelta().x, gridHeight});
    }
    height = gridHeight + kNameHeight;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        rect->set_sizeDelta({rect->sizeDelta().x, height});
    }
}

} // namespace debugtools
