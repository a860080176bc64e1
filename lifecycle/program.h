#pragma once

#include "edition/profil.h"

// The main block shared by the four programs: opens the platform, selects the
// build profile, creates the forms, installs the handlers that drive the run
// and runs the application. Returns the exit
// status.
int SpustAplikaci(int argc, char** argv, const ProfilSestaveni& profil);
