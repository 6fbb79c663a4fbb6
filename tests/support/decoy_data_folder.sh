#!/usr/bin/env bash
# decoy_data_folder.sh FOLDER COMMAND [ARGUMENTS...]
# Runs COMMAND (the whole test suite) as a user whose home is FOLDER, holding a save file and a
# settings file with a run in progress as a player's own data folder would, and fails when any byte
# or name in it changed afterwards: nothing a test runs may reach the player's own folder.
set -u
decoy="$1"; shift
rm -rf "$decoy"
data="$decoy/.local/share/trapdoor"
mkdir -p "$data"
printf '%s\n' '[run_data]' '' 'character_name="Fish"' 'current_level=7' 'amount_of_coins=41' 'powerup_0="adenine"' \
  '' '[persistent]' '' 'highscore=1234' 'coin_amount=567' >"$data/save-file.cfg"
printf '%s\n' '[sound]' '' 'music_volume=30' 'effects_volume=70' >"$data/settings.cfg"
snapshot() { (cd "$decoy" && find . -printf '%p %s %T@\n' | sort && find . -type f -exec sha256sum {} + | sort); }
before=$(snapshot)
HOME="$decoy" XDG_DATA_HOME="$decoy/.local/share" "$@"
rc=$?
after=$(snapshot)
if [ "$before" != "$after" ]; then
  echo "a test reached the player's own data folder ($decoy stands in for it):"
  diff <(echo "$before") <(echo "$after")
  exit 1
fi
echo "the player's own data folder ($decoy stands in for it) is untouched"
exit $rc
