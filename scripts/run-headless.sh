#!/usr/bin/env bash
# `make run` without a display: compute the example, print its summary and write its PDF report.
set -eu
calc="$1"; progetto="$2"; out="$3"
QT_QPA_PLATFORM=offscreen "$calc" "$progetto" --report "$out"
echo "Calculation report written to $out"
