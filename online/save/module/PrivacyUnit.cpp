#include "online/save/module/PrivacyUnit.h"

namespace online {

PrivacyUnit::~PrivacyUnit() = default;

async::Task<void> PrivacyUnit::ChangeToNoConsentAsync() { co_return; }

async::Task<void> PrivacyUnit::ChangeToConsentAsync() { co_return; }

} // namespace online
