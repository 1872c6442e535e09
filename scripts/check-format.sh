#!/usr/bin/env bash
# Fails when a source file is not formatted as .clang-format says.
# scripts/check-format.sh --fix formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' \
                     'bench/*.cpp' 'fuzz/*.cpp' 'tools/*.h' 'tools/*.cpp' 2>/dev/null || true)
[[ ${#files[@]} -eq 0 ]] && exit 0
if [[ "${1:-}" == "--fix" ]]; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run --Werror "${files[@]}"
fi
