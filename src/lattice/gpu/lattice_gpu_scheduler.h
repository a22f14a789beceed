#pragma once

#include "platform/scene/ref.h"

namespace cw {

class LatticeDeformerBase;
class SkinnedLatticeDeformer;

/// Runs every mesh deformation of a frame on the graphics card, in two passes either side of skinning. Deformers queue
/// themselves during the frame, and are deformed once for each time they did.
namespace LatticeGpuScheduler {

/// Called when the game starts; again, or headless, it does nothing. If it fails it logs why, and nothing is deformed.
/// Deformers that slept for want of it are woken.
void Initialize();
/// Whether meshes are being deformed: without it, the queues below stay empty and a deformer has nothing to ask for.
bool IsRunning();
/// Runs by itself when the game quits.
void Shutdown();

/// These do nothing unless the scheduler is initialised.
void EnqueueMeshDeformer(Ref<LatticeDeformerBase> deformer);
void EnqueueSkinnedDeformer(Ref<SkinnedLatticeDeformer> deformer);

/// The frame loop calls these. Each empties its queue.
void ExecuteMeshPass();
void ExecuteSkinnedPass();

}  // namespace LatticeGpuScheduler
}  // namespace cw
