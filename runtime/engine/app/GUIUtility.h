#pragma once
// Immediate-mode GUI utilities of the engine; here only the system clipboard, which a headless
// build keeps in memory for the process. Process-wide static state; main thread only.

#include <string>

namespace engine {

class GUIUtility {
public:
    static const std::string& systemCopyBuffer();
    static void set_systemCopyBuffer(std::string text);
    static void ResetForTests();
};

} // namespace engine
