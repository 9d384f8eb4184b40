#!/usr/bin/env bash
# Fails if a folder of src/ includes one above it, or if a device library is used outside platform/ and engine/.
set -euo pipefail
cd "$(dirname "$0")/../.."

read -ra layers < <(sed -n 's/^set(FIVELANE_LAYERS \(.*\))$/\1/p' cmake/Layers.cmake)
include='^\s*#\s*include\s*'
status=0

# complain WHY LINES
complain() {
    [[ -n $2 ]] || return 0
    printf '%s:\n%s\n' "$1" "$2" >&2
    status=1
}

allowed=""
for layer in "${layers[@]}"; do
    allowed+="${allowed:+|}$layer"
    [[ -d src/$layer ]] || continue
    complain "src/$layer may include only $allowed, by paths from src/" \
        "$(grep -rnP "$include(\"(?!($allowed)/[^.])|<(?!($allowed)/)($(IFS='|' && echo "${layers[*]}"))/)" "src/$layer")"
done

complain "Not a layer named in cmake/Layers.cmake" "$(ls src | grep -vxE "$allowed|CMakeLists.txt")"

complain "SDL, OpenGL, OpenAL, curl and SQLite headers belong in src/platform and src/engine" \
    "$(grep -rnP "$include<(SDL|GL|EGL/|KHR/|AL/|curl/|sqlite3)" src | grep -vE '^src/(platform|engine)/')"

exit "$status"
