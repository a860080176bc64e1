// The screen layout file SO<width>_<area>.DAT: shifts and coordinates.
#pragma once

#include <string_view>

// Reads the shift lines and applies them (only with the wide layout chosen).
void NactiPosunyObrazovky(std::string_view soubor);
// Reads the coordinate lines when the file exists.
void NactiSouradnice(std::string_view soubor);
