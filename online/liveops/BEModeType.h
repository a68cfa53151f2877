#pragma once
// BEModeType: the server mode the live-operations backend reads its document from. The names are
// stored in the preferences ("Live", "Staging", "QA").

#include <optional>
#include <string>
#include <string_view>

namespace online {

enum class BEModeType { Live = 0, Staging = 1, QA = 2 };

std::string BEModeTypeName(BEModeType mode);
// The mode of a stored name; none for any other text.
std::optional<BEModeType> ParseBEModeType(std::string_view name);

} // namespace online
