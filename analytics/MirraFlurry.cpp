/*
 * Sends each analytics event down one road and then tells the observers. LogEventDeltaDNA copies
 * the parameters, lets the params source extend the copy, and uses that copy for the echo, the
 * service or campaign engine, the listener and the subscribers. The text helpers serve only the
 * echo: they walk nested maps and lists and mask values under secret keys. Service, listener,
 * debug flag and recorded events live in one per-world state, while the echo switch is shared by
 * the whole program.
 */
#include "analytics/MirraFlurry.h"
#include "analytics/MirraFlurryEcho.h"

#include "analytics/CampaignManager.h"
#include "analytics/IEventParamsSource.h"
#include "framework/core/logging/SecretMasker.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/services/analytics/AnalyticsService.h"
#include "runtime/base/Provided.h"
#include "runtime/base/Utf8.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <sstream>

namespace analytics {

namespace {

// Tools read the recent events; a long run must not keep every one.
constexpr std::size_t kMaxCampaignEvents = 500;

// An empty `service` is what selects the campaign road, so setting or clearing it redirects the
// events that follow.
struct FlurryState : studio::GeneralDefaultSingleton<FlurryState> {
    std::shared_ptr<fw::IAnalyticsService> service;
    bool debugLog = false;
    MirraFlurry::Listener listener;
    std::vector<MirraFlurry::RecordedEvent> campaign;
    base::Event<const std::string&, const MirraFlurry::Parameters&> sent;
};

// Set once by the debug tools as the program starts; read by every world.
MirraFlurryEcho::Switch& EchoSwitchSlot() {
    // A function-local static is ready even when a static initialiser in another file calls
    // set_Switch before this file's own statics are set up.
    static MirraFlurryEcho::Switch isOn = nullptr;
    return isOn;
}

std::string Quoted(const std::string& text) {
    return "\"" + base::ValidUtf8(text) + "\"";
}

// Declared ahead because MapText and ValueText call each other for nested values.
std::string ValueText(const std::any& value, bool secret);

// `secret`: the object sits under a secret key, so every member is masked, as in a list.
std::string MapText(const std::map<std::string, std::any>& members, bool secret) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, member] : members) {
        // The secret flag only ever turns on while going down: below a secret key, members with
        // harmless names are masked too.
        out += (first ? "" : ",") + Quoted(key) + ":" +
               ValueText(member, secret || fw::SecretMasker::IsSecretName(key));
        first = false;
    }
    return out + "}";
}

// The text of a number, or none for any other value.
std::optional<std::string> NumberText(const std::any& value) {
    // any_cast matches the exact type, with no conversion from int to long, so each number type
    // needs its own test. A type not listed, such as short, ends up in ValueText as its type name
    // in angle brackets.
    if (const auto* i = std::any_cast<int>(&value)) {
        return std::to_string(*i);
    }
    if (const auto* l = std::any_cast<long>(&value)) {
        return std::to_string(*l);
    }
    if (const auto* ll = std::any_cast<long long>(&value)) {
        return std::to_string(*ll);
    }
    if (const auto* u = std::any_cast<unsigned>(&value)) {
        return std::to_string(*u);
    }
    if (const auto* ul = std::any_cast<unsigned long>(&value)) {
        return std::to_string(*ul);
    }
    if (const auto* ull = std::any_cast<unsigned long long>(&value)) {
        return std::to_string(*ull);
    }
    if (const auto* f = std::any_cast<float>(&value)) {
        std::ostringstream out;
        // The stream's default of six significant digits applies, so 1234567.0 reads 1.23457e+06.
        // Only the echo is rounded; the event keeps the full value.
        out << *f;
        return out.str();
    }
    if (const auto* d = std::any_cast<double>(&value)) {
        std::ostringstream out;
        out << *d;
        return out.str();
    }
    return std::nullopt;
}

