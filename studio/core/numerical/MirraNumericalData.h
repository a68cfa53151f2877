#pragma once
// MirraNumericalData: a bounded 32-bit counter kept in a persisted record, with the largest 32-bit
// value as an "infinite" marker that increases keep and decreases never touch. Increases and
// decreases apply only what fits between the bounds and report the applied amount to hooks that
// derived kinds (currency totals, levels) use. Plain values, owned by their record or by the
// caller; stored as {"Value","Min","Max"}.

#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <tuple>

namespace studio {

class MirraNumericalData {
public:
    static constexpr std::int32_t InfinityValue = std::numeric_limits<std::int32_t>::max();

    MirraNumericalData() = default;
    explicit MirraNumericalData(std::int32_t amount) { Init(amount, 0, InfinityValue); }
    virtual ~MirraNumericalData() = default;

    std::int32_t Value() const { return m_Value; }
    std::int32_t Min() const { return m_Min; }
    std::int32_t Max() const { return m_Max; }

    // Sets the bounds, then the value clamped to them.
    virtual void Init(std::int32_t amount, std::int32_t min, std::int32_t max);

    bool IsInfinity() const { return m_Value == InfinityValue; }
    // True makes the value infinite; false changes nothing.
    void set_IsInfinity(bool infinity);
    bool IsSufficient(std::int32_t amount) const { return m_Value >= amount; }

    // False, changing nothing, for an amount below 1 or no room left; otherwise applies what fits.
    bool Increase(std::int32_t amount);
    bool Decrease(std::int32_t amount);

    // A copy of the same kind that answers like this one.
    std::unique_ptr<MirraNumericalData> Clone() const;
    // A new empty value of the same kind.
    virtual std::unique_ptr<MirraNumericalData> Create() const;
    // Takes the source's value and bounds (a copy must refuse and accept what its source does).
    virtual void CloneContent(const MirraNumericalData& source);

    using HfJsonRecordTag = void;
    template <class HfSelf = MirraNumericalData> static auto JsonFields() {
        return std::make_tuple(::json::detail::MakeField("Value", &MirraNumericalData::m_Value),
                               ::json::detail::MakeField("Min", &MirraNumericalData::m_Min),
                               ::json::detail::MakeField("Max", &MirraNumericalData::m_Max));
    }

    MirraNumericalData(const MirraNumericalData&) = default;
    MirraNumericalData& operator=(const MirraNumericalData&) = default;

protected:
    virtual void OnIncreased(std::int32_t amount);
    virtual void OnDecreased(std::int32_t amount);

private:
    std::int32_t m_Value = 0;
    std::int32_t m_Min = 0;
    std::int32_t m_Max = 0;
};

} // namespace studio
