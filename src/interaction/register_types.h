#pragma once

namespace cw {

void RegisterInteractionTypes();

}  // namespace cw
