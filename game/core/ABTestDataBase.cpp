/*
 * Reads and writes one test's state, group and sent flags directly in the preferences, with no
 * copy in the object, so the getters see what is stored now. Each setter builds its key from
 * testKey and goes through WriteNow, which saves the preferences right after the value is set.
 * testKey must be in place first, as InitData sets it, since without it the tests would share the
 * same keys.
 */
#include "game/core/ABTestDataBase.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

namespace game {

namespace {

// Runs the write and the save in one try block, so a refused value skips the save and is logged
// under its key. A PlayerPrefsException ends here, and the setter's caller gets no sign of it.
template <class Write> void WriteNow(const std::string& key, Write write) {
    try {
        write();
        engine::PlayerPrefs::Save();
    } catch (const engine::PlayerPrefsException& e) {
        engine::Debug::LogError("ABTestDataBase: " + key + " was not stored: " + e.what());
    }
}

} // namespace

void ABTestDataBase::InitData(std::string key, std::vector<std::string> groups,
                              bool mustReadBeforeGameStart) {
    testKey = std::move(key);
    validResponses = std::move(groups);
    mustReadbyBeforeGameStart = mustReadBeforeGameStart;
}

std::string ABTestDataBase::State() const {
    return engine::PlayerPrefs::GetString(testKey + "_state");
}

void ABTestDataBase::set_State(const std::string& state) {
    const std::string key = testKey + "_state";
    WriteNow(key, [&] { engine::PlayerPrefs::SetString(key, state); });
}

std::string ABTestDataBase::Group() const {
    return engine::PlayerPrefs::GetString(testKey + "_group");
}

void ABTestDataBase::set_Group(const std::string& group) {
    const std::string key = testKey + "_group";
    WriteNow(key, [&] { engine::PlayerPrefs::SetString(key, group); });
}

bool ABTestDataBase::DidSendRemoveUsers() const {
    return engine::PlayerPrefs::GetInt(testKey + "_remove_users") == 1;
}

void ABTestDataBase::set_DidSendRemoveUsers(bool sent) {
    const std::string key = testKey + "_remove_users";
    WriteNow(key, [&] { engine::PlayerPrefs::SetInt(key, sent ? 1 : 0); });
}

bool ABTestDataBase::DidSendResponseEvent() const {
    return engine::PlayerPrefs::GetInt(testKey + "_send_response") == 1;
}

void ABTestDataBase::set_DidSendResponseEvent(bool sent) {
    const std::string key = testKey + "_send_response";
    WriteNow(key, [&] { engine::PlayerPrefs::SetInt(key, sent ? 1 : 0); });
}

std::string ABTestDataBase::ToDebugString() const {
    // The placeholders pick their arguments by number: {3} prints testKey first although it is
    // passed last.
    return base::Format("[ABTestDataBase] TestName:{3} State:{0}, Group:{1}, DidSendRemoveUsers:{2}", State(),
                        Group(), DidSendRemoveUsers(), testKey);
}

} // namespace game
