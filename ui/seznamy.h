// Lists on demand: the trains coming on a line or due from a consent box's
// run schedule (F3, in the header's popup box), and a station's prepared
// train list in the text window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// F3: over a line-track marker the trains offered to the station at its
// end and those due to enter there; over the straight piece of a consent
// box the coming run-schedule entries of that box.
void ZobrazSeznamVlakuKoleje();
// The rules of F3 that the editions set otherwise.
struct TPravidlaSeznamuKoleje {
  bool tratDleKresby;    // the line track is hit only where its marker is drawn (else within 7 by 6 pixels)
  bool seznamSouhlasu;   // over a consent box its coming run-schedule entries are listed
};
// The editions' form (ui/seznam_koleje_telvo.cpp) and the body both share.
void ZobrazSeznamVlakuKolejeTelvo();
void ZobrazSeznamVlakuKolejeDle(const TPravidlaSeznamuKoleje& pravidla);
// The run-schedule entries of consent box `souhlas` that run today, from
// the schedule's pointer on, at most seven rows; 15 simulated seconds.
void KresliSeznamVlakuKoleje(long souhlas);
// Its rows: "Sv" and the train (or " * " and the train or station for a set
// that names no station track) padded to 9, then the time as " 9.05".
std::vector<std::string> SestavSeznamZaznamu(long souhlas);

// The station's train list (the file SouborSeznamuVlaku) in the text
// window, scrolled to the first train due no earlier than 20 minutes ago;
// the title names station `pismeno`. A list that cannot be read any more
// opens the window empty. Opening it inverts the pause.
void ZobrazSeznamVlaku(char pismeno);
// The line (counting the heading as 0) that the list is scrolled to at the
// time of day `hhmm`: the first train line whose time key is at least 20
// minutes before it; 0 up to 02:00 or when no train line is due so late.
long NajdiRadekSeznamu(const std::vector<std::string>& radky, std::string_view hhmm);
// The station menu's item " SEZNAM" (item 3 labelled "SEZNAM") opens the
// list of the menu's station; false for any other item.
bool ProvedPolozkuSeznamu();
