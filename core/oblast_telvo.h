// The editions' folders: everything in the program folder, the saved
// situations in its subfolder "ZAZN\" (which the data-file check creates),
// the screenshots beside the program.
#pragma once

void NastavAdresareOblastiTelvo();
