#!/usr/bin/env bash
# Takes a screenshot of every board, popup and run state that the scripts in tools/tour reach.
#
#     tools/scripts/tour.sh [SIZE [LANGUAGE [SCRIPT...]]]      tools/scripts/tour.sh 1080x2340 German menus
#
# The pictures go to build/tour/SIZE-LANGUAGE/, with a contact sheet beside it if ImageMagick is installed.
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/../.."

size=${1:-540x960}
language=${2:-English}
names=("${@:3}")
((${#names[@]})) || mapfile -t names < <(basename -s .drive tools/tour/*.drive)
shots=build/tour/$size-$language

# Two of the game's songs stand in for the player's own music, beside a file that will be refused.
music=$(mktemp -d)
trap 'rm -r "$music"' EXIT
cp build/assets/resources/Songs/1003.mp3 "$music/Night drive.mp3"
cp build/assets/resources/Songs/1004.mp3 "$music/The long way home (live at the harbour, remastered).mp3"
echo "No music" >"$music/Broken.mp3"

mkdir -p "$shots"
status=0
for name in "${names[@]}"; do
    build/fivelane-drive --size "$size" --language "$language" --music "$music" --shots "$shots" \
        "tools/tour/$name.drive" || status=1
done

if command -v montage >/dev/null; then
    montage "$shots/*.png[x480]" -tile 12x -geometry +4+4 "$shots.jpg"
fi
exit $status
