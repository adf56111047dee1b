#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/assets/template.h"
#include "engine/scene/callback.h"
#include "host/foundation/prelude.h"

namespace Host {

/// Keeps copies of one template for reuse.
class GameObjectPool {
public:
    static void Describe(Class<GameObjectPool>& c);

    /// The path is a built-in resource's address for `Get()`, and an asset path for `Get(callback)`.
    explicit GameObjectPool(std::string templatePath) : templatePath_(std::move(templatePath)) {}
    explicit GameObjectPool(std::shared_ptr<const Template> source) : template_(std::move(source)) {}

    /// An inactive copy; none after `Clear`.
    Ref<Node> Get();
    /// A pooled copy comes inactive, a new one active; none when its bundle fails to load, or after `Clear`.
    void Get(Callback<Ref<Node>> callback);
    void Free(const Ref<Node>& copy);
    /// Destroys the pooled copies and ends the pool.
    void Clear();

private:
    Ref<Node> TakePooled();

    std::deque<Ref<Node>> pool_;
    std::shared_ptr<const Template> template_;
    std::string templatePath_;
    bool cleared_ = false;
};

}  // namespace Host
