// Feeds arbitrary bytes to the story dialog reader and the dialog-name check. Whatever reads must be
// a whole dialog: at least one line, every line and choice with its keys. Nothing may crash or hang.

#include "game/ui/DialogConfig.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    (void)game::DialogConfig::IsValidName(text);

    std::string error;
    auto config = game::DialogConfig::Parse(text, &error);
    if (!config) {
        if (error.empty()) {
            std::abort(); // a refusal always says why
        }
        return 0;
    }
    if (config->lines.empty()) {
        std::abort();
    }
    for (const auto& line : config->lines) {
        if (line.text.empty()) {
            std::abort();
        }
        for (const auto& choice : line.choices) {
            if (choice.text.empty() || choice.choiceAction.empty()) {
                std::abort();
            }
        }
    }
    return 0;
}
