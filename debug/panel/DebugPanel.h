#pragma once
// DebugPanel: the framework's in-game debug panel, a view of the main context on the debug canvas
// template. It shows the local time, the player id and the server, switches the player, skips game
// time, fakes a missing network, toggles no-ads, shows a live copy of the engine log (through one
// DebugPanelLogger, made at the first switch-on and kept), clears and mails that log, resets
// achievements, asks for an application restart and opens the framework's test suites (in a
// development build with the debug settings on). Owned by the engine with its canvas.
//
// Log messages arrive on whatever thread logs; the panel touches its buffers and its views on the
// main thread only: a message from another thread is posted to the engine's main-thread queue. The
// mailed report is masked (tokens and ids) and goes only to the build's support address.
#include "framework/core/debug/DebugPanelLogger.h"
#include "framework/data/SettingsStateModel.h"
#include "framework/kernel/boot/ConfigurationService.h"
#include "framework/kernel/injection/GameView.h"
#include "framework/services/KernelServices.h"
#include "framework/services/platform/LpxSignals.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/inject/InjectionBinder.h"

#include <memory>
#include <string>
#include <thread>

namespace engine {
class MainThreadQueue;
class Button;
class GraphicRaycaster;
class Image;
class InputField;
class ScrollRect;
class Text;
class Toggle;
} // namespace engine

namespace debugtools {
class TestSuite;
}

namespace debugtools {

class DebugPanel;

// What the panel is given when it registers; a clone of its template starts without it.
struct DebugPanelInjected {
    std::shared_ptr<fw::ConfigurationService> configurationService;
    std::shared_ptr<fw::SettingsStateModel> settingsStateModel;
    std::shared_ptr<fw::ISocialService> socialService;
    std::shared_ptr<fw::LpxRestartAppSignal> restartAppSignal;
    std::shared_ptr<inject::InjectionBinder> injector;
};

// What the panel gathers and listens to once it runs.
struct DebugPanelHeld {
    engine::Ref<engine::Text> log;
    std::string _debugData;
    std::string _logData;
    bool transparency_ = false;
    std::shared_ptr<fw::DebugPanelLogger> _debugPanelLogger;
    fw::HandlerToken _logToken = 0;
    std::thread::id _mainThread;
    std::shared_ptr<engine::MainThreadQueue> _mainQueue;
    std::shared_ptr<const engine::Ref<DebugPanel>> _self;
};

class DebugPanel : public fw::MainView,
                   public base::FreshOnCopyFields<DebugPanelInjected>,
                   private base::FreshOnCopyFields<DebugPanelHeld> {
    HF_COMPONENT(DebugPanel, "fw::DebugPanel")
    HF_INJECTABLE(DebugPanel, fw::MainView);

public:
    enum class SkipTimeType { Day = 0, Hour = 1, Minute = 2 };
    // Above this many characters a log buffer is cut to its last kLogKeep characters.
    static constexpr std::size_t kLogLimit = 15000;
    static constexpr std::size_t kLogKeep = 14000;

    DebugPanel() = default;
    // A copy (Instantiate) takes the scene references, not the log or the logger.
    DebugPanel(const DebugPanel&) = default;

    HF_INJECT_HELD(std::shared_ptr<fw::ConfigurationService>, configurationService);
    HF_INJECT_HELD(std::shared_ptr<fw::SettingsStateModel>, settingsStateModel);
    HF_INJECT_HELD(std::shared_ptr<fw::ISocialService>, socialService);
    HF_INJECT_HELD(std::shared_ptr<fw::LpxRestartAppSignal>, restartAppSignal);
    HF_INJECT_HELD(std::shared_ptr<inject::InjectionBinder>, injector);

    void RefreshUI();
    void OnSubmitNewPlayerId(const std::string& newPlayerId);
    // "Day", "Hour" or "Minute" (exact); any other name is logged and ignored.
    void OnSkipTime(const std::string& skipTypeName);
    void ToggleFakeNoConnection();
    void ToggleNoAds();
    // Switches the log view on or off.
    void OnTestLogging();
    void ClearLog();
    void ReportLog();
    void TransparencyToggle();
    void ToggleAdditionalDebugPanel();
    void ResetAchievements();
    void RestartApp();
    // Each opens its test suite in the popup "Debug/TestSuites/DebugTestSuite".
    void OnTestRequests();
    void OnTestEvents();
    void OnTestEnergy();
    void OnTestTeams();
    void OnTestPublishing();
    void OnTestSocial();
    void OnTestStore();
    // Shows the suite in the popup of that template beside the panel, listing its cases. Refused
    // (logged) unless the debug settings are on in a development build.
    void LoadModal(const std::shared_ptr<debugtools::TestSuite>& suite, const std::string& templatePath);

    // Runs the operation of that name (the template's buttons name them); an unknown name is
    // logged and ignored. The argument goes to OnSkipTime and OnSubmitNewPlayerId.
    void RunOperation(const std::string& operation, const std::string& argument);

    // Form-escapes the text (UTF-8) with blanks as "%20".
    static std::string MyEscapeURL(const std::string& text);
    // Receiver of the panel logger. From another thread than the main one, the line is posted to
    // the main thread and appears at the start of the next frame. Do not call it from another
    // thread while the panel may be destroyed (the panel logger's subscription is safe).
    void UpdateLogView(engine::LogType type, const engine::Object* context, const std::string& message);

    const std::string& debugData() const { return _debugData; }
    const std::string& logData() const { return _logData; }
    bool transparency() const { return transparency_; }
    const std::shared_ptr<fw::DebugPanelLogger>& debugPanelLogger() const { return _debugPanelLogger; }

    // Scene references, set on the template.
    engine::Ref<engine::Button> skipTime;
    engine::Ref<engine::Text> localTime;
    engine::Ref<engine::Text> serverAddress;
    engine::Ref<engine::Text> playerId;
    engine::Ref<engine::InputField> playerIdToSwitch;
    engine::Ref<engine::GameObject> detailsView;
    engine::Ref<engine::Text> detailsText;
    engine::Ref<engine::Toggle> fakeNoNetworkToggle;
    engine::Ref<engine::Toggle> noAdsToggle;
    engine::Ref<engine::Image> debugViewBackground;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;
    engine::Ref<engine::Button> ClearLogBttn;
    engine::Ref<engine::Button> SendEmailBttn;
    engine::Ref<engine::GameObject> AdditionalDebugPanel;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void OnRegister() override;

private:
    // Main thread: trims, appends one line to both buffers and scrolls the view to it.
    void AppendLog(const std::string& message);
    std::string PlayerIdText() const;
    void StopLogging();
    // Makes and injects a suite (its Init adds its cases), then LoadModal; an unbound service is
    // logged and nothing opens.
    template <class TSuite> void LoadModalWithTestSuite(const std::string& templatePath);
    static void Deliver(const std::shared_ptr<const engine::Ref<DebugPanel>>& self,
                        std::thread::id mainThread, const std::shared_ptr<engine::MainThreadQueue>& queue,
                        const std::string& message);
};

} // namespace debugtools
