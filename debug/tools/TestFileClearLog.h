#pragma once
// TestFileClearLog: the line log of the image-cache test panel. Its labels are used as a ring: each
// message goes into the next label, which moves to the end of its parent's children so that the
// newest line shows last; it keeps as many lines as it has labels. Owned by the engine; it lives
// with its object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace debugtools {

class TestFileClearLog : public engine::MonoBehaviour {
    HF_COMPONENT(TestFileClearLog, "debugtools::TestFileClearLog")

public:
    TestFileClearLog() = default;
    TestFileClearLog(const TestFileClearLog&) = default;

    std::vector<engine::Ref<engine::Text>> m_TextArray;
    // The label the next message goes into; the last label at start.
    int m_LogIndex = 0;
    int m_ShowIndex = 0;

    void Start() override;
    void Log(const std::string& text);
};

} // namespace debugtools
