#pragma once

struct CoordinateSystemSettings;
class tGSzene;

// Adds the drawn axes (x, y, z) and coordinate planes (xy, yz, zx) of a
// document's coordinate system to its scene.
void AddCoordinateSystem(tGSzene& szene, const CoordinateSystemSettings& ks);
