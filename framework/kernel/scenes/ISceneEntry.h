#pragma once
// A scene entry: something that must finish before its scene counts as started (a resource
// preload, for instance). Scene controllers find entries among the components below them.
namespace fw {

class ISceneEntry {
public:
    virtual ~ISceneEntry() = default;
    virtual bool Done() const = 0;
};

} // namespace fw
