#include "core/model/chip_tables.h"

#include "base/check.h"
#include "base/report.h"

#include <ctc/dkit.h>
#include <oltswitch/status.h>

#include <cstring>

namespace {

constexpr const char kWriteCall[] = "ctc_dkit_write_table(0, &table_info)";

/// Writes `value` into one field of one entry of a chip table of the local chip.
int write_field(const char* table, const char* field, uint32_t index, uint32_t value)
{
    char table_name[CTC_DKIT_NAME_SIZE] = {};
    char field_name[CTC_DKIT_NAME_SIZE] = {};
    std::strncpy(table_name, table, sizeof table_name - 1);
    std::strncpy(field_name, field, sizeof field_name - 1);
    ctc_dkit_table_info table_info{};
    table_info.table_name = table_name;
    table_info.field_name = field_name;
    table_info.index = index;
    table_info.value[0] = value;
    return ctc_dkit_write_table(0, &table_info);
}

/// A write whose failure ends the operation.
int write_or_fail(const char* table, const char* field, uint32_t index, uint32_t value, Site site = Site::here())
{
    return fatal_if_failed(write_field(table, field, index, value), kWriteCall, site);
}

/// A write whose failure is only reported.
void write_and_note(const char* table, const char* field, uint32_t index, uint32_t value, Site site = Site::here())
{
    noted_if_failed(Report::error, write_field(table, field, index, value), kWriteCall, site);
}

constexpr uint32_t kOn = 1;
constexpr uint32_t kOff = 0;
constexpr uint32_t kMuxPortTypeAddVlan = 2;

constexpr uint32_t flag(bool set)
{
    return set ? kOn : kOff;
}

} // namespace

int switch_ctc_set_lport_stp_en(uint32_t /*unit*/, uint32_t lport, uint32_t enable)
{
    write_and_note("dssrcport", "stpdisable", lport, flag(enable != kOn));
    write_and_note("dsdestport", "stpchecken", lport, flag(enable == kOn));
    return SWITCH_E_NONE;
}

int switch_ctc_set_lport_stag_operation_dis(uint32_t /*unit*/, uint32_t lport, uint32_t disable)
{
    CHECK_RANGE(disable, 0, 1);
    TRY(write_or_fail("dsdestport", "stagOperationDisable", lport, disable));
    return SWITCH_E_NONE;
}

int switch_ctc_set_int_lport_egress_add_mux_vlan_en(uint32_t /*unit*/, uint32_t lport, uint32_t enable)
{
    CHECK_RANGE(enable, 0, 1);
    TRY(write_or_fail("dsdestport", "muxPortType", lport, enable == kOn ? kMuxPortTypeAddVlan : kOff));
    return SWITCH_E_NONE;
}

int switch_ctc_pim_tx_fix()
{
    write_and_note("iperoutectl", "ipOptionsEscapeDisable", 0, kOn);
    write_and_note("IpeLkupMgrReserved2", "reserved", 0, kOff);
    return SWITCH_E_NONE;
}

int switch_ctc_set_pkt_len_check_ignore(uint32_t value)
{
    TRY(write_or_fail("ParserLayer4AppCtl", "layer4ParserLengthErrorIgnore", 0, value));
    return SWITCH_E_NONE;
}

int switch_set_ip_head_error_forward(uint32_t enable)
{
    TRY(write_or_fail("IpeIntfMapperCtl", "ipHeaderErrorDiscard", 0, flag(enable != kOn)));
    return SWITCH_E_NONE;
}

int switch_ctc_set_global_learn_enable(uint32_t unit, uint32_t enable)
{
    REPORT(param, "unit %d enable %d\n\r", static_cast<int32_t>(unit), static_cast<int32_t>(enable));
    CHECK_RANGE(enable, 0, 1);
    TRY(write_or_fail("IpeLookupCtl", "fdbFlushLearningDisable", 0, flag(enable == kOff)));
    return SWITCH_E_NONE;
}
