// Signal aspects. Every main signal shows two characters: its own indication
// (stop, or the speed allowed over the route it leads into) and what it
// announces of the next signal. A fresh aspect comes when a train route is
// entered; once a simulated second every signal with a set train route is
// brought up to date, so announcements ripple back from signal to signal.
//
// Characters: '0' stop; '3' 30 km/h (short route); '4' '6' '8' 'A' 'C' 40 to
// 120 km/h; 'T' line speed; '5' a short route without a 40 indication; 'R'
// speed not indicated; 'X' (announced only) the signal after next decides.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Length of the train route set from main signal a (0 without one); leaves
// its lowest km/h in RychlostCestyKmH and as m/s in RychlostNavestiMs.
int32_t DelkaCestyARychlost(long navestidlo);
// A fresh aspect for signal a on its route at v m/s with next signal b.
std::string NavestDleRychlosti(long navestidlo, int v, long dalsi);
// What a signal announces of a next signal showing the aspect.
char NavestPredvesti(std::string_view navest);
// Sets a fresh aspect and the next signal; unless `ponechat`, notes v as
// the speed of a's route slot.
void NastavNavest(long navestidlo, int v, long dalsi, int ponechat);
// The aspect of signal a (1..255) from the aspect of its next signal.
void StavNavestidla(long navestidlo, std::string_view navestDalsiho, int vynutit);
// The line ahead of a signal is free from section s1 to s2.
bool JeTratZaNavestidlemVolna(long trat, long usek1, long usek2);
// The once-a-second update of one signal.
void AktualizujNavestidlo(long navestidlo);
