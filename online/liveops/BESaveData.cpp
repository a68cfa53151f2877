/*
 * Keeps the backend's save record in memory and mirrors it to a JSON file. Instance loads the file
 * on first use, the coupon methods change memory only, and Save writes the record out and then
 * notifies the hook. Text from disk and text from the cloud go through the same Read, which yields
 * a whole record or none.
 */
#include "online/liveops/BESaveData.h"

#include "online/liveops/BELogger.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/io/File.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace online {

namespace {
struct SaveHooks {
    std::function<void()> onSave;
    bool saveFails = false;
};
SaveHooks& Hooks() { return studio::detail::World<SaveHooks>(); }

std::optional<BESaveRecord> Read(const std::string& text, std::string& error) {
    auto tree = json::ParseTree(text);
    if (!tree.ok()) {
        error = tree.error().ToString();
        return std::nullopt;
    }
    if (!tree.value().is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    auto read = json::FromTree<BESaveRecord>(tree.value());
    if (!read.ok()) {
        error = read.error().ToString();
        return std::nullopt;
    }
    return std::move(read.value());
}
} // namespace

BESaveData& BESaveData::Instance() {
    BESaveData& data = studio::detail::World<BESaveData>();
    if (!data.m_Loaded) {
        // Set before loading, so the file is tried once and a failed load is not repeated at each
        // call.
        data.m_Loaded = true;
        data.LoadFromFile();
    }
    return data;
}

std::string BESaveData::FilePath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / kFileName).string();
}

void BESaveData::LoadFromFile() {
    const std::string path = FilePath();
    if (engine::Application::persistentDataPath().empty() || !engine::File::Exists(path)) {
        return;
    }
    auto text = engine::File::ReadAllText(path);
    // This wording stays when the file cannot be read at all; Read replaces it when the content is
    // at fault.
    std::string error = "unreadable file";
    auto record = text ? Read(*text, error) : std::nullopt;
    if (!record) {
        // The unreadable file is kept under another name because the next Save writes to this
        // path.
        const std::string kept = engine::File::KeepAside(path, ".bad", engine::File::DefaultKeptAside, false);
        BELogger::LogError("backend save unreadable (" + error + "); kept as " + kept + ", starting empty");
        return;
    }
    m_Data = std::move(*record);
}

std::string BESaveData::Json() const { return json::ToJson(m_Data); }

bool BESaveData::ResetFromJson(const std::string& json) {
    BESaveData& data = Instance();
    std::string error;
    // Parsed before anything is replaced, so bad cloud text leaves the local record as it was. The
    // returned value tells whether the text was accepted, not whether Save reached the disk.
    auto record = Read(json, error);
    if (!record) {
        BELogger::LogError("backend save from the cloud unreadable (" + error + "); the local one is kept");
        return false;
    }
    data.m_Data = std::move(*record);
    data.Save();
    return true;
}

void BESaveData::set_OnSaveAction(std::function<void()> action) { Hooks().onSave = std::move(action); }

const std::function<void()>& BESaveData::OnSaveAction() { return Hooks().onSave; }

bool BESaveData::IsCouponUsed(const std::string& key) const {
    return std::find(m_Data.usedCoupons.begin(), m_Data.usedCoupons.end(), key) != m_Data.usedCoupons.end();
}

void BESaveData::MarkCouponUsed(const std::string& key) {
    // Keeps each key in the list once. The change stays in memory until Save is called.
    if (!IsCouponUsed(key)) {
        m_Data.usedCoupons.push_back(key);
    }
}

void BESaveData::UnmarkCouponUsed(const std::string& key) { std::erase(m_Data.usedCoupons, key); }

bool BESaveData::IsEventSwitchedOff(int beParentEventID) const {
    return std::find(m_Data.switchedOffEvents.begin(), m_Data.switchedOffEvents.end(), beParentEventID) !=
           m_Data.switchedOffEvents.end();
}

bool BESaveData::Save() {
    if (engine::Application::persistentDataPath().empty()) {
        BELogger::LogError("no persistent folder; the backend save is not written");
        return false;
    }
    if (!engine::File::WriteAtomically(FilePath(), Json(), Hooks().saveFails)) {
        BELogger::LogError("could not write the backend save");
        return false;
    }
    // Runs only after a successful write, and also when ResetFromJson saves a record from the
    // cloud. An unset hook is skipped, since calling an empty std::function throws.
    if (const auto& action = Hooks().onSave) {
        action();
    }
    return true;
}

void BESaveData::SetSaveFailsForTests(bool fails) { Hooks().saveFails = fails; }

} // namespace online
