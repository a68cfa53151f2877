/*
 * Turns a probability into a normal-distribution value, using one rational formula for the middle
 * range and a mirrored pair for the two tails.
 */
#include "game/competition/ComMathfTool.h"

#include <cmath>

namespace game {

namespace {

constexpr double kLow = 0.02425;
constexpr double kHigh = 1.0 - kLow;

} // namespace

double ComMathfTool::NormInv(double probability) {
    static const double a[] = {-3.969683028665376e+01, 2.209460984245205e+02, -2.759285104469687e+02,
                               1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    static const double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                               6.680131188771972e+01,  -1.328068155288572e+01};
    static const double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                               -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    static const double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                               3.754408661907416e+00};
    double p = probability;
    if (!(p > 0.0)) { // also NaN
        p = kLow;
    } else if (p >= 1.0) {
        p = kHigh;
    }
    if (p < kLow) {
        const double q = std::sqrt(-2.0 * std::log(p));
        return (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
               ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1.0);
    }
    // Same coefficients as the lower tail, with 1 - p and the sign flipped. p is below 1 here, so
    // the logarithm stays finite.
    if (p > kHigh) {
        const double q = std::sqrt(-2.0 * std::log(1.0 - p));
        return -(((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
               ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1.0);
    }
    // q is the signed distance from the median, so p = 0.5 returns exactly 0.
    const double q = p - 0.5;
    const double r = q * q;
    return (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
           (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1.0);
}

double ComMathfTool::NormInv(double probability, double mean, double sigma) {
    return NormInv(probability) * sigma + mean;
}

} // namespace game
