/*
 * Runs one simulation step by walking a fixed table of procedures from top to bottom, so a row's
 * place decides which state it finds and which later rows see its changes. Rows marked true run
 * only if CelaSekunda is set when they are reached; the others run on every step. The procedures
 * take no arguments and work on shared global state. The autosave and the board clearing go
 * through small local wrappers to fit the table.
 */
#include "core/krok_simulace.h"

#include <cstdint>

#include "core/stav.h"
#include "core/tik.h"
#include "interlocking/kroky.h"
#include "movement/kroky.h"
#include "panel/kroky.h"
#include "timetable/kroky.h"
#include "ui/kroky.h"

namespace {

// Step 48: once a simulated minute the whole state goes into the rotating
// autosave files. The last save may be the "none" mark, so the sum is taken
// in 64 bits.
void PeriodickeUlozeni() {
  // 600 is one minute in the units of SimulacniCas. After a save at 12000 the test fails at 12599
  // and holds at 12600.
  if (int64_t(SimulacniCas) >= int64_t(PosledniAutosave) + 600) {
    UlozZaznam(1);
    // The mark takes the present time instead of growing by 600, so a long jump gives one save and
    // no series of late ones: with the mark at 12000 and the clock at 14000, the next save is due
    // at 14600.
    PosledniAutosave = SimulacniCas;
  }
}

// A table row holds a procedure without arguments, so the argument of ProcistiTabuli is fixed
// here.
void ProcistiTabuliOdVlaku() { ProcistiTabuli(""); }

}  // namespace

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
    {49, "ProcistiTabuli", ProcistiTabuliOdVlaku, true},
    {50, "UklidOpusteneVlaky", UklidOpusteneVlaky, true},
    {51, "AutomatikaTik", AutomatikaTik, true},
    {52, "PosunCislaVlaku", PosunCislaVlaku, false},
    {53, "SynchronizujNavazneVlaky", SynchronizujNavazneVlaky, false},
    {54, "VratPoziceCest", VratPoziceCest, false},
};
// clang-format on

void ProvedKrokSimulace() {
  // Tested once, before the first row: if a procedure switches the timer off during the step, the
  // rows after it still run.
  if (!Timer6Zapnut()) return;
  // The order comes from the rows' places alone; their numbers and names are not read here, so
  // moving a row changes the simulation even if its number stays. CelaSekunda is read again at
  // each row marked true.
  for (const TKrokSimulace& krok : KrokySimulace)
    if (!krok.jenCelaSekunda || CelaSekunda) krok.proved();
}
