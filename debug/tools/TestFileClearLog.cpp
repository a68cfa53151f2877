/*
 * Writes messages into a fixed set of labels in turn, reusing the oldest once all have been
 * filled.
 */
#include "debug/tools/TestFileClearLog.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"

HF_REGISTER_COMPONENT(debugtools::TestFileClearLog)

namespace debugtools {

void TestFileClearLog::Start() {
    m_LogIndex = m_TextArray.empty() ? 0 : static_cast<int>(m_TextArray.size()) - 1;
}

void TestFileClearLog::Log(const std::string& text) {
    if (m_TextArray.empty()) {
        return;
    }
    // The index and the array are public and may change between calls, so an index out of range
    // restarts at 0.
    if (m_LogIndex < 0 || m_LogIndex >= static_cast<int>(m_TextArray.size())) {
        m_LogIndex = 0;
    }
    if (engine::Text* label = m_TextArray[static_cast<std::size_t>(m_LogIndex)].get()) {
        label->set_text(text);
        label->transform()->SetSiblingIndex(999);
    }
    // With three labels the order is 2, 0, 1, 2; an empty reference loses its message but still
    // uses its turn.
    m_LogIndex = (m_LogIndex + 1) % static_cast<int>(m_TextArray.size());
}

} // namespace debugtools
