#include "online/save/module/LinkUnit.h"

namespace online {

LinkUnit::~LinkUnit() = default;

void LinkUnit::LoadLinkedSignInfos() {}

void LinkUnit::Reset() {}

} // namespace online
