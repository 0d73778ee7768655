#!/bin/sh
# Fails when the library needs a shared library whose name the extended regular expression ALLOWED does not match
# as a whole: on a card the driver finds the chip SDK and the system's own libraries, and nothing else.
#
#     needs_only.sh READELF LIBRARY ALLOWED
set -eu

readelf=$1
library=$2
allowed=$3

needed=$("$readelf" -d "$library" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
if [ -z "$needed" ]; then
    echo "$library: no needed library could be read" >&2
    exit 1
fi
if unexpected=$(echo "$needed" | grep -vxE "$allowed"); then
    echo "$library needs" $unexpected >&2
    exit 1
fi
