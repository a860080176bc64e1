// The life of the program and of a run: the start-up on the main window's
// activation (area choice, folders, display mode, diary, data check, area
// load), the start of a simulation from the settings panel, the orderly end
// and "Nový start".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Start-up, on every activation of the main window; its body runs once per
// area choice.
void SpustProgram();
// Once the area's folders are known at start-up: the temporary files that
// a whole-file write cut off by a killed program left behind go from the
// program folder and every folder the run writes whole files into (plain
// files of that name only: a link or a folder of such a name stays).
void UklidZbytkyZapisu();
// Starts the simulation: screen layout, timetable, start or saved situation,
// timers.
void SpustSimulaci();
// "Nový start": throws the run away and prepares a fresh one in the same
// area; the next activation of the window runs the start-up again. The run
// is saved before, where the settings ask for it, by the end without the
// end request, and a run that could not be saved is not thrown away
// (NovyStartPoKonciBehu, lifecycle/obsluha.h).
void ProvedNovyStart();
// The orderly end after a stop request; ends the program when it is to end
// (PozadavekUkonceni), with status 1 when KonecSeSelhanim says so. Without
// the end request, the stop of "Nový start", it saves and purges as the end
// does and leaves the program running. It runs once: a call while it is
// under way, or after it has ended the program, does nothing.
void UkonciProgram();
// Whether the program's end is a failure, whatever ended it: the settings or
// the remembered area could not be saved, a situation could not be saved
// (a slot, an autosave or the save at the end) or a saved situation was
// refused.
bool KonecSeSelhanim();
// Loads the area: settings defaults and file, run state, topology.
void NactiDataOblasti();
// Saves the settings, clears the screen, releases the area's records and
// closes the diary.
void UzavriOblast();
// Opens the diary of a run (core/denik.h) and resets the run's timers and
// markers in every folder that owns some, as every start and new start does.
void ZahajBeh();
// Allocates and releases the run-state buffers; a new run starts without a
// score and with its clock at 650.
void InicializujBeh();
void UkonciBeh();
// The wide (960) and the basic (800) layout.
void NastavSirokyObraz();
void NastavZakladniObraz();
// Start time and day of the week from the PC clock; areas that start from a
// start-hour situation start at a whole (even, when their hour control steps
// by 2) hour. Enables the start-time controls that apply.
void NastavCasPodlePC();
// The editions' form (lifecycle/zivot_cas_telvo.cpp). While the program
// waits for a start, the PC hour and minute, the hour as the area's step
// allows it (TELVO-9's area: even hours); at a new start from a run, the
// time of day the run has reached (TELVO-9's area: the start hour at or
// below it, minute 0), which the start panel then offers. Enables no
// control: the editions' settings panel decides.
void NastavCasPodlePCTelvo();
// The start hour that the area's hour step (StartHodinaKrok) allows at hour
// h: h itself, or the even hour at or below it.
uint8_t HodinaDleKroku(uint8_t h);
// n + 1 times: sleep 60 ms and let the window process its messages; nothing
// for n < 0, and no more once the program is to end.
void Cekej(int n);


// The area code of the choice on the area panel: the first two characters of
// the list text when they are a valid code, else the code remembered from the
// last run when that is one; anything else gives "".
std::string UrciKodOblasti(std::string_view volba, std::string_view posledni);
// Whether the end of the program, or of a run at "Nový start", saves the
// situation: set on the panel, and only for a run that was started (a run
// never started has nothing worth a slot, and saving it would push out the
// oldest real save).
bool UkladatPriKonci();

// Parts of the run's life that the shared forms and the editions' forms
// share. The area load: the settings' defaults (the route-setting mode as
// given; 5 turnouts at once), the values the area sets after the settings
// file (wide layout, the crossing limit, the spare bytes, no stored route
// requests), the topology with what follows it. The simulation start: the
// drawing cleared and laid out with the header (the run no longer waits),
// the run schedule and timetable read, the chosen saved situation loaded
// (false when none was chosen or it could not be, then the timetable is read
// anew), a loaded one shown, the clock text and the delays of a start
// situation, and the common tail (clock, score, crossings, timers).
void NastavVychoziNastaveni(uint8_t rezimStaveni);
// The settings panel centred on ZacatekZprav, at the top.
void CentrujPanelNastaveni();
// The start-up's switch to the panel: the tick stopped, the screen size
// remembered, the wide layout tried, the layout width set, the display
// switched and the window laid out.
void PrepniObrazovkuNaPanel();
// A run's diary opened (ZahajBeh), then NactiOblastProBeh: the area loaded,
// the start time from the PC clock, no stop or end requested.
void ZahajBehOblasti();
void NactiOblastProBeh();
void DoplnNastaveniOblasti();
void NactiTopologiiOblasti();
void PripravSimulaci();
void NactiJizdniRadSimulace();
bool NactiZvolenyZaznam();
void ZobrazNactenyZaznam();
// The picture of a start that no saved situation makes, in every program:
// the trains of the static situation `staticka` (0 none), else of the
// start hour's situation where the area starts from one (`dleHodiny`),
// else the timetable's load has placed them; then the sets and engines that
// the run schedule made before the start minute and that would still
// stand; then the stations' objects, with the extras when no situation
// made the start.
void SestavObrazStartu(int staticka, bool dleHodiny, int hodina);
void DokonciStartovniSituaci(int staticka);
void DokonciStartSimulace(bool zeZaznamu);

// The editions' forms (lifecycle/zivot_telvo.cpp). The start-up has the area
// built in and checks the data files before it installs the fonts, purges,
// opens the diary and loads the area. The area load keeps the maximum entry
// delay on the panel (settings byte 23 stays 0). The simulation start takes
// a static situation only when it is marked available; otherwise an area
// with situations of the start hours (OblastiSituaciDleHodiny) starts from
// the start hour's situation and places the sets over it, any other places
// the sets alone. The new start shows the start panel, as the start-up
// does, and the new run starts from it by its Start. The end
// closes the area and the run before it gives the display back. The area's
// close leaves the screen as it is.
void SpustProgramTelvo();
void NactiDataOblastiTelvo();
void SpustSimulaciTelvo();
void ProvedNovyStartTelvo();
void UkonciProgramTelvo();
void UzavriOblastTelvo();
