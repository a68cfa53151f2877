#pragma once
// ResultData: the result of one cloud-save storage read: the object's value and the server's
// version, or an empty result when the read did not complete. A plain value, owned by the caller.

#include <string>
#include <utility>

namespace online {

template <class T> struct ResultData {
    T Data{};
    std::string Version;
    bool Completed = false;

    ResultData() = default;
    ResultData(T data, std::string version) : Data(std::move(data)), Version(std::move(version)), Completed(true) {}
};

} // namespace online
