/*
 * Checks the text forms and version digits of Guid, and the bounds and repeatability of two seeded
 * generators. Repeatability is tested by running generators side by side: those with equal seeds
 * must give equal values as long as they receive the same calls in the same order.
 */
#include "runtime/base/Format.h"
#include "runtime/base/Guid.h"
#include "runtime/base/Random.h"
#include "runtime/base/SystemRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using base::Guid;

TEST(Guid, TextFormsRoundTrip) {
    Guid g = Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
    EXPECT_EQ(g.ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(g.ToString("N"), "0f8fad5bd9cb469fa16570867728950e");
    EXPECT_EQ(g.ToString("B"), "{0f8fad5b-d9cb-469f-a165-70867728950e}");
    EXPECT_EQ(base::Format("{0:N}|{0}", g),
              "0f8fad5bd9cb469fa16570867728950e|0f8fad5b-d9cb-469f-a165-70867728950e");
    // Reading takes either letter case, missing dashes, outer spaces and a matching pair of braces
    // or parentheses; a brace closed by a parenthesis is refused below.
    for (const char* text : {"0f8fad5bd9cb469fa16570867728950e", " {0f8fad5b-d9cb-469f-a165-70867728950e} ",
                             "(0F8FAD5B-D9CB-469F-A165-70867728950E)"}) {
        Guid parsed;
        ASSERT_TRUE(Guid::TryParse(text, parsed)) << text;
        EXPECT_EQ(parsed, g) << text;
    }
    for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b_d9cb-469f-a165-70867728950e",
                            "zf8fad5bd9cb469fa16570867728950e", "{0f8fad5b-d9cb-469f-a165-70867728950e)",
                            "0f8fad5bd9cb469fa16570867728950e00"}) {
        // Starts as a real value, so that the check shows a failed read resets it to Empty.
        Guid parsed = g;
        EXPECT_FALSE(Guid::TryParse(bad, parsed)) << bad;
        EXPECT_EQ(parsed, Guid::Empty);
    }
    EXPECT_EQ(Guid::Empty.ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_FALSE(g.TryFormat("X").ok());
}

TEST(Guid, NewGuidsAreVersion4AndDistinct) {
    std::set<Guid> seen;
    for (int i = 0; i < 64; ++i) {
        Guid g = Guid::NewGuid();
        std::string d = g.ToString();
        // With dashes after 8 and 4 digits, index 14 holds the version. Index 19 holds the
        // variant, whose top two bits are 10, leaving 8, 9, a or b.
        EXPECT_EQ(d[14], '4') << d;
        EXPECT_NE(std::string("89ab").find(d[19]), std::string::npos) << d;
        EXPECT_FALSE(g.IsEmpty());
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 64u);
}

TEST(Random, SameSeedSameSequenceWithinBounds) {
    base::Random a(42), b(42), c(43);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 200; ++i) {
        int v = a.Range(3, 9);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 9);
        sa.push_back(v);
        sb.push_back(b.Range(3, 9));
        sc.push_back(c.Range(3, 9));
        float f = a.Range(-1.5f, 2.5f);
        // The results are dropped, but the calls keep b and c in step with a.
        b.Range(-1.5f, 2.5f);
        c.Range(-1.5f, 2.5f);
        EXPECT_GE(f, -1.5f);
        EXPECT_LE(f, 2.5f);
        float u = a.value();
        b.value();
        c.value();
        EXPECT_GE(u, 0.0f);
        EXPECT_LE(u, 1.0f);
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    EXPECT_EQ(std::set<int>(sa.begin(), sa.end()).size(), 6u); // every value of the range shows up

    // An empty or reversed range gives its lower bound; SystemRandom below throws for a reversed
    // one.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
    // The width of this range does not fit in an int, and the upper bound must still be left out.
    EXPECT_EQ(a.Range(INT32_MIN, INT32_MAX) < INT32_MAX, true);

    // The state can be saved and restored.
    base::Random::State saved = a.state();
    std::uint32_t next = a.NextUInt();
    a.set_state(saved);
    EXPECT_EQ(a.NextUInt(), next);
    a.InitState(42);
    base::Random fresh(42);
    EXPECT_EQ(a.NextUInt(), fresh.NextUInt());
}

TEST(Random, FixedSequenceForASeed) {
    // xorshift128 seeded as the engine seeds it; pinned so that a change of algorithm, which would
    // change replayed results, is noticed.
    base::Random r(1);
    EXPECT_EQ(r.NextUInt(), 3690984874u);
    EXPECT_EQ(r.NextUInt(), 2346916618u);
    // The width is 9 - 3 = 6, so the remainder 2 is added to the lower bound 3.
    EXPECT_EQ(r.Range(3, 9), 5); // 2899782266 % 6 == 2
    base::Random v(1);
    EXPECT_FLOAT_EQ(v.value(), 0.99968469f);
    // An xorshift state of all zeros yields nothing but zeros, so seed 0 must not lead to one.
    base::Random zero(0);
    EXPECT_NE(zero.NextUInt(), 0u);
}

TEST(SystemRandom, BoundsAndDeterminism) {
    base::SystemRandom a(7), b(7);
    for (int i = 0; i < 200; ++i) {
        int v = a.Next(10);
        EXPECT_EQ(v, b.Next(10));
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 10);
        int w = a.Next(-3, 3);
        b.Next(-3, 3);
        EXPECT_GE(w, -3);
        EXPECT_LT(w, 3);
        double d = a.NextDouble();
        b.NextDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
        EXPECT_GE(a.Next(), 0);
        b.Next();
    }
    // An empty range returns its lower bound, while a negative or reversed bound throws.
    EXPECT_EQ(a.Next(4, 4), 4);
    EXPECT_EQ(a.Next(0), 0);
    EXPECT_THROW(a.Next(-1), std::invalid_argument);
    EXPECT_THROW(a.Next(2, 1), std::invalid_argument);
}

} // namespace
