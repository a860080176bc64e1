// Static marks of the plan that the topology places once: vertical ticks,
// small boxes, horizontal dashes, bracket and diagonal marks, captions, and
// the chains of background lines that follow track pieces and sections.
#pragma once

// A vertical tick in grey.
void KresliSvislouZnacku(long i);
// A small box in colour 6 (smaller in area "02").
void KresliRamecek(long i);
// A horizontal dash 30 pixels long in colour 6.
void KresliVodorovnouZnacku(long i);
// A bracket or diagonal mark in colour 6 chosen by the arrow's letter: 'D'
// and 'U' horizontal brackets, 'L' and 'P' vertical ones, 'K' and 'M' a
// falling diagonal, 'S' and 'T' a rising one; other letters draw nothing.
void KresliSipku(long i);
// A caption in grey.
void KresliNapis(long i);
// Draws background line j and every line chained after it in the colour and
// stores the colour in each. A chain is followed once: it ends at a line
// already drawn by this call or at a number that names no line.
void KresliRetezCar(long cara, int barva);
