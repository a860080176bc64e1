// The station step that works the command queues. Each tick serves five
// stations in turn (FrontyStanicTik, interlocking/kroky.h): a station's timed
// cancels run, its crossings' queue-demand marks are kept, and the head of
// its queue (the first two commands in mode 'K') is tested, checked against
// the timetable, prepared by throwing its turnouts and, once they lie, set.
// A command leaves the queue only when all its routes are set.
#pragma once

#include <cstdint>

// One station's step; `bezPrejezdu` skips the crossings' demand marks.
void ProvedFrontuStanice(char pismeno, int bezPrejezdu);
// The step of both; with `predPrestavit` a command that cannot be set yet
// has the turnouts of its first failing route and of the routes after it
// thrown ahead (outside mode 'K').
void ProvedFrontuStaniceDle(char pismeno, int bezPrejezdu, bool predPrestavit);
// The editions' step (fronty_telvo.cpp): every route of a command is
// tested before any turnout moves, so a command that cannot be set throws
// nothing.
void ProvedFrontuStaniceTelvo(char pismeno, int bezPrejezdu);
// The station's three timed cancels, at most once per clock value.
void ProvedCasovaRuseni(char pismeno);
// Clears the queue-demand mark of the station's crossings while its queue
// holds no command.
void ZrusPriznakyPrejezduStanice(char pismeno);
