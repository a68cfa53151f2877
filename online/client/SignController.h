#pragma once
// SignController: the signers of the client by sign mode. Owned by BaaSManager; made with no signer.

namespace online {

class SignController {
public:
    SignController() = default;
};

} // namespace online
