// Consent between neighbouring stations. Every line track that leads in
// from a station outside the area has a consent box: the dispatcher queues
// the trains due on that line at the box (up to five references), the box
// turns them into offers (up to five timetable lines, sorted by number), the
// neighbour offers the first one, and the user grants ("A") or refuses
// ("N") it. A granted train is sent onto the line's end section at the
// neighbour's side, turning the line first when it runs the other way.
#pragma once

#include <cstdint>
#include <string>

// --- The queue and the offers of a box (souhlasy_fronta.cpp) ---

// The first free entry (1..5, a negative value) of the box's queue of
// trains to offer; 0 when all are taken.
uint8_t NajdiVolnyCasSouseda(long souhlas);
// Stores a train reference (a day-list position, or a timetable record for
// an extra train) in queue entry 1..5; entry 1 also has the box handled at
// the next tick.
void ZapisCasSouseda(long souhlas, long slot, int32_t hodnota);
// Queue entries 2..5 move up to 1..4; entry 5 becomes free.
void PosunCasySouseda(long souhlas);
// Offer slot n (1..5) of the box: mode 'D' deletes it (the later offers
// move up, the last slot becomes free; a box left without a first offer is
// handled at every tick); any other mode frees slot n for an offer to come
// (n..4 move down, slot 5 is lost). The slot-1 day index follows the offer
// that is then first.
void UpravFrontuSouseda(long souhlas, long slot, char rezim);
// Tidies the offers: without `opakovany` the offers without a timetable
// time (column 7 '9') are freed where they stand; the offers are sorted by
// train number as text (a free slot never moves ahead of an offer); the
// slot-1 day index is set from the first offer's number.
void ObnovFrontuSouseda(long souhlas, bool opakovany);
void ObnovFrontuSousedaDle(long souhlas, bool opakovany);
// Turns train reference r (a day-list position below the list's length,
// else a timetable record) into an offer: the train's line, with its length
// varied at random, its banking engine and exceptional consignment decided,
// goes into the first free offer slot of the box of its entry line track, or
// of box `souhlas` when `doBoxu` is set. A train that cannot enter (no entry
// station of the area, no entry section, no box) is not offered; a full box
// takes nothing. Either way the reference stays in the queue to be tried
// again; a reference that names no timetable line is dropped. Once offered,
// the reference leaves the queue of box `souhlas` (not with `doBoxu`: the
// digit keys offer a train that no queue of that box holds).
void PripravVlakOdSouseda(long souhlas, int32_t odkaz, bool doBoxu);
// The offer of both, without the tidy-up that follows: the marker '?' (a
// banking engine perhaps) becomes what `znackaPostrku` gives for the draw
// RandInt(11) > 10 - the extra-train frequency. Returns the box that took
// the line (0 none) and leaves the line in `radek`.
long NabidniVlakSouseda(long souhlas, int32_t odkaz, bool doBoxu, char (*znackaPostrku)(bool vylosovano),
                        std::string& radek);
// The editions' forms (souhlasy_fronta_telvo.cpp). An offer leaves the
// box's slots as they stand until the next tidy-up; '?' becomes the area's
// banking-engine station when drawn (core/oblast.h; a blank in an area
// without one), else a blank. Their tidy-up always frees the offers without
// a timetable time.
void PripravVlakOdSousedaTelvo(long souhlas, int32_t odkaz, bool doBoxu);
void ObnovFrontuSousedaTelvo(long souhlas);
// The line of the box runs away from the area (toward the neighbour), so it
// must be turned before a granted train can come.
bool JeKolejSousedaVolna(long souhlas);
// The highest-numbered consent box of line track t; 0 when none
// (souhlasy.cpp).
long NajdiPosledniSouhlasTrate(long trat);
// The "NULN" command on line track t: the freight offers (train numbers
// above "30000" as text) leave the last box of the line, unless it shows a
// request or holds a consent (souhlasy.cpp).
void VyvolejPovelSouhlasu(long trat);

// --- Offers, answers and the tick (souhlasy_tik.cpp) ---

// The neighbour's end section s of the box's line track and the next
// section e inward; false when the box's line track or the sections are not
// in the area.
bool KoncoveUsekySouhlasu(long souhlas, long& usek, long& dalsi);
// Whether the box's request may be shown now: not shown yet, and, when the
// line already runs toward the area, its two end sections free.
bool MaZobrazitZadostSouhlasu(long souhlas);
// Step of the tick: every box due is handled: the first queued train is
// offered, a first offer shown (blinking "?", sound 4 at the next drawing),
// a granted train sent once its line could be turned, the run-schedule mark
// cleared once its piece is free.
void SouhlasyTik();
// A left click at panel point (x, y): "A" or "N" of a box that shows a
// request or holds a consent.
void ZpracujKlikNaSouhlas(int x, int y);

// --- Sending the offered train (souhlasy_odjezd.cpp) ---

// Sends the train of the box's first offer onto the neighbour's end section
// of its line track: a run record, its announced minute and entry time,
// delay, speed and slot on the line, sound 7 and its notices; the offer
// leaves the box. Nothing happens (the offer stays) while an end section is
// occupied, the line holds ten runs or no run record is free.
void OhlasPredvidanyOdjezd(long souhlas);
// The sending of both; true when the train went. An offer held back by an
// occupied end section has the sections with trains redrawn.
bool VypravVlakSouseda(long souhlas);
// The editions' form (souhlasy_odjezd_telvo.cpp): a train sent leaves the
// sections with trains as they are drawn.
void OhlasPredvidanyOdjezdTelvo(long souhlas);
// New run r sent onto line track t from box b: reversed when the station at
// the box's end of the line reverses trains.
void NajdiKolejProVlakSouseda(long souhlas, long trat, long vlak);
// A train brought in at station c without a consent box onto line track t
// as run r: the same test, the station chosen by c's line entry.
void NajdiKolejProVlakStanice(char stanice, long trat, long vlak);
