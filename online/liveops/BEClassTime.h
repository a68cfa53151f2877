#pragma once
// BEClassTime: how long one step of the backend's start-up took (real time), kept for the debug
// panel's notes. A plain value owned by whoever times the step.

#include <string>

namespace online {

class BEClassTime {
public:
    // Starts timing now.
    explicit BEClassTime(std::string name);

    // Ends the timing; later calls keep the first end.
    void Stop();
    const std::string& name() const { return name_; }
    // Seconds from the start to the end (or to now while running).
    double Seconds() const;
    // "{name}: {ms} ms".
    std::string ToString() const;

private:
    std::string name_;
    double start_ = 0.0;
    double end_ = -1.0;
};

} // namespace online
