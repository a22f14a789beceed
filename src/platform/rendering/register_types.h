#pragma once

namespace cw {

void RegisterRenderingTypes();

}  // namespace cw
