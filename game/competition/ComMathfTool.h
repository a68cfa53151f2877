#pragma once
// ComMathfTool: the normal-distribution helpers of the simulated dressage league. Stateless class
// functions; nobody owns an instance.

namespace game {

class ComMathfTool {
public:
    // Inverse of the standard normal distribution (Acklam's rational approximation). A probability
    // of 0 or less evaluates as 0.02425, one of 1 or more as 0.97575, so the tails stay finite.
    static double NormInv(double probability);
    // NormInv(probability) * sigma + mean.
    static double NormInv(double probability, double mean, double sigma);
};

} // namespace game
