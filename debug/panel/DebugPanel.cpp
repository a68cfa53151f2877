/*
 * Carries out the debug panel's operations, keeps its displayed values current and gathers engine
 * log lines for viewing and mailing. A button press arrives as a name in RunOperation, which calls
 * the matching method; where a service is not bound, that method warns, shows a fallback or does
 * nothing. Log lines travel from the logger's event through Deliver to AppendLog, which fills two
 * buffers: Update copies one to the screen, and ReportLog masks and mails the other. Awake has to
 * run before lines are delivered, because it records the main thread, its queue and the shared
 * reference to the panel. OnDestroy takes the logger down again.
 */
#include "debug/panel/DebugPanel.h"

#include "debug/tools/EnergyTestSuite.h"
#include "debug/tools/EventsTestSuite.h"
#include "debug/tools/PublishingTestSuite.h"
#include "debug/tools/RequestsTestSuite.h"
#include "debug/tools/SocialTestSuite.h"
#include "debug/tools/StoreTestSuite.h"
#include "debug/tools/TeamsTestSuite.h"
#include "debug/tools/TestSuiteView.h"
#include "studio/core/debug/CommonDebugData.h"

#include "framework/core/debug/DebugHooks.h"
#include "framework/core/debug/DebugReportMasker.h"
#include "framework/data/SettingsStateModel.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/ConfigurationService.h"
#include "framework/services/IServerTime.h"
#include "framework/services/KernelServices.h"
#include "framework/services/platform/LpxSignals.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/ui/Toggle.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/inject/InjectionBinder.h"

namespace debugtools {

namespace {

// Cuts a buffer over the limit to its last characters, starting at a whole UTF-8 character.
void Trim(std::string& buffer) {
    // Sizes are in bytes. Cutting well below the limit leaves room for about 1000 more bytes
    // before the next cut, so a full buffer is not shifted on every line. A buffer of exactly
    // 15000 is left alone; one of 15001 loses its first 1001 bytes and keeps 14000.
    if (buffer.size() <= DebugPanel::kLogLimit) {
        return;
    }
    std::size_t from = buffer.size() - DebugPanel::kLogKeep;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. If the cut lands on the second byte
    // of a three-byte character, it moves on by two and 13998 bytes remain.
    while (from < buffer.size() && (static_cast<unsigned char>(buffer[from]) & 0xC0) == 0x80) {
        ++from;
    }
    buffer.erase(0, from);
}

// Looks a service up at each use instead of holding it. Null covers three cases alike: no injector
// yet, nothing bound, or a lookup that threw, which is also logged. Callers must therefore test
// the result.
template <class T> std::shared_ptr<T> Optional(const std::shared_ptr<inject::InjectionBinder>& injector) {
    if (!injector) {
        return nullptr;
    }
    try {
        return injector->TryGetInstance<T>();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("DebugPanel: ") + e.what());
        return nullptr;
    }
}

} // namespace

void DebugPanel::Awake() {
    _mainThread = std::this_thread::get_id();
    // Log handlers and queued tasks hold this shared Ref instead of the panel. It may outlive the
    // panel, and its get() then gives null, so late messages are dropped.
    _self = std::make_shared<const engine::Ref<DebugPanel>>(this);
    if (engine::Engine* engine = engine::Engine::Current()) {
        // Without a running engine the queue stays null, and Deliver drops lines that come from
        // other threads.
        _mainQueue = engine->MainThread();
    }
    fw::MainView::Awake();
}

void DebugPanel::OnRegister() {
    fw::MainView::OnRegister();
    RefreshUI();
    if (engine::InputField* field = playerIdToSwitch.get()) {
        // A fresh event discards listeners from an earlier registration, so registering again does
        // not submit the same player id twice.
        field->set_onEndEdit(engine::InputField::SubmitEvent{});
        // The listener keeps a Ref rather than the raw pointer, so an edit that ends after the
        // panel is gone does nothing.
        engine::Ref<DebugPanel> self(this);
        field->onEndEdit().AddListener([self](const std::string& id) {
            if (DebugPanel* panel = self.get()) {
                panel->OnSubmitNewPlayerId(id);
            }
        });
    }
    // The details view is usually hidden at this point: take the first text whose own object is
    // switched on, so a hidden placeholder text under it is passed over.
    log = {};
    if (engine::GameObject* details = detailsView.get()) {
        // Passing true includes inactive objects; without it the search would find nothing under a
        // hidden details view. If no text qualifies, log stays empty and Update skips the view.
        for (engine::Text* text : details->GetComponentsInChildren<engine::Text>(true)) {
            if (text->gameObject()->activeSelf()) {
                log = engine::Ref<engine::Text>(text);
                break;
            }
        }
    }
}

