// The screen layout file "SO" + layout width + "_" + area code + ".DAT" in the
// area's data folder adapts the topology's placement to the panel width in
// use: shift lines "#Knn,x1,y1,x2,y2,dx,dy,w" move every object inside a
// rectangle, scrambled coordinate lines give single objects new values.
// Starting a simulation reads the shifts first, then the coordinate lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The layout file of the current area for SirkaRozlozeni.
std::string SouborRozvrzeni();

// Reads the shift table and moves every object by it; does nothing unless
// the file exists, the wide layout could be switched on (RozlozeniPovoleno)
// and the settings choose it (byte 19, bit 0).
void NactiPosunyObrazovky(std::string_view soubor);
// Reads the coordinate lines when the file exists; then a line section
// beyond the drawing width takes the y of a track piece linked at its slot 2
// or 4.
void NactiSouradnice(std::string_view soubor);
// The readers' work on the file's text, already read: the shift table (no
// objects moved yet) and the coordinate lines with the section rows.
void NactiPosunyZTextu(std::string_view text);
void NactiSouradniceZTextu(std::string_view text);

// Applies the shift table to every object that has a position.
void PosunVsechnyObjekty();
// Moves a point by the first active entry whose rectangle holds it; the
// result stays within 0..65535.
void PosunBod(uint16_t& x, uint16_t& y);
// Moves a station's boundary by the first entry whose rectangle holds the
// station's box position and whose x range holds the boundary.
void PosunStanici(uint16_t x, uint16_t y, int32_t& hranice);
