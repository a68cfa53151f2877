// The two shape recognizers: a stroke drawn like a pattern (at any size, place and direction)
// scores near 1 and is told apart from the others, an unlike stroke scores low, no pattern list or
// no extent gives an empty result, shipped point lists skip unreadable lines, and a finished drag
// is recognised once.
#include "runtime/gestures/DragRecognizer.h"
#include "runtime/gestures/DrawnShapeRecognizer.h"
#include "runtime/gestures/PointCloudRecognizer.h"
#include "runtime/gestures/StrokeMatching.h"

#include "runtime/engine/core/GameObject.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Vector2;

// Each segment adds its points for t = 1/perSegment up to 1, so a shared corner appears once and
// the last corner is hit exactly. Three corners at the default 6 give 1 + 2 * 6 = 13 points, and
// five give 25. The list must hold at least one corner, because front() is read unconditionally.
std::vector<Vector2> ShapeLine(std::vector<Vector2> corners, int perSegment = 6) {
    std::vector<Vector2> out{corners.front()};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        for (int k = 1; k <= perSegment; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(perSegment);
            out.push_back(corners[i - 1] + (corners[i] - corners[i - 1]) * t);
        }
    }
    return out;
}

// Scales about the origin before shifting, so scale 0.3 with offset {400, 200} takes (50, 0) to
// (415, 200). The points come in by value, which leaves the shared constants untouched.
std::vector<Vector2> ShapeMoved(std::vector<Vector2> points, float scale, Vector2 offset) {
    for (Vector2& p : points) {
        p = p * scale + offset;
    }
    return points;
}

// With 6 points per segment, index 6 of this list is the middle corner (50, 0); the point cloud
// test splits the V there.
const std::vector<Vector2> kShapeV = ShapeLine({{0, 100}, {50, 0}, {100, 100}});
const std::vector<Vector2> kShapeL = ShapeLine({{0, 100}, {0, 0}, {60, 0}});
const std::vector<Vector2> kShapeW = ShapeLine({{0, 100}, {25, 0}, {50, 100}, {75, 0}, {100, 100}});

class ShapeRecognizersTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        auto* go = engine::GameObject::Create("Shapes");
        shapes_ = go->AddComponent<gestures::DrawnShapeRecognizer>();
        shapes_->SetPatternPoints("V", kShapeV);
        shapes_->SetPatternPoints("L", kShapeL);
        shapes_->SetPatternPoints("W", kShapeW);
        // The list selects by name among the registered point lists, so these strings have to
        // match the names given to SetPatternPoints.
        shapes_->patterns = std::vector<std::string>{"V", "L", "W"};
    }
    // Comes from AddComponent and is never deleted here.
    gestures::DrawnShapeRecognizer* shapes_ = nullptr;
};

// One row of the matching table: label only identifies the row in a failure message, and minScore
// is an inclusive lower bound.
struct ShapeCase {
    const char* label;
    std::vector<Vector2> stroke;
    const char* best;
    float minScore;
};

TEST_F(ShapeRecognizersTest, AStrokeMatchesItsPatternAtAnySizePlaceAndDirection) {
    // The same 25 points visited from (100, 100) back to (0, 100), so only the drawing direction
    // differs from the pattern.
    std::vector<Vector2> reversedW = kShapeW;
    std::reverse(reversedW.begin(), reversedW.end());
    // The first three strokes are exact copies apart from scale, place or direction and must reach
    // 0.99. The L has its corners moved by up to 4 units, for example (60, 0) to (58, 4), so it is
    // only held to 0.8.
    const ShapeCase cases[] = {
        {"same V", kShapeV, "V", 0.99f},
        {"small moved V", ShapeMoved(kShapeV, 0.3f, {400, 200}), "V", 0.99f},
        {"W drawn backwards", reversedW, "W", 0.99f},
        {"wobbly L", ShapeLine({{2, 98}, {-3, 2}, {58, 4}}), "L", 0.8f},
    };
    for (const ShapeCase& c : cases) {
        const gestures::ShapeRecognitionResult r = shapes_->Recognize(c.stroke);
        EXPECT_EQ(r.name, c.best) << c.label;
        EXPECT_GE(r.score, c.minScore) << c.label;
        EXPECT_LE(r.score, 1.0f) << c.label;
    }
    // With L as the only candidate the W cannot win on its own pattern, so the score shows how
    // poorly the two shapes fit. The test does not fix which name goes with such a low score.
    shapes_->patterns = std::vector<std::string>{"L"};
    EXPECT_LT(shapes_->Recognize(kShapeW).score, 0.7f) << "an unlike stroke against the only pattern";
}