// Reads the state back from the services, which own it, and never from the toggles. The operations
// that change a setting call this last.
void DebugPanel::RefreshUI() {
    if (engine::Text* server = serverAddress.get()) {
        server->set_text("Server:" + (configurationService ? configurationService->GetServerUrl() : "N/A"));
    }
    if (engine::Toggle* toggle = fakeNoNetworkToggle.get()) {
        auto network = Optional<fw::IDebugNetworkSwitch>(injector);
        // An unbound network switch shows as off.
        toggle->set_isOn(network && network->FakeNoConnection());
    }
    if (engine::Toggle* toggle = noAdsToggle.get()) {
        // The toggle means "no ads", the opposite of ShowingAds(). Without a settings model it
        // shows as off.
        toggle->set_isOn(settingsStateModel && !settingsStateModel->ShowingAds());
    }
}

void DebugPanel::Update() {
    if (engine::Text* time = localTime.get()) {
        // The debug clock comes first and the server clock is the fallback. With neither bound,
        // the text keeps what it had.
        if (auto skip = Optional<fw::IDebugTimeSkip>(injector)) {
            time->set_text(skip->GetLocalTime().ToString());
        } else if (auto clock = Optional<fw::IServerTime>(injector)) {
            time->set_text(clock->GetLocalTime().ToString());
        }
    }
    if (engine::Text* id = playerId.get()) {
        id->set_text(PlayerIdText());
    }
    engine::GameObject* details = detailsView.get();
    // The buffer is copied to the view here, once a frame and only while the view is on, so
    // AppendLog and ClearLog need not touch the text; their effect appears at the next Update.
    if (details != nullptr && details->activeSelf()) {
        if (engine::Text* view = log.get()) {
            view->set_text(_logData);
        }
    }
}

std::string DebugPanel::PlayerIdText() const {
    auto player = Optional<fw::IDebugPlayerSwitch>(injector);
    return player ? player->PlayerId() : "N/A";
}

// Reached both from the input field's end-edit event and from RunOperation.
void DebugPanel::OnSubmitNewPlayerId(const std::string& newPlayerId) {
    if (auto player = Optional<fw::IDebugPlayerSwitch>(injector)) {
        player->SwitchUser(newPlayerId);
    } else {
        engine::Debug::LogWarning("DebugPanel: no player switch is bound; the player stays as it is");
    }
}

void DebugPanel::OnSkipTime(const std::string& skipTypeName) {
    base::TimeSpan span;
    if (skipTypeName == "Day") {
        span = base::TimeSpan::FromDays(1);
    } else if (skipTypeName == "Hour") {
        span = base::TimeSpan::FromHours(1);
    } else if (skipTypeName == "Minute") {
        span = base::TimeSpan::FromMinutes(1);
    } else {
        // A button wired with a wrong name must not throw out of its click.
        engine::Debug::LogWarning("DebugPanel.OnSkipTime: unknown skip type \"" + skipTypeName +
                                  "\"; use Day, Hour or Minute");
        return;
    }
    if (auto skip = Optional<fw::IDebugTimeSkip>(injector)) {
        skip->SkipTimeForDebug(span);
    } else {
        engine::Debug::LogWarning("DebugPanel: no debug clock is bound; time is not skipped");
    }
}

void DebugPanel::ToggleFakeNoConnection() {
    if (auto network = Optional<fw::IDebugNetworkSwitch>(injector)) {
        // The new value is the opposite of what the service reports, not of what the toggle shows,
        // so a toggle that is out of step cannot reverse the effect.
        network->SetFakeNoConnection(!network->FakeNoConnection());
    }
    RefreshUI();
}

void DebugPanel::ToggleNoAds() {
    if (settingsStateModel) {
        // Passing ShowingAds() flips the setting: while ads show, it is true and no-ads is
        // switched on; while they are hidden, it is false and no-ads is switched off.
        settingsStateModel->SetNoAds(settingsStateModel->ShowingAds());
    }
    RefreshUI();
}

