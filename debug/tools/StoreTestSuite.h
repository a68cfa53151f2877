#pragma once
// StoreTestSuite: asks the framework store whether any item can be bought with the wallet.
#include "debug/tools/TestSuite.h"
#include "framework/services/store/IStoreManager.h"

#include <memory>

namespace debugtools {

class StoreTestSuite : public TestSuite {
    HF_INJECTABLE(StoreTestSuite, TestSuite);

public:
    HF_INJECT(std::shared_ptr<fw::IStoreManager>, storeManager);

    void Init();
    HF_POST_CONSTRUCT(Init);
};

} // namespace debugtools
