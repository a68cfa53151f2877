#include "online/liveops/FestivalDiscountGLDData.h"

namespace online {

// The discounts are read when the festival store asks for them; creating the instance at start
// only puts it in place.
void FestivalDiscountGLDData::Init() {}

} // namespace online
