// Consent between neighbouring stations: what the panel asks of the consent
// logic when it draws a consent box.
#pragma once

// True when the request of consent box i may be shown now: the sections of
// its line track in the box's direction are free and the track is not
// occupied.
bool MaZobrazitZadostSouhlasu(long souhlas);
