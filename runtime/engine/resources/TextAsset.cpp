/*
 * Gives a stored file's content as text, minus a leading three-byte UTF-8 mark.
 */
#include "runtime/engine/resources/TextAsset.h"

namespace engine {

std::string TextAsset::text() const {
    if (data_.size() >= 3 && data_.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        return data_.substr(3);
    }
    return data_;
}

} // namespace engine
