#include "support/card.h"
#include "support/transcript.h"

namespace {

using Transcript = Card;

TEST_F(Transcript, Ports)
{
    run_transcript("ports");
}

TEST_F(Transcript, Rules)
{
    run_transcript("rules");
}

TEST_F(Transcript, Fdb)
{
    run_transcript("fdb");
}

TEST_F(Transcript, L3)
{
    run_transcript("l3");
}

TEST_F(Transcript, Volt)
{
    run_transcript("volt");
}

TEST_F(Transcript, Links)
{
    run_transcript("links");
}

TEST_F(Transcript, Colour)
{
    run_transcript("colour");
}

TEST_F(Transcript, VoltVlans)
{
    run_transcript("volt_vlans");
}

TEST_F(Transcript, PtagMirror)
{
    run_transcript("ptag_mirror");
}

TEST_F(Transcript, AntiAttack)
{
    run_transcript("anti_attack");
}

TEST_F(Transcript, Expansion)
{
    run_transcript("expansion");
}

TEST_F(Transcript, MacDepth)
{
    run_transcript("mac_depth");
}

TEST_F(Transcript, Lookups)
{
    run_transcript("lookups");
}

TEST_F(Transcript, Mpls)
{
    run_transcript("mpls");
}

TEST_F(Transcript, L2vpn)
{
    run_transcript("l2vpn");
}

TEST_F(Transcript, IpMulticast)
{
    run_transcript("ip_multicast");
}

TEST_F(Transcript, Bfd)
{
    run_transcript("bfd");
}

TEST_F(Transcript, QosModes)
{
    run_transcript("qos_modes");
}

TEST_F(Transcript, Policer)
{
    run_transcript("policer");
}

TEST_F(Transcript, LoadTests)
{
    run_transcript("load_tests");
}

TEST_F(Transcript, SlotTablesShow)
{
    run_transcript("slot_tables_show");
}

TEST_F(Transcript, VendorCli)
{
    run_transcript("vendor_cli");
}

TEST_F(Transcript, TestTx)
{
    run_transcript("test_tx");
}

TEST_F(Transcript, TrapRuleTests)
{
    run_transcript("trap_rule_tests");
}

TEST_F(Transcript, TrunkCard)
{
    run_transcript("trunk_card");
}

TEST_F(Transcript, CpuPackets)
{
    run_transcript("cpu_packets");
}

TEST_F(Transcript, Limits)
{
    run_transcript("limits");
}

TEST_F(Transcript, VlanStats)
{
    run_transcript("vlan_stats");
}

TEST_F(Transcript, ChipTests)
{
    run_transcript("chip_tests");
}

TEST_F(Transcript, Qinq)
{
    run_transcript("qinq");
}

TEST_F(Transcript, RemoteMirror)
{
    run_transcript("remote_mirror");
}

TEST_F(Transcript, Vxlan)
{
    run_transcript("vxlan");
}

} // namespace
