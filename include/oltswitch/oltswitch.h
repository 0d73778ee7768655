/* The switch driver of the switching card: everything that a host can call.
 *
 * Call switch_init once; after it the hw_driver_* entries may be called from any thread. Unless its comment says
 * otherwise an entry holds the driver lock while it works, returns a status of status.h and reports a failure on
 * the console. `unit` is always 0. Of a VLAN id only the low 16 bits count. */
#pragma once

#include <oltswitch/acl.h>
#include <oltswitch/card.h>
#include <oltswitch/classify.h>
#include <oltswitch/commands.h>
#include <oltswitch/controls.h>
#include <oltswitch/debug.h>
#include <oltswitch/erps.h>
#include <oltswitch/fdb.h>
#include <oltswitch/l3.h>
#include <oltswitch/learning.h>
#include <oltswitch/link.h>
#include <oltswitch/mirror.h>
#include <oltswitch/mpls.h>
#include <oltswitch/multicast.h>
#include <oltswitch/oam.h>
#include <oltswitch/packet.h>
#include <oltswitch/port.h>
#include <oltswitch/port_identity.h>
#include <oltswitch/pppoe.h>
#include <oltswitch/qos.h>
#include <oltswitch/robo.h>
#include <oltswitch/security.h>
#include <oltswitch/startup.h>
#include <oltswitch/stats.h>
#include <oltswitch/status.h>
#include <oltswitch/stp.h>
#include <oltswitch/timing.h>
#include <oltswitch/trunk.h>
#include <oltswitch/types.h>
#include <oltswitch/vlan.h>
#include <oltswitch/volt.h>
#include <oltswitch/vxlan.h>
