// The message line and the information line at the bottom left of the panel.
//
// The message line (y 566..587) shows the latest message for one simulated
// minute; the information line under it (y 589..599) shows InfoText, the
// command being entered. Expiry times are values of SimulacniCas, so they
// freeze while the clock stands.
#pragma once

#include <cstdint>
#include <string_view>

// The value of an expiry time or slot that is not set.
inline constexpr int32_t kBezCasu = 2147483647;

// The clock value `desetiny` tenths of a second from now, never beyond
// kBezCasu.
int32_t CasZa(int32_t desetiny);

// Shows a message: type 1 wrapped into two lines with an optional
// right-aligned annotation (the text after the first '¨'), type 2 split after
// the last comma of its first 60 characters, type 3 one line.
void Hlaseni(std::string_view text, uint8_t typ);
// Clears the message line: black for type 0 (which also ends its expiry),
// colour 21 for type 2, else colour 1.
void SmazHlaseni(uint8_t typ);
// Tick step: clears the message line when its time has come.
void VyprsHlaseni();
// Draws (1) or clears (0) the information line.
void KresliInfoRadek(uint8_t zobrazit);
// Shows (1) or hides (0) every route via-point; asking to show them while
// they are shown hides them.
void ZobrazVariantniBody(uint8_t zobrazit);
// Tick step: hides the via-points and clears the information line when their
// time has come and no command is being entered.
void VyprsVariantniBody();

// Parts that the editions' forms share. Hlaseni with the given wrap rule for
// type 1: the position after which the text breaks, 0 for one line (at most
// 80 characters).
void HlaseniDle(std::string_view text, uint8_t typ, long (*bodZalomeni)(std::string_view));
// The message line filled with the background of the type (returned); type 0
// ends its expiry.
int VyplnRadekHlaseni(uint8_t typ);
// The information line's bar from x 0 to `vpravo` in the colour, and the
// text of InfoText on it when asked (its first '~' removed either way).
void KresliInfoPruh(int vpravo, int pozadi, bool sTextem);

// The editions' forms (panel/hlaseni_telvo.cpp). A type-1 text is wrapped
// only when it has 56 characters or more, after the first comma or '/' at
// position 48 or later, never at a blank. Clearing the message line leaves
// the information line and the hover's memory alone. The information line's
// bar ends at x 399 in every layout, green for the request kinds 0 and 1,
// else grey.
void HlaseniTelvo(std::string_view text, uint8_t typ);
void SmazHlaseniTelvo(uint8_t typ);
void KresliInfoRadekTelvo(uint8_t zobrazit);
