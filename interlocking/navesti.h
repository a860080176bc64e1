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
// The editions' measure (navesti_telvo.cpp): no area of its own, and the
// lowest km/h taken to m/s by their table, which also has 23 km/h (6 m/s).
int32_t DelkaCestyARychlostTelvo(long navestidlo);
// The slot of the train route set from main signal a (reference 1000 or
// 11000 + slot), 0 when none.
long SlotNastaveneVlakoveCesty(long navestidlo);
// A fresh aspect for signal a on its route at v m/s with next signal b.
std::string NavestDleRychlosti(long navestidlo, int v, long dalsi);
// What a signal announces of a next signal showing the aspect.
char NavestPredvesti(std::string_view navest);
// Sets a fresh aspect and the next signal; unless `ponechat`, notes v as
// the speed of a's route slot.
void NastavNavest(long navestidlo, int v, long dalsi, int ponechat);
// The aspect of signal a (1..255) from the aspect of its next signal.
void StavNavestidla(long navestidlo, std::string_view navestDalsiho, int vynutit);
// The state machine of both. On a short route the own indication steps up
// with the route speed through the signal's capabilities; `mezistupne`
// also takes the steps below the speed: 60 km/h at 80 and 100, 80 at 100.
void StavNavestidlaDle(long navestidlo, std::string_view navestDalsiho, int vynutit, bool mezistupne);
// The editions' form (navesti_telvo.cpp): without those steps, so a
// signal that cannot show the route's own speed shows 40 km/h.
void StavNavestidlaTelvo(long navestidlo, std::string_view navestDalsiho, int vynutit);
// The line ahead of a signal is free from section s1 to s2.
bool JeTratZaNavestidlemVolna(long trat, long usek1, long usek2);
// The once-a-second update of one signal.
void AktualizujNavestidlo(long navestidlo);
