// Letting the window process its pending messages from inside a handler.
#pragma once

// Three rounds of message processing: input, due timers and script lines.
void ZpracujZpravy();
