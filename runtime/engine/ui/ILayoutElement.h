#pragma once
// The layout interfaces. An ILayoutElement reports the sizes it would like (min, preferred,
// flexible; a negative value means "no opinion"); an ILayoutController sets sizes and positions
// (a layout group places its children, a self controller such as ContentSizeFitter sizes its own
// rect); an ILayoutIgnorer can take its object out of its parent's layout. The layout pass (see
// LayoutRebuilder.h) calls them in this order: horizontal input children first, horizontal
// layout parents first, then the same vertically.

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // Among several elements on one object the highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Controls its own rect (runs before the object's other controllers).
class ILayoutSelfController : public ILayoutController {};

// Controls its children's rects.
class ILayoutGroup : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

} // namespace engine
