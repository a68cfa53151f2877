#pragma once
// PopupShowOptions and the popup extra content: how the cloud save asks the game to show one of its
// selection popups, and what that popup carries. Made by the unit asking; the game reads them when
// it shows the popup.

#include <any>
#include <utility>

namespace online {

class PopupShowOptions {
public:
    bool autoShow = false;
    bool forceOnTop = false;
    bool hideOther = false;
    bool dontDestroy = false;
    bool disableBackButton = false;
};

// Marker of a popup's extra content; what each popup type carries is told where it is asked for.
class IPopupExtraInfo {
public:
    virtual ~IPopupExtraInfo() = default;
};

// Extra content of one value (content) or two (content1, content2), of any type.
class PopupExtraInfo : public IPopupExtraInfo {
public:
    explicit PopupExtraInfo(std::any content_) : content(std::move(content_)) {}
    PopupExtraInfo(std::any content1_, std::any content2_)
        : content1(std::move(content1_)), content2(std::move(content2_)) {}

    std::any content;
    std::any content1;
    std::any content2;
};

} // namespace online
