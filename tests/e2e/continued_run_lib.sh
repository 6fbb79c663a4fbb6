# Sourced by the end-to-end tests that continue a saved run written by a script tool (the merchant
# trades, the bonus levels). The caller sets: work (the work folder), trapdoor (the program).

# find_run TOOL KIND "LEVELS" "CHARACTERS" "SEEDS"
# The first level, character and seed (in this order) for which TOOL writes a script: it is left
# in $work/run.script, the start save in $work/gen/start, and level, character and seed are set.
# Fails, with TOOL's last complaint in $work/script.err, if none does.
find_run() {
  local tool="$1" kind="$2" l c s
  for l in $3; do
    for c in $4; do
      for s in $5; do
        if "$tool" "$kind" "$s" "$l" "$c" "$work/gen" >"$work/run.script" 2>"$work/script.err"; then
          level="$l"; character="$c"; seed="$s"; return 0
        fi
      done
    done
  done
  return 1
}

# frame_of WHAT: the frame of the script's comment "# WHAT on frame N".
frame_of() { sed -n "s/^# $1 on frame \([0-9]*\)$/\1/p" "$work/run.script"; }

# play DATA FRAMES [more options]: the program continues the start save in DATA (made afresh) and
# plays the script for FRAMES frames.
play() {
  local data="$1" frames="$2"; shift 2
  rm -rf "$data"; mkdir -p "$data"
  cp "$work/gen/start/save-file.cfg" "$data/save-file.cfg"
  "$trapdoor" --headless --test-mode --continue --seed "$seed" --data-dir "$data" \
    --input-script "$work/run.script" --frames "$frames" "$@"
}

# no_missing_templates WHAT: fails, saying WHAT asked for it, if the run's output names a template
# that does not exist.
no_missing_templates() {
  if grep -q 'cena não registrada' "$work/run.err" "$work/run.out"; then
    echo "$1 asked for a template that does not exist"; grep 'cena não registrada' "$work/run.err" "$work/run.out"
    return 1
  fi
}
