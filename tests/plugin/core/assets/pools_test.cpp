/*
 * Checks three ways to reuse nodes: ObjectPool keeps them under a string key, PrefabPoolHelper
 * keeps copies by the component they were copied from, and SingletonGameobject hands out one
 * shared node. Nodes can be destroyed while a pool still holds them, so the tests destroy some on
 * purpose.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "plugin/core/assets/object_pool.h"
#include "plugin/core/assets/prefab_pool.h"
#include "plugin/core/assets/singleton_gameobject.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stage.h"

namespace Fish {
namespace {

using Pools = StageTest;

TEST_F(Pools, HandOutEachLivingNodeOnceOldestFirst) {
    ObjectPool& pool = ObjectPool::GetInstance();
    const Ref<Node> parent = Build("position: [5, 0]");
    const Ref<Node> lost = Node::Create("lost"), first = Node::Create("first"), second = Node::Create("second");
    // The node first goes in twice but may come out once, and lost is destroyed while pooled, so
    // the pool has two nodes to give: first, then second.
    for (const Ref<Node>& node : {lost, first, first, second}) pool.RecyclePrefab("goldfly", node);
    EXPECT_FALSE(first->IsActiveSelf());
    DestroyImmediate(lost);

    EXPECT_EQ(pool.GetPrefab("goldfly", "nowhere", "coin", parent), first);
    EXPECT_TRUE(first->IsActiveSelf());
    // The node keeps its world position when it gets its parent: world x 0 under a parent at x 5
    // is local x -5.
    EXPECT_EQ(first->LocalPosition().x, -5);
    EXPECT_EQ(pool.GetPrefab<SpriteRenderer>("goldfly", "nowhere", "coin", parent)->GetNode(), second);
    EXPECT_FALSE(pool.GetPrefab<SpriteRenderer>("goldfly", "nowhere", "coin", parent));
    EXPECT_TRUE(WasLogged("nowhere")) << "an empty pool asks for the template";
}

TEST_F(Pools, ReuseTheCopiesOfAComponent) {
    const Ref<SpriteRenderer> prefab = Build("SpriteRenderer: {flipX: true}")->Get<SpriteRenderer>();
    const Ref<SpriteRenderer> copy = PrefabPoolHelper::Spawn(prefab);
    EXPECT_TRUE(copy != prefab && copy->flipX);
    PrefabPoolHelper::Recycle(copy);
    // The repeated call must not store the copy twice, or two later spawns would share one node;
    // the count stays at 1.
    PrefabPoolHelper::Recycle(copy);
    Run(kFrame);
    EXPECT_EQ(PrefabPoolHelper::Count(prefab), 1);
    EXPECT_EQ(PrefabPoolHelper::Spawn(prefab, {1, 2, 0}), copy);
    EXPECT_TRUE(copy->GetNode()->IsActiveSelf());
    EXPECT_EQ(copy->GetNode()->LocalPosition().y, 2);

    PrefabPoolHelper::Recycle(copy);
    // A copy destroyed while it waits in the pool is passed over, and Spawn still returns a living
    // one.
    DestroyImmediate(copy->GetNode());
    EXPECT_TRUE(PrefabPoolHelper::Spawn(prefab));

    PrefabPoolHelper::Recycle(prefab);
    Run(kFrame);
    EXPECT_FALSE(prefab) << "what the pool never handed out is destroyed";
}

TEST_F(Pools, TheSharedNodeReturnsAfterASceneChange) {
    const Ref<Node> shared = SingletonGameobject::Instance();
    EXPECT_EQ(SingletonGameobject::Instance(), shared);
    Scene::Unload();
    // A Ref tests false once its node is destroyed, so the next Instance call has to make a new
    // node.
    EXPECT_FALSE(shared);
    EXPECT_EQ(SingletonGameobject::Instance()->Name(), "SingletonGO");
}

}  // namespace
}  // namespace Fish
