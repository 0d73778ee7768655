#!/bin/sh
# Fails when a function or object that the public headers declare is not exported by the library, or when the
# library exports a name that no public header declares: the headers are what a host links against.
#
#     exports_match_headers.sh CC NM LIBRARY INCLUDE_DIR
set -eu

cc=$1
nm=$2
library=$3
include=$4

# The headers as C sees them, with the bodies of records and enumerations dropped; then every statement that
# declares a function (the name before its first parenthesis) or an extern object.
declared=$(echo '#include <oltswitch/oltswitch.h>' | "$cc" -std=c11 -E -P -I"$include" -x c - | awk '
    { text = text " " $0 }
    END {
        depth = 0; flat = ""
        for (i = 1; i <= length(text); i++) {
            c = substr(text, i, 1)
            if (c == "{") { depth++; continue }
            if (c == "}") { depth--; continue }
            if (depth == 0) flat = flat c
        }
        count = split(flat, statements, ";")
        for (s = 1; s <= count; s++) {
            statement = statements[s]
            if (statement ~ /(^|[^A-Za-z0-9_])typedef[^A-Za-z0-9_]/) continue
            if (statement ~ /(^|[^A-Za-z0-9_])extern[^A-Za-z0-9_]/) {
                sub(/\[[^]]*\][ ]*$/, "", statement)
                if (match(statement, /[A-Za-z_][A-Za-z0-9_]*[ ]*$/)) {
                    name = substr(statement, RSTART, RLENGTH); sub(/[ ]+$/, "", name); print name
                }
                continue
            }
            open = index(statement, "(")
            if (open == 0) continue
            head = substr(statement, 1, open - 1)
            if (match(head, /[A-Za-z_][A-Za-z0-9_]*[ ]*$/)) {
                name = substr(head, RSTART, RLENGTH); sub(/[ ]+$/, "", name); print name
            }
        }
    }' | sort -u)
exported=$("$nm" -D --defined-only "$library" | awk '{ print $NF }' | sort -u)

# An empty list would match everything below.
if [ "$(echo "$declared" | wc -l)" -lt 100 ] || [ "$(echo "$exported" | wc -l)" -lt 100 ]; then
    echo "too few names were read from $include or $library" >&2
    exit 1
fi

status=0
missing=$(echo "$declared" | grep -vxF "$exported" || true)
if [ -n "$missing" ]; then
    echo "declared but not exported:" $missing >&2
    status=1
fi
undeclared=$(echo "$exported" | grep -vxF "$declared" || true)
if [ -n "$undeclared" ]; then
    echo "exported but declared in no public header:" $undeclared >&2
    status=1
fi
exit $status
