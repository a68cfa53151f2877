/*
 * Takes the text typed into the popup's input, splits it at the plus signs and forces the named
 * test into the named group. For one particular test it also refreshes the game data held by two
 * other controls. Start connects the input to DebugABTest, which checks the debug switch each time
 * an edit ends.
 */
#include "debug/tools/ComABTestDebugPopup.h"

#include "game/core/ABTestControl.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/InputField.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/ui/MirraUINormalButton.h"

#include <vector>

HF_REGISTER_COMPONENT(debugtools::ComABTestDebugPopup)

namespace debugtools {

namespace {

// Empty pieces are kept: "A+B" gives "A" and "B", "A+" gives "A" and an empty string, and a text
// without a plus comes back whole as the single part. The result therefore has at least one
// element.
std::vector<std::string> ComABTestDebugPopupSplit(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find('+', start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) {
            return parts;
        }
        start = at + 1;
    }
}

} // namespace

void ComABTestDebugPopup::Start() {
    game::ComPopupBase::Start();
    if (engine::InputField* input = GetComponentInChildren<engine::InputField>(true)) {
        input->onEndEdit().AddListener([this](const std::string& text) { DebugABTest(text); });
    }
}

void ComABTestDebugPopup::DebugABTest(const std::string& text) {
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    if (text.find('+') == std::string::npos) {
        engine::Debug::LogError(kNotCombinedError);
        return;
    }
    const std::vector<std::string> parts = ComABTestDebugPopupSplit(text);
    if (parts.size() < 2) {
        return;
    }
    game::ABTestControl* control = game::ABTestControl::Instance();
    if (control == nullptr) {
        return;
    }
    // Only the first two parts count: "A+B+C" forces test A into group B and ignores C.
    control->ForceSetGroup(parts[0], parts[1]);
    if (parts[0] == game::ABTestControl::coinsWideTest) {
        // The assets are initialised before the goods, and either step is skipped when its control
        // does not exist.
        if (game::GameAssetsControl* assets = game::GameAssetsControl::Instance()) {
            assets->InitGld();
        }
        if (game::GameGoodsControl* goods = game::GameGoodsControl::Instance()) {
            goods->ForceInitGoods();
        }
    }
}

} // namespace debugtools

// The forcing popup: the text input and a close button.
HF_TEMPLATE(debugtools::ComABTestDebugPopup::kPopupName, [] {
    // The input sits below the root because Start looks for it among the popup's children.
    auto* root = engine::GameObject::Create(debugtools::ComABTestDebugPopup::kPopupName);
    root->AddComponent<debugtools::ComABTestDebugPopup>();
    engine::GameObject::Create("InputField", root->transform())->AddComponent<engine::InputField>();
    auto* close = engine::GameObject::Create("CloseBtn", root->transform())->AddComponent<studio::MirraUINormalButton>();
    close->set_ButtonID(studio::MirraUIButtonID::Popup_Close);
    return root;
})
