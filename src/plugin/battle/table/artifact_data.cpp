/*
 * Exposes the two artifact bonus values to the registry as static fields, by name.
 */
#include "plugin/battle/table/artifact_data.h"

#include "engine/scene/registry.h"

namespace Fish {

void ArtifactData::Describe(Class<ArtifactData>& c) {
    c.StaticField("reward_addition", &reward_addition).StaticField("buy_addition", &buy_addition);
}

}  // namespace Fish
