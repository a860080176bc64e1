// The editions' expected sums: compiled into the build profile (the build
// makes them from the edition's sample area); there is no sysvars.txt, so
// there are always sums to compare with (true).
#pragma once

bool NactiOcekavaneSouctyTelvo();
