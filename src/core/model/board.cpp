#include "core/model/board.h"

#include "base/report.h"

#include <host/system.h>

#include <cstring>

uint32_t g_olt_hardver;
uint32_t g_olt_ex_hardver;

namespace {

constexpr int kVersionTextSize = 100;
using VersionText = char[kVersionTextSize];

constexpr const char kBoardCode[] = "PLM7.414.526";

void make_reference(VersionText text, const char* revision)
{
    std::memset(text, 0, kVersionTextSize);
    std::strcat(std::strcpy(text, kBoardCode), revision);
}

} // namespace

int switch_get_olt_hardver()
{
    VersionText ver_r1b;
    VersionText ver_r2a;
    VersionText ver_tr2b;
    make_reference(ver_r1b, "R1B");
    make_reference(ver_r2a, "R2A");
    make_reference(ver_tr2b, "TR2B");

    g_olt_hardver = SWITCH_OLT_HARDVER_R2A;
    // One byte beyond what the host may write keeps the answer a string, whatever the host wrote.
    char answer[kVersionTextSize + 1]{};
    get_core_card_hardware_version(answer, kVersionTextSize);

    if (std::strncmp(answer, ver_r1b, kVersionTextSize) == 0) {
        g_olt_hardver = SWITCH_OLT_HARDVER_R1B;
    } else if (std::strncmp(answer, ver_r2a, kVersionTextSize) == 0) {
        g_olt_hardver = SWITCH_OLT_HARDVER_R2A;
    } else if (std::strncmp(answer, ver_tr2b, kVersionTextSize) == 0) {
        g_olt_ex_hardver = SWITCH_OLT_EX_HARDVER_TR2B;
    }
    REPORT(volt, "hardver = %d\r\n", static_cast<int>(g_olt_hardver));
    REPORT(volt, "ver_r1b = %s\r\nver_r2a = %s\r\nver = %s\r\n", ver_r1b, ver_r2a, answer);
    return 0;
}