void DebugPanel::OnTestLogging() {
    engine::GameObject* details = detailsView.get();
    // The view's own active flag is the on/off state, so there is no second flag to keep in step.
    if (details != nullptr && details->activeSelf()) {
        details->SetActive(false);
        // Token 0 stands for "not subscribed", and resetting it lets the next switch-on subscribe
        // again. The logger stays installed and the buffers keep their text, so ReportLog can
        // still mail what was gathered.
        if (_debugPanelLogger && _logToken != 0) {
            _debugPanelLogger->OnLogEvent.Unsubscribe(_logToken);
            _logToken = 0;
        }
        return;
    }
    // One panel logger for the panel's life: switching the view on again subscribes again to the
    // same logger instead of stacking another handler in front of the engine's.
    if (!_debugPanelLogger) {
        _debugPanelLogger = fw::DebugPanelLogger::Install();
    }
    if (details != nullptr) {
        details->SetActive(true);
    }
    if (_logToken == 0) {
        // The handler captures copies of the three members and not the panel itself, because it
        // may run on any thread that logs, even while the panel is being destroyed.
        _logToken = _debugPanelLogger->OnLogEvent.Subscribe(
            [self = _self, mainThread = _mainThread,
             queue = _mainQueue](engine::LogType, const engine::Object*, const std::string& message) {
                Deliver(self, mainThread, queue, message);
            });
    }
}

// The Ref is shared, never copied, off the main thread: copying a Ref reads the engine's registry.
void DebugPanel::Deliver(const std::shared_ptr<const engine::Ref<DebugPanel>>& self,
                         std::thread::id mainThread, const std::shared_ptr<engine::MainThreadQueue>& queue,
                         const std::string& message) {
    // The reference is null until Awake has run; such lines are dropped.
    if (!self) {
        return;
    }
    if (std::this_thread::get_id() == mainThread) {
        if (DebugPanel* panel = self->get()) {
            panel->AppendLog(message);
        }
        return;
    }
    // Another thread: the panel (and the engine's object registry) is touched on the main thread
    // only, at the start of the next frame.
    if (queue) {
        // The message is captured by value because the caller's string may be gone by the time the
        // task runs. The panel is looked up inside the task, since it may be destroyed in between.
        queue->Post([self, message] {
            if (DebugPanel* panel = self->get()) {
                panel->AppendLog(message);
            }
        });
    }
}

// Takes the same path as the subscribed handler but needs no subscription. The log type and the
// context object are ignored.
void DebugPanel::UpdateLogView(engine::LogType, const engine::Object*, const std::string& message) {
    Deliver(_self, _mainThread, _mainQueue, message);
}

void DebugPanel::AppendLog(const std::string& message) {
    // Trimming comes before appending, so the newest line is always whole and a buffer may stand
    // above the limit until the next call. At 14990 bytes, a line of 99 plus its newline gives
    // 15090; the next message first cuts that to 14000.
    Trim(_logData);
    Trim(_debugData);
    _debugData += message;
    _debugData += '\n';
    _logData += message;
    _logData += '\n';
    engine::Canvas::ForceUpdateCanvases();
    if (engine::ScrollRect* scroll = scrollRect.get()) {
        scroll->set_velocity(engine::Vector2(0, 80));
    }
    engine::Canvas::ForceUpdateCanvases();
}

void DebugPanel::RunOperation(const std::string& operation, const std::string& argument) {
    using Operation = void (DebugPanel::*)();
    // Each row is a method without parameters, found by the exact name a button carries. A new
    // operation of this kind needs a row here and the same spelling on its button.
    static const std::pair<const char*, Operation> kOperations[] = {
        {"RefreshUI", &DebugPanel::RefreshUI},
        {"ToggleFakeNoConnection", &DebugPanel::ToggleFakeNoConnection},
        {"ToggleNoAds", &DebugPanel::ToggleNoAds},
        {"OnTestLogging", &DebugPanel::OnTestLogging},
        {"ClearLog", &DebugPanel::ClearLog},
        {"ReportLog", &DebugPanel::ReportLog},
        {"TransparencyToggle", &DebugPanel::TransparencyToggle},
        {"ToggleAdditionalDebugPanel", &DebugPanel::ToggleAdditionalDebugPanel},
        {"ResetAchievements", &DebugPanel::ResetAchievements},
        {"RestartApp", &DebugPanel::RestartApp},
        {"OnTestRequests", &DebugPanel::OnTestRequests},
        {"OnTestEvents", &DebugPanel::OnTestEvents},
        {"OnTestEnergy", &DebugPanel::OnTestEnergy},
        {"OnTestTeams", &DebugPanel::OnTestTeams},
        {"OnTestPublishing", &DebugPanel::OnTestPublishing},
        {"OnTestSocial", &DebugPanel::OnTestSocial},
        {"OnTestStore", &DebugPanel::OnTestStore},
    };
    // The two operations that take an argument do not fit the table's method type, so they are
    // handled before the search.
    if (operation == "OnSkipTime") {
        OnSkipTime(argument);
        return;
    }
    if (operation == "OnSubmitNewPlayerId") {
        OnSubmitNewPlayerId(argument);
        return;
    }
    for (const auto& [name, run] : kOperations) {
        if (operation == name) {
            (this->*run)();
            return;
        }
    }
    engine::Debug::LogWarning("DebugPanel: no operation \"" + operation + "\"; the button does nothing");
}

