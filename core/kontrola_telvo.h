// The editions' expected sums: compiled into the build profile (the build
// makes them from the edition's sample area); there is no sysvars.txt.
#pragma once

void NactiOcekavaneSouctyTelvo();
