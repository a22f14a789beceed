#pragma once

#include "interaction/interactables/usable.h"

namespace cw {

/// A machine's point of use. While one can be used it hides the interactables on its object. It has no hold, and
/// its prompt may name the key in mid-sentence with KeyLabel::Placeholder.
class StationInteractable : public Usable {
public:
    std::string unavailablePrompt = "Not ready yet";
    Event<> onHoverEnter;
    Event<> onHoverExit;

    static void Describe(Schema<StationInteractable>& schema);

    std::string GetPrompt() override;
    /// Here it only writes a line to the log.
    virtual void Interact();

protected:
    StationInteractable() : Usable("station", "Operate") {}
};

}  // namespace cw
