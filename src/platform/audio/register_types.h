#pragma once

namespace cw {

void RegisterAudioTypes();

}  // namespace cw
