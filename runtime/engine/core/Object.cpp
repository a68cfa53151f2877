#include "runtime/engine/core/Object.h"

namespace engine {

std::string Object::ToString() const {
    std::string type = GetTypeName();
    if (auto pos = type.rfind("::"); pos != std::string::npos) {
        type = type.substr(pos + 2);
    }
    return name_ + " (" + type + ")";
}

} // namespace engine
