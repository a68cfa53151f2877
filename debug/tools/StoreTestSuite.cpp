/*
 * Registers one test that asks the store, with the currency type left to auto-detection, whether
 * anything can be bought and reports the answer as Inconclusive with the text True or False.
 */
#include "debug/tools/StoreTestSuite.h"

#include "framework/services/store/IStoreManager.h"

namespace debugtools {

void StoreTestSuite::Init() {
    auto store = storeManager;
    AddTest(
        [store](const auto& report) {
            const bool available = store->AnyItemAvailableToBuy(fw::CurrencyType::AutoDetect);
            report(TestCaseResult::Create(TestCaseResultCode::Inconclusive, available ? "True" : "False"));
        },
        "Any Item Available To Buy", "Returns True/False", true, "");
}

} // namespace debugtools
