#pragma once
// StrokeMatching: the maths the two shape recognizers share. A stroke or pattern is a list of screen
// points; both are resampled to the same number of evenly spaced points, moved to their centroid and
// scaled so the larger side of their bounds is 1, then compared by mean point distance. Patterns and
// templates are shipped as text: one "x,y" point per line (blank lines and lines starting with '#'
// are ignored). Pure functions; no state.

#include "runtime/engine/math/Vector2.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gestures {
struct DragGesture;
}

namespace gestures::matching {

// Gathers one stroke from a drag's phases into `stroke`; answers the whole stroke (two points or
// more) when the drag ends, and nothing before.
std::optional<std::vector<engine::Vector2>> CollectStroke(std::vector<engine::Vector2>& stroke,
                                                          const DragGesture& gesture);


inline constexpr int kResampleCount = 32;
// A mean distance of this much (in unit-scaled space) or more scores 0.
inline constexpr float kZeroScoreDistance = 0.5f;

// `count` points evenly spaced along the path; empty for a path shorter than two distinct points.
std::vector<engine::Vector2> Resample(std::span<const engine::Vector2> points, int count = kResampleCount);
// Centroid at the origin, larger side of the bounds 1; empty when the points have no extent.
std::vector<engine::Vector2> Normalize(std::span<const engine::Vector2> points);
// Resample and Normalize together.
std::vector<engine::Vector2> Prepare(std::span<const engine::Vector2> points);
// Mean distance of corresponding points (ordered match), the better of both stroke directions.
float PathDistance(std::span<const engine::Vector2> a, std::span<const engine::Vector2> b);
// Mean distance of each point of a to its nearest point of b, and back (order-free match).
float CloudDistance(std::span<const engine::Vector2> a, std::span<const engine::Vector2> b);
// 1 for identical shapes, falling to 0 at kZeroScoreDistance.
float ScoreFromDistance(float distance);
// The points of a shipped point list; none when no line reads as a point. Lines that don't read are
// reported through `badLine` (1-based line numbers) and skipped.
std::vector<engine::Vector2> ParsePoints(std::string_view text, std::vector<int>* badLines = nullptr);
// Loads and prepares a point list resource; none (logged) when it is missing or holds no shape.
std::optional<std::vector<engine::Vector2>> LoadPrepared(const std::string& resourcePath, std::string_view owner);

} // namespace gestures::matching
