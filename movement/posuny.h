// Shunting movements: a unit entered into a shunting route and armed at its
// signal is carried over the route piece by piece. Each tick the steps
// ProvadejPosunyH (routes from main signals) and ProvadejPosunyP (routes
// from shunting signals) start a unit whose wait is over (its signal to
// stop, the unit gone from behind it), let its head enter the next piece
// when the piece's running time is up, book the arrival on the end track
// or window, release the pieces behind its tail once the occupied length
// covers the unit, and free the slot. VratPoziceCest steps a movement back
// onto its last piece when that piece is lit for another shunting route, so
// the arrival is booked anew. The steps are declared with the others
// (movement/kroky.h).
#pragma once

#include <cstdint>

// The rules of the shunting movements that the editions set otherwise.
struct TPravidlaPosunovani {
  bool prijezdVBudoucnu;  // the arrival books the end's time also when it lies in the future (else only when 0)
  bool barvaDleSoupravy;  // a piece left with one unit in its label stays red under a standing set ("*=", "+=")
  bool dvojiceKoleji;     // station tracks may have twins; a third label character other than L, S redraws the window
  bool posudek;           // the releases ask PosudPrvekPohybu
  bool znackyPruchodu;    // the end clears the passage count of the last piece
};
// Serves slot i of the list 'H' or 'P' for this tick.
void ProvadejPosun(char seznam, long slot, const TPravidlaPosunovani& pravidla);
// Every slot of the list by the rules; the editions' steps
// (posuny_telvo.cpp).
void ProvadejPosunyDle(char seznam, const TPravidlaPosunovani& pravidla);
void ProvadejPosunyHTelvo();
void ProvadejPosunyPTelvo();
// Steps the movement of slot k of list 'H' or 'P' back from its end when
// the route's last piece shows a shunting route again.
void VratPoziciCesty(long slot, char seznam);
// Slot j of list 'H' or 'P' gets d (10 m) more occupied length, and so do
// the running routes that end on its first piece while that piece is
// occupied by a route, and on along the routes that end where those begin.
void UvolniNavazneCesty(long slot, char seznam, uint16_t delka);
