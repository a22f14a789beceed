#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Text;

/// Counts, for a hint that asks for several things, how many are done: "On the shelf: 2/3". Each thing done shows an
/// object, as a crate on the shelf.
class HintTally : public Behaviour {
public:
    std::vector<Ref<GameObject>> objects;  ///< One for each thing; its being shown counts.
    Ref<Text> label;
    std::string prefix;
    bool countGone = false;  ///< Counts the things no longer shown instead, as pickups that have been taken.

    static void Describe(Schema<HintTally>& schema);

    int Count() const;

private:
    void Update() override;
};

}  // namespace cw
