#!/usr/bin/env bash
# Writes the manual page (section 6) from the program's own --help, so the two never disagree.
# Usage: help-to-man.sh PROGRAM VERSION OUT.6
set -euo pipefail
program="$1" version="$2" out="$3"
help=$("$program" --help)
{
  printf '.TH TRAPDOOR 6 "" "Trapdoor %s" "Games"\n' "$version"
  printf '.SH NAME\ntrapdoor \\- a top-down action roguelike\n'
  printf '.SH SYNOPSIS\n.B trapdoor\n[\\fIoptions\\fR]\n'
  printf '.SH DESCRIPTION\n'
  printf '%s\n' "$help" | awk '
    function esc(s) { gsub(/\\/, "\\e", s); gsub(/-/, "\\-", s); sub(/^[.'"'"']/, "\\\\\\&&", s); return s }
    NR == 1 { next }                                   # the usage line is the synopsis
    /^options:$/ { print ".SH OPTIONS"; part = "options"; next }
    part == "" && NF { print esc($0); next }
    part == "options" && /^  --/ {
      line = substr($0, 3)
      match(line, /^--[a-z-]+( [A-Z]+)?/)
      opt = substr(line, 1, RLENGTH); text = substr(line, RLENGTH + 1); sub(/^ +/, "", text)
      split(opt, o, " ")
      print ".TP"
      print (o[2] != "" ? ".BI \"" esc(o[1]) " \" " o[2] : ".B " esc(o[1]))
      print esc(text); next
    }
    part == "options" && !NF { part = "after"; next }
    part == "after" && !started { print ".SH INPUT SCRIPTS"; started = 1 }
    part == "after" && /^  / { if (!nf) { print ".nf"; nf = 1 } print esc(substr($0, 3)); next }
    part == "after" { if (nf) { print ".fi"; nf = 0 } if (NF) print esc($0); next }
    END { if (nf) print ".fi" }
  '
  cat <<'TROFF'
.SH FILES
.TP
.I ~/.local/share/trapdoor/save-file.cfg
the run in progress, the banked coins, ranks and unlocks (another folder with \-\-data\-dir)
.TP
.I ~/.local/share/trapdoor/settings.cfg
volumes, window, comfort options and the key and gamepad bindings
.TP
.I /usr/share/games/trapdoor/
the art and sound, found from the program's own folder
.SH EXIT STATUS
0 when the game ends normally, 1 when it cannot start (no display, missing data),
2 for a bad command line or input script.
TROFF
} > "$out"
