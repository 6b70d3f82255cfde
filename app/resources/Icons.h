#pragma once

// Macros, because the resource compiler reads this file too.
#define ICON_PROGRAM 1
#define ICON_RECORD 2
#define ICON_STOP 3
