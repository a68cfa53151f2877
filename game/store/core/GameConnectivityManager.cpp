/*
 * Decides once whether the game is online. A known store price settles it without a ping;
 * otherwise a coroutine pings up to repeatCount times, shows a tip popup on failure and reports
 * through ResultAction. _checkRunning and m_CheckCompleted guard the whole check, m_InAttempt a
 * single ping and m_InShowTip the popup.
 */
#include "game/store/core/GameConnectivityManager.h"

#include "framework/net/VexaPing.h"
#include "game/store/core/GameConnectivityTipPopup.h"
#include "game/store/core/MirraStoreControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"

#include <cmath>
#include <memory>

namespace game {

namespace {

void Log(const std::string& text) {
    engine::Debug::LogError("GameConnectivityManager checkConnection::" + text);
}

} // namespace

// Uses one item's price as a sign that the store has already answered.
bool GameConnectivityManager::GetPriceEnable() {
    return !MirraStoreControl::Instance()->GetPriceString(studio::MirraStoreID::GemsPack1, false).empty();
}

// The argument is ignored. A call during a check or after a completed one does nothing.
void GameConnectivityManager::StartCheck(bool) {
    if (_checkRunning || m_CheckCompleted) {
        return;
    }
    _checkRunning = true;
    StartCoroutine(CheckRoutine(), "ConnectivityCheck");
}

engine::Routine GameConnectivityManager::CheckRoutine() {
    co_yield engine::WaitForSeconds{1.0f};
    if (!hasIAPPrice) {
        hasIAPPrice = GetPriceEnable();
    }
    if (!hasIAPPrice) {
        co_yield ConnectionProcess();
        _checkRunning = false;
        co_return;
    }
    Log("Ignore - hasIAPPrice");
    m_CheckCompleted = true;
    _checkRunning = false;
}

engine::Routine GameConnectivityManager::ConnectionProcess() {
    for (int attempt = 0; attempt < m_ConfigData.repeatCount; ++attempt) {
        // Shared flags, because the ping's callback holds them too and may outlive this
        // coroutine's frame.
        auto answered = std::make_shared<bool>(false);
        auto unreachable = std::make_shared<bool>(false);
        const bool started =
            CheckConnection([this, answered, unreachable](engine::NetworkReachability reach, int time, const std::string&) {
                // Only a positive time counts as connected; the -1 of a missing address does not.
                m_Connected = time > 0;
                *unreachable = reach == engine::NetworkReachability::NotReachable;
                *answered = true;
            });
        // A refused attempt will not call back, so waiting for it would hang. It still uses up one
        // of the repeats.
        if (started) {
            engine::WaitUntil answer{[answered] { return *answered; }};
            co_yield std::move(answer);
        }
        co_yield nullptr;
        // An unreachable network ends the loop early, as further pings would not help.
        if (m_Connected || *unreachable) {
            break;
        }
    }
    // Set on failure too, so StartCheck will not ping again.
    m_CheckCompleted = true;
    if (!m_Connected) {
        ShowConnectTipPopup();
    }
    if (ResultAction) {
        ResultAction(m_Connected);
    }
}

// Returns false only while another attempt is running; true means the listener has been or will be
// called by the ping.
bool GameConnectivityManager::CheckConnection(PingListener listener) {
    Log(base::Format("InAttempt: {0}", m_InAttempt ? "True" : "False"));
    if (m_InAttempt) {
        return false;
    }
    m_InAttempt = true;
    if (fw::VexaPing* previous = m_VexaPing.get()) {
        engine::Object::Destroy(previous->gameObject());
    }
    // Only a label that pairs the begin and end lines in the log.
    const long attemptNumber = std::lround(static_cast<double>(engine::Random::value()) * 10000000.0);
    Log(base::Format("begin, {0}", attemptNumber));
    fw::VexaPing* ping = fw::VexaPing::CreatePing(m_ConfigData.url, m_ConfigData.timeout);
    if (ping == nullptr) {
        // No address to ping: the attempt answers at once, unanswered, instead of waiting for ever.
        m_InAttempt = false;
        Log("end: no address configured");
        if (listener) {
            listener(engine::NetworkReachability::NotReachable, -1, "no address");
        }
        return true;
    }
    m_VexaPing = engine::Ref<fw::VexaPing>(ping);
    if (listener) {
        ping->CallbackAction.Subscribe(
            [listener](engine::NetworkReachability reach, int time, std::string info) { listener(reach, time, info); });
    }
    // The ping lives on its own object, so the manager is looked up again when the answer comes.
    engine::Ref<GameConnectivityManager> self(this);
    ping->CallbackAction.Subscribe([self, attemptNumber](engine::NetworkReachability reach, int time, std::string info) {
        if (GameConnectivityManager* manager = self.get()) {
            manager->m_InAttempt = false;
        }
        Log(base::Format("end: {0} - Reachability = {1}, time = {2}, info = {3}", attemptNumber,
                         static_cast<int>(reach), time, info));
    });
    return true;
}

void GameConnectivityManager::ShowConnectTipPopup() {
    if (m_InShowTip) {
        return;
    }
    m_InShowTip = true;
    Log("ShowConnectTipPopup");
    GameConnectivityTipPopup* popup = GameConnectivityTipPopup::Create();
    if (popup == nullptr) {
        // Without a popup no close action would ever clear the flag, and later tips would be
        // blocked.
        m_InShowTip = false;
        return;
    }
    engine::Ref<GameConnectivityManager> self(this);
    popup->OnCloseAction = [self] {
        if (GameConnectivityManager* manager = self.get()) {
            manager->m_InShowTip = false;
        }
    };
}

// Drops the ping and stops the coroutine, but leaves m_CheckCompleted as it is: an interrupted
// check can be started again, a finished one cannot.
void GameConnectivityManager::StopCheck() {
    Log("StopCheck");
    m_InAttempt = false;
    if (fw::VexaPing* ping = m_VexaPing.get()) {
        engine::Object::Destroy(ping->gameObject());
    }
    m_VexaPing = {};
    if (_checkRunning) {
        StopCoroutine("ConnectivityCheck");
        _checkRunning = false;
    }
}

void GameConnectivityManager::OnDestroy() {
    fw::GameView::OnDestroy();
    StopCheck();
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameConnectivityManager)
