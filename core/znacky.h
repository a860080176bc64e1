// Markers in train-number labels.
#pragma once

#include <string_view>

// Position (1-based, counted from the start of the text) of the first marker
// character '#', '*' or '+', scanning from the left for mode 'L' and from the
// right for mode 'P'; 0 when the text holds none or the mode is another one.
int NajdiZnacku(std::string_view text, char rezim);
