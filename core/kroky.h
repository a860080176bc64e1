// Procedures of the simulation core that the clock calls.
#pragma once

// Rebuilds the day's train list when the simulated clock passes midnight.
void ZahajNovyDen();
// Lets the delays of trains held at their stations grow, once a minute.
void AktualizujOdjezdy();
