// Route via-points shown on the plan.
#pragma once

// Shows (1) or hides (0: every via-point drawn in 0) the via-points.
void ZobrazVariantniBody(int rezim);
