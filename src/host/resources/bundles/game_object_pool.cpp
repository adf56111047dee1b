/*
 * Hands out copies of one template, taking a freed copy from the front of the queue before making
 * a new one. Free puts copies back at the end, switched off and without a parent. Clear is final:
 * afterwards both forms of Get yield null and Free ignores what it is given.
 */
#include "host/resources/bundles/game_object_pool.h"

#include "engine/scene/registry.h"
#include "host/resources/bundles/asset_bundle_manager.h"

namespace Host {

void GameObjectPool::Describe(Class<GameObjectPool>& c) {
    c.Static(
         "New", +[](const std::string& path) { return std::make_shared<GameObjectPool>(path); })
        .Method(
            "Get", +[](GameObjectPool& self) { return self.Get(); })
        .Method(
            "Get", +[](GameObjectPool& self, Callback<Ref<Node>> callback) { self.Get(callback); })
        .Method("Free", &GameObjectPool::Free)
        .Method("Clear", &GameObjectPool::Clear);
}

Ref<Node> GameObjectPool::TakePooled() {
    // Entries that have become null while pooled are dropped first, so the front is a usable copy.
    std::erase(pool_, nullptr);
    if (pool_.empty()) return {};
    Ref<Node> copy = pool_.front();
    pool_.pop_front();
    return copy;
}

Ref<Node> GameObjectPool::Get() {
    if (cleared_) return {};
    if (Ref<Node> pooled = TakePooled()) return pooled;
    if (!template_) template_ = Assets::Load<const Template>(templatePath_);
    return template_->InstantiateInactive();
}

void GameObjectPool::Get(Callback<Ref<Node>> callback) {
    // After Clear the pool is empty, so the callback receives null here.
    if (Ref<Node> pooled = TakePooled(); pooled || cleared_) return callback(pooled);
    if (template_) return callback(template_->Instantiate());
    AssetBundleManager::Instance->Load(templatePath_,
                                       {kNoOwner, [callback](const std::shared_ptr<AssetBundleInfo>& info) {
                                            if (callback) callback(info ? info->Instantiate(true) : nullptr);
                                        }});
}

void GameObjectPool::Free(const Ref<Node>& copy) {
    if (!copy || cleared_) return;
    copy->SetActive(false);
    copy->SetParent({}, Keep::World);
    // A copy freed twice is stored once; otherwise two later calls of Get would hand out the same
    // node.
    if (std::ranges::find(pool_, copy) == pool_.end()) pool_.push_back(copy);
}

void GameObjectPool::Clear() {
    // The exchange empties the pool before the first copy is destroyed.
    for (const Ref<Node>& copy : std::exchange(pool_, {})) Destroy(copy);
    template_ = nullptr;
    templatePath_.clear();
    cleared_ = true;
}

}  // namespace Host
