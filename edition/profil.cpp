#include "edition/profil.h"

const ProfilSestaveni kProfilDorvik = {Sestaveni::Dorvik, "Dorvik", "Dorvik", "Dorvik", "V. 1.09", "", 20, false,
                                     170, 5, 170, true, true, 2000,
                                     "Nastavení", "základní", false};
const ProfilSestaveni kProfilTelvo9 = {Sestaveni::Telvo9, "telvo9", "Telvo-8", "TELVO-9", "V. 3.42", "09", 25, true,
                                     160, 4, 200, false, false, 1000,
                                     "Nastavení simulace, řízení chodu", "bez kontroly", true};
const ProfilSestaveni kProfilTelvo3U = {Sestaveni::Telvo3U, "telvo3u", "Telvo-3U", "TELVO-3U ", "V. 3.42", "3U", 25, true,
                                      100, 4, 100, false, false, 1000,
                                     "Nastavení simulace, řízení chodu", "bez kontroly", true};
const ProfilSestaveni kProfilTelvo3N = {Sestaveni::Telvo3N, "telvo3n", "Telvo-3N", "TELVO-3N ", "V. 3.42", "3N", 25, true,
                                      100, 4, 100, false, false, 1000,
                                     "Nastavení simulace, řízení chodu", "bez kontroly", true};

namespace {
const ProfilSestaveni* aktivni = &kProfilDorvik;
}

const ProfilSestaveni& Profil() { return *aktivni; }
void NastavProfil(const ProfilSestaveni& p) { aktivni = &p; }
