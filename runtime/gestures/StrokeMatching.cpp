/*
 * Turns drags and text resources into comparable shapes and measures how far apart two shapes are.
 * Prepare is the common path: Resample evens out the points, then Normalize removes place and
 * size. An empty list means no usable shape; the distance functions answer infinity for it, which
 * ScoreFromDistance turns into 0.
 */
#include "runtime/gestures/StrokeMatching.h"

#include "runtime/gestures/DragRecognizer.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace gestures::matching {

// The caller owns the buffer and must pass the same one for every report of a drag, since the
// points gathered so far live only there.
std::optional<std::vector<engine::Vector2>> CollectStroke(std::vector<engine::Vector2>& stroke,
                                                          const DragGesture& gesture) {
    switch (gesture.Phase) {
    case GesturePhase::Started:
        stroke.clear();
        // The place where the drag began goes in first, so the stroke keeps the stretch covered
        // before Started was reported.
        stroke.push_back(gesture.StartPosition);
        stroke.push_back(gesture.Position);
        return std::nullopt;
    case GesturePhase::Updated:
        stroke.push_back(gesture.Position);
        return std::nullopt;
    case GesturePhase::Ended: {
        stroke.push_back(gesture.Position);
        std::vector<engine::Vector2> done = std::move(stroke);
        // A moved-from vector has no promised contents, so it is cleared before the next stroke.
        stroke.clear();
        // An Ended report that met an empty buffer leaves a single point, which is no stroke.
        if (done.size() < 2) {
            return std::nullopt;
        }
        return done;
    }
    }
    return std::nullopt;
}


