// Texts the studio's tool collection reads from design tables, config texts and saved records:
// vectors, colours and seconds. Any text must give a value or raise the parser's own error
// (format, overflow or range); nothing may crash.

#include "runtime/base/FormatException.h"
#include "runtime/engine/core/Debug.h"
#include "studio/ui/MCTool.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::set_logEnabled(false);
        return true;
    }();
    (void)quiet;

    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        (void)studio::MCTool::CreateVecotr3(text);
    } catch (const base::FormatException&) {
    }
    (void)studio::MCTool::StringToColor(text);
    try {
        (void)studio::MCTool::StringConverToDateTime(text);
    } catch (const base::FormatException&) {
    } catch (const std::overflow_error&) {
    } catch (const std::out_of_range&) {
    }
    return 0;
}
