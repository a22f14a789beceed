#pragma once

namespace cw {

void RegisterExamplesTypes();

}  // namespace cw
