#include "game/progress/rewards/ComGainPopup.h"

#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/localization/GameLocalization.h"

namespace game {

namespace {

constexpr float kFirstAppear = 0.5f; // wait before an item grows
constexpr float kItemGap = 0.3f;     // between two items
constexpr float kGrow = 0.25f;
constexpr float kStay = 1.0f; // after the last item appeared
constexpr float kShrink = 0.5f;

} // namespace

ComGainPopup* ComGainPopup::ShowPop(std::vector<ComGainData> datas, const std::string& title,
                                    PrePopHideType hideType) {
    auto* manager = ComPopupManager::Instance();
    if (manager == nullptr) {
        engine::Debug::LogError("ComGainPopup->ShowPop: no popup manager");
        return nullptr;
    }
    auto* popup = dynamic_cast<ComGainPopup*>(manager->ShowPopupWithBase(kTemplatePath, hideType, nullptr));
    if (popup == nullptr) {
        engine::Debug::LogError("ComGainPopup->ShowPop: the template [ComGainPopup] has no gain popup");
        return nullptr;
    }
    if (title.empty()) {
        if (engine::Text* label = popup->titleUi.get()) {
            label->set_text(studio::GameLocalization::Get("txt_fly_clothes_title"));
        }
    }
    popup->gainDatas = std::move(datas);
    return popup;
}

void ComGainPopup::Start() {
    ComPopupBase::Start();
    StartCoroutine(PlayGains(), "PlayGains");
}

engine::Routine ComGainPopup::PlayGains() {
    const int count = static_cast<int>(gainDatas.size());
    if (count == 0) {
        Close();
        co_return;
    }
    // Touch stays off while the gains show; the claim goes with the popup if it is destroyed first.
    studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
    const float lastItem = kItemGap * static_cast<float>(count - 1);
    const float allAppeared = lastItem + kFirstAppear + kGrow;
    co_yield engine::WaitForSeconds{allAppeared + kStay + lastItem + kShrink};
    hold.Release();
    Close();
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComGainPopup)

HF_TEMPLATE(game::ComGainPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::ComGainPopup::kTemplatePath);
    auto* popup = root->AddComponent<game::ComGainPopup>();
    auto* titleGroup = engine::GameObject::Create("TitleGroup", root->transform());
    popup->titleUi =
        engine::GameObject::Create("Title", titleGroup->transform())->AddComponent<engine::Text>();
    return root;
})