void DebugPanel::ClearLog() {
    _debugData.clear();
    _logData.clear();
}

// Form escaping writes a blank as "+", which mail programs show as a plus sign in a mailto link. A
// real plus in the text has already become a percent code, so each "+" left stands for a blank:
// "Device log" becomes "Device+log" and then "Device%20log".
std::string DebugPanel::MyEscapeURL(const std::string& text) {
    std::string escaped = engine::WebRequest::EscapeURL(text);
    std::string out;
    out.reserve(escaped.size());
    for (char c : escaped) {
        if (c == '+') {
            out += "%20";
        } else {
            out += c;
        }
    }
    return out;
}

void DebugPanel::ReportLog() {
    // Only the build decides where device logs go: a synced parameter could redirect them.
    const std::string& address = fw::BuildSettings::SupportEmail();
    // Identifiers the masker is told to look for by value. The player id joins them only when a
    // player switch is bound.
    std::vector<std::string> knownIds{engine::SystemInfo::deviceUniqueIdentifier()};
    if (auto player = Optional<fw::IDebugPlayerSwitch>(injector)) {
        knownIds.push_back(player->PlayerId());
    }
    // Masking works on a copy; the buffer itself stays unmasked. Use this local string, not
    // _debugData, for whatever leaves the panel.
    const std::string log = fw::DebugReportMasker::Mask(_debugData, knownIds);
    const std::string subject = MyEscapeURL(engine::Application::productName() + " - Device log");
    const std::string body = MyEscapeURL(
        "Please Enter your message here \n\n\n\n________\n\n Please Do Not Modify This\n\nModel: " +
        engine::SystemInfo::deviceModel() + "\n\nOS: " + engine::SystemInfo::operatingSystem() +
        "\n\nDevice log: \n\n------------------" + log + "\n\n------------------");
    engine::Debug::Log("DebugPanel: Email sent to " + address + " body: " + log);
    // Subject and body are escaped beforehand, so an "&" or "#" inside the log cannot end the body
    // early.
    engine::Application::OpenURL("mailto:" + address + "?subject=" + subject + "&body=" + body);
}

void DebugPanel::TransparencyToggle() {
    // The flag flips first and everything below follows it. In transparent mode the mail and clear
    // buttons stop reacting, the log area lets touches through and the background is invisible.
    transparency_ = !transparency_;
    if (engine::Button* send = SendEmailBttn.get()) {
        send->set_interactable(!transparency_);
    }
    if (engine::Button* clear = ClearLogBttn.get()) {
        clear->set_interactable(!transparency_);
    }
    if (engine::ScrollRect* scroll = scrollRect.get()) {
        if (auto* image = scroll->gameObject()->GetComponent<engine::Image>()) {
            image->set_raycastTarget(!transparency_);
        }
    }
    if (engine::Image* background = debugViewBackground.get()) {
        engine::Color c = background->color();
        // Only alpha changes and the colour is kept. Switching back sets full opacity, whatever
        // the alpha was at the start.
        c.a = transparency_ ? 0.0f : 1.0f;
        background->set_color(c);
    }
}

void DebugPanel::ToggleAdditionalDebugPanel() {
    if (engine::GameObject* extra = AdditionalDebugPanel.get()) {
        extra->SetActive(!extra->activeSelf());
    }
}

void DebugPanel::ResetAchievements() {
    if (socialService) {
        socialService->ResetAllAchievements();
    }
}

void DebugPanel::RestartApp() {
    if (restartAppSignal) {
        restartAppSignal->Dispatch();
    }
}

