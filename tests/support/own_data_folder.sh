#!/bin/sh
# own_data_folder.sh COMMAND [ARGUMENTS...]
# Every test runs through this: a home and a per-user data folder of its own, made fresh for it and
# removed after it, so that a program a test starts without --data-dir saves there and never into
# the player's own folder.
own=$(mktemp -d "${TMPDIR:-/tmp}/trapdoor-test-home.XXXXXX") || { echo "own_data_folder: no temporary folder" >&2; exit 1; }
trap 'rm -rf "$own"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
HOME="$own"
XDG_DATA_HOME="$own/.local/share"
XDG_CONFIG_HOME="$own/.config"
XDG_CACHE_HOME="$own/.cache"
export HOME XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
"$@"
