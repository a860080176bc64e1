/*
 * Runs one tick of the simulation by walking a constant table of function pointers from top to
 * bottom. The steps pass nothing to each other through the table, as they take no arguments and
 * return nothing, so what one step leaves in the shared state is what the next one finds, and
 * moving a row changes behaviour. A flag in each row holds the step back until a whole second. An
 * edition's profile leaves this table aside and takes its own list.
 */
#include "lifecycle/krok_simulace.h"

#include <cstdint>

#include "core/stav.h"
#include "edition/profil.h"
#include "gvdwindow/gvd.h"
#include "interlocking/kroky.h"
#include "lifecycle/tik.h"
#include "movement/kroky.h"
#include "panel/kroky.h"
#include "timetable/kroky.h"
#include "ui/kroky.h"

// clang-format off
const TKrokSimulace KrokySimulace[kPocetKrokuSimulace] = {
    {1, "PrehrajUlozeneCesty", PrehrajUlozeneCesty, false},
    {2, "SledujZnackuGVD", SledujZnackuGVD, false},
    {3, "DokonciPrestaveni", DokonciPrestaveni, false},
    {4, "AktualizujUseky", AktualizujUseky, false},
    {5, "BlikejSvetlem1", BlikejSvetlem1, false},
    {6, "BlikejSvetlem2", BlikejSvetlem2, false},
    {7, "BlikejDetailemPrejezdu", BlikejDetailemPrejezdu, false},
    {8, "FrontyStanicTik", FrontyStanicTik, false},
    {9, "HlidejPriblizeniKNavestidlum", HlidejPriblizeniKNavestidlum, false},
    {10, "ObsluzCasovaceNavestidel", ObsluzCasovaceNavestidel, false},
    {11, "ObsluzRozjezdyNaNavestidlech", ObsluzRozjezdyNaNavestidlech, false},
    {12, "ProvadejJizdy", ProvadejJizdy, false},
    {13, "KontrolujKonceCest", KontrolujKonceCest, false},
    {14, "ProvadejPosunyH", ProvadejPosunyH, false},
    {15, "ProvadejPosunyP", ProvadejPosunyP, false},
    {16, "VyprsHlaseni", VyprsHlaseni, false},
    {17, "VyprsDetail", VyprsDetail, false},
    {18, "VyprsVariantniBody", VyprsVariantniBody, false},
    {19, "VyprsSeznam", VyprsSeznam, false},
    {20, "VyprsZnackuPoruchy", VyprsZnackuPoruchy, false},
    {21, "KontrolujVlakyNaKolejich", KontrolujVlakyNaKolejich, false},
    {22, "VypustVlakyDleGVD", VypustVlakyDleGVD, false},
    {23, "ZpracujPohybMysi", ZpracujPohybMysi, false},
    {24, "PrekresliUsekySVlakem", PrekresliUsekySVlakem, false},
    {25, "SouhlasyTik", SouhlasyTik, false},
    {26, "KresliSouhlasy", KresliSouhlasy, true},
    {27, "UvolniDojeteJizdy", UvolniDojeteJizdy, true},
    {28, "AktualizujVlakyNaKolejich", AktualizujVlakyNaKolejich, false},
    {29, "BlikejPrejezdy", BlikejPrejezdy, false},
    {30, "OpakujVolbuNavestidla", OpakujVolbuNavestidla, false},
    {31, "KontrolujJizdniCesty", KontrolujJizdniCesty, true},
    {32, "DokonciZmenySmeruTrati", DokonciZmenySmeruTrati, true},
    {33, "KontrolujVlakyVeStanicich", KontrolujVlakyVeStanicich, true},
    {34, "VylukaTik", VylukaTik, true},
    {35, "OhlasZpozdeni", OhlasZpozdeni, true},
    {36, "HlidejStanicniKoleje", HlidejStanicniKoleje, true},
    {37, "VyvolejNahodnouUdalost", VyvolejNahodnouUdalost, true},
    {38, "PrejezdyTikCesty", PrejezdyTikCesty, true},
    {39, "PrejezdyTikPrvky", PrejezdyTikPrvky, true},
    {40, "PrejezdyTikVlaky", PrejezdyTikVlaky, true},
    {41, "AktualizujNavestidla", AktualizujNavestidla, true},
    {42, "UvolniOdjeteVlaky", UvolniOdjeteVlaky, true},
    {43, "ZpracujZaznamyK", ZpracujZaznamyK, true},
    {44, "OdpocitavejZaznamyK", OdpocitavejZaznamyK, true},
    {45, "ZpracujHDKV", ZpracujHDKV, true},
    {46, "KontrolujOdjezdy", KontrolujOdjezdy, true},
    {47, "KontrolujPostrky", KontrolujPostrky, true},
    {48, "UlozZaznam", PeriodickeUlozeni, true},
    {49, "ProcistiTabuli", [] { ProcistiTabuli(""); }, true},
    {50, "UklidOpusteneVlaky", UklidOpusteneVlaky, true},
    {51, "AutomatikaTik", AutomatikaTik, true},
    {52, "PosunCislaVlaku", PosunCislaVlaku, false},
    {53, "SynchronizujNavazneVlaky", SynchronizujNavazneVlaky, false},
    {54, "VratPoziceCest", VratPoziceCest, false},
};
// clang-format on

void ProvedKrokSimulace() {
  // This test has to come before the one for Timer6: with the two swapped, a stopped timer would
  // hold back the editions' list as well.
  if (Profil().edice) return ProvedKrokSimulaceTelvo();
  // Timer6 is asked once per tick. When it is off no step runs, not even those without the
  // whole-second flag; a step that stops it in mid-tick does not keep the later steps of that tick
  // from running.
  if (!Timer6Zapnut()) return;
  // Position in the table sets the order; cislo and jmeno play no part here. Between whole seconds
  // 31 of the 54 steps run: 1 to 25, 28 to 30 and 52 to 54. The table must fill
  // kPocetKrokuSimulace exactly, since a row left out at the end would be zeroed and its null
  // proved called on each tick.
  for (const TKrokSimulace& krok : KrokySimulace)
    if (!krok.jenCelaSekunda || CelaSekunda) krok.proved();
}
