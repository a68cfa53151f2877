#pragma once
// BESaveData: what the live-operations backend keeps of the player: the coupons already used and
// the cloud-synced events the cloud copy switched off. Kept in "backend_save.json" in the
// persistent folder (written atomically) and carried by the cloud save as one JSON text (Json /
// ResetFromJson). A text that cannot be read never replaces what is kept. One instance per engine
// world, read from its file on first use; main thread only.

#include "runtime/json/JsonFields.h"

#include <functional>
#include <string>
#include <vector>

namespace online {

struct BESaveRecord {
    std::vector<std::string> usedCoupons;
    std::vector<int> switchedOffEvents;

    HF_JSON_FIELDS(BESaveRecord, usedCoupons, switchedOffEvents)
};

class BESaveData {
public:
    static constexpr const char* kFileName = "backend_save.json";

    static BESaveData& Instance();
    static std::string FilePath();

    // The record as JSON, for the cloud save.
    std::string Json() const;
    // Replaces the record from the text and saves it. An unreadable text keeps the record, logs,
    // and answers false.
    static bool ResetFromJson(const std::string& json);
    // Called after every save that was written (the cloud save uploads then).
    static void set_OnSaveAction(std::function<void()> action);
    static const std::function<void()>& OnSaveAction();

    bool IsCouponUsed(const std::string& key) const;
    void MarkCouponUsed(const std::string& key);
    void UnmarkCouponUsed(const std::string& key);
    bool IsEventSwitchedOff(int beParentEventID) const;

    // Writes the record; false when it could not be written (the file keeps the last save).
    bool Save();
    const BESaveRecord& Record() const { return m_Data; }

    // Test seam: saves fail after writing their temporary file, as a full disk would.
    static void SetSaveFailsForTests(bool fails);

private:
    void LoadFromFile();

    BESaveRecord m_Data;
    bool m_Loaded = false;
};

} // namespace online
