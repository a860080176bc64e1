// Driving the null backend: what an input script line does, callable from
// tests. Only valid on the null backend.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app.h"

namespace plat::drive {

// Opens the null backend with these script lines, as a program started with
// SIM_SCRIPT opens it (for tests of the script's timeline; app::Run then
// runs the script). The application state is reset as by InitForTests.
void StartScript(std::vector<std::string> lines);

// Lets ms milliseconds of virtual time pass: delivers queued input and fires
// every timer that falls due, in order of due time (equal times in creation
// order). Returns early when the application terminates.
void Wait(int64_t ms);
// Queues a click (button down and up) at client coordinates; it is delivered
// at the next pump or wait.
void Click(int x, int y, MouseButton b = MouseButton::Left, unsigned shift = 0);
// A press or a release alone, the cursor moved there first; a Move between
// them is a drag (the moves carry the held button).
void MouseDown(int x, int y, MouseButton b = MouseButton::Left, unsigned shift = 0);
void MouseUp(int x, int y, MouseButton b = MouseButton::Left, unsigned shift = 0);
void Move(int x, int y);
// Turns the wheel at (x, y), the cursor moved there first: notches positive
// toward the user, negative away.
void Wheel(int x, int y, int notches);
// Queues a key press (down and up) with a Windows virtual-key number; a key
// that types a character also sends that character.
void Key(uint16_t vk, unsigned shift = 0);
// Queues the characters of a text (code page 1250) for the focused control.
void Type(std::string_view cp1250);
// Writes what the window shows (canvas with the controls over it) as a
// 24-bit BMP.
bool Shot(std::string_view path);
// Asks to close the main window, as a window manager does (at the next pump
// or wait); the sink's CloseRequested decides.
void Close();
// Called each time the program shows the window from inside a handler
// (app::Repaint), until the application is reset: a test takes its shot of
// that moment there.
void OnRepaint(std::function<void()> hook);
// Moves focus away and back: the main window is deactivated and activated
// (at the next pump or wait).
void Reactivate();

// Parses a key name (F2, SPACE, ENTER, ESC, TAB, BACK, A..Z, 0..9, LEFT,
// CAPSLOCK, NUMPAD0, ... in any case) or a decimal virtual-key number of two
// or more digits; 0 when it is neither. A single digit is the digit's key.
uint16_t KeyCode(std::string_view name);

// Runs one script line ("wait" lets the time pass at once); false with a
// message on a bad line.
bool ScriptLine(std::string_view line, std::string* error);

}  // namespace plat::drive
