#!/bin/sh
# Which folder of src/ includes which: "from -> to: include lines (files)". The
# back ends count as two folders; a folder's includes of itself are left out.
cd "$(dirname "$0")/../src" || exit 1
grep -rHE '^#include "[a-z_]+/' --include='*.h' --include='*.cpp' . |
  sed -E 's|^\./(backends/[a-z]+\|[a-z_]+)/([^:]*):#include "([a-z_]+)/.*|\1 \3 \1/\2|' |
  awk '$1 != $2 && !($1 ~ /^backends/ && $2 == "backends") {
         edge = $1 " -> " $2; lines[edge]++
         if (!((edge, $3) in seen)) { seen[edge, $3] = 1; files[edge]++ } }
       END { for (e in lines) printf "%s: %d (%d files)\n", e, lines[e], files[e] }' | sort
