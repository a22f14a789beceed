#pragma once

#include "platform/rendering/mesh.h"

namespace cw {

class AssetLibrary;

/// The shapes that models are built from. All are centred, have normals, tangents and texture coordinates, and fill
/// the cube from -0.5 to 0.5 unless noted. Content names them box, rounded_box, sphere, capsule, cylinder, cone, wedge,
/// torus and quad. `sides` is the number of faces around the y axis.
namespace Primitives {

/// Each face is a grid with that many cells along each axis, so that it can be bent.
std::unique_ptr<Mesh> Box(Vector3Int cells = {1, 1, 1});
/// Edges have a radius of 0.1, made of twice `steps` faces.
std::unique_ptr<Mesh> RoundedBox(int steps);
std::unique_ptr<Mesh> Sphere(int sides);
/// Upright, 1 wide and 2 high.
std::unique_ptr<Mesh> Capsule(int sides);
/// Upright.
std::unique_ptr<Mesh> Cylinder(int sides);
/// Pointing up.
std::unique_ptr<Mesh> Cone(int sides);
/// A ring lying flat, 1 across and 0.2 thick.
std::unique_ptr<Mesh> Torus(int sides);
/// A ramp that rises towards +z.
std::unique_ptr<Mesh> Wedge();
/// Upright and seen from -z.
std::unique_ptr<Mesh> Quad();

/// Offers them all as assets, the round ones with coarser forms for when they are small on screen.
void AddTo(AssetLibrary& library);

}  // namespace Primitives
}  // namespace cw
