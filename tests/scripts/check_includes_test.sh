#!/usr/bin/env bash
# scripts/check-includes on small trees: downward and same-layer includes pass, an upward one
# fails and is named, with its file and line.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() {  # put FILE LINE...
  mkdir -p "$tree/$(dirname "$1")"
  local f=$1; shift
  printf '%s\n' "$@" > "$tree/$f"
}

put src/engine/core/a.h '#include <vector>'
put src/game/run/b.cpp '#include "game/run/b.h"' '#include "framework/world.h"' \
  '#include "engine/core/a.h"'
put src/services/ads/c.cpp '#include "game/ports/ad_service.h"' '#include "services/ads/c.h"'
put src/content/d.cpp '#include "services/ads/c.h"' '#include "game/run/b.h"'
"$check" "$tree" || { echo "a tree whose includes point down was refused"; exit 1; }

put src/game/run/e.cpp '#include "game/run/b.h"' '  #include "services/ads/c.h"'
put src/framework/f.h '#include "toolkit/tweens/tween.h"'
if "$check" "$tree" 2> "$tree/out"; then
  echo "upward includes were accepted"; exit 1
fi
grep -q 'src/game/run/e.cpp:2:.*game may not include services' "$tree/out" ||
  { echo "the game's include of services was not named:"; cat "$tree/out"; exit 1; }
grep -q 'src/framework/f.h:1:.*framework may not include toolkit' "$tree/out" ||
  { echo "the framework's include of the toolkit was not named:"; cat "$tree/out"; exit 1; }
echo ok
