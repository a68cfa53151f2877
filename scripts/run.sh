#!/bin/bash
# Runs the game headless against local servers started here on loopback, and stops them when the game
# ends: the framework server the sync uses, and the game server the cloud save uses (its key is made
# fresh for each run and handed over in the environment only).
# Usage: scripts/run.sh BUILD_DIR [game arguments...]; FRAMEWORK_SERVER=off or GAME_SERVER=off leave one out.
set -u
build="$1"; shift
args=("$@")
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
}
trap cleanup EXIT

# Starts a server, reads its output up to the first line that names an http address, sets `url` to
# that address and copies the rest of the output to ours.
start_server() {
    local fifo fd line
    fifo=$(mktemp -u); mkfifo "$fifo"
    "$@" > "$fifo" 2>&1 &
    pids+=($!)
    exec {fd}< "$fifo"; rm -f "$fifo"
    url=""
    while [ -z "$url" ]; do
        read -r line <&"$fd" || return 1
        echo "$line"
        url=$(echo "$line" | grep -o 'http://[^ ]*' | head -1)
    done
    cat <&"$fd" &
    pids+=($!)
}

if [ "${FRAMEWORK_SERVER:-local}" != off ]; then
    start_server "$build/hf_frameworkserver_server" || { echo "framework server did not start"; exit 1; }
    echo "framework server: $url"
    args+=(--framework-server "$url")
fi
if [ "${GAME_SERVER:-local}" != off ]; then
    MW_BAAS_SERVER_KEY=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
    export MW_BAAS_SERVER_KEY HF_GAMESERVER_SERVER_KEY="$MW_BAAS_SERVER_KEY"
    start_server "$build/hf_gameserver_server" --port 0 || { echo "game server did not start"; exit 1; }
    echo "game server: $url"
    args+=(--game-server "$url")
fi
"$build/app/horsefarm" "${args[@]}"
