// Procedures of the interlocking that other issues build; until then they
// are empty (interlocking/kroky_prazdne.cpp).
#pragma once

// Clears the automatic working of the stations.
void VynulujAutomatiku();
