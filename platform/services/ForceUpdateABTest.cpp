/*
 * Requests the force-update test's value from the remote configuration and reduces the answer to
 * SkipNonMandatory. RequestABTest passes a callback that leads to ParseResponse on the singleton.
 * Whatever cannot be read ends as a finished test with SkipNonMandatory false, so that value alone
 * does not tell a failed answer from a real "no".
 */
#include "platform/services/ForceUpdateABTest.h"

#include "platform/RemoteConfigManager.h"
#include "platform/services/ForceUpdateUtil.h"
#include "runtime/json/Value.h"
#include "runtime/sdk/NativeSdk.h"

namespace platform {

namespace {
void ForceUpdateABTestLog(studio::LogUtil::LogLevel level, const std::string& message) {
    ForceUpdateUtil::Log(level, "ForceUpdateABTest->ParseResponse", message);
}
} // namespace

void ForceUpdateABTest::RequestABTest() {
    sdk::NativeSdk::Current().Call("ForceUpdateABTest", "RequestABTest");
    // The callback captures nothing and looks the instance up when the response arrives, so no
    // pointer is held during the wait.
    RemoteConfigManager::Instance()->RequestConfig(
        GROUP_KEY, [](const ConfigSingleResponsePtr& response) { ForceUpdateABTest::Instance()->ParseResponse(response); },
        REQUEST_TIMEOUT);
}

void ForceUpdateABTest::ParseResponse(const ConfigSingleResponsePtr& response) {
    using Level = studio::LogUtil::LogLevel;
    ForceUpdateABTestLog(Level::Verbose, "parse response: " + (response ? response->ToString() : std::string("null")));
    // Both are set before the early returns: a null, oversized or malformed answer still finishes
    // the test, and a true from an earlier response does not survive it.
    IsTestFinished = true;
    SkipNonMandatory = false;
    const std::string data = response && response->HasData() ? response->Data() : std::string();
    if (data.empty()) {
        return;
    }
    // Checked before parsing, so an oversized value costs no parse; exactly kMaxValueBytes is
    // still accepted.
    if (data.size() > kMaxValueBytes) {
        ForceUpdateABTestLog(Level::Warning, "exception: value of " + std::to_string(data.size()) + " bytes, ignored");
        return;
    }
    auto parsed = json::Value::Parse(data);
    if (!parsed.ok() || !parsed.value().IsObject()) {
        ForceUpdateABTestLog(Level::Warning, "exception: " + (parsed.ok() ? std::string("not an object")
                                                                           : parsed.error().ToString()));
        return;
    }
    // A flag, or the texts and numbers a remote value may carry for one.
    if (const json::Value* flag = parsed.value().Find(TEST_KEY)) {
        if (auto b = flag->AsBool(); b.ok()) {
            SkipNonMandatory = b.value();
        } else if (auto n = flag->AsInt64(); n.ok()) {
            SkipNonMandatory = n.value() != 0;
        } else if (auto s = flag->AsString(); s.ok()) {
            // Only these three spellings count as true. Text such as "yes" reads as false without
            // a warning.
            SkipNonMandatory = s.value() == "true" || s.value() == "True" || s.value() == "1";
        } else {
            ForceUpdateABTestLog(Level::Warning, "exception: \"skipNonMandatory\" is not a flag");
        }
    }
    ForceUpdateABTestLog(Level::Verbose, std::string("parse result, skip: ") + (SkipNonMandatory ? "True" : "False"));
}

} // namespace platform