namespace {

float Length(std::span<const engine::Vector2> points) {
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += engine::Vector2::Distance(points[i - 1], points[i]);
    }
    return total;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

std::optional<float> ReadFloat(std::string_view s) {
    // from_chars does not skip leading blanks, so "1, 2" would fail on its second number without
    // the trim.
    s = Trim(s);
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up, so "2px" is refused, as are "inf" and "nan", which
    // from_chars itself accepts.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::vector<engine::Vector2> Resample(std::span<const engine::Vector2> points, int count) {
    const float length = Length(points);
    // Written as a negated comparison so that a NaN length is refused along with zero.
    if (points.size() < 2 || count < 2 || !(length > 0.0f)) {
        return {};
    }
    // Both ends are included, so 32 points divide the path into 31 steps.
    const float step = length / static_cast<float>(count - 1);
    std::vector<engine::Vector2> out;
    out.reserve(static_cast<std::size_t>(count));
    out.push_back(points.front());
    float carried = 0.0f;
    engine::Vector2 previous = points.front();
    for (std::size_t i = 1; i < points.size() && static_cast<int>(out.size()) < count; ++i) {
        engine::Vector2 current = points[i];
        float segment = engine::Vector2::Distance(previous, current);
        // Carried is the path length walked since the last output point. For (0,0), (3,0), (10,0)
        // and count 3 the step is 5: the first segment only carries 3, the second puts a point at
        // t = 2/7, which is x = 5, and the remaining 5 give x = 10. One long segment can yield
        // several points, hence the loop.
        while (segment > 0.0f && carried + segment >= step && static_cast<int>(out.size()) < count) {
            const float t = (step - carried) / segment;
            const engine::Vector2 q = previous + (current - previous) * t;
            out.push_back(q);
            // The new point becomes the start of the rest of the segment, so the next step is
            // measured from it.
            previous = q;
            segment = engine::Vector2::Distance(previous, current);
            carried = 0.0f;
        }
        carried += segment;
        previous = current;
    }
    // Rounding can leave the last point out.
    while (static_cast<int>(out.size()) < count) {
        out.push_back(points.back());
    }
    return out;
}

std::vector<engine::Vector2> Normalize(std::span<const engine::Vector2> points) {
    if (points.empty()) {
        return {};
    }
    engine::Vector2 min = points.front();
    engine::Vector2 max = points.front();
    engine::Vector2 sum(0.0f, 0.0f);
    for (const engine::Vector2& p : points) {
        min.x = std::min(min.x, p.x);
        min.y = std::min(min.y, p.y);
        max.x = std::max(max.x, p.x);
        max.y = std::max(max.y, p.y);
        sum = sum + p;
    }
    // One scale serves both axes, which keeps the proportions: a wide, flat stroke stays flat. It
    // also means a straight horizontal line, with no height, can still be scaled.
    const float size = std::max(max.x - min.x, max.y - min.y);
    if (!(size > 0.0f)) {
        return {};
    }
    const engine::Vector2 centroid = sum / static_cast<float>(points.size());
    std::vector<engine::Vector2> out;
    out.reserve(points.size());
    for (const engine::Vector2& p : points) {
        // For (0,0) and (10,0) the centroid is (5,0) and the size 10, giving (-0.5,0) and (0.5,0).
        out.push_back((p - centroid) / size);
    }
    return out;
}

std::vector<engine::Vector2> Prepare(std::span<const engine::Vector2> points) {
    const std::vector<engine::Vector2> resampled = Resample(points);
    return Normalize(resampled);
}

float PathDistance(std::span<const engine::Vector2> a, std::span<const engine::Vector2> b) {
    // Points are paired by index, so lists of different lengths can't be compared.
    if (a.empty() || a.size() != b.size()) {
        return std::numeric_limits<float>::infinity();
    }
    float forward = 0.0f;
    float backward = 0.0f;
    const std::size_t n = a.size();
    for (std::size_t i = 0; i < n; ++i) {
        forward += engine::Vector2::Distance(a[i], b[i]);
        // Pairs a from its end with b from its start, so a shape drawn in the opposite direction
        // still matches.
        backward += engine::Vector2::Distance(a[n - 1 - i], b[i]);
    }
    return std::min(forward, backward) / static_cast<float>(n);
}

float CloudDistance(std::span<const engine::Vector2> a, std::span<const engine::Vector2> b) {
    if (a.empty() || b.empty()) {
        return std::numeric_limits<float>::infinity();
    }
    const auto oneWay = [](std::span<const engine::Vector2> from, std::span<const engine::Vector2> to) {
        float total = 0.0f;
        for (const engine::Vector2& p : from) {
            float best = std::numeric_limits<float>::infinity();
            for (const engine::Vector2& q : to) {
                best = std::min(best, engine::Vector2::Distance(p, q));
            }
            total += best;
        }
        return total / static_cast<float>(from.size());
    };
    // One direction alone would miss unmatched parts. With a = {(0,0)} and b = {(0,0), (1,0)}, a
    // to b gives 0 but b to a gives 0.5, so the result is 0.25.
    return (oneWay(a, b) + oneWay(b, a)) / 2.0f;
}

float ScoreFromDistance(float distance) {
    if (!std::isfinite(distance)) {
        return 0.0f;
    }
    // With a zero-score distance of 0.5, a distance of 0.125 scores 0.75; anything from 0.5 up is
    // clamped to 0.
    return std::clamp(1.0f - distance / kZeroScoreDistance, 0.0f, 1.0f);
}

std::vector<engine::Vector2> ParsePoints(std::string_view text, std::vector<int>* badLines) {
    std::vector<engine::Vector2> points;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before blank and '#' lines are skipped, so reported numbers match the lines of
        // the text.
        ++lineNumber;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::size_t comma = line.find(',');
        std::optional<float> x;
        std::optional<float> y;
        if (comma != std::string_view::npos) {
            x = ReadFloat(line.substr(0, comma));
            // Everything after the first comma must read as one number, so "1,2,3" is a bad line.
            y = ReadFloat(line.substr(comma + 1));
        }
        if (!x || !y) {
            if (badLines) {
                badLines->push_back(lineNumber);
            }
            continue;
        }
        points.emplace_back(*x, *y);
    }
    return points;
}

std::optional<std::vector<engine::Vector2>> LoadPrepared(const std::string& resourcePath, std::string_view owner) {
    auto* asset = engine::Resources::Load<engine::TextAsset>(resourcePath);
    if (!asset) {
        engine::Debug::LogError(fmt::format("{}: no point list \"{}\"", owner, resourcePath));
        return std::nullopt;
    }
    std::vector<int> badLines;
    const std::vector<engine::Vector2> points = ParsePoints(asset->text(), &badLines);
    // Bad lines are logged but don't fail the load; the remaining points may still form a shape.
    for (int line : badLines) {
        engine::Debug::LogError(fmt::format("{}: \"{}\" line {} is not a point (x,y); skipped", owner,
                                            resourcePath, line));
    }
    std::vector<engine::Vector2> prepared = Prepare(points);
    if (prepared.empty()) {
        engine::Debug::LogError(fmt::format("{}: \"{}\" holds no shape", owner, resourcePath));
        return std::nullopt;
    }
    return prepared;
}

} // namespace gestures::matching
