/*
 * Runs two independent flows around the app-tracking consent prompt. A notice from the SDK, heard
 * once RegisterListen was called, starts a routine that reports the status, shows a pre-prompt,
 * waits until it is closed and then asks for the system prompt. LaunchDdnaFlow gets the test
 * group: a recorded one is returned at once, otherwise a campaign request races a timeout and the
 * first to finish settles the group in PlayerPrefs. The consent flow passes a fixed design and
 * does not read that group. Routines learn of a callback through a shared flag that it sets.
 */
#include "online/liveops/AttManager.h"

#include "analytics/CampaignManager.h"
#include "platform/LMKCore.h"
#include "platform/services/AttCampaign.h"
#include "platform/services/AttEventUtil.h"
#include "platform/services/AttTidewovenPopup.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/util/MirraLoad.h"

#include <cmath>
#include <memory>

HF_REGISTER_COMPONENT(online::AttManager)

namespace online {

// Ordinary progress also goes out at error level, so an entry from here does not by itself mean a
// failure.
void AttManager::Log(const std::string& operation, const std::string& message) {
    engine::Debug::LogError(std::string(LOG_TAG) + " AttManager->" + operation + ": " + message);
}

void AttManager::RegisterListen() {
    Log("RegisterListen", "start");
    // The handler checks this reference before using it, so a notice that comes after the
    // component is gone is dropped.
    engine::Ref<AttManager> self(this);
    _shouldAsk = platform::LMKCore::OnShouldAskForIDFA().SubscribeScoped([self](bool shouldAsk) {
        if (self) {
            self->OnShouldAskForIDFA(shouldAsk);
        }
    });
}

void AttManager::OnShouldAskForIDFA(bool shouldAsk) {
    Log("OnShouldAskForIDFA", std::string("shouldAsk ") + (shouldAsk ? "True" : "False"));
    LaunchFlow(shouldAsk);
}

void AttManager::LaunchFlow(bool shouldAsk) {
    StartCoroutine(LaunchFlowCoro(shouldAsk), "AttManager.LaunchFlow");
}

engine::Routine AttManager::LaunchFlowCoro(bool shouldAsk) {
    // An empty std::function throws when called, so the hook is tested first. Both events go out
    // before the early return, so a notice not to ask is reported too.
    platform::AttEventUtil::SendEventForCheckAuthorization(AuthorizationStatus ? AuthorizationStatus() : "NotDetermined");
    platform::AttEventUtil::SendEventForLMKNotify(shouldAsk);
    if (!shouldAsk) {
        Log("LaunchFlow", "should not ask, end");
        co_return;
    }
    // The nested routine must end first: the system prompt is asked for only after the pre-prompt
    // was closed or could not be shown.
    co_yield ShowApproachPopupCoro(ATT_TEST_GROUP_VALUE_TIDEWOVEN_APPROACH);
    co_yield AskForAtt();
}

engine::Routine AttManager::AskForAtt() {
    Log("AskForAtt", "start");
    platform::AttEventUtil::SendEventForAskForIdfa();
    platform::LMKCore::AskForIDFA();
    // Lets a frame pass after the request; the player's answer is not awaited here.
    co_yield nullptr;
    Log("AskForAtt", "end");
}

engine::Routine AttManager::ShowApproachPopupCoro(std::string group) {
    Log("ShowApproachPopupCoro", "start: " + group);
    std::string type;
    std::string name;
    analytics::DDNAPopupResult result = analytics::DDNAPopupResult::Close;
    const bool pelliton = group == ATT_TEST_GROUP_VALUE_PELLITON_APPROACH;
    const bool tidewoven = group == ATT_TEST_GROUP_VALUE_TIDEWOVEN_APPROACH;
    // A group without a design, such as "control", is reported as type None and ends the routine,
    // so a caller waiting on it can go on.
    if (!pelliton && !tidewoven) {
        platform::AttEventUtil::SendEventForApproachPopup(EVENT_PARAM_POPUP_TYPE_NONE, "");
        Log("ShowApproachPopupCoro", "no popup");
        co_return;
    }
    if (pelliton) {
        type = EVENT_PARAM_POPUP_TYPE_PELLITON;
        name = EVENT_PARAM_POPUP_NAME_PELLITON;
        result = analytics::DDNAPopupResult::Allow;
    } else {
        type = EVENT_PARAM_POPUP_TYPE_TIDEWOVEN;
        name = EVENT_PARAM_POPUP_NAME_TIDEWOVEN;
        result = analytics::DDNAPopupResult::Next;
    }
    platform::AttEventUtil::SendEventForApproachPopup(type, name);
    std::shared_ptr<bool> closed = ShowApproachPopup(pelliton, name, result);
    // The flag may already be true here, because a popup that cannot be shown calls back at once.
    engine::WaitUntil untilClosed{[closed] { return *closed; }};
    co_yield untilClosed;
    Log("ShowApproachPopupCoro", "end");
}

std::shared_ptr<bool> AttManager::ShowApproachPopup(bool pelliton, const std::string& name,
                                                   analytics::DDNAPopupResult result) {
    auto closed = std::make_shared<bool>(false);
    // The design's fixed result is reported whichever button closed it.
    auto onClosed = [closed, name, result](int) {
        // A second close must not report the result twice.
        if (*closed) {
            return;
        }
        platform::AttEventUtil::SendEventForPopupResult(name, result);
        *closed = true;
    };
    if (pelliton) {
        ShowPellitonApproachPopup(onClosed);
    } else {
        ShowTidewovenApproachPopup(onClosed);
    }
    return closed;
}

void AttManager::ShowPellitonApproachPopup(std::function<void(int index)> endAction) {
    if (ShowAlertView) {
        ShowAlertView(PELLITON_POPUP_TITLE, PELLITON_POPUP_MESSAGE, PELLITON_POPUP_BUTTON, std::move(endAction));
    } else if (endAction) {
        // Without the hook the close callback still has to run, or the routine waiting on the flag
        // would never go on.
        endAction(-1);
    }
}

void AttManager::ShowTidewovenApproachPopup(std::function<void(int index)> endAction) {
    auto* popup = studio::MirraLoad::InstantiateOrCreate<platform::AttTidewovenPopup>(TIDEWOVEN_POPUP_NAME, nullptr,
                                                                             studio::MirraLoad::TransStayOption::Local);
    if (popup == nullptr) {
        if (endAction) {
            endAction(-1);
        }
        return;
    }
    popup->gameObject()->set_name("AttTidewovenPopup");
    popup->OnClosed.Subscribe([endAction](int index) {
        if (endAction) {
            endAction(index);
        }
    });
}

std::string AttManager::RecordedTestGroup() {
    return engine::PlayerPrefs::GetString(PREFS_KEY_ATT_TEST_GROUP, "");
}

void AttManager::set_RecordedTestGroup(const std::string& group) {
    engine::PlayerPrefs::SetString(PREFS_KEY_ATT_TEST_GROUP, group);
    // Saved at once so the group is not lost if the app is killed.
    engine::PlayerPrefs::Save();
}

void AttManager::LaunchDdnaFlow(GroupAction endAction) {
    const std::string recorded = RecordedTestGroup();
    if (!recorded.empty()) {
        Log("LaunchDdnaFlow", "test group [" + recorded + "] already recorded, skip");
        if (endAction) {
            endAction(recorded);
        }
        return;
    }
    // Shared by the answer and the timeout; whichever closes it first wins and the other does
    // nothing.
    struct Race {
        bool open = true;
        double start = 0;
    };
    auto race = std::make_shared<Race>();
    race->start = engine::Time::realtimeSinceStartupAsDouble();
    Log("LaunchDdnaFlow", "request start");
    platform::AttEventUtil::SendEventForABTestRequest();
    auto close = [race, endAction](const std::string& group, bool timedOut) {
        if (!race->open) {
            return;
        }
        race->open = false;
        const double elapsed = engine::Time::realtimeSinceStartupAsDouble() - race->start;
        // The group reported is the one kept: a later answer does not replace it.
        if (RecordedTestGroup().empty()) {
            // This covers the timeout and a replaced requester; RequestABTestCoro has already
            // recorded a group when it calls back.
            set_RecordedTestGroup(group);
        }
        // An answer after 1.25 s is reported as 1250 ms.
        platform::AttEventUtil::SendEventForABTestResponse(group, static_cast<long long>(std::llround(elapsed * 1000.0)), timedOut);
        if (endAction) {
            endAction(group);
        }
    };
    auto onAnswer = [close](const std::string& group) {
        Log("LaunchDdnaFlow", "request result: " + group);
        close(group, false);
    };
    if (ABTestRequester) {
        ABTestRequester(onAnswer);
    } else {
        RequestABTest(onAnswer);
    }
    auto onTimeout = [close, race] {
        if (race->open) {
            Log("LaunchDdnaFlow", "ddna time end");
            close(ATT_TEST_GROUP_VALUE_DEFAULT, true);
        }
    };
    // Started even if the requester answered at once; the timer then finds the race closed.
    StartCoroutine(TimeoutCoro(onTimeout), "AttManager.LaunchDdnaFlow");
}

engine::Routine AttManager::TimeoutCoro(std::function<void()> onTimeout) {
    // Real time, so a changed time scale or a paused game clock does not stretch the limit.
    co_yield engine::WaitForSecondsRealtime{DDNA_TIMEOUT};
    onTimeout();
}

std::shared_ptr<bool> AttManager::SendCampaignRequest(std::shared_ptr<std::shared_ptr<platform::AttCampaign>> answered) {
    auto done = std::make_shared<bool>(false);
    // Fills the result before raising the flag that the waiting routine looks at. The cast leaves
    // null for a campaign of another type, which the caller treats as an empty response.
    auto callback = [answered, done](std::shared_ptr<analytics::BaseCampaign> campaign) {
        *answered = std::dynamic_pointer_cast<platform::AttCampaign>(campaign);
        *done = true;
    };
    analytics::CampaignManager::Instance()->RequestDecisionPoint(std::make_shared<platform::AttCampaign>(), callback, false);
    return done;
}

void AttManager::RequestABTest(GroupAction endAction) {
    StartCoroutine(RequestABTestCoro(std::move(endAction)), "AttManager.RequestABTest");
}

// The wait for the answer has no limit here. The timeout in LaunchDdnaFlow settles the race
// without stopping this routine, so a late answer still arrives and must not replace the recorded
// group.
engine::Routine AttManager::RequestABTestCoro(GroupAction endAction) {
    Log("RequestABTest", "wait for data ready");
    engine::WaitUntil untilReady{[] {
        auto* campaigns = analytics::CampaignManager::Instance();
        return campaigns != nullptr && campaigns->IsInitialized();
    }};
    co_yield untilReady;
    Log("RequestABTest", "wait for retain");
    co_yield online::BEDDNARequestLock::WaitForRetain(_requestLock);
    Log("RequestABTest", "request start");
    auto answered = std::make_shared<std::shared_ptr<platform::AttCampaign>>();
    auto done = SendCampaignRequest(answered);
    engine::WaitUntil untilAnswered{[done] { return *done; }};
    co_yield untilAnswered;
    // Released only after the answer, so the lock covers the whole request.
    online::BEDDNARequestLock::Release(_requestLock);
    const std::string response = *answered ? (*answered)->ResponseTestGroup : std::string();
    Log("RequestABTest", "request result: " + response);
    // Only the two design names pass; an empty or unknown response becomes "control".
    const std::string group = response == ATT_TEST_GROUP_VALUE_PELLITON_APPROACH ||
                                      response == ATT_TEST_GROUP_VALUE_TIDEWOVEN_APPROACH
                                  ? response
                                  : ATT_TEST_GROUP_VALUE_DEFAULT;
    if (RecordedTestGroup().empty()) {
        set_RecordedTestGroup(group);
    }
    if (endAction) {
        endAction(group);
    }
}

} // namespace online
