// Level crossings: their state machine, the closing demand of set routes and
// approaching movements, and the approach times it is decided by.
//
// A crossing (Prejezdy, core/stav.h) is open while neither flag 0x01
// (closed) nor 0x02 (closing, its deadline runs) is set; 0x04 the signalman
// keeps it closed, 0x08 closing is requested, 0x10 a route has registered it
// this second while its closing is not due yet, 0x20 a queued route holds
// it. Its count is the number of movements it is closed for. Lists of
// crossings are letters, crossing n written as the character 64 + n.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int32_t kBezTerminu = 2147483647;  // a crossing without a deadline

// --- The crossing record and the state machine (interlocking/prejezdy.cpp) ---

// The crossing number (1..50) of a track piece; 0 when it has none, when it
// is a turnout body, or while level crossings are switched off.
int CisloPrejezduPrvku(long dil);
// One step of the state machine of crossing n: opening, keeping closed,
// the start and the end of closing. Redraws the crossing when it opens or
// ends closing.
void StavPrejezdu(long prejezd);
// A movement is placed on a track piece (a situation is built, a train
// starts on it): the piece's crossing becomes closed at once, with nothing
// else set, and counts one movement more.
void UzavriPrejezdPrvku(long dil);
// Every crossing of the list (its first three letters) is closed; an empty
// list is; a letter that names no crossing of the area is passed over.
bool VsechnyPrejezdyUzavreny(std::string_view pismena);
// The crossings on the route of main signal a ('V', 'H') or shunting signal
// a ('P') are all closed; true for a signal without a route.
bool PrejezdyCestyUzavreny(long navestidlo, char seznam);
// Appends the crossing's letter to the route's crossings on the route
// (PrejezdyCestyV/H/P) or to its crossings asked to close
// (ZadanePrejezdyCestyV/H/P); a fourth letter is dropped.
void PridejPrejezdCeste(int prejezd, long slot, char seznam);
void PridejUzavrenyPrejezdCeste(int prejezd, long slot, char seznam);
// The movement on route slot `slot` of list 'V', 'H' or 'P' has passed track
// piece p: when p has a crossing, the first occurrence of its letter leaves
// the slot's list of crossings on the route.
void OdeberPrejezdCeste(long dil, long slot, char seznam);

// --- Approach times (interlocking/priblizeni.cpp) ---

// The set route over track piece p: the list's letter ('V', 'H', 'P')
// followed by its slot string; empty when none. Mode 'N' finds a route that
// holds p past its first group, mode 'P' one whose movement has still to
// reach p. Sets RychlostHledaneCesty.
std::string NajdiCestuPrvku(long dil, char rezim);
// Seconds the movement in line section s still needs to leave it at v m/s.
int32_t ZbyvajiciDobaVUseku(long usek, int32_t rychlost);
// Seconds until the movement on the set route over track piece p reaches it
// ('A': p itself; 'N': a route holding p past its first group; 'V', 'H',
// 'P': the whole route); 0 when no movement is on its way.
uint16_t DobaPriblizeni(long dil, char rezim);
// True while the movement approaching piece p is still far enough for
// crossing n to stay open.
bool PrejezdMuzeBytOtevren(long dil, int prejezd);
// Whether the closing of crossing n, `vzdalenost` metres from the start of
// the route of signal s run at v m/s, must be demanded now.
bool CasPrejezduNaCeste(int32_t vzdalenost, int32_t rychlost, long navestidlo, int prejezd, char seznam);
// Notes at the signal how long its movement may still take before the
// crossings beyond must close; a lower time than the one noted (less 1)
// and a negative one are not noted.
void ZapisDobuPriblizeni(long navestidlo, char seznam, int32_t sekundy);

// --- Closing demand of set routes (interlocking/uzavirani.cpp) ---

// Registers the crossings of a set route (its filed slot string), demands
// their closing and notes approach times: mode 1 when the route is set,
// mode 2 each second.
void UzavriPrejezdyNaCeste(std::string_view cesta, long slot, char seznam, int rezim);
// Starts and ends the closing of the route's crossings; when every one is
// ready the start signal clears (PovolJizduPoUzavreni).
void ZavriPrejezdyCesty(char seznam, long slot);
// Clears the start signal of the route and lets the movement enter it, as
// long as it has not advanced past the route's second group.
void PovolJizduPoUzavreni(long navestidlo, char seznam);
// Clears the start signal of a set route that no movement has entered yet
// when no crossing of the route stands in the way.
void UvolniPrejezdyPrvku(long navestidlo, char seznam);

// --- The station queue's demand mark (interlocking/prejezdy_fronty.cpp) ---

// For a level-crossing piece of a station, looks again at the station's
// queued routes over the crossing and redraws what changed.
void PrejezdAFrontaStanice(long dil);
// Clears the fault mark of the piece's crossing and redraws the crossing.
void ZrusPriznakPrejezdu(long dil);
