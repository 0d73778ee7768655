/* Starting the driver. There is no shutdown: it runs until the process ends. */
#pragma once

#include <oltswitch/types.h>

OLTSWITCH_BEGIN_DECLS

/* Brings up the chip SDK from the profile files of the working directory, then the whole driver. Call it once,
 * before anything else. Returns 0, SWITCH_E_INTERNAL when the host gives no mutex, or the code of a failed SDK
 * bring-up; after a failure the driver must not be used. A later step that fails reports itself on the console
 * and does not stop the start-up. */
int switch_init(void);

/* A version text for the host to fill. The driver only prints it. */
extern char g_switch_version[30];

/* Prints g_switch_version as a line and returns the number of characters printed. */
int switch_show_version(void);

OLTSWITCH_END_DECLS
