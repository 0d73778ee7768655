/*
 * Writes two ingress SCL settings of a gport through the SDK: a default action that discards, and
 * the class for one SCL lookup. Setting and deleting the class both fill their record with
 * volt_class_property, so they address the same lookup and direction, and a delete replaces what a
 * set wrote.
 */
#include "core/model/port_scl.h"

#include "base/bytes.h"
#include "base/report.h"

#include <ctc/port.h>
#include <ctc/scl.h>

namespace {

constexpr uint8_t kVoltClassLookup = 1;
constexpr uint8_t kIngress = 0;

ctc_port_scl_property_t volt_class_property(bool enable, uint32_t class_id)
{
    return {.scl_id = kVoltClassLookup,
            .direction = kIngress,
            .hash_type = CTC_PORT_IGS_SCL_HASH_TYPE_PORT_SVLAN,
            .class_id_en = static_cast<uint8_t>(enable ? 1 : 0),
            .class_id = low16(class_id)};
}

} // namespace

int switch_ctc_scl_default_action_drop_set(uint32_t gport)
{
    const ctc_scl_default_action_t action{.gport = gport, .ingress_action_flag = CTC_SCL_IGS_ACTION_FLAG_DISCARD};
    return ctc_scl_set_default_action(&action);
}

int switch_ctc_volt_port_scl_key_set(uint32_t gport, uint32_t class_id)
{
    TRACE(volt, "set port(0x%04x) scl key class(%d)\r\n", gport, static_cast<int>(class_id));
    // Class 0 passed here still leaves the class enabled, as for a newly bound uplink; only
    // switch_ctc_volt_port_scl_key_del clears the enable flag.
    const ctc_port_scl_property_t property = volt_class_property(true, class_id);
    const int status = ctc_port_set_scl_property(gport, &property);
    if (status < 0) {
        REPORT(volt, "Failed! rv=%d, gport_id=0x%04x, class_id=%d\r\n", status, gport, static_cast<int>(class_id));
    }
    return status;
}

int switch_ctc_volt_port_scl_key_del(uint32_t gport)
{
    TRACE(volt, "delete port(0x%04x) scl key\r\n", gport);
    const ctc_port_scl_property_t property = volt_class_property(false, kNoVoltClass);
    const int status = ctc_port_set_scl_property(gport, &property);
    if (status < 0) {
        REPORT(volt, "Failed! rv=%d, gport_id=0x%04x\r\n", status, gport);
    }
    return status;
}
