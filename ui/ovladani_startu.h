// The start-time controls of the settings panel.
#pragma once

// Enables the start-hour control (SpinEdit4).
void PovolStartovniHodinu();
// Enables the start-minute control (SpinEdit5).
void PovolStartovniMinutu();