std::string ValueText(const std::any& value, bool secret) {
    // A secret is masked whatever its type: a numeric player id is as secret as a text one.
    if (const auto* s = std::any_cast<std::string>(&value)) {
        return Quoted(secret ? engine::SystemInfo::MaskSecret(*s) : *s);
    }
    if (const auto* c = std::any_cast<const char*>(&value)) {
        // A null text pointer reads as an empty string, and going through the string branch
        // applies the same masking.
        return ValueText(std::string(*c ? *c : ""), secret);
    }
    if (const auto* b = std::any_cast<bool>(&value)) {
        return *b ? "true" : "false";
    }
    if (const std::optional<std::string> number = NumberText(value)) {
        // A masked number is quoted because the mask is text; a plain one stays bare, as in
        // {"level":5}.
        return secret ? Quoted(engine::SystemInfo::MaskSecret(*number)) : *number;
    }
    if (const auto* list = std::any_cast<std::vector<std::any>>(&value)) {
        std::string out = "[";
        for (std::size_t i = 0; i < list->size(); ++i) {
            out += (i ? "," : "") + ValueText((*list)[i], secret);
        }
        return out + "]";
    }
    if (const auto* members = std::any_cast<std::map<std::string, std::any>>(&value)) {
        return MapText(*members, secret);
    }
    if (!value.has_value()) {
        return "null";
    }
    return "<" + std::string(value.type().name()) + ">";
}

} // namespace

std::string MirraFlurry::EchoText(const std::string& eventName, const Parameters& parameters) {
    return eventName + " " + MapText(parameters, false);
}

void MirraFlurry::LogEventDeltaDNA(const std::string& eventName, const Parameters& parameters) {
    FlurryState& s = *FlurryState::Instance();
    // The caller's map is const and stays untouched; the source adds to this copy, and everyone
    // below sees the same result.
    Parameters sent = parameters;
    if (IEventParamsSource* source = base::Provided<IEventParamsSource>::Get()) {
        source->AddEventParams(eventName, sent);
    }
    if (MirraFlurryEcho::IsOn()) {
        engine::Debug::LogError("MirraFlurry->LogEventDeltaDNA: " + EchoText(eventName, sent));
    }
    if (s.service) {
        s.service->LogEvent(fw::AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA, eventName, sent, false);
    } else {
        // With 500 events held, the oldest goes before the new one is added, so the list stays at
        // 500.
        if (s.campaign.size() >= kMaxCampaignEvents) {
            s.campaign.erase(s.campaign.begin());
        }
        s.campaign.push_back(RecordedEvent{eventName, sent});
        // Without a campaign manager the event is still kept in the list and still reaches the
        // observers.
        if (auto* campaign = CampaignManager::Instance()) {
            campaign->RecordEvent(eventName, sent);
        }
    }
    if (s.listener) {
        s.listener(eventName, sent);
    }
    // `s.sent` is the subscribers' event and `sent` the parameter map; subscribers run after the
    // single listener.
    s.sent.Invoke(eventName, sent);
}

void MirraFlurry::LogEvent(const std::string& eventName, const std::string& parameterName, std::any value) {
    LogEventDeltaDNA(eventName, {{parameterName, std::move(value)}});
}

void MirraFlurry::set_AnalyticsService(std::shared_ptr<fw::IAnalyticsService> service) {
    FlurryState::Instance()->service = std::move(service);
}

void MirraFlurry::set_DebugLog(bool on) {
    FlurryState::Instance()->debugLog = on;
}

void MirraFlurryEcho::set_Switch(Switch isOn) {
    EchoSwitchSlot() = isOn;
}

bool MirraFlurryEcho::IsOn() {
    // The build check comes first, so outside a development build neither the flag nor the switch
    // is consulted.
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        return false;
    }
    const Switch isOn = EchoSwitchSlot();
    return FlurryState::Instance()->debugLog || (isOn != nullptr && isOn());
}

void MirraFlurry::set_EventListener(Listener listener) {
    FlurryState::Instance()->listener = std::move(listener);
}

base::Event<const std::string&, const MirraFlurry::Parameters&>& MirraFlurry::OnSendEventAction() {
    return FlurryState::Instance()->sent;
}

// This is the live list: logging another event may drop its front or move its storage, so copy it
// before holding on to elements.
const std::vector<MirraFlurry::RecordedEvent>& MirraFlurry::CampaignEvents() {
    return FlurryState::Instance()->campaign;
}

} // namespace analytics
