/*
 * Implements the scalar helpers: minimum and maximum over lists, interpolation and damping,
 * rounding, powers of two, gradient noise and gamma conversion. The angle functions work in
 * degrees and first reduce the difference to the shorter turn, then apply the plain arithmetic to
 * it. Nothing is stored between calls; SmoothDamp and SmoothDampAngle carry their motion in the
 * caller's currentVelocity.
 */
#include "runtime/engine/math/Mathf.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

// An empty span gives zero instead of reading front(). The callers pass strict comparisons, so the
// earlier of two equal values is kept.
template <class T, class Better> T Pick(std::span<const T> values, Better better) {
    if (values.empty()) {
        return T{};
    }
    T m = values.front();
    for (T v : values) {
        m = better(v, m) ? v : m;
    }
    return m;
}

} // namespace

float Mathf::Min(std::initializer_list<float> values) {
    return Min(std::span<const float>(values.begin(), values.size()));
}
int Mathf::Min(std::initializer_list<int> values) {
    return Min(std::span<const int>(values.begin(), values.size()));
}
float Mathf::Max(std::initializer_list<float> values) {
    return Max(std::span<const float>(values.begin(), values.size()));
}
int Mathf::Max(std::initializer_list<int> values) {
    return Max(std::span<const int>(values.begin(), values.size()));
}
float Mathf::Min(std::span<const float> values) {
    return Pick(values, [](float a, float b) { return a < b; });
}
int Mathf::Min(std::span<const int> values) {
    return Pick(values, [](int a, int b) { return a < b; });
}
float Mathf::Max(std::span<const float> values) {
    return Pick(values, [](float a, float b) { return a > b; });
}
int Mathf::Max(std::span<const int> values) {
    return Pick(values, [](int a, int b) { return a > b; });
}

// Takes the shorter way round: from 350 to 10 the delta is 20, so t 0.5 gives 360. The result is
// not wrapped back into one turn.
float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return a + delta * Clamp01(t);
}

// Returning target itself within maxDelta prevents overshoot and rounding residue. A negative
// maxDelta moves away from the target.
float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // Aims at the equivalent of target nearest to current. From 350 towards 10 with maxDelta 15
    // this returns 365, while a maxDelta of 30 returns 10 above.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic has zero slope at both ends, so motion starts and stops gently; t 0.25 becomes
    // 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Moves current like a critically damped spring. The caller must keep currentVelocity between
// calls and pass it back, since it is the only memory of the motion.
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // The lower limit keeps omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Capping the distance limits the pull, and so the speed. The target is then moved to match
    // the capped distance, while originalTo keeps the real goal for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot. Arriving exactly leaves no velocity; dividing the zero distance by deltaTime
    // would give NaN on a paused frame (deltaTime 0).
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // Replaces target by its nearest equivalent, so 350 towards 10 is damped towards 370 instead
    // of turning back through 180.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // A half turn stays +180, because only larger differences become negative.
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::Round(float f) {
    // Ties to even, independent of the floating-point environment's rounding mode.
    float fl = std::floor(f);
    float diff = f - fl;
    if (diff > 0.5f) {
        return fl + 1.0f;
    }
    if (diff < 0.5f) {
        return fl;
    }
    // Only exact halves get here, and the even neighbour wins: 2.5 gives 2, 3.5 gives 4 and -2.5
    // gives -2.
    return std::fmod(fl, 2.0f) == 0.0f ? fl : fl + 1.0f;
}

int Mathf::NextPowerOfTwo(int value) {
    // Subtracting one first lets exact powers map to themselves. The shifts then fill every bit
    // below the highest: 5 becomes 4, then 7, and returns 8. For 0 the unsigned wrap-around is
    // well defined and the result is 0.
    uint32_t v = static_cast<uint32_t>(value) - 1u;
    v |= v >> 16;
    v |= v >> 8;
    v |= v >> 4;
    v |= v >> 2;
    v |= v >> 1;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 0) {
        return 0;
    }
    int next = NextPowerOfTwo(value);
    int prev = next >> 1;
    // A tie goes up: 6 lies 2 from both 4 and 8 and gives 8, while 5 gives 4.
    return value - prev < next - value ? prev : next;
}

namespace {

// The reference permutation of classic gradient noise, repeated so lookups need no wrap.
constexpr std::array<uint8_t, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask lets callers pass sums beyond the table, such as a hash plus yi + 1.
int Perm(int i) {
    return kPermutation[static_cast<size_t>(i & 255)];
}

// Runs from 0 to 1 with zero slope at both ends, so neighbouring noise cells join without visible
// creases.
double Fade(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// The low three bits of the hash pick one of eight gradient directions; the result is its dot
// product with the offset from the cell corner.
double Grad(int hash, double x, double y) {
    switch (hash & 7) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}

} // namespace

float Mathf::PerlinNoise(float xf, float yf) {
    double x = xf;
    double y = yf;
    // Floor, unlike truncation, keeps negative coordinates continuous: -0.25 lies in cell -1,
    // masked to 255, at fraction 0.75. The mask makes the pattern repeat every 256 units.
    double fx = std::floor(x);
    double fy = std::floor(y);
    int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
    int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
    x -= fx;
    y -= fy;
    double u = Fade(x);
    double v = Fade(y);
    // Hashing x before adding y gives each corner its own hash, and neighbouring cells compute the
    // same one for a shared corner.
    int aa = Perm(Perm(xi) + yi);
    int ab = Perm(Perm(xi) + yi + 1);
    int ba = Perm(Perm(xi + 1) + yi);
    int bb = Perm(Perm(xi + 1) + yi + 1);
    double x1 = Grad(aa, x, y) + u * (Grad(ba, x - 1, y) - Grad(aa, x, y));
    double x2 = Grad(ab, x, y - 1) + u * (Grad(bb, x - 1, y - 1) - Grad(ab, x, y - 1));
    double n = x1 + v * (x2 - x1); // in [-2, 2] at most, about [-1, 1] in practice
    // Maps noise from [-1, 1] to [0, 1] and clamps the rest. At whole coordinates the noise is 0,
    // so the result there is 0.5.
    return Clamp01(static_cast<float>((n + 1.0) * 0.5));
}

// The linear part near black also takes negative input, which pow would turn into NaN. Values
// above 1 are not clamped.
float Mathf::GammaToLinearSpace(float value) {
    if (value <= 0.04045f) {
        return value / 12.92f;
    }
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

// Inverse of GammaToLinearSpace; the two thresholds correspond, as 0.0031308 * 12.92 is about
// 0.04045.
float Mathf::LinearToGammaSpace(float value) {
    if (value <= 0.0031308f) {
        return value * 12.92f;
    }
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

} // namespace engine
