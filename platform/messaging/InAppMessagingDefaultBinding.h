/*
 * Declares a stand-alone binding whose public fields are the input of its simulations. Set the
 * fields first, then call a Simulate method: it builds the records through the private Generate
 * methods and raises the matching event synchronously. The settings are not used up, so repeating
 * a call raises the same content again.
 */
#pragma once
// InAppMessagingDefaultBinding: in-app messaging on a platform without the plug-in. Nothing happens
// until a simulation operation raises one of the events from the settings below. A process-wide
// component singleton; main thread only.

#include "platform/messaging/IInAppMessagingPlatformBinding.h"
#include "studio/core/singleton/MonoSingleton.h"

namespace platform {

class InAppMessagingDefaultBinding : public studio::MonoDefaultSingleton<InAppMessagingDefaultBinding>,
                                     public IInAppMessagingPlatformBinding {
    HF_COMPONENT(InAppMessagingDefaultBinding, "platform::InAppMessagingDefaultBinding")
public:
    InAppMessagingDefaultBinding() = default;
    // Copies the settings but leaves the four events out, so a copy starts without the subscribers
    // of the original.
    InAppMessagingDefaultBinding(const InAppMessagingDefaultBinding& other)
        : studio::MonoDefaultSingleton<InAppMessagingDefaultBinding>(other), messageType(other.messageType),
          campaignMetadata(other.campaignMetadata), extraDataJson(other.extraDataJson),
          errorReason(other.errorReason), actionUrl(other.actionUrl) {}

    void Initialize() override;
    ClickEvent& OnMessageClicked() override { return _onMessageClicked; }
    MessageEvent& OnMessageDismissed() override { return _onMessageDismissed; }
    MessageEvent& OnImpressionDetected() override { return _onImpressionDetected; }
    ErrorEvent& OnDisplayErrorEncountered() override { return _onDisplayErrorEncountered; }
    void TriggerEvent(const std::string& eventName) override;

    void SimulateImpression();
    void SimulateClickAction();
    void SimulateDismiss();
    void SimulateDisplayError();

    // The defaults of this field and the next describe no message; both must be set before an
    // impression, click or dismissal can be simulated.
    MessageType messageType = MessageType::UNSUPPORTED;
    std::optional<CampaignMetadata> campaignMetadata;
    // The default object yields data that is present but empty; clearing the text yields no data
    // at all.
    std::string extraDataJson = "{}";
    DisplayErrorReason errorReason = DisplayErrorReason::UNSPECIFIED_RENDER_ERROR;
    std::string actionUrl;

private:
    std::optional<InAppMessage> GenerateMessage() const;
    std::optional<MessageAction> GenerateAction() const;

    ClickEvent _onMessageClicked;
    MessageEvent _onMessageDismissed;
    MessageEvent _onImpressionDetected;
    ErrorEvent _onDisplayErrorEncountered;
};

} // namespace platform
