/*
 * Checks how a singleton component is found, made and replaced, how a plain singleton is shared,
 * and how a dictionary treats enum keys. The component tests begin in an empty scene, so Instance
 * meets just the objects the test creates.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "frame/DictEnumKeyGenericVal.h"
#include "frame/IntKeyComparer.h"
#include "frame/MonoSingleton.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class Manager : public MonoSingleton<Manager> {
public:
    int wiredValue = 0;  // set by scene data
    int awakeCount = 0;
    void Awake() override {
        // The override replaces the base Awake, so the base's own work runs only through this
        // explicit call.
        MonoSingleton<Manager>::Awake();
        ++awakeCount;
    }
};

class SingletonTest : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        LoadEmptyScene();
    }
};

}  // namespace

TEST_F(SingletonTest, WithoutASceneObjectAHiddenFreshOneIsMade) {
    Manager* m = Manager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->gameObject()->hidden());
    // An instance made on demand has no scene data behind it, so wired fields keep their initial
    // values.
    EXPECT_EQ(m->wiredValue, 0);
    EXPECT_EQ(m->awakeCount, 1);
    EXPECT_EQ(Manager::Instance(), m);
}

TEST_F(SingletonTest, FindsTheSceneObjectAndTheLastCreatedWins) {
    auto* first = engine::GameObject::Create("First")->AddComponent<Manager>();
    first->wiredValue = 1;
    EXPECT_EQ(Manager::Instance(), first);
    // The new component takes over from the cached first one as soon as it is created.
    auto* second = engine::GameObject::Create("Second")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), second);
    // After the cached one is gone, the next lookup finds the survivor again.
    engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(Manager::Instance(), first);
    // Now no instance is left, and the lookup falls back to making a hidden one instead of
    // returning null.
    engine::Object::DestroyImmediate(first->gameObject());
    Manager* fresh = Manager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->gameObject()->hidden());
}

TEST(SingletonPlainTest, PlainSingletonIsOneObjectAndEnumDictionaryKeysByValue) {
    EXPECT_EQ(&IntKeyComparer::Instance(), &IntKeyComparer::Instance());
    EXPECT_TRUE(IntKeyComparer::Instance().Equals(3, 3));
    EXPECT_EQ(IntKeyComparer::Instance().GetHashCode(-7), -7);
    enum class Kind { A = 2, B = 5 };
    DictEnumKeyGenericVal<std::string> dict;
    dict.Add(Kind::B, "b");
    // Kind::B has the value 5, so the plain number and the enum reach the same entry.
    EXPECT_TRUE(dict.ContainsKey(5));
    EXPECT_TRUE(dict.ContainsKey(Kind::B));
    EXPECT_FALSE(dict.ContainsKey(Kind::A));
    EXPECT_EQ(dict.Get(Kind::B), "b");
}
