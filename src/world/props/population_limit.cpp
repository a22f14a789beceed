/*
 * Keeps one list, shared by all instances, of the objects that count together; each adds itself on
 * Start and then removes the oldest until the list fits its own limit.
 */
#include "world/props/population_limit.h"

#include "platform/scene/schema.h"

namespace cw {

void PopulationLimit::Describe(Schema<PopulationLimit>& schema)
{
    schema.Field("limit", &PopulationLimit::limit);
    schema.Field("farewellPrefab", &PopulationLimit::farewellPrefab);
    // A limit of 0 would make the newcomer remove itself as well, and a negative one would keep
    // the loop in Start going on an empty list.
    schema.Check(
        [](const PopulationLimit& self) -> std::string { return self.limit > 0 ? "" : "limit must be above 0"; });
}

void PopulationLimit::Start()
{
    // Objects destroyed in other ways are dropped first, or they would use up places and push out
    // living ones.
    RemoveDead(*population);
    population->emplace_back(this);
    while (std::ssize(*population) > limit) {
        // With a limit of 100, the 101st object to start sends away the first. The entry is erased
        // here by hand, because the loop condition looks only at the size of the list.
        population->front()->MakeWay();
        population->erase(population->begin());
    }
}

void PopulationLimit::MakeWay()
{
    if (farewellPrefab)
        Instantiate(farewellPrefab, transform->Position(), Quaternion::Identity);
    // The farewell object is made first, while this one's position can still be read.
    Destroy(gameObject);
}

}  // namespace cw
