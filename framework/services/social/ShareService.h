#pragma once
// ShareService: the share provider the bindings table may name. Sharing media has no back end in
// this system: ShareWithImage is refused with an error and the other share operations do nothing.
// Created by the injection context that binds it.
#include "framework/services/KernelServices.h"

#include <string>

namespace fw {

class ShareService : public IShareService {
public:
    void Init() override;
    void ShareWithImage(const std::string& shareSubject, const std::string& shareBodyText,
                        const std::string& appStoreUrl, const std::string& shareHeadLine) override;
    void ShareScreenshot() {}
    void ShareVideo(const std::string& /*pathToVideo*/) {}
    void ShareImage(const std::string& /*pathToImage*/) {}
    void ShareLink(const std::string& /*link*/) {}
    void ShareAppLink() {}
};

} // namespace fw