TEST_F(ShapeRecognizersTest, NoListNoExtentOrOnlyMissingPatternsGiveAnEmptyResult) {
    // Three points, so the stroke is not short of input, but they all coincide and leave no size
    // to scale by. The pattern list from SetUp is still in place here.
    const std::vector<Vector2> dot{{5, 5}, {5, 5}, {5, 5}};
    EXPECT_TRUE(shapes_->Recognize(dot).name.empty());
    // A list that is present but names nothing registered: the V stroke is valid, yet there is
    // nothing to compare it with.
    shapes_->patterns = std::vector<std::string>{"NoSuchPattern"};
    const gestures::ShapeRecognitionResult missing = shapes_->Recognize(kShapeV);
    EXPECT_TRUE(missing.name.empty());
    EXPECT_FLOAT_EQ(missing.score, 0.0f);
    // Here the list itself is absent, unlike the list above with an unknown name. The points of V,
    // L and W stay registered, so registration alone must not make a pattern a candidate.
    shapes_->patterns.reset();
    EXPECT_TRUE(shapes_->Recognize(kShapeV).name.empty());
}

TEST_F(ShapeRecognizersTest, AFinishedDragIsRecognisedOnce) {
    std::vector<gestures::ShapeRecognitionResult> results;
    // Declared after results, so the subscription ends before the vector its callback writes to is
    // destroyed.
    auto sub = shapes_->OnRecognized.SubscribeScoped(
        [&](const gestures::ShapeRecognitionResult& r) { results.push_back(r); });
    // One gesture object is reused for the whole drag, so StartPosition stays at the first point
    // while Phase and Position change.
    gestures::DragGesture drag;
    drag.Phase = gestures::GesturePhase::Started;
    drag.StartPosition = kShapeL.front();
    drag.Position = kShapeL[1];
    shapes_->OnDragHandler(drag);
    drag.Phase = gestures::GesturePhase::Updated;
    // The L has 13 points: index 0 is the start position, 1 went with Started, this loop sends 2
    // to 11, and 12 is kept for Ended.
    for (std::size_t i = 2; i + 1 < kShapeL.size(); ++i) {
        drag.Position = kShapeL[i];
        shapes_->OnDragHandler(drag);
    }
    EXPECT_TRUE(results.empty());
    drag.Phase = gestures::GesturePhase::Ended;
    drag.Position = kShapeL.back();
    shapes_->OnDragHandler(drag);
    // An ASSERT rather than an EXPECT, since the lines below read results[0].
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].name, "L");
    EXPECT_GT(results[0].score, 0.95f);
    EXPECT_EQ(results[0].position, kShapeL.back());
}

TEST_F(ShapeRecognizersTest, ThePointCloudReportsTheClosestTemplateWhateverTheOrder) {
    auto* cloud = engine::GameObject::Create("Cloud")->AddComponent<gestures::PointCloudRecognizer>();
    // A name that cannot be loaded returns false and adds no template, so the Recognize call that
    // follows runs against an empty set.
    EXPECT_FALSE(cloud->AddTemplate("FingerCloud/no_such_template"));
    EXPECT_TRUE(cloud->Recognize(kShapeV).RecognizedTemplate.empty());
    ExpectLogContains("no point list");
    cloud->AddTemplatePoints("V", kShapeV);
    cloud->AddTemplatePoints("L", kShapeL);
    // The V's points in another drawing order: the two arms swapped.
    std::vector<Vector2> shuffled(kShapeV.begin() + 6, kShapeV.end());
    // The copy starts with indices 6 to 12, from the corner (50, 0) to (100, 100), and 0 to 5
    // follow. All 13 points are still there, but the list jumps from the end of one arm to the
    // start of the other.
    shuffled.insert(shuffled.end(), kShapeV.begin(), kShapeV.begin() + 6);
    const gestures::PointCloudGesture g = cloud->Recognize(ShapeMoved(shuffled, 2.0f, {30, 30}));
    EXPECT_EQ(g.RecognizedTemplate, "V");
    EXPECT_GT(g.MatchScore, 0.0f);
    cloud->ClearTemplates();
    EXPECT_TRUE(cloud->TemplateNames().empty());
}

TEST(ShapePointListTest, ShippedPointListsSkipWhatDoesNotRead) {
    std::vector<int> bad;
    const std::vector<Vector2> points =
        gestures::matching::ParsePoints("# a comment\n0,0\r\n\n1.5, -2\nx,1\n3\n4,5,6\n7,8\n", &bad);
    const std::vector<Vector2> expected{{0, 0}, {1.5f, -2}, {7, 8}};
    EXPECT_EQ(points, expected);
    EXPECT_EQ(bad, (std::vector<int>{5, 6, 7}));
    EXPECT_TRUE(gestures::matching::Prepare(std::vector<Vector2>{{1, 1}}).empty());
    // The 13 input points become exactly kResampleCount.
    EXPECT_EQ(gestures::matching::Resample(kShapeV).size(), static_cast<std::size_t>(gestures::matching::kResampleCount));
}

} // namespace
