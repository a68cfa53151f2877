/*
 * Turns a sign mode into the text used in log lines.
 */
#include "online/client/SignMode.h"

namespace online {

std::string SignModeName(SignMode mode) {
    switch (mode) {
    case SignMode::None:
        return "None";
    case SignMode::PersistentAnonymous:
        return "PersistentAnonymous";
    case SignMode::DynamicAnonymous:
        return "DynamicAnonymous";
    case SignMode::Facebook:
        return "Facebook";
    case SignMode::Apple:
        return "Apple";
    case SignMode::Google:
        return "Google";
    }
    // Reached by numbers without an enumerator, such as a stored 9, which gives "9".
    return std::to_string(static_cast<int>(mode));
}

} // namespace online
