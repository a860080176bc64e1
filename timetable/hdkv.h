// The run schedule HDKV<area>.TXT: loads, car sets and engines that appear
// in the area at fixed times of day. Read once at the start of a run; once a
// simulated second the records of the current minute are carried out and
// announced, and the neighbouring consent box gets its mark.
#pragma once

#include <cstdint>
#include <string_view>

// Moves the pointer to the next record, from the last back to the first.
void DalsiZaznamHDKV();
// The editions' form (hdkv_telvo.cpp) also empties RadekVypousteni, so the
// dispatcher reads the line at its pointer again at its next step.
void DalsiZaznamHDKVTelvo();
// The per-minute marker (KoloHDKV) of a run continued from a saved
// situation that does not hold it (timetable/situace_bloky.cpp writes it
// only where this would be wrong): when every record has the saved minute
// and the pointer stands at the first, the schedule came round in that
// minute and its records have been carried out (KoloHDKVDleUkazatele). The
// pointer cannot tell that from a run saved in the moment between its
// clock reaching the minute and the step list's whole second.
bool KoloHDKVDleUkazatele();
void ObnovKoloHDKV();
// Whether the schedule came round in the current minute (KoloHDKV holds
// it), and the marker set so or emptied.
bool KoloHDKVProbehlo();
void NastavKoloHDKV(bool probehlo);
// Whether train `cislo` is an on-demand train ('P') that runs today by the
// day's list: the last entry of that number that runs today decides.
bool JeVlakNaZnameni(int32_t cislo);
// Parses the schedule's text into ZaznamyHDKV (lines that begin with '/'
// and are longer than three characters; at most 200).
void NactiHDKVZTextu(std::string_view text);
// The records of the current minute from the pointer on, each at most once
// in the minute, until one is done (ZpracujHDKV: with the two tests before a
// record places anything). A record whose track is not free for its set or
// engine (a train route set into it, another run on its own track) waits
// in CekajiciZaznamyHDKV and is tried again every second for half an hour
// after its minute, without asking again whether it runs today; then the
// message line, the operator messages and the diary say that it made
// nothing.
void ProvedZaznamyHDKV(bool predbezne);
// A new start built from the timetable makes the sets that the records with
// a station track made before its minute, as they would stand now: each
// whose train, formed in the area, has not yet left its first station; and
// the engines of the records without one whose train has not yet left the
// engine's station (at the head of the train the start placed on the
// engine's track, or on that track when it is free and the train is still
// to come; or in a siding's window when it is free and the train has not
// yet left the window's station). The pointer that the start sets has
// passed them, and their trains would be lost or leave without the engine.
// Called by every start once its trains stand (from the timetable, a
// start-hour or a static situation), before its extras are placed; a
// record whose track a placed train holds waits as in the run. Whether a
// record runs today is asked without a random draw.
void ProvedZaznamyPredStartem();
// The editions' form (timetable/hdkv_telvo.cpp): a record places its load,
// set or engine even for a train already running or already awaited.
void ZpracujHDKVTelvo();
