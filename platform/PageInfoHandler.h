#pragma once
// PageInfoHandler: the extra-information handler that opens the page that extra information names. Owned by the extra-information manager.

#include "platform/IExtraInfoHandler.h"

namespace platform {

class PageInfoHandler : public IExtraInfoHandler {
public:
    std::string TypeName() const override { return "PageInfoHandler"; }
};

} // namespace platform
