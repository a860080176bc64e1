// Saved situations: the whole state of a run in one file, so that the run can
// go on from it at a later start.
//
// The file is a body of 91 blocks written back to back (the area arrays in
// the stored layouts of the build, the route lists with their per-slot
// arrays, the clock, the timetable pointers, the board, the settings, the
// operator messages, ...), after them, only where the run schedule needs
// it, the records that wait for their track, and a trailer line of 16
// digits and CR LF: the eight digits of the checksum interleaved with eight
// random digits. The file says nothing of the area it belongs to; the
// counts come from the loaded area, so a file is read only with the same
// topology and timetable.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

inline constexpr int kBlokuSituace = 91;
inline constexpr size_t kDelkaZaveruSituace = 18;
// Added to the byte sum of the body: it ties a file to the program that
// wrote it.
inline constexpr uint16_t kVerzniCisloZaznamu = 1109;

// Offsets of the blocks 1..91 in the body (index 0 unused) and, at index
// 92, the size of the body.
using PosunyBloku = std::array<uint32_t, kBlokuSituace + 2>;

// The body of the run as it stands. The state is not changed: the board
// rows and the message lines are padded in the copy that is written.
std::vector<uint8_t> SestavTeloSituace(PosunyBloku* posuny = nullptr);
// The checksum of a body: its bytes summed in 16 bits, plus the version
// number.
uint16_t KontrolniSoucetSituace(std::span<const uint8_t> telo);
// The trailer line of a body; draws its eight random digits.
std::string ZaverSituace(std::span<const uint8_t> telo);

// Whether the file (body and trailer) is one this program can continue
// from: the checksum of its trailer, its size from the loaded area's counts
// and its day list, the timetable it was written with, its string lengths,
// run, record and list numbers. Nothing is changed.
bool JeSituaceCitelna(std::span<const uint8_t> soubor);
// Reads a file that JeSituaceCitelna accepts into the state, and sets what
// the file does not hold from what it does; false (and nothing changed) for
// a file that it refuses.
bool PrectiSituaci(std::span<const uint8_t> soubor);

// The file of a slot 'A'..'Z' and the autosave file of a units digit of the
// minute, as the system names them.
std::string SouborSlotu(char slot);
std::string SouborAutosave(char cislice);
// The three version digits that end the names of saved situations.
std::string PripponaZaznamu();

// The file time of a saved situation as a packed date and time (2-second
// steps; comparable as a number) and its text "dd.mm.yyyy, hh:nn:ss" with a
// leading zero of the day and of the month shown as a blank. False when
// there is no plain file of that name (nor a link to one).
bool CasZaznamu(const std::string& soubor, int32_t& baleny, std::string& text);
// The slot a save in mode 0 takes: the first one from 'A' whose name is
// free, else the one with the oldest file time (the earlier letter among
// equal ones). A folder in a slot's place is never taken; a link counts as a
// saved file. With a folder in every slot's place, 'A' (whose save fails).
char SlotProUlozeni();

// The state of one slot for the slot listing: whether it holds a saved file
// (a plain file or a link to one, as CasZaznamu takes it), and its
// description in InfoText (" neexistuje" or " uložen " with its date);
// a newer file than NejnovejsiCasZaznamu becomes the newest slot, with its
// number in settings byte 3.
void ZjistiStavZaznamu(char slot, bool& existuje);

// The message line of a start that could not read its slot: "SOUBOR " and
// the file and " NELZE NAČÍST." in one line, once the new run's picture is
// drawn; nothing when the start read its slot or was not asked to.
void UkazNenactenyZaznam();

// The clock goes on from the simulated time as it stands, as after a load:
// its next second and its next autosave are counted from there, and the
// wall clock's tenths from the moment of the call.
void NavazHodiny();

// Which static start situations the area's file stsitu<area>.txt offers
// (DostupneStatickeSituace): every line "@nn" with nn from 1 to 99; none
// when the file cannot be read.
void ZjistiStartovniSituace();

// The parts of NactiZaznam: the slot's file read into the state, with what
// it does not hold worked out and the diary line (false when it is missing
// or refused, which NactiZaznam has then reported); the panel drawn from the
// loaded state; the info line, the header and its indicators. A slot that
// cannot be read (gone, no permission, not a plain file, too large) is said
// on standard error and in the diary, and the run starts anew; its message
// waits in NenactenyZaznam for the new run's picture.
bool NactiSouborSlotu(char slot);
void PrekresliPoNacteni();
void ZobrazPoNacteni();
// The editions' bytes after the bar-gauge table in block 84 of the body
// (timetable/situace_bloky_telvo.cpp): what lies after the table in their
// memory.
std::vector<uint8_t> ZaTabulkouGTelvo();
// The editions' load (timetable/situace_telvo.cpp): the day's list is not
// sorted again, and the count of exceptional consignments grows by the runs
// whose first state bit is clear.
void NactiZaznamTelvo(char slot);
