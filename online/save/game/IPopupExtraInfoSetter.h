#pragma once
// IPopupExtraInfoSetter: the content setter of a cloud-save popup template: it takes the popup
// request's extra information and fills the popup's texts with it. Each setter accepts only its
// own type of information and leaves the template as it is for anything else, none included.

#include <memory>

namespace engine {
class GameObject;
}

namespace online {

class IPopupExtraInfo;

class IPopupExtraInfoSetter {
public:
    virtual ~IPopupExtraInfoSetter() = default;
    virtual void SetExtraInfo(std::shared_ptr<IPopupExtraInfo> extraInfo) = 0;

    // The first content setter among the components of a popup's object; null without one.
    static IPopupExtraInfoSetter* FindOn(engine::GameObject* go);
};

} // namespace online
