#!/usr/bin/env bash
# The package's changelog, in Debian's format: one entry for the version being packed.
# Usage: changelog.sh VERSION OUT
set -euo pipefail
cat > "$2" <<END
trapdoor ($1) unstable; urgency=low

  * Trapdoor $1: eight characters, twelve cave levels over three worlds, six
    bosses and two bonus levels.

 -- The Trapdoor developers <developers@trapdoor.invalid>  $(LC_ALL=C date -u -d @"${SOURCE_DATE_EPOCH:-$(date +%s)}" -R)
END
