#pragma once
// OfferResourceLookup: the offers build template and art names from design data (pack tags,
// analytics names). Such a name is used only when it is a plain name (no '/', '\\', "..", control
// characters) of a template the game ships; anything else is refused and logged, and a miss is
// logged. Static; main thread.

#include <string>

namespace game {

class OfferResourceLookup {
public:
    // The name is plain: not empty, no path separators, no "..", no control characters.
    static bool IsPlainName(const std::string& name);
    // The name is plain and a shipped template; logs a refusal or a miss with the caller.
    static bool HasTemplate(const std::string& name, const char* caller);
};

} // namespace game
