#!/usr/bin/env bash
# Checks that the C++ sources follow .clang-format; lists the files that do not.
#   scripts/check-format.sh          check every tracked source
#   scripts/check-format.sh --fix    rewrite them in place
#   scripts/check-format.sh FILE...  check only these files
set -eu
cd "$(dirname "$0")/.."
fmt="${CLANG_FORMAT:-clang-format}"
if ! command -v "$fmt" >/dev/null; then
  echo "clang-format not found (scripts/install-deps.sh installs it)" >&2
  exit 2
fi
fix=0
if [ "${1:-}" = "--fix" ]; then fix=1; shift; fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp')
fi
if [ $fix -eq 1 ]; then
  "$fmt" --style=file -i "${files[@]}"
  exit 0
fi
# One run over every file; its complaints name the files.
if out=$("$fmt" --style=file --dry-run --Werror "${files[@]}" 2>&1); then
  exit 0
fi
bad=$(printf '%s\n' "$out" | grep -oE '^[^: ]+\.(cpp|h):' | tr -d ':' | sort -u)
if [ -z "$bad" ]; then
  printf '%s\n' "$out" >&2
  exit 1
fi
printf '%s\n' "$bad"
echo "$(printf '%s\n' "$bad" | wc -l) file(s) not formatted; scripts/check-format.sh --fix formats them" >&2
exit 1
