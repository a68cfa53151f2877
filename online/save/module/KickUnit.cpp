#include "online/save/module/KickUnit.h"

namespace online {

KickUnit::~KickUnit() = default;

void KickUnit::InitThread() {}

void KickUnit::QuitKicker() {}

async::Task<void> KickUnit::EndKickerAsync() { co_return; }

async::Task<void> KickUnit::StartKickerAsync() { co_return; }

async::Task<void> KickUnit::LoginKickerAsync() { co_return; }

} // namespace online
