/*
 * Shows a popup that follows a list of bundle packs one after another until all are loaded, then
 * closes itself. ShowPopup hands over the names and the callback, Start launches DownloadRoutine,
 * and the routine drives the texts and the slider. Every way of closing ends in ClosePopup, which
 * tells the callbacks whether all packs arrived. The _closing flag ties the parts together: it
 * makes closing happen once and stops the routine after its current wait.
 */
#include "game/core/ComAssetsNotReadyPopup.h"

#include "game/core/ComAssetBundleManager.h"
#include "game/core/GameAssetsControl.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"

#include <utility>

namespace game {

namespace {

constexpr const char* kContentKey = "txt_odr_download_pop_content";
// Seconds to wait after each pack, whether it loaded or failed.
constexpr float kRetryWait = 0.1f;

} // namespace

ComAssetsNotReadyPopup* ComAssetsNotReadyPopup::ShowPopup(std::vector<std::string> packNames,
                                                          std::function<void(bool)> callback) {
    auto* manager = ComPopupManager::Instance();
    // When ShowPopup returns null, the callback has not been called and will not be, so a caller
    // that waits for it has to check the result.
    if (manager == nullptr) {
        engine::Debug::LogError("ComAssetsNotReadyPopup->ShowPopup: no popup manager");
        return nullptr;
    }
    auto* popup = dynamic_cast<ComAssetsNotReadyPopup*>(
        manager->ShowPopupWithBase(kTemplatePath, PrePopHideType::HideAll, nullptr));
    if (popup == nullptr) {
        engine::Debug::LogError(
            "ComAssetsNotReadyPopup->ShowPopup: the template [ComAssetsNotReadyPopup] has no "
            "download popup");
        return nullptr;
    }
    // Start reads the names for its label and for the routine, so they have to be in place before
    // it runs.
    popup->bundleNames = std::move(packNames);
    if (callback) {
        popup->downloadResultEvent.push_back(std::move(callback));
    }
    return popup;
}

void ComAssetsNotReadyPopup::Start() {
    ComPopupBase::Start();
    ShowProgress(0.0f);
    if (engine::Text* label = downloadText.get()) {
        label->set_text(base::Format("{0}... ({1}/{2})", studio::GameLocalization::Get(kContentKey), 1,
                                     static_cast<int>(bundleNames.size())));
    }
    StartCoroutine(DownloadRoutine(), "DownloadRoutine");
}

void ComAssetsNotReadyPopup::ShowProgress(float share) {
    if (engine::Text* label = progressText.get()) {
        // The share runs from 0 to 1, so 0.375 shows as "37.50%".
        label->set_text(base::Format("{0:F2}%", share * 100.0f));
    }
    if (engine::Slider* slider = progressSlider.get()) {
        slider->set_value(share);
    }
}

void ComAssetsNotReadyPopup::CloseBtnClick() {
    if (_closing) {
        return;
    }
    ClosePopup();
}

void ComAssetsNotReadyPopup::ClosePopup() {
    if (_closing) {
        return;
    }
    // Set before the callbacks run, so one that closes the popup again returns at the top instead
    // of starting a second round.
    _closing = true;
    // False unless the routine has been through the whole list, so closing the popup early reports
    // false.
    const bool ready = allAssetsReady;
    for (const auto& action : std::exchange(downloadResultEvent, {})) {
        if (action) {
            action(ready);
        }
    }
    ComPopupBase::ClosePopup();
}

engine::Routine ComAssetsNotReadyPopup::DownloadRoutine() {
    const std::string content = studio::GameLocalization::Get(kContentKey);
    const int count = static_cast<int>(bundleNames.size());
    // Each pack fills an equal part of the bar. With 4 packs a unit is 0.25, and the second pack
    // at half its load shows 0.25 * (0.5 + 1) = 0.375. An empty list avoids the division by zero,
    // skips the loop and closes as ready.
    const float unit = count > 0 ? 1.0f / static_cast<float>(count) : 1.0f;
    int index = 0;
    // A close from outside ends the routine at its next step (the object goes at the frame's end).
    while (index < count && !_closing) {
        const std::string name = bundleNames[index];
        auto* loader = ComAssetBundleManager::Instance();
        // The shared pointer keeps the request usable across the waits below, even after the
        // manager has dropped it.
        ComAssetBundleRequestPtr request = loader ? loader->GetBundleRequest(name) : nullptr;
        if (!request) {
            engine::Debug::LogError("YYYYYY Not request pack :" + name);
            if (GameAssetsControl* control = GameAssetsControl::Instance()) {
                control->RequestOdrAssetByLv(control->GetLvByAssetName(name), "");
            }
            request = loader ? loader->GetBundleRequest(name) : nullptr;
            if (!request) {
                // The pack table gave the level of another pack (or none could be asked for): no
                // request of this name will ever come, so the popup ends without the packs.
                engine::Debug::LogError(
                    "ComAssetsNotReadyPopup->DownloadRoutine: no request can get the pack " + name +
                    "; closing without it");
                ClosePopup();
                co_return;
            }
            co_yield engine::WaitForEndOfFrame{};
            // The popup can be closed during any wait, so the flag is tested after each one before
            // the widgets are touched again.
            if (_closing) {
                co_return;
            }
        }
        if (engine::Text* label = downloadText.get()) {
            label->set_text(base::Format("{0}... ({1}/{2})", content, index + 1, count));
        }
        // The manager steps the same request too. That does no harm, because Update changes
        // nothing once the status is set, and the completions are still left to the manager.
        while (request->Update()) {
            ShowProgress(unit * (request->DownloadProgress() + static_cast<float>(index)));
            co_yield engine::WaitForEndOfFrame{};
            if (_closing) {
                co_return;
            }
        }
        if (request->downladStaus == ComAssetBundleStatus::Success) {
            ShowProgress(unit * static_cast<float>(index + 1));
            // Only a success moves on. After a failure the same index is tried again, and a new
            // request is asked for once the manager has let go of the failed one.
            ++index;
        } else {
            engine::Debug::LogError("YYYYYY has error :" + name + "  " + request->downloadError);
        }
        // This gives the manager time to drop a failed request, and after the last pack it leaves
        // the full bar visible for a moment.
        co_yield engine::WaitForSeconds{kRetryWait};
    }
    if (_closing) {
        co_return;
    }
    // Has to be set before closing, because ClosePopup reads it for the callbacks.
    allAssetsReady = true;
    CloseBtnClick();
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComAssetsNotReadyPopup)

HF_TEMPLATE(game::ComAssetsNotReadyPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::ComAssetsNotReadyPopup::kTemplatePath);
    // ShowPopup casts the shown popup to this component, so the template has to carry it. The
    // links set below are what Start and ShowProgress write to; they skip a text or slider that is
    // not linked.
    auto* popup = root->AddComponent<game::ComAssetsNotReadyPopup>();
    popup->downloadText =
        engine::GameObject::Create("DownloadText", root->transform())->AddComponent<engine::Text>();
    popup->progressText =
        engine::GameObject::Create("ProgressText", root->transform())->AddComponent<engine::Text>();
    popup->progressSlider =
        engine::GameObject::Create("ProgressSlider", root->transform())->AddComponent<engine::Slider>();
    popup->okBtn = engine::GameObject::Create("OkBtn", root->transform());
    return root;
})
