// The FDB listing commands: by port, by port and VLAN, by vOLT VLAN, by MAC, static entries and all entries, each
// with the words "count" for the count alone, "volt_id <n>" for one vOLT and "hw" for the chip's table.
#include "entry/cli/command.h"
#include "features/fdb/listings_show.h"

#include <oltswitch/commands.h>

#include <optional>

namespace {

constexpr int32_t kEveryVolt = -1;

/// The help of the listings. The comma between its last two parts is a full-width one, in the host's encoding.
#define FDB_LISTING_HELP(what, fixed_words)                                                                            \
    "show info\r\nshow fdb entry.\r\nshow fdb entry by " what ".\r\n" fixed_words                                      \
    ": Choose whether to print details.\r\n: volt id\r\n: volt id\r\n: default is software_list\xA3\xAC"               \
    "typing hw for hardware_list"

#define FDB_PORT_LISTING_HELP(fixed_words)                                                                             \
    "show info\r\nshow fdb entry.\r\nshow fdb entry by port.\r\n" fixed_words                                          \
    ": Choose whether to print details.\r\n: volt id: volt id: default is software_list\xA3\xAC"                       \
    "typing hw for hardware_list"

struct Options {
    bool count = false;
    int32_t volt = kEveryVolt;
    uint32_t hw = 0;
};

/// The option words, from word `first` on; other words are passed over.
Options options_of(const cli::Words& words, int first)
{
    Options options;
    for (int index = first; index < words.count(); ++index) {
        if (words.is(index, "count")) {
            options.count = true;
        } else if (words.is(index, "volt_id") && words.has(index + 1)) {
            options.volt = static_cast<int32_t>(words.number(index + 1));
        } else if (words.is(index, "hw")) {
            options.hw = 1;
        }
    }
    return options;
}

/// Frames a listing with empty lines; `listing(options)` calls the show or its count twin.
template <typename Listing>
int framed(Terminal* vty, const cli::Words& words, int first_option, Listing listing)
{
    const Options options = options_of(words, first_option);
    print_to(vty, "\r\n");
    cli::locked([&] { return listing(options); });
    return cli::end_line(vty);
}

} // namespace

COMMAND(cl_show_fdb_entry_by_port_fdb_cmd, cl_show_fdb_entry_by_port_fdb_func,
        "show l2-fdb by-port <portid> <type> {[count]}*1 {[volt_id] [<0-7>]}*1 {[hw]}*1",
        FDB_PORT_LISTING_HELP(": port id\r\n: 0-logical port 1-trunk 2-gport\r\n"))
{
    const uint32_t port = words.number(0);
    const uint32_t type = words.number(1);
    return framed(vty, words, 1, [&](const Options& o) {
        return o.count ? switch_ctc_show_fdb_count_entry_by_port(cli::kUnit, port, type, vty, o.volt, o.hw)
                       : switch_ctc_show_fdb_entry_by_port(cli::kUnit, port, type, vty, o.volt, o.hw);
    });
}

COMMAND(cl_show_fdb_entry_by_vlan_fdb_cmd, cl_show_fdb_entry_by_vlan_fdb_func,
        "show l2-fdb by-vlan <vid> {[count]}*1 {[volt_id] [<0-7>]}*1 {[hw]}*1", FDB_LISTING_HELP("vlan", "<vid>\r\n"))
{
    const uint32_t vid = words.number(0);
    return framed(vty, words, 1, [&](const Options& o) {
        return o.count ? switch_ctc_show_fdb_count_entry_by_volt_vlan(cli::kUnit, o.volt, vid, vty, o.hw)
                       : switch_ctc_show_fdb_entry_by_volt_vlan(cli::kUnit, o.volt, vid, vty, o.hw);
    });
}

COMMAND(cl_show_fdb_entry_by_mac_fdb_cmd, cl_show_fdb_entry_by_mac_fdb_func,
        "show l2-fdb by-mac <MAC> {[count]}*1 {[volt_id] [<0-7>]}*1 {[hw]}*1", FDB_LISTING_HELP("mac", "<mac>\r\n"))
{
    const std::optional<Mac> mac = words.mac(0);
    if (!mac) {
        return cli::refuse_mac(vty);
    }
    return framed(vty, words, 1, [&](const Options& o) {
        return o.count ? switch_ctc_show_fdb_count_entry_by_mac(cli::kUnit, mac->data(), vty, o.volt, o.hw)
                       : switch_ctc_show_fdb_entry_by_mac(cli::kUnit, mac->data(), vty, o.volt, o.hw);
    });
}

COMMAND(cl_show_fdb_entry_by_static_fdb_cmd, cl_show_fdb_entry_by_static_fdb_func,
        "show l2-fdb by-static {[count]}*1 {[volt_id] [<0-7>]}*1 {[hw]}*1", FDB_LISTING_HELP("static", ""))
{
    return framed(vty, words, 0, [&](const Options& o) {
        return o.count ? switch_ctc_show_static_fdb_count_entry(cli::kUnit, vty, o.volt, o.hw)
                       : switch_ctc_show_static_fdb_entry(cli::kUnit, vty, o.volt, o.hw);
    });
}

COMMAND(cl_show_fdb_entry_by_port_vlan_fdb_cmd, cl_show_fdb_entry_by_port_vlan_fdb_func,
        "show l2-fdb by_port-vlan <portid> <type> <vid> {[count]}*1 {[volt_id] [<0-7>]}*1 {[hw]}*1",
        FDB_PORT_LISTING_HELP(": port id\r\n: 0-logical port 1-trunk 2-gport\r\n: vlan id\r\n"))
{
    const uint32_t port = words.number(0);
    const uint32_t type = words.number(1);
    const uint32_t vid = words.number(2);
    return framed(vty, words, 2, [&](const Options& o) {
        return o.count ? switch_ctc_show_fdb_count_entry_by_port_vlan(cli::kUnit, port, type, vty, vid, o.volt, o.hw)
                       : switch_ctc_show_fdb_entry_by_port_vlan(cli::kUnit, port, type, vty, vid, o.volt, o.hw);
    });
}

COMMAND(cl_show_fdb_entry_by_all_fdb_cmd, cl_show_fdb_entry_by_all_fdb_func,
        "show l2-fdb by-all {[count]}*1 {[volt_id] [<0-7>]}*1 {[hw]}*1",
        "show info\r\nshow fdb-count entry.\r\nshow fdb-count entry by all.\r\n: Choose whether to print details.\r\n"
        ": volt id\r\n: volt id\r\n: default is software_list\xA3\xAC"
        "typing hw for hardware_list")
{
    return framed(vty, words, 0, [&](const Options& o) {
        return o.count ? switch_ctc_show_all_fdb_count_entry(cli::kUnit, vty, o.volt, o.hw)
                       : switch_ctc_show_all_fdb_entry(cli::kUnit, vty, o.volt, o.hw);
    });
}
