/*
 * Runs SpustAplikaci with the profile kProfilTelvo9 and returns its result.
 */
#include "edition/profil.h"
#include "lifecycle/program.h"

int main(int argc, char** argv) { return SpustAplikaci(argc, argv, kProfilTelvo9); }
