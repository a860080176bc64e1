// The editions' step list.
#include "lifecycle/krok_simulace.h"

#include "core/stav.h"
#include "interlocking/kroky.h"
#include "lifecycle/tik.h"
#include "movement/kroky.h"
#include "panel/kroky.h"
#include "timetable/kroky.h"
#include "ui/kroky.h"

// clang-format off
const TKrokSimulace KrokySimulaceTelvo[kPocetKrokuSimulaceTelvo] = {
    {1, "PrehrajUlozeneCesty", PrehrajUlozeneCesty, false},
    {2, "ZpracujSekundu", ZpracujSekundu, false},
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
    {24, "SouhlasyTik", SouhlasyTik, false},
    {25, "KresliSouhlasy", KresliSouhlasy, true},
    {26, "UvolniDojeteJizdy", UvolniDojeteJizdy, true},
    {27, "AktualizujVlakyNaKolejich", AktualizujVlakyNaKolejich, false},
    {28, "BlikejPrejezdy", BlikejPrejezdy, false},
    {29, "KontrolujJizdniCesty", KontrolujJizdniCesty, true},
    {30, "DokonciZmenySmeruTrati", DokonciZmenySmeruTrati, true},
    {31, "KontrolujVlakyVeStanicich", KontrolujVlakyVeStanicich, true},
    {32, "VylukaTik", VylukaTik, true},
    {33, "OhlasZpozdeni", OhlasZpozdeni, true},
    {34, "HlidejStanicniKoleje", HlidejStanicniKoleje, true},
    {35, "VyvolejNahodnouUdalost", VyvolejNahodnouUdalost, true},
    {36, "PrejezdyTikCesty", PrejezdyTikCesty, true},
    {37, "PrejezdyTikPrvky", PrejezdyTikPrvky, true},
    {38, "PrejezdyTikVlaky", PrejezdyTikVlaky, true},
    {39, "AktualizujNavestidla", AktualizujNavestidla, true},
    {40, "UvolniOdjeteVlaky", UvolniOdjeteVlaky, true},
    {41, "ZpracujZaznamyK", ZpracujZaznamyK, true},
    {42, "OdpocitavejZaznamyK", OdpocitavejZaznamyK, true},
    {43, "ZpracujHDKV", ZpracujHDKV, true},
    {44, "KontrolujOdjezdy", KontrolujOdjezdy, true},
    {45, "KontrolujPostrky", KontrolujPostrky, true},
    {46, "UlozZaznam", PeriodickeUlozeni, true},
    {47, "ProcistiTabuli", [] { ProcistiTabuli(""); }, true},
    {48, "PosunCislaVlaku", PosunCislaVlaku, false},
    {49, "SynchronizujNavazneVlaky", SynchronizujNavazneVlaky, false},
};
// clang-format on

void ProvedKrokSimulaceTelvo() {
  // CelaSekunda is read again before each step, not once ahead of the loop, so a change made to it
  // by step 2 already counts for the flagged steps, the first of which is 25. ZpracujSekundu
  // therefore has to stay above them. Between whole seconds 28 of the 49 steps run: 1 to 24, 27,
  // 28, 48 and 49; on a whole second the other 21 join in at their places in the table. A new step
  // needs a row and a higher kPocetKrokuSimulaceTelvo together: too many rows do not compile,
  // while too few leave a null proved that this loop would call.
  for (const TKrokSimulace& krok : KrokySimulaceTelvo)
    if (!krok.jenCelaSekunda || CelaSekunda) krok.proved();
}
