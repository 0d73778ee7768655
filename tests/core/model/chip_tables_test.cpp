/*
 * Checks what the chip table setters store by reading the fields back from chip::table_fields. The
 * first test calls no setter, so it relies on the Card fixture having run start-up. The others
 * call setters with accepted values, refused values and writes made to fail through chip::fail,
 * then compare the return code, the console text and the stored fields.
 */
#include "chip/dkit.h"
#include "core/model/chip_tables.h"
#include "support/card.h"

#include <oltswitch/learning.h>
#include <oltswitch/status.h>

namespace {

class ChipTables : public Card {
protected:
    static uint32_t field(const char* table, const char* name, uint32_t index = 0)
    {
        return chip::table_fields.at({table, name, index});
    }
};

TEST_F(ChipTables, StartUpSetsLengthChecksHeaderErrorsAndPim)
{
    EXPECT_EQ(field("ParserLayer4AppCtl", "layer4ParserLengthErrorIgnore"), 0xFFFFU);
    EXPECT_EQ(field("IpeIntfMapperCtl", "ipHeaderErrorDiscard"), 0U);
    EXPECT_EQ(field("iperoutectl", "ipOptionsEscapeDisable"), 1U);
    EXPECT_EQ(field("IpeLkupMgrReserved2", "reserved"), 0U);
}

TEST_F(ChipTables, FlagsAreWrittenAsTheChipWantsThem)
{
    // One flag lands in two tables with opposite senses: 0 stores stpdisable 1 and stpchecken 0,
    // and 1 stores the reverse. Both fields must move together for the port.
    EXPECT_EQ(switch_ctc_set_lport_stp_en(0, 300, 0), 0);
    EXPECT_EQ(field("dssrcport", "stpdisable", 300), 1U);
    EXPECT_EQ(field("dsdestport", "stpchecken", 300), 0U);
    EXPECT_EQ(switch_ctc_set_lport_stp_en(0, 300, 1), 0);
    EXPECT_EQ(field("dssrcport", "stpdisable", 300), 0U);
    EXPECT_EQ(field("dsdestport", "stpchecken", 300), 1U);

    // This setter has no upper limit of 1: 7 is accepted and the one-bit field holds 1.
    EXPECT_EQ(switch_set_ip_head_error_forward(7), 0);
    EXPECT_EQ(field("IpeIntfMapperCtl", "ipHeaderErrorDiscard"), 1U);
    // The flag is not copied as it is: 1 is stored as muxPortType 2.
    EXPECT_EQ(switch_ctc_set_int_lport_egress_add_mux_vlan_en(0, 60, 1), 0);
    EXPECT_EQ(field("dsdestport", "muxPortType", 60), 2U);

    EXPECT_EQ(hw_driver_vlan_set_global_learn_enable(0, 0), 0);
    EXPECT_EQ(field("IpeLookupCtl", "fdbFlushLearningDisable"), 1U);
    EXPECT_EQ(hw_driver_vlan_set_global_learn_enable(0, 1), 0);
    EXPECT_EQ(field("IpeLookupCtl", "fdbFlushLearningDisable"), 0U);
}

TEST_F(ChipTables, EachOneBitSettingTakesZeroAndOneAndRefusesTwo)
{
    using Setter = int (*)(uint32_t);
    const struct {
        const char* name;
        Setter set;
        const char* table;
        const char* field;
        uint32_t index;
        uint32_t written[2]; // for 0 and for 1
    } settings[] = {
        {"disable",
         [](uint32_t v) { return switch_ctc_set_lport_stag_operation_dis(0, 5, v); },
         "dsdestport",
         "stagOperationDisable",
         5,
         {0, 1}},
        {"enable",
         [](uint32_t v) { return switch_ctc_set_int_lport_egress_add_mux_vlan_en(0, 60, v); },
         "dsdestport",
         "muxPortType",
         60,
         {0, 2}},
        {"enable",
         [](uint32_t v) { return hw_driver_vlan_set_global_learn_enable(0, v); },
         "IpeLookupCtl",
         "fdbFlushLearningDisable",
         0,
         {1, 0}},
    };
    for (const auto& s : settings) {
        // The value doubles as the index into written, so learning enable 1 expects written[1],
        // which is 0 because the field is a disable bit.
        for (const uint32_t value : {1U, 0U}) {
            ASSERT_EQ(s.set(value), 0) << s.field << value;
            EXPECT_EQ(field(s.table, s.field, s.index), s.written[value]) << s.field << value;
        }
        // Taken after the accepted writes, so that any difference found later can only come from
        // the refused 2.
        const chip::Snapshot before = chip::snapshot();
        EXPECT_THAT(console_of([&] { EXPECT_EQ(s.set(2), SWITCH_E_PARAM) << s.field; }),
                    HasSubstr(std::string(s.name) + "(2)>1(1)\r\n"));
        EXPECT_THAT(chip::changed_since(before), IsEmpty()) << s.field;
    }
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_ctc_set_lport_stag_operation_dis(0, 5, 2), SWITCH_E_PARAM); }),
              "Error: switch_ctc_set_lport_stag_operation_dis line,N\r\ndisable(2)>1(1)\r\n");
}

TEST_F(ChipTables, FailedWritesAreReportedAsTheirKindWants)
{
    // The last argument picks which call fails. Failing the first and the second shows that the
    // second write is still tried after the first one failed, and that the function returns 0
    // after reporting both.
    chip::fail("ctc_dkit_write_table", CTC_E_HW_FAIL, 1);
    chip::fail("ctc_dkit_write_table", CTC_E_HW_FAIL, 2);
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_ctc_pim_tx_fix(), 0); }),
              "Error: switch_ctc_pim_tx_fix line,N\r\nctc_dkit_write_table(0, &table_info)=-29000 " +
                  std::string(ctc_get_error_desc(CTC_E_HW_FAIL)) + "\r\n" +
                  "Error: switch_ctc_pim_tx_fix line,N\r\nctc_dkit_write_table(0, &table_info)=-29000 " +
                  ctc_get_error_desc(CTC_E_HW_FAIL) + "\r\n");

    // Here the chip's error does reach the caller, and the field keeps its start-up value 0xFFFF
    // instead of 3.
    chip::fail("ctc_dkit_write_table");
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_set_pkt_len_check_ignore(3), CTC_E_HW_FAIL); }),
                HasSubstr("ctc_dkit_write_table(0, &table_info) ret=-29000"));
    EXPECT_EQ(field("ParserLayer4AppCtl", "layer4ParserLengthErrorIgnore"), 0xFFFFU);

    // Only the next write fails, and that is the one to dssrcport. The dsdestport write still goes
    // through and the setter returns 0, so a caller cannot tell from the result that one half is
    // absent.
    chip::fail("ctc_dkit_write_table");
    EXPECT_EQ(switch_ctc_set_lport_stp_en(0, 9, 0), 0);
    EXPECT_FALSE(chip::table_fields.contains({"dssrcport", "stpdisable", 9}));
    EXPECT_EQ(field("dsdestport", "stpchecken", 9), 0U);
}

} // namespace
