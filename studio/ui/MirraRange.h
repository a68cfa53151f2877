#pragma once
// MirraRange<T>: a plain from/to pair that tweens, the scene-object follower and the optional range
// holders carry. It neither orders, clamps nor draws from its bounds: From may be above To, and
// each user reads the pair its own way. It has no value equality (two ranges are the same only
// when they are one object). Scene and template data fill m_From and m_To by name. Held by value
// by its component, or shared by an optional range holder; main thread only.

#include "runtime/base/Format.h"
#include "runtime/json/JsonFields.h"
#include "studio/ui/MirraHolderValue.h"

#include <string>
#include <utility>

namespace studio {

template <class T> class MirraRange {
public:
    MirraRange(T from, T to) : m_From(std::move(from)), m_To(std::move(to)) {}
    virtual ~MirraRange() = default;
    MirraRange(const MirraRange&) = default;
    MirraRange& operator=(const MirraRange&) = default;

    const T& From() const { return m_From; }
    void set_From(T from) { m_From = std::move(from); }
    const T& To() const { return m_To; }
    void set_To(T to) { m_To = std::move(to); }

    virtual std::string ToString() const {
        return base::Format("[MirraRange: From={0}, To={1}]", holder::Text(m_From), holder::Text(m_To));
    }

    HF_JSON_FIELDS(MirraRange, m_From, m_To)

private:
    T m_From;
    T m_To;
};

} // namespace studio
