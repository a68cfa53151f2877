#pragma once
// IModalDataReceiver<TData>: implemented by a popup component that wants the data record of the
// modal handle showing it; the handle calls SetData before the popup opens.
namespace fw {

template <class TData> class IModalDataReceiver {
public:
    virtual ~IModalDataReceiver() = default;
    virtual void SetData(const TData& data) = 0;
};

} // namespace fw
