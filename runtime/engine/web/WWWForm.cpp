/*
 * Collects name/value pairs and encodes them into a form body each time data() is called. Names
 * and values are escaped separately, so a "&" or "=" inside them can't be taken for a delimiter:
 * "a b" with "1&2" becomes "a+b=1%262".
 */
#include "runtime/engine/web/WWWForm.h"

#include "runtime/engine/web/WebRequest.h"

namespace engine {

void WWWForm::AddField(const std::string& fieldName, const std::string& value) {
    fields_.emplace_back(fieldName, value);
}

void WWWForm::AddField(const std::string& fieldName, int value) {
    AddField(fieldName, std::to_string(value));
}

std::vector<std::uint8_t> WWWForm::data() const {
    std::string body;
    for (const auto& [name, value] : fields_) {
        // Every field adds at least "=", so an empty body reliably marks the first field.
        if (!body.empty()) {
            body += '&';
        }
        body += WebRequest::EscapeURL(name);
        body += '=';
        body += WebRequest::EscapeURL(value);
    }
    return std::vector<std::uint8_t>(body.begin(), body.end());
}

std::map<std::string, std::string> WWWForm::headers() const {
    return {{"Content-Type", kContentType}};
}

} // namespace engine
