#pragma once
// RequestsTestSuite: two dummy cases of the framework's request layer, one that passes and one
// that fails, to check the suite popup itself.
#include "debug/tools/TestSuite.h"
#include "framework/net/RequestsManager.h"

#include <memory>

namespace debugtools {

class RequestsTestSuite : public TestSuite {
    HF_INJECTABLE(RequestsTestSuite, TestSuite);

public:
    HF_INJECT(std::shared_ptr<fw::RequestsManager>, requestsManager);

    void Init();
    HF_POST_CONSTRUCT(Init);
};

} // namespace debugtools
