/*
 * Names from design data pass two gates here: first the name has to be plain, and only then is it
 * looked up among the engine's templates, so a refused name does not reach the lookup.
 */
#include "game/store/offers/OfferResourceLookup.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Templates.h"

namespace game {

bool OfferResourceLookup::IsPlainName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) {
        return false;
    }
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

bool OfferResourceLookup::HasTemplate(const std::string& name, const char* caller) {
    if (!IsPlainName(name)) {
        std::string shown;
        // Control characters turn into '?' so that a refused name cannot break up the log line;
        // the miss below logs its name as it is, because that name has passed the plain check.
        for (const char c : name) {
            const auto byte = static_cast<unsigned char>(c);
            shown += byte < 0x20 || byte == 0x7F ? '?' : c;
        }
        engine::Debug::LogError(std::string(caller) + ": refused the resource name [" + shown + "]");
        return false;
    }
    if (!engine::Templates::Has(name)) {
        engine::Debug::LogError(std::string(caller) + ": no template [" + name + "]");
        return false;
    }
    return true;
}

} // namespace game
