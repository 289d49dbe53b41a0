#!/bin/sh
# The virtual mouse is an independent check of the application's byte
# encoders, so it must not carry them: no function of the given libraries
# (the codecs, the core) may be defined in it, and it loads no Qt and no
# HID library.
# Usage: sim_symbols_test.sh <morvik-sim> <library.a>...
set -eu
sim=$1
shift
symbols() { nm -C --defined-only "$@" 2>/dev/null | awk '$2 ~ /^[TtWDdRr]$/ { $1 = ""; $2 = ""; sub(/^  /, ""); print }' | sort -u; }

simSyms=$(mktemp)
libSyms=$(mktemp)
trap 'rm -f "$simSyms" "$libSyms"' EXIT
symbols "$sim" >"$simSyms"
# Header-only helpers (inline, weak) may be shared; the libraries' own
# functions may not.
nm -C --defined-only "$@" 2>/dev/null | awk '$2 ~ /^[TDR]$/ { $1 = ""; $2 = ""; sub(/^  /, ""); print }' | sort -u >"$libSyms"
if [ ! -s "$libSyms" ]; then
    echo "no symbols read from $*" >&2
    exit 1
fi
shared=$(comm -12 "$simSyms" "$libSyms")
if [ -n "$shared" ]; then
    echo "morvik-sim carries code of $*:" >&2
    echo "$shared" | head -20 >&2
    exit 1
fi
if ldd "$sim" | grep -E 'libQt6|libKRHIDComFunction'; then
    echo "morvik-sim loads the libraries above" >&2
    exit 1
fi
echo "morvik-sim shares no code with $*"
