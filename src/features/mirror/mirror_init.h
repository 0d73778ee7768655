// The start-up step of mirroring.
#pragma once

/// Empties the PON-tag mirror list and sets up the remote-mirror loop port (its failure is reported). Always 0.
int switch_ctc_mirror_init();
