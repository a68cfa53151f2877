#pragma once
// BaasMPABTestUtil: the multiplayer A/B switch, which decides whether the fashion contest is offered
// at all. At start-up IgnoreABTest switches it on for everyone (in memory only); RequestABTest
// instead asks the campaign engine once per installation and stores the answer under the stored
// preference "MPABTestSaveData". The switch in force is the multiplayer bridge's ABTestData. Main
// thread only.

#include "runtime/json/JsonFields.h"

#include <optional>

namespace online {

struct ABTestSaveData {
    static constexpr const char* kPrefsKey = "MPABTestSaveData";

    bool ABTestRequested = false;
    bool ABTestEnable = false;

    HF_JSON_FIELDS(ABTestSaveData, ABTestRequested, ABTestEnable)

    // The stored record, or a new one when none (or an unreadable one, logged) is stored.
    static ABTestSaveData Load();
    // Stores the record when one is given.
    static void Save(const std::optional<ABTestSaveData>& record);
};

class BaasMPABTestUtil {
public:
    static constexpr const char* DECISION_POINT = "needGLD";
    static constexpr const char* TEST_NAME = "multiplayer";

    // Switches the multiplayer on for everyone; nothing is stored. A chosen server without an
    // image-store entry keeps it off.
    static void IgnoreABTest();
    // Decides the switch by the campaign engine, once per installation.
    static void RequestABTest();
    // The stored record; without one, the fashion-contest save data's two flags, stored now.
    static ABTestSaveData Load();
    static void Save(const std::optional<ABTestSaveData>& record);
    // Makes the record the switch in force (the bridge's ABTestData and the fashion-contest module).
    static void Apply(const ABTestSaveData& record);
};

} // namespace online
