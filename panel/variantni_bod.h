// Route via-points on the plan.
#pragma once

// Draws via-point v as a short vertical mark in colour k (0 hides it).
void KresliVariantniBod(long v, int k);
