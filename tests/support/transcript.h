// Command transcripts: a file of typed lines, each followed by what the operator sees.
//
//     # A comment; blank lines are ignored too.
//     $ set port-work-mode port 18 mode 10gkr count 1
//     > mode = xlg;\r\n
//     > port = 0x12;\r\n
//     | Error: N line,N\r\n
//     ! cl_del_qos_cmd returned -1
//     @ cl_del_qos_cmd 0 param 5 action drop
//
// "$ " runs a line through the host's shell on a terminal of its own; "@ " calls the handler of the installed
// record named first with the other words as its argv, as no typed line could. The "> " lines that follow are what that
// terminal shows and the "| " lines what the console shows, each written with the escapes \r \n \t \\ and \xHH and
// joined without the file's line breaks. Source line numbers on the console read as N (see console_of). A command
// without "| " lines does not check the console; a lone "|" says that it prints nothing there. "! " is what the
// shell says went wrong (a line that runs no command, or a handler that does not return 0); without it nothing
// may go wrong. After every command the calling thread holds no lock.
#pragma once

#include <string>

/// Runs the transcript `tests/entry/cli/transcripts/<name>.txt` and fails the test at each line that differs.
void run_transcript(const std::string& name);
