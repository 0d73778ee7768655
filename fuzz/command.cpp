// Command lines: the fuzzer's text, a few lines of it, typed at the operator's console of a started card.
#include "host/command_set.h"
#include "host/shell.h"
#include "quiet.h"
#include "support/boot.h"

#include <algorithm>
#include <string_view>

namespace {

/// Enough for one command to set up what the next one meets.
constexpr int kMostLines = 4;

const host::CommandSet& commands()
{
    static const host::CommandSet installed(host::installed_commands);
    return installed;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    boot();
    commands();
    drop_console_output();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int line = 0; line < kMostLines && !text.empty(); ++line) {
        const size_t end = std::min(text.find('\n'), text.size());
        host::Terminal terminal;
        host::Shell(commands(), terminal).run(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return 0;
}
