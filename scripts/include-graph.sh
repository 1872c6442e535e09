#!/bin/sh
# Which folder of src/ includes which: "from -> to: include lines (files)". The
# back ends count as two folders; a folder's includes of itself are left out.
#
# --check prints nothing but the includes that run against the layers, and fails
# when there is one: each folder may include only the folders below it,
#   platform <- deal <- records <- play <- shell <- arcade, daily <- game <- app
# with the solver over the deal and the platform and under the play screen, and
# the back ends over the platform alone, included by app only.
check=0
[ "${1:-}" = "--check" ] && check=1
cd "$(dirname "$0")/../src" || exit 1
found=$(grep -rHE '^#include "[a-z_]+/' --include='*.h' --include='*.cpp' . |
  sed -E 's|^\./(backends/[a-z]+\|[a-z_]+)/([^:]*):#include "([a-z_]+)/.*|\1 \3 \1/\2|' |
  awk -v check="$check" '
       BEGIN {
         below["platform"] = ""
         below["deal"] = ""
         below["solver"] = "deal platform"
         below["records"] = "deal platform"
         below["play"] = "records solver deal platform"
         below["shell"] = "play records solver deal platform"
         below["arcade"] = "shell play records solver deal platform"
         below["daily"] = below["arcade"]
         below["game"] = "arcade daily shell play records solver deal platform"
         below["app"] = "backends game arcade daily shell play records solver deal platform"
         below["backends/headless"] = "platform"
         below["backends/sdl"] = "platform"
       }
       $1 != $2 && !($1 ~ /^backends/ && $2 == "backends") {
         edge = $1 " -> " $2; lines[edge]++
         if (!((edge, $3) in seen)) { seen[edge, $3] = 1; files[edge]++ }
         if (index(" " below[$1] " ", " " $2 " ") == 0) { wrong[edge] = wrong[edge] " " $3 }
       }
       END {
         if (check) {
           for (e in wrong) { printf "against the layers: %s:%s\n", e, wrong[e]; bad = 1 }
           exit bad
         }
         for (e in lines) printf "%s: %d (%d files)\n", e, lines[e], files[e]
       }')
status=$?
[ -n "$found" ] && printf '%s\n' "$found" | sort
exit "$status"
