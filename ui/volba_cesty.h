// Route requests by clicking. The user clicks the start signal, optionally
// further signals the route must pass and via-points that choose between
// paths, and last the end: a track piece, a line section or a line-track
// marker. The request grows on the command line (InfoText); each segment is
// searched as soon as its end is known, and the whole request, up to five
// segments with their speeds, goes into the command queue of the start
// signal's station. A right click cancels it.
//
// Segment k runs from point k to the element in front of the signal of
// point k + 1 and is searched into candidate k; the last one ends at the
// clicked end.
#pragma once

#include <cstdint>
#include <string>

#include "core/pole.h"

// Every press on the panel (button 1 left, 2 right, 4 middle): with an empty
// command line it goes to the click dispatcher, otherwise it continues or
// cancels the request, or answers the connection command.
void ZpracujVolbuCesty(int tlacitko, int x, int y);
// Takes the signal under the press as the next point when its orientation
// and station fit the request; `pridan` tells whether it did.
void PridejBodCesty(int tlacitko, int x, int y, bool& pridan, PevnePole<uint16_t, 1, 5>& body);
// Appends the name of the point just taken to the command line, frames it
// and advances IndexBoduCesty.
void DoplnTextCesty(int tlacitko, int x, int y, PevnePole<uint16_t, 1, 5>& body);
// A via-point within 5 pixels becomes the via of the current segment.
void NajdiBlizkyPrvek(int x, int y, bool& nalezen);
// The end element under the press, with its name on the command line: a
// track piece (4000 + k; a short piece of a train request next to a line
// leads onto the line), a line section or a line-track marker (the line's
// boundary section on the start station's side, 3000 + s); 0 none.
void NajdiUsekPodKliknutim(int tlacitko, int x, int y, uint16_t& konec);
// The x range a click on track piece k may hit.
void DejPolohuPrvku(long dil, int& x1, int& x2);
// The boundary section of the line of section code `kod` on the side of the
// station of the last signal clicked, with the far end's name on the
// command line; 3000 for a code that is no section.
uint16_t DejKonecCestyNaTrati(uint16_t kod);
// "Station track" names of line ends and pieces as the command line shows
// them.
std::string DejNazevTratoveKoleje(long trat, int n);
std::string DejNazevKoleje(long usek);
std::string DejNazevVyhybky(long dil);
// The two station letters may be combined in one request.
bool JsouStaniceSlucitelne(char a, char b);
// A segment of a VCRP request that ends on a station track linked with
// another station track, or whose partner window lies on the panel: true
// means the segment is not allowed.
bool KontrolujUsekCesty(const std::string& cesta);
// Writes the command line into the diary and queues the request at its
// station.
void ZaradCestuDoZasobniku();
// Clears the request (IndexBoduCesty and DruhCesty are left to the caller).
void ZrusVolbuCesty();
// Tick step: clicks the signal chosen with the VCRP item of its menu.
void OpakujVolbuNavestidla();
// The route speed in m/s of a speed in km/h, rounded half up (30 km/h is 8,
// 9 in the area "08").
uint8_t RychlostVolbyMs(int kmh);

// The points a request may hold: five, four in the editions.
long MezBoduCesty();

// The rules of the route requests by clicking that the editions set
// otherwise (the editions' points are fewer by the build profile alone).
struct TPravidlaVolbyCesty {
  bool cestaNaObsazenou;  // a request of kind 11 ("VCRP ") exists: it counts as a train request, is queued
                          // under its own word, and a right click forgets the signal chosen for it
  bool prikazPripoje;     // while the connection command waits, a press answers it (a track window, or a
                          // right click to cancel) instead of continuing the request
  bool denikZarazeni;     // a queued request writes its command line into the diary
};
// The editions' forms (ui/volba_cesty_telvo.cpp) and the bodies they share
// with the universal program's.
void ZpracujVolbuCestyTelvo(int tlacitko, int x, int y);
void NajdiBlizkyPrvekTelvo(int x, int y, bool& nalezen);
void NajdiUsekPodKliknutimTelvo(int tlacitko, int x, int y, uint16_t& konec);
void ZaradCestuDoZasobnikuTelvo();
void ZpracujVolbuCestyDle(int tlacitko, int x, int y, const TPravidlaVolbyCesty& pravidla);
void NajdiBlizkyPrvekDle(int x, int y, bool& nalezen, const TPravidlaVolbyCesty& pravidla);
void NajdiUsekPodKliknutimDle(int tlacitko, int x, int y, uint16_t& konec, const TPravidlaVolbyCesty& pravidla);
void ZaradCestuDoZasobnikuDle(const TPravidlaVolbyCesty& pravidla);
