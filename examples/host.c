/* A host of the switch driver, as short as one can be: it starts the driver from the chip profile files, registers
 * its handlers, brings up a VLAN service on an uplink and sends a frame out of it.
 *
 *     host PROFILE_DIRECTORY
 *
 * The chip SDK reads its profile files from the working directory, so the program starts the driver there. It
 * prints each step and exits with 1 at the first one that fails. */
#include <oltswitch/oltswitch.h>

#include <stdio.h>
#include <string.h>
#include <unistd.h>

enum {
    UPLINK = 18,   /* the first uplink port of this main card on a chassis of device type 15 */
    VOLT = 0,      /* the vOLT that every uplink belongs to at first */
    VLAN = 100,    /* the service's VLAN, tagged on the uplink */
    PRIORITY = 10, /* of our handlers among the host's others */
    FRAME_LENGTH = 64,
};

/* Received frames. Runs on an SDK thread; it may call the driver, but this one only counts. */
static int on_frame(uint32_t volt_id, uint32_t unit, switch_rx_port_info_t* from, uint8_t* frame, int length, int cosq,
                    int tag_flag, int src_vlan, int port_type)
{
    (void)volt_id, (void)unit, (void)frame, (void)cosq, (void)tag_flag, (void)port_type;
    printf("frame of %d bytes from port %u, VLAN %d\n", length, (unsigned)from->log_port, src_vlan);
    return 0; /* let later handlers see it too */
}

/* Link changes. Runs on the link-polling task with the handler list locked: it must not call the driver. */
static int on_link(int unit, int log_port, int link_status)
{
    (void)unit;
    printf("port %d is %s\n", log_port, link_status ? "up" : "down");
    return 0;
}

/* Learned and aged addresses. Runs on an SDK thread with the handler list locked: it must not call the driver. */
static int on_addresses(int unit, switch_mac_info* records, int count)
{
    (void)unit, (void)records;
    printf("%d addresses learned or aged\n", count);
    return 0;
}

/* Prints the step and its status; nonzero when the status is a failure. */
static int failed(const char* step, int status)
{
    printf("%-32s %d\n", step, status);
    return status < 0;
}

/* An Ethernet frame to everyone in VLAN: broadcast, from a local address, with its VLAN tag in bytes 12 to 15. */
static void build_frame(uint8_t* frame)
{
    static const uint8_t header[] = {
        0xff, 0xff, 0xff,      0xff,        0xff, 0xff, /* destination */
        0x02, 0x00, 0x00,      0x00,        0x00, 0x01, /* source */
        0x81, 0x00, VLAN >> 8, VLAN & 0xff, 0x88, 0xb5, /* tag, and an experimental Ethertype */
    };
    memset(frame, 0, FRAME_LENGTH);
    memcpy(frame, header, sizeof header);
}

int main(int argc, char** argv)
{
    if (argc != 2 || chdir(argv[1]) != 0) {
        fprintf(stderr, "usage: %s PROFILE_DIRECTORY\n", argv[0]);
        return 2;
    }
    if (failed("switch_init", switch_init()) ||
        failed("register receive handler", hw_driver_register_rx_handler(0, on_frame, PRIORITY)) ||
        failed("register link handler", hw_driver_register_link_handler(0, on_link, PRIORITY)) ||
        failed("register address handler", hw_driver_register_l2_handler(0, on_addresses, PRIORITY, 1))) {
        return 1;
    }

    if (failed("uplink work mode",
               hw_driver_set_port_work_mode(0, UPLINK, SWITCH_PORT_TYPE_LOGIC, SWITCH_WORK_MODE_XFI, 1)) ||
        failed("uplink in vOLT", hw_driver_volt_obj_add(VOLT, UPLINK)) ||
        failed("create VLAN", hw_driver_create_vlan(0, VLAN)) ||
        failed("uplink in VLAN, tagged", hw_driver_add_port_vlan(0, UPLINK, SWITCH_PORT_TYPE_LOGIC, VLAN, 1)) ||
        failed("uplink enabled", hw_driver_set_port_enable(0, UPLINK, SWITCH_PORT_TYPE_LOGIC, 1))) {
        return 1;
    }

    uint8_t frame[FRAME_LENGTH];
    build_frame(frame);
    if (failed("send frame",
               hw_driver_send_pkt_to_port(0, UPLINK, SWITCH_PORT_TYPE_LOGIC, VLAN, 0, frame, FRAME_LENGTH))) {
        return 1;
    }
    return 0;
}
