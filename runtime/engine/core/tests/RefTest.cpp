/*
 * Pins down how Ref follows objects held by an ObjectRegistry: it reads as empty once its target
 * is freed, and copies made between BeginRemap and EndRemap are redirected through a slot map.
 * Probe reports its destruction through a flag supplied by the test.
 */
#include "runtime/engine/core/Ref.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Probe : Object {
    explicit Probe(bool* destroyed) : destroyed_(destroyed) {}
    ~Probe() override { *destroyed_ = true; }
    bool* destroyed_;
};

TEST(Ref, ReadsEmptyAfterFreeAndDoesNotResolveToAReusedSlot) {
    ObjectRegistry reg;
    reg.MakeCurrent();
    bool destroyed = false;
    Probe* p = reg.Create<Probe>(&destroyed);
    Ref<Probe> ref(p);
    Ref<Object> base = ref;
    ASSERT_TRUE(ref);
    EXPECT_EQ(base.get(), p);

    reg.Free(p->handle());
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);

    bool other = false;
    Probe* q = reg.Create<Probe>(&other);
    // The new object takes the freed slot, so the slot number alone cannot tell the two objects
    // apart.
    EXPECT_EQ(q->handle().slot, ref.handle().slot);
    EXPECT_FALSE(ref);
    EXPECT_NE(q->GetInstanceID(), 0);
}

TEST(Ref, CopiesMadeDuringARemapPointAtTheCopies) {
    ObjectRegistry reg;
    reg.MakeCurrent();
    bool d1 = false, d2 = false, d3 = false;
    Probe* original = reg.Create<Probe>(&d1);
    Probe* outside = reg.Create<Probe>(&d2);
    Probe* copy = reg.Create<Probe>(&d3);
    Ref<Probe> toOriginal(original), toOutside(outside);

    // Only the original's slot has an entry, so a switches to the copy while b keeps its target.
    std::unordered_map<std::uint32_t, ObjectHandle> map{{original->handle().slot, copy->handle()}};
    reg.BeginRemap(&map);
    Ref<Probe> a = toOriginal;
    Ref<Probe> b = toOutside;
    reg.EndRemap();
    Ref<Probe> c = toOriginal;

    EXPECT_EQ(a.get(), copy);
    EXPECT_EQ(b.get(), outside);
    EXPECT_EQ(c.get(), original);
}

} // namespace
} // namespace engine
