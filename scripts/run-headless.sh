#!/usr/bin/env bash
# `make run` without a display: compute the example and write its PDF report.
set -eu
calc="$1"; progetto="$2"
out="${progetto%.tef}.pdf"
if "$calc" --help 2>&1 | grep -q -- '--report'; then
  QT_QPA_PLATFORM=offscreen "$calc" "$progetto" --report "$out"
  echo "Report written to $out"
else
  "$calc" "$progetto"
fi
