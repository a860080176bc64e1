// The topology loader: the area's track objects and panel furniture.
#pragma once

// Loads the topology of the current area (KodOblasti, AdresarDat).
void NactiTopologii();