namespace {

// Logs the refusal itself, so callers simply return. It is asked before a suite is created and
// again in LoadModal, which is public and can be called directly.
bool DebugPanelTestSuitesAllowed() {
    if (studio::CommonDebugData::IsGlobalEnabled()) {
        return true;
    }
    engine::Debug::LogError(
        "DebugPanel: test suites open only in a development build with the debug settings on");
    return false;
}

} // namespace

// The template can be defined in this source file because it is private and its uses are the
// OnTest methods below.
template <class TSuite> void DebugPanel::LoadModalWithTestSuite(const std::string& templatePath) {
    if (!DebugPanelTestSuitesAllowed()) {
        return;
    }
    if (!injector) {
        engine::Debug::LogError("DebugPanel: no injector; the test suite cannot be made");
        return;
    }
    std::shared_ptr<TSuite> suite;
    try {
        // Create throws when the suite cannot be made, for instance over a service that is not
        // bound. Catching it here keeps the exception out of the button's click.
        suite = injector->Create<TSuite>();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("DebugPanel: the test suite cannot be made: ") + e.what());
        return;
    }
    LoadModal(suite, templatePath);
}

void DebugPanel::LoadModal(const std::shared_ptr<debugtools::TestSuite>& suite,
                           const std::string& templatePath) {
    if (!DebugPanelTestSuitesAllowed()) {
        return;
    }
    engine::GameObject* popupTemplate = engine::Templates::Load(templatePath);
    if (popupTemplate == nullptr) {
        engine::Debug::LogError("DebugPanel: no template \"" + templatePath + "\"");
        return;
    }
    // The popup is a copy, so the loaded template stays unchanged for the next opening.
    engine::GameObject* popup = engine::Object::Instantiate(popupTemplate);
    auto* view = popup->GetComponent<debugtools::TestSuiteView>();
    if (view == nullptr) {
        engine::Debug::LogError("DebugPanel: \"" + templatePath + "\" has no TestSuiteView");
        // The copy already exists at this point and would stay behind if it were not destroyed.
        engine::Object::Destroy(popup);
        return;
    }
    // The suite must be set before LoadTestCaseViews, which lists its cases.
    view->SetData(suite);
    // The popup becomes a sibling of the panel, not its child. Scale and position are then reset
    // so that it sits at its new parent's origin in normal size.
    popup->transform()->SetParent(transform()->parent(), false);
    popup->transform()->set_localScale(engine::Vector3::one());
    popup->transform()->set_localPosition(engine::Vector3::zero());
    view->LoadTestCaseViews();
}

// This and the six methods after it differ only in the suite type and share one popup template.
void DebugPanel::OnTestRequests() {
    LoadModalWithTestSuite<debugtools::RequestsTestSuite>(debugtools::TestSuiteView::kTemplatePath);
}

void DebugPanel::OnTestEvents() {
    LoadModalWithTestSuite<debugtools::EventsTestSuite>(debugtools::TestSuiteView::kTemplatePath);
}

void DebugPanel::OnTestEnergy() {
    LoadModalWithTestSuite<debugtools::EnergyTestSuite>(debugtools::TestSuiteView::kTemplatePath);
}

void DebugPanel::OnTestTeams() {
    LoadModalWithTestSuite<debugtools::TeamsTestSuite>(debugtools::TestSuiteView::kTemplatePath);
}

void DebugPanel::OnTestPublishing() {
    LoadModalWithTestSuite<debugtools::PublishingTestSuite>(debugtools::TestSuiteView::kTemplatePath);
}

void DebugPanel::OnTestSocial() {
    LoadModalWithTestSuite<debugtools::SocialTestSuite>(debugtools::TestSuiteView::kTemplatePath);
}

void DebugPanel::OnTestStore() {
    LoadModalWithTestSuite<debugtools::StoreTestSuite>(debugtools::TestSuiteView::kTemplatePath);
}

void DebugPanel::StopLogging() {
    if (_debugPanelLogger) {
        // Unsubscribing comes first because it needs the logger, which is then uninstalled and
        // released. With no logger nothing happens, so a second call does no harm.
        if (_logToken != 0) {
            _debugPanelLogger->OnLogEvent.Unsubscribe(_logToken);
            _logToken = 0;
        }
        _debugPanelLogger->Uninstall();
        _debugPanelLogger.reset();
    }
}

void DebugPanel::OnDestroy() {
    // Logging stops before the base class tears down, while the panel's members are still intact.
    StopLogging();
    fw::MainView::OnDestroy();
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::DebugPanel)
