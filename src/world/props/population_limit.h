#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/run_static.h"

namespace cw {

/// Keeps leftovers from piling up without end. All objects that carry it count together, and the oldest make way for
/// one that starts over the limit.
class PopulationLimit : public Behaviour {
public:
    int limit = 100;
    Ref<GameObject> farewellPrefab;  ///< Optional: appears where this one has to make way.

    static void Describe(Schema<PopulationLimit>& schema);

private:
    /// Oldest first.
    static inline RunStatic<std::vector<Ref<PopulationLimit>>> population;

    void Start() override;
    void MakeWay();
};

}  // namespace cw
