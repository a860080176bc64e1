/*
 * Runs SpustProgram with the profile kProfilTelvo3U and returns its result.
 */
#include "edition/profil.h"
#include "ui/program.h"

int main(int argc, char** argv) { return SpustProgram(argc, argv, kProfilTelvo3U); }
